#include "playtest/junk_save.h"
#include "playtest/monkey.h"
#include "support/journey.h"

namespace chaman {
namespace {

// A short monkey for every run of the tests, split over seeds so that the cases run side by side; the monkey program
// plays the long one. Under the sanitizers a press costs some ten times as much.
#if defined(__SANITIZE_ADDRESS__)
constexpr int presses = 80;
#else
constexpr int presses = 400;
#endif
/// The monkey program sits through whole matches; here a match with nothing to press is left after a while.
constexpr float patience = 20;

void expectClean(const Monkey::Findings& found) {
    EXPECT_TRUE(found.clean()) << found.summary();
    EXPECT_GT(found.sceneChanges, 1) << "the monkey never left the first scene";
}

class MonkeyBySeed : public testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyBySeed, PressesAtRandomWithoutAFaultANegativeBalanceOrADeadEnd) {
    Driver driver(Driver::Settings{.seed = GetParam()});
    Monkey monkey(driver, {.seed = GetParam(), .presses = presses, .playPatience = patience});
    expectClean(monkey.run());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyBySeed, testing::Range<std::uint64_t>(1, 9));

class MonkeyOnJunk : public testing::TestWithParam<Junk> {};

// A save that was played for a while and then damaged: every key that the game wrote and every documented one holds
// the same junk, and the game must start from it and play on.
TEST_P(MonkeyOnJunk, PlaysOnFromASaveWhoseEveryKeyHoldsJunk) {
    constexpr int playedFirst = presses / 4;
    Driver driver(Driver::Settings{.seed = 11});
    Monkey first(driver, {.seed = 11, .presses = playedFirst, .playPatience = patience});
    ASSERT_TRUE(first.run().clean()) << first.findings().summary();
    fillWithJunk(driver.store(), heldAndDocumentedKeys(driver.store()), GetParam());
    driver.restart();
    Monkey monkey(driver, {.seed = 12, .presses = presses / 2, .playPatience = patience});
    expectClean(monkey.run());
}

INSTANTIATE_TEST_SUITE_P(Kinds, MonkeyOnJunk,
                         testing::Values(Junk::negative, Junk::hugeNegative, Junk::huge, Junk::text, Junk::mixed),
                         [](const testing::TestParamInfo<Junk>& info) { return std::string(junkName(info.param)); });

} // namespace
} // namespace chaman
