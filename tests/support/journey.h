#pragma once

#include "platform/graphics/raster.h"
#include "playtest/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace chaman {

/// The real game, played as a player would. A logged fault fails the test.
class Journey : public Driver {
public:
    using Driver::Driver;
    ~Journey() { EXPECT_THAT(game().log().faults(), testing::IsEmpty()); }

    void restart() {
        EXPECT_THAT(game().log().faults(), testing::IsEmpty());
        Driver::restart();
    }

    /// Past the first visit: the welcome closed and the one-time reward taken.
    void returning() {
        set("CreateClose", 1);
        set("oncereward", 1);
    }
    /// Returning with so many gems and coins, on the menu's main page.
    void returnWith(int gems, int coins) {
        returning();
        set("GemAmount", gems);
        set("MoneyAmount", coins);
        load("Menu");
    }

    /// The screen as drawn now, read back from a shot in a file of this process's own, so that test runs side by
    /// side never read each other's pictures.
    Pixels drawn() {
        const auto file =
            std::filesystem::temp_directory_path() / ("chaman-shot-" + std::to_string(::getpid()) + ".png");
        shot(file);
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::filesystem::remove(file);
        return rasterise(bytes);
    }

    int get(std::string_view key) { return store().getInt(key); }
    void set(std::string_view key, int value) { store().setInt(key, value); }
};

} // namespace chaman
