// The explorer: a short walk from several seeds for every run of the tests, the way into the league after a change
// of team, and every screen of a save full of junk. The monkey program walks the long way.
#include "playtest/explorer.h"
#include "playtest/junk_save.h"
#include "support/journey.h"

#include <algorithm>

namespace chaman {
namespace {

bool endsWith(const std::vector<std::string>& moves, std::string_view last) {
    return !moves.empty() && moves.back() == last;
}

struct Walk {
    std::string_view seed;
    int depth;
};

void PrintTo(const Walk& walk, std::ostream* out) {
    *out << walk.seed << " to depth " << walk.depth;
}

std::string describe(const Explorer& explorer) {
    return explorer.summary();
}

// The sanitizers make the walk many times slower; the release tests walk the whole depth.
#if defined(__SANITIZE_ADDRESS__)
constexpr int newPlayerDepth = 4;
#else
constexpr int newPlayerDepth = 6;
#endif

class ExplorerFrom : public testing::TestWithParam<Walk> {};

TEST_P(ExplorerFrom, WalksEveryWayOnWithoutAFinding) {
    Explorer explorer({.depth = GetParam().depth});
    explorer.walk(explorerSeed(GetParam().seed));
    EXPECT_TRUE(explorer.clean()) << describe(explorer);
    EXPECT_GT(explorer.states().size(), 3u) << describe(explorer);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ExplorerFrom,
                         testing::Values(Walk{"new player", newPlayerDepth}, Walk{"league match to lose", 2},
                                         Walk{"big prize last stage", 2}, Walk{"afc stage 4", 2},
                                         Walk{"just after a title", 2}),
                         [](const testing::TestParamInfo<Walk>& info) {
                             std::string name;
                             for (const char c : info.param.seed) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
                             }
                             return name;
                         });

// After a won round, changing team and beginning again must leave a round to play. The explorer walks there, with the
// club kept or picked again, and says so if no round is left.
TEST(Explorer, WalksIntoTheLeagueAfterAChangeOfTeamAndTellsWhenNoRoundIsLeftToPlay) {
    Explorer explorer({.depth = 2});
    explorer.walk({"league after a change of team",
                   explorerSeed("league round 1 won").reach,
                   {"menu.competitions", "league.enter", "league.change", "confirm.yes"}});
    const auto begun = [](const std::vector<std::string>& moves) {
        return (moves.size() == 1 || (moves.size() == 2 && moves[0].starts_with("press league.team."))) &&
               moves.back() == "press league.begin";
    };
    const auto& states = explorer.states();
    const auto state =
        std::find_if(states.begin(), states.end(), [&](const Explorer::State& each) { return begun(each.moves); });
    ASSERT_NE(state, states.end()) << describe(explorer);
    const bool roundOffered = std::any_of(state->buttons.begin(), state->buttons.end(),
                                          [](const std::string& button) { return button.starts_with("league.play."); });
    const auto& findings = explorer.findings();
    const bool told = std::any_of(findings.begin(), findings.end(), [&](const Explorer::Finding& finding) {
        return finding.kind == "no way on" && begun(finding.moves);
    });
    EXPECT_TRUE(roundOffered) << "no round to play after beginning again\n" << describe(explorer);
    EXPECT_NE(roundOffered, told) << describe(explorer);
}

class ExplorerOnJunk : public testing::TestWithParam<Junk> {};

// Every count that a screen shows, in a save whose every key holds the same junk: one press opens each page and
// panel, a second each tab.
TEST_P(ExplorerOnJunk, FindsNoScreenThatShowsANegativeOrAbsurdFigure) {
    Explorer explorer({.depth = 2});
    explorer.walk({"junk", [junk = GetParam()](Driver& driver) {
                       fillWithJunk(driver.store(), documentedKeys(), junk);
                       driver.store().setInt("CreateClose", 1);
                       driver.store().setInt("oncereward", 1);
                       // A junk name asks for the name again, which would hide every page behind the prompt.
                       driver.store().setString("user_name", "رضا");
                   }});
    EXPECT_TRUE(explorer.clean()) << describe(explorer);
    for (const std::string_view screen : {"press menu.cards", "press menu.showcase", "press menu.bigprize",
                                          "press statistics.tab.league", "press statistics.tab.asianational"}) {
        EXPECT_TRUE(std::any_of(explorer.states().begin(), explorer.states().end(),
                                [screen](const Explorer::State& state) { return endsWith(state.moves, screen); }))
            << "the walk never opened " << screen;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExplorerOnJunk,
                         testing::Values(Junk::negative, Junk::hugeNegative, Junk::huge, Junk::text),
                         [](const testing::TestParamInfo<Junk>& info) { return std::string(junkName(info.param)); });

TEST(Explorer, TellsAFigureBelowZeroOrBeyondBeliefFromAnOrdinaryOne) {
    for (const std::string_view plain :
         {"0", "2500", "از 35", "3 - 0", "+20", "999999999", "هفتهٔ 12", "05:00", "-2.00m", "-0.34 م"}) {
        EXPECT_FALSE(isFigureBeyondBelief(plain)) << plain;
    }
    for (const std::string_view absurd : {"-1", "-2147483648", "2147483647", "\u22125", "1000000000 سکه"}) {
        EXPECT_TRUE(isFigureBeyondBelief(absurd)) << absurd;
    }
}

} // namespace
} // namespace chaman
