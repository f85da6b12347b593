#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tarvik::fuzzing {

// Aborts (a finding for libFuzzer) when one input takes more than 100 ms of this thread's CPU
// time: an evaluation is microseconds, so anything near that is a hang in the making.
class CpuBudget {
  public:
    CpuBudget() : start_(Now()) {}
    ~CpuBudget() {
        const double milliseconds = (Now() - start_) * 1e3;
        if (milliseconds > 100) {
            std::fprintf(stderr, "input took %.1f ms of CPU time\n", milliseconds);
            std::abort();
        }
    }
    CpuBudget(const CpuBudget&) = delete;
    CpuBudget& operator=(const CpuBudget&) = delete;

  private:
    static double Now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
    double start_;
};

[[noreturn]] inline void Violated(const char* invariant) {
    std::fprintf(stderr, "invariant violated: %s\n", invariant);
    std::abort();
}

} // namespace tarvik::fuzzing
