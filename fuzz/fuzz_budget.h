#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tarvik::fuzzing {

inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs one input and aborts (a finding for libFuzzer) when it takes more than 100 ms of this
// thread's CPU time twice in a row: an evaluation is microseconds, so that is a hang in the
// making, while a single slow run can be the sanitizer's own housekeeping.
template <typename Run> void WithinCpuBudget(Run run) {
    double seconds = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const double start = ThreadCpuSeconds();
        run();
        seconds = ThreadCpuSeconds() - start;
        if (seconds <= 0.1) {
            return;
        }
    }
    std::fprintf(stderr, "input took %.1f ms of CPU time, twice\n", seconds * 1e3);
    std::abort();
}

[[noreturn]] inline void Violated(const char* invariant) {
    std::fprintf(stderr, "invariant violated: %s\n", invariant);
    std::abort();
}

} // namespace tarvik::fuzzing
