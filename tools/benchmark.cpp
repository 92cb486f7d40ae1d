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
/// loaded again before its clock can run out. Dressed, it is the Asian club cup's, with both squads, the line-ups,
/// the user's stands and chant and the cup's boards.
void matchUpdate(benchmark::State& state, std::string_view scene, bool dressed) {
    constexpr int framesBeforeTheEnd = 280 * Clock::framesPerSecond;
    Driver driver;
    if (dressed) {
        driver.store().setInt("Objects", 11);
        driver.store().setInt("Afcdress", 1);
        driver.store().setInt("CpuAfcdress", 5);
        driver.store().setInt("Tashvigh", 1);
    }
    driver.load(scene);
    driver.wait(3);
    int frames = 0;
    for (auto _ : state) {
        driver.runFrames(1);
        if (++frames == framesBeforeTheEnd) {
            state.PauseTiming();
            driver.load(scene);
            driver.wait(3);
            frames = 0;
            state.ResumeTiming();
        }
    }
}

BENCHMARK_CAPTURE(matchUpdate, quick, "Game", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(matchUpdate, dressed, "GameFWJANAN", true)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace chaman

BENCHMARK_MAIN();
