// Speed, measured where it matters: what one frame costs in each scene. Run build/benchmark.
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

} // namespace
} // namespace chaman

BENCHMARK_MAIN();
