#pragma once

#include "shared/counters.h"

#include <array>
#include <string_view>

// Every prize that a button can hand out, as one table. A grant adds to counters in memory and nothing else,
// but for the welcome reward's one-time flag and the few that go back to the menu.
namespace chaman {

struct Grant {
    std::string_view name;
    int gems = 0;
    int coins = 0;
    int card = -1; ///< Among the sixty; -1 for none.
    int cards = 0;
    int levelPoints = 0;
    int levelUpdates = 0;
    bool countsResult = false;
    Competition competition = Competition::friendly;
    Outcome outcome = Outcome::win;
    bool firstRun = false; ///< Marks the welcome reward as taken.
    bool toMenu = false;   ///< Goes back to the menu once paid.
};

namespace grants {
// clang-format off
inline constexpr Grant FriendlyMoneyaddd    {.name = "FriendlyMoneyaddd",     .gems = 20,   .coins = 1000};
inline constexpr Grant WinnerMoneyaddd      {.name = "WinnerMoneyaddd",       .gems = 3000, .coins = 30000};
inline constexpr Grant JamHazfiMoneyaddd    {.name = "JamHazfiMoneyaddd",     .gems = 80,   .coins = 5000};
inline constexpr Grant AfcMoneyaddd         {.name = "AfcMoneyaddd",          .gems = 200,  .coins = 6000};
inline constexpr Grant NationalMoneyaddd    {.name = "NationalMoneyaddd",     .gems = 250,  .coins = 12000};
inline constexpr Grant AsiaNationalMoneyaddd{.name = "AsiaNationalMoneyaddd", .gems = 150,  .coins = 8000};
inline constexpr Grant AdddmoneyandBrick    {.name = "AdddmoneyandBrick",     .gems = 5,    .coins = 500};
inline constexpr Grant AdddmoneyandBrick2   {.name = "AdddmoneyandBrick2",    .gems = 10,   .coins = 1000};
inline constexpr Grant AdddmoneyandBrick3   {.name = "AdddmoneyandBrick3",    .gems = 20,   .coins = 2000};
inline constexpr Grant AdddmoneyandBrick4   {.name = "AdddmoneyandBrick4",    .gems = 30,   .coins = 3000};
inline constexpr Grant AdddmoneyandBrick5   {.name = "AdddmoneyandBrick5",    .gems = 40,   .coins = 4000};
inline constexpr Grant AddLevUpReward       {.name = "AddLevUpReward",        .gems = 50,   .coins = 2000};
/// The welcome reward.
inline constexpr Grant Adddmoneyandtoken    {.name = "Adddmoneyandtoken",     .gems = 200,  .coins = 2500, .firstRun = true, .toMenu = true};
inline constexpr Grant Adddreward           {.name = "Adddreward",                          .coins = 2500, .toMenu = true};
inline constexpr Grant InstagramReward      {.name = "InstagramReward",       .gems = 100};
inline constexpr Grant YoutubeReward        {.name = "YoutubeReward",         .gems = 200};
/// Gems, whatever its name says.
inline constexpr Grant Tokenaddd            {.name = "Tokenaddd",             .gems = 100};
inline constexpr Grant Moneyaddd            {.name = "Moneyaddd",                           .coins = 10000};
inline constexpr Grant Moneyaddd1           {.name = "Moneyaddd1",                          .coins = 1000};
inline constexpr Grant EnterMenu            {.name = "EnterMenu",                                          .toMenu = true};
inline constexpr Grant AddLevUp             {.name = "AddLevUp",              .levelPoints = 1};
inline constexpr Grant AddLevUpUpdate       {.name = "AddLevUpUpdate",        .levelUpdates = 1};
// clang-format on
} // namespace grants

/// The bag's prize of coins and gems beside its cards: AdddmoneyandBrick for a 10-gem bag, ...Brick5 for 50.
const Grant& bagMoneyGrant(int price);

/// One card of an item: BallCard1 .. StadiumCard5.
Grant cardGrant(int card);

/// One more title, win, draw or loss: afccupaddd, afcwinaddd, afcdrawaddd, afcloseaddd and their twins.
/// There is no friendly title to count.
Grant resultGrant(Competition competition, Outcome outcome);

/// What a competition's won matches pay, in one place for the result buttons and the tickets that promise it:
/// every won match but the last, and the last, which takes the title and opens a pack.
struct CompetitionPrize {
    const Grant* win = nullptr;
    const Grant* title = nullptr; ///< Null where no match takes a title: the friendly.
    int pack = 0;                 ///< The pack panel that the title opens, 1 to 4; 0 for none.
};

const CompetitionPrize& competitionPrize(Competition competition);

/// A pack tier's eighteen prizes: its coins, its gems, then its sixteen card prizes.
inline constexpr int packTierCount = 4;
inline constexpr int packPrizeCount = 18;
using PackPrizes = std::array<Grant, packPrizeCount>;
/// Tier 1 is "Pack", 2 to 4 "Pack2" to "Pack4".
const PackPrizes& packTier(int tier);

} // namespace chaman
