// What the benchmarks of several scenes share: bringing the game to a screen, drawing its frames as the window
// would, and timing a scene change.
#pragma once

#include "playtest/driver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace chaman::bench {

/// Brings a driver's game to one screen from wherever it is, as often as asked.
using Arrive = std::function<void(Driver&)>;

/// A scene loaded afresh, and given `settle` seconds, undrawn, for what it does first.
inline Arrive loading(std::string_view scene, float settle) {
    return [scene = std::string(scene), settle](Driver& driver) {
        driver.load(scene);
        driver.wait(settle);
    };
}

/// Before the store is read by a scene's builder: dressed as the Asian club cup's match, with both squads, the
/// line-ups, the user's stands and chant and the cup's boards.
inline void dressAsClubCup(Store& store) {
    store.setInt("Objects", 11);
    store.setInt("Afcdress", 1);
    store.setInt("CpuAfcdress", 5);
    store.setInt("Tashvigh", 1);
}

/// Whole frames, the update and the drawing into a 1280 x 720 picture as the window would draw it on this machine,
/// with the draw calls of each and the frames a second that they allow. Whenever the screen has left on its own, or
/// after `framesBeforeArrivingAgain`, the driver is brought back untimed.
inline void drawnFrames(benchmark::State& state, Driver& driver, const Arrive& arrive,
                        int framesBeforeArrivingAgain = 1 << 30) {
    arrive(driver);
    const std::string scene(driver.scene().name());
    // Every picture, glyph and mesh of the screen is made before the timing starts, and the glyphs of the scene's
    // other pages, which the painter prepares a few texts a frame.
    constexpr int warmFrames = 3 * 60;
    driver.bench(warmFrames);
    int frames = 0;
    double calls = 0;
    for (auto _ : state) {
        calls += driver.bench(1).drawCalls;
        if (++frames == framesBeforeArrivingAgain || driver.scene().name() != scene) {
            state.PauseTiming();
            arrive(driver);
            driver.bench(1);
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.counters["draw_calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

/// From the request to the new scene's first frame drawn: the old scene goes, the new one is built, updated once and
/// drawn, as the window does it. Returns milliseconds.
inline double changeAndDraw(Driver& driver, std::string_view scene) {
    const auto began = std::chrono::steady_clock::now();
    driver.game().requestScene(scene);
    driver.game().changeScene();
    driver.bench(1);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

/// A field of /proc/self/status, such as "VmRSS" or "VmHWM", in MiB; zero where there is none.
inline double statusMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            constexpr double kibPerMib = 1024;
            return std::stod(line.substr(field.size() + 1)) / kibPerMib;
        }
    }
    return 0;
}

} // namespace chaman::bench
