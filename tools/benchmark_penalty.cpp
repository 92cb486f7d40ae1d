// Speed of the penalty trainers: what one frame costs while the turns go on, with and without drawing.
#include "playtest/driver.h"

#include <benchmark/benchmark.h>

namespace chaman {
namespace {

/// One frame of a trainer with no drawing. The turns follow each other by themselves, so the frames measured
/// hold run-ups, flights, dives, verdicts and resets alike.
void trainerUpdate(benchmark::State& state, std::string_view scene) {
    Driver driver;
    driver.load(scene);
    driver.wait(1);
    for (auto _ : state) {
        driver.runFrames(1);
    }
}

BENCHMARK_CAPTURE(trainerUpdate, shooting, "GameS")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(trainerUpdate, keeping, "GameG")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(trainerUpdate, match, "GameP")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(trainerUpdate, watch, "GameW")->Unit(benchmark::kMicrosecond);

/// One whole frame of a trainer, drawn at 1280 x 720 as the window would draw it on this machine, with its draw calls.
void trainerFrame(benchmark::State& state, std::string_view scene) {
    Driver driver;
    driver.load(scene);
    driver.wait(1);
    driver.bench(1);
    double calls = 0;
    for (auto _ : state) {
        calls += driver.bench(1).drawCalls;
    }
    state.counters["draw_calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(trainerFrame, shooting, "GameS")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(trainerFrame, keeping, "GameG")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(trainerFrame, match, "GameP")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(trainerFrame, watch, "GameW")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace chaman
