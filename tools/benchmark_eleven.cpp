// What a frame of the eleven-a-side match costs, with a player on the keys so that the play moves about the pitch.
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "platform/scene/random.h"
#include "playtest/driver.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace chaman {
namespace {

/// Pushes the arrows and taps pass and shoot at random, mostly towards the goal that the home side attacks.
class KeysAtRandom {
public:
    void act(Driver& driver) {
        if (--frames_ > 0) {
            return;
        }
        frames_ = random_.integer(6, 40);
        for (const Key arrow : {Key::left, Key::right, Key::up, Key::down}) {
            driver.key(arrow, false);
        }
        driver.key(random_.chance(0.85F) ? Key::right : Key::left, random_.chance(0.7F));
        driver.key(random_.chance(0.5F) ? Key::up : Key::down, random_.chance(0.4F));
        driver.key(Key::z, random_.chance(0.15F));
        driver.key(Key::x, random_.chance(0.25F));
    }

private:
    Random random_{7};
    int frames_ = 0;
};

/// The match from the picker, played on for a few seconds so that the kick-off is over.
InGameState_Script& startMatch(Driver& driver, KeysAtRandom& keys) {
    driver.load("TeamPicker");
    driver.press("eleven.play");
    for (int i = 0; i < 240; ++i) {
        keys.act(driver);
        driver.runFrames(1);
    }
    return *refereeOf(driver.scene());
}

/// One frame of the match in play, with no drawing; a new match begins when one reaches full time.
void elevenUpdate(benchmark::State& state) {
    Driver driver;
    KeysAtRandom keys;
    InGameState_Script* referee = &startMatch(driver, keys);
    for (auto _ : state) {
        keys.act(driver);
        driver.runFrames(1);
        if (referee->finished()) {
            state.PauseTiming();
            referee = &startMatch(driver, keys);
            state.ResumeTiming();
        }
    }
}

BENCHMARK(elevenUpdate)->Unit(benchmark::kMicrosecond);

/// The same frame after something has swept the processor's caches, as the software drawing does between two
/// updates; unlike the drawn frame below it does not depend on how busy the machine's other cores are.
void elevenUpdateColdCaches(benchmark::State& state) {
    constexpr std::size_t sweep = std::size_t{48} << 20U;
    std::vector<std::uint64_t> elsewhere(sweep / sizeof(std::uint64_t), 1);
    Driver driver;
    KeysAtRandom keys;
    InGameState_Script* referee = &startMatch(driver, keys);
    std::uint64_t sum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::uint64_t& word : elsewhere) {
            sum += ++word;
        }
        keys.act(driver);
        state.ResumeTiming();
        driver.runFrames(1);
        if (referee->finished()) {
            state.PauseTiming();
            referee = &startMatch(driver, keys);
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(sum);
}

BENCHMARK(elevenUpdateColdCaches)->Unit(benchmark::kMicrosecond);

/// One whole frame drawn at 1280x720 as the window would draw it on this machine: the rest of the frame as
/// "update_us", the drawing to the end of the GPU's work, and the draw calls.
void elevenFrame(benchmark::State& state) {
    Driver driver;
    KeysAtRandom keys;
    InGameState_Script* referee = &startMatch(driver, keys);
    driver.bench(1);
    double update = 0;
    double draw = 0;
    double calls = 0;
    for (auto _ : state) {
        keys.act(driver);
        const Driver::Timing timing = driver.bench(1);
        update += timing.updateMicroseconds;
        draw += timing.drawMilliseconds;
        calls += timing.drawCalls;
        if (referee->finished()) {
            state.PauseTiming();
            referee = &startMatch(driver, keys);
            state.ResumeTiming();
        }
    }
    state.counters["update_us"] = benchmark::Counter(update, benchmark::Counter::kAvgIterations);
    state.counters["draw_ms"] = benchmark::Counter(draw, benchmark::Counter::kAvgIterations);
    state.counters["draw_calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
}

BENCHMARK(elevenFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace chaman
