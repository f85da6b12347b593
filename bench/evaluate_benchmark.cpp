/*
 * Times Engine::Evaluate on fixed expressions with Google Benchmark. Each registered case passes
 * one expression and the Use Units switch to BM_Evaluate. BM_Evaluate reuses one engine across all
 * iterations, and after the loop it marks the case as failed if the engine's error flag is set.
 */
#include "engine/engine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace tarvik;

void BM_Evaluate(benchmark::State& state, const std::string& expression, bool useUnits) {
    EngineSettings settings{.UseUnits = useUnits};
    auto engine = std::make_unique<Engine>();
    for (auto _ : state) {
        const Evaluation evaluation = engine->Evaluate(expression, settings);
        benchmark::DoNotOptimize(evaluation);
    }
    if (engine->ErrorFlag()) {
        state.SkipWithError("the expression reported an error");
    }
}

// Builds 1.5{m}, then 254 alternating *2{sec} and /2{sec}, then +0{m}: 255 operators in all. The
// 127 multiplications and 127 divisions cancel the seconds, so the final sum adds metres to
// metres.
std::string TwoHundredFiftyFiveOperations() {
    std::string text = "1.5{m}";
    for (int i = 0; i < 254; ++i) {
        text += i % 2 == 0 ? "*2{sec}" : "/2{sec}";
    }
    return text + "+0{m}";
}

BENCHMARK_CAPTURE(BM_Evaluate, gas_volume,
                  std::string("8.31446262{joule/(gmol*TdegK)}*300{TdegK}/101325{pascal}"), true);
BENCHMARK_CAPTURE(BM_Evaluate, falling_distance, std::string("9.81{m/sec^2}*2{sec} + 3{m/sec}"),
                  true);
BENCHMARK_CAPTURE(BM_Evaluate, precedence, std::string("2+3*4^2-(8/4/2)"), false);
BENCHMARK_CAPTURE(BM_Evaluate, functions, std::string("@SQRT(16{m^2})*@SIN(PI/6)+@LN(10)"), false);
BENCHMARK_CAPTURE(BM_Evaluate, labelled_ratio,
                  std::string("4046.856{\"hectare\" m^2}*0.4046856{hectare/acre} = "), true);
BENCHMARK_CAPTURE(BM_Evaluate, operations_255, TwoHundredFiftyFiveOperations(), true);

} // namespace

BENCHMARK_MAIN();
