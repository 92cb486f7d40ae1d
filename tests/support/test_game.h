#pragma once

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "shared/scene_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace chaman {

/// A game whose scenes are all empty, for a test to put a few components into. A logged fault fails the test.
class TestGame : public Game {
public:
    explicit TestGame(std::uint64_t seed = 1) : Game(settingsWith(seed)) { reload(); }
    ~TestGame() { EXPECT_EQ(log().faults().size(), faultsExpected_) << testing::PrintToString(log().faults()); }

    Object& add(std::string name = {}, Vec3 position = Vec3{0}) { return scene()->add(std::move(name), position); }
    /// So many new empty objects, for a rule that shows a row of them.
    std::vector<Ref<Object>> group(int size) {
        std::vector<Ref<Object>> objects;
        objects.reserve(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) {
            objects.emplace_back(add());
        }
        return objects;
    }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            runFrame();
        }
    }
    void wait(float seconds) { runFrames(static_cast<int>(std::lround(seconds * Clock::framesPerSecond))); }

    /// Starts again with an empty scene; the store and the class-wide state stay.
    void reload() {
        requestScene("Test");
        changeScene();
    }

    void expectFaults(std::size_t count) { faultsExpected_ = count; }

private:
    static Settings settingsWith(std::uint64_t seed) {
        namespace name = scene_name;
        Settings settings{{}};
        for (const std::string_view scene :
             {name::menu, name::teamPicker, name::startMenu, name::match, name::competitionMatch, name::continuedMatch,
              name::trophy, name::shootingPractice, name::keepingPractice, name::penaltyMatch, name::watchPractice,
              name::elevenMatch, std::string_view{"Test"}}) {
            settings.scenes.push_back({scene, [](Scene&) {}});
        }
        settings.seed = seed;
        return settings;
    }

    std::size_t faultsExpected_ = 0;
};

} // namespace chaman
