#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace chaman {

class Store;

/// Where each thing of a side stands in a scenery group. A competition group holds the user's side and then the
/// computer's, whose first 26 members follow the same places.
namespace scenery_slot {
inline constexpr int shirts = 0;   ///< The keeper, then the ten outfield players; the first of them plays.
inline constexpr int numbers = 11; ///< The line-up board's shirt numbers, the keeper's first.
inline constexpr int flag = 22;
inline constexpr int teamLabel = 23;
inline constexpr int roster = 24;        ///< The parent of the line-up board.
inline constexpr int goalCounters = 25;  ///< The parent of the goal counters.
inline constexpr int stands = 26;        ///< The parents of the six stand groups.
inline constexpr int resultButtons = 32; ///< The three holders of the result panels' buttons.
inline constexpr int computer = 35;      ///< Where the computer's side begins.
} // namespace scenery_slot

inline constexpr int userSideSize = 35;
inline constexpr int computerSideSize = 26;
inline constexpr int competitionSize = userSideSize + computerSideSize;

/// One of the thirteen scenery groups of the match: shown while its key holds its value.
struct SceneryGroup {
    std::string_view name;
    std::string_view key; ///< "Objects" or "CpuFriendlyObjects".
    int value;
    int size;                     ///< How many members the rules switch.
    std::string_view userKey;     ///< The team-choice key of the user's side, where the group has one.
    std::string_view computerKey; ///< The team-choice key of the computer's side, where the group has one.
};

inline constexpr std::string_view objectsKey = "Objects";
inline constexpr std::string_view cpuFriendlyObjectsKey = "CpuFriendlyObjects";
/// "CpuFriendlyObjects" 5 hides every computer's friendly group.
inline constexpr int noFriendlyOpponent = 5;

// clang-format off
/// In the order of their fields.
inline constexpr std::array<SceneryGroup, 13> sceneryGroups{{
    {"PFCon",   objectsKey,            5,  userSideSize,     "PlayerFriendlydress",             ""},
    {"CFCon",   cpuFriendlyObjectsKey, 1,  computerSideSize, "",                                "CpuFriendlydress"},
    {"PAFCon",  objectsKey,            6,  userSideSize,     "PlayerAfcFriendlydress",          ""},
    {"CAFCon",  cpuFriendlyObjectsKey, 2,  computerSideSize, "",                                "CpuAfcFriendlydress"},
    {"PNFCon",  objectsKey,            7,  userSideSize,     "PlayerNationalFriendlydress",     ""},
    {"CNFCon",  cpuFriendlyObjectsKey, 3,  computerSideSize, "",                                "CpuNationalFriendlydress"},
    {"PANFCon", objectsKey,            8,  userSideSize,     "PlayerAsiaNationalFriendlydress", ""},
    {"CANFCon", cpuFriendlyObjectsKey, 4,  computerSideSize, "",                                "CpuAsiaNationalFriendlydress"},
    {"WCon",    objectsKey,            9,  competitionSize,  "Winnerdress",                     "CpuWinnerdress"},
    {"JCon",    objectsKey,            10, competitionSize,  "Jamhazfidress",                   "CpuJamhazfidress"},
    {"ACon",    objectsKey,            11, competitionSize,  "Afcdress",                        "CpuAfcdress"},
    {"NCon",    objectsKey,            12, competitionSize,  "Nationaldress",                   "CpuNationaldress"},
    {"ANCon",   objectsKey,            13, competitionSize,  "AsiaNationaldress",               "CpuAsiaNationaldress"},
}};
// clang-format on

/// The groups that this visit of the match shows, as indices of `sceneryGroups`: the user's side or the whole
/// competition, and in a friendly the computer's side. A builder makes only these; what it leaves out costs nothing.
/// A computer's friendly side left in the store from an earlier friendly shows in no other match.
struct SceneryVisit {
    std::optional<int> user;
    std::optional<int> computer;
};

SceneryVisit sceneryVisit(const Store& store);

} // namespace chaman
