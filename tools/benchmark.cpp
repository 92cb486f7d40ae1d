// Speed, measured where it matters: what one frame costs in each scene. Run build/benchmark.
#include "platform/scene/clock.h"
#include "playtest/driver.h"

#include <benchmark/benchmark.h>

namespace chaman {
namespace {

/// One frame of a scene of the real game, with no drawing.
void sceneUpdate(benchmark::State& state, std::string_view scene) {
    Driver driver;
    driver.load(scene);
    driver.wait(1);
    for (auto _ : state) {
        driver.runFrames(1);
    }
}

BENCHMARK_CAPTURE(sceneUpdate, menu, "Menu")->Unit(benchmark::kMicrosecond);

/// One frame of the one-against-one match in play, physics included: both players chase the ball, and the scene is
/// loaded again before its clock can run out.
void matchUpdate(benchmark::State& state) {
    constexpr int framesBeforeTheEnd = 280 * Clock::framesPerSecond;
    Driver driver;
    driver.load("Game");
    driver.wait(3);
    int frames = 0;
    for (auto _ : state) {
        driver.runFrames(1);
        if (++frames == framesBeforeTheEnd) {
            state.PauseTiming();
            driver.load("Game");
            driver.wait(3);
            frames = 0;
            state.ResumeTiming();
        }
    }
}

BENCHMARK(matchUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace chaman

BENCHMARK_MAIN();
