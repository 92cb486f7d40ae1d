/*
 * Holds the fixed draw of the four cups and answers who stands in a bracket entry for a given user
 * team. The results are decided in advance: each row lists the teams that got through the row
 * before. The one thing that varies is the user's own team, which is replaced by team 1 wherever
 * the draw holds it, so that the user does not meet it.
 */
#include "cups/cup_table.h"

namespace chaman {

namespace {

// In drawing order, the winner of entries 2j + 1 and 2j + 2 becomes entry j of the next row. Here
// 16 and 9 are entries 1 and 2, and 9 is entry 0 of the second row. A change to one row must be
// carried into the later ones.
constexpr std::array<int, 15> jamhazfiFirst{7, 16, 9, 8, 12, 11, 4, 2, 10, 5, 14, 15, 13, 6, 3};
constexpr std::array<int, 7> jamhazfiSecond{9, 8, 4, 2, 5, 15, 3};
constexpr std::array<int, 3> jamhazfiThird{4, 2, 3};
constexpr std::array<int, 15> afcFirst{3, 2, 5, 6, 7, 8, 9, 4, 10, 11, 12, 13, 14, 15, 16};
constexpr std::array<int, 7> afcSecond{4, 6, 8, 2, 11, 13, 15};
constexpr std::array<int, 3> afcThird{6, 2, 13};
constexpr std::array<int, 15> nationalFirst{10, 12, 14, 7, 5, 8, 13, 2, 15, 16, 11, 6, 3, 9, 4};
constexpr std::array<int, 7> nationalSecond{14, 7, 13, 2, 16, 6, 4};
constexpr std::array<int, 3> nationalThird{13, 2, 4};
constexpr std::array<int, 15> asiaNationalFirst{13, 14, 3, 4, 7, 9, 5, 15, 6, 12, 16, 11, 8, 10, 2};
constexpr std::array<int, 7> asiaNationalSecond{3, 4, 5, 15, 11, 10, 2};
constexpr std::array<int, 3> asiaNationalThird{5, 15, 2};
constexpr std::array<int, 1> finalTwo{2};
constexpr std::array<int, 1> finalFifteen{15};

constexpr std::array<int, 15> inOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
// Swaps entries 1 and 7, so that team 4 meets 5 and team 2 meets 10, as the second row's 4 and 2
// require.
constexpr std::array<int, 15> afcOrder{0, 7, 2, 3, 4, 5, 6, 1, 8, 9, 10, 11, 12, 13, 14};
// Moves entry 10, team 16, next to the last entry, team 2, which goes through.
constexpr std::array<int, 15> asiaNationalOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 10, 14};

// clang-format off
constexpr std::array<CupRow, cupCount> cups{{
    {Cup::jamhazfi, "jamhazfiteam", "jamhazfiinmenu", "jamhazfiinmenu2", "jamhazfiingame", "jamhazficontinue",
     "jamhazfi", "Jamhazfidress", 2, &DomesticClubNames, &DomesticClubNames,
     {jamhazfiFirst, jamhazfiSecond, jamhazfiThird, finalTwo}, inOrder},
    {Cup::afc, "afcteam", "afcinmenu", "afcinmenu2", "afcingame", "afccontinue",
     "afc", "Afcdress", 3, &DomesticClubNames, &AsianCupClubNames,
     {afcFirst, afcSecond, afcThird, finalTwo}, afcOrder},
    {Cup::national, "nationalteam", "nationalinmenu", "nationalinmenu2", "nationalingame", "nationalcontinue",
     "national", "Nationaldress", 4, &NationsCupNames, &NationsCupNames,
     {nationalFirst, nationalSecond, nationalThird, finalTwo}, inOrder},
    {Cup::asiaNational, "asianationalteam", "asianationalinmenu", "asianationalinmenu2", "asianationalingame",
     "asianationalcontinue", "asianational", "AsiaNationaldress", 5, &AsianCupNationNames, &AsianCupNationNames,
     {asiaNationalFirst, asiaNationalSecond, asiaNationalThird, finalFifteen}, asiaNationalOrder},
}};
// clang-format on

bool sameTeam(const CupRow& row, int userTeam, int computerTeam) {
    // Compares ids and not positions, because the two lists can differ: the afc user picks from
    // the domestic clubs but plays teams of the Asian cup list.
    const Team* user = row.userList->at(userTeam);
    const Team* computer = row.computerList->at(computerTeam);
    return user && computer && user->id == computer->id;
}

} // namespace

// Indexes by the enum's value, so the rows of cups must follow the order of Cup.
const CupRow& cupOf(Cup cup) {
    return cups[static_cast<std::size_t>(cup)];
}

// Searches one row, numbered from 1. In jamhazfi, where both lists are the same, user team 9 is
// found at slot 2 of row 1 and slot 0 of row 2, but not in row 3.
std::optional<int> substitutedSlot(Cup cup, int row, int userTeam) {
    const CupRow& table = cupOf(cup);
    const std::span<const int> draw = table.draw[static_cast<std::size_t>(row - 1)];
    for (std::size_t slot = 0; slot < draw.size(); ++slot) {
        if (sameTeam(table, userTeam, draw[slot])) {
            return static_cast<int>(slot);
        }
    }
    return std::nullopt;
}

int bracketTeam(Cup cup, int row, int slot, int userTeam) {
    const int drawn = cupOf(cup).draw[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(slot)];
    // An empty result equals no slot, so the drawn team stays.
    return substitutedSlot(cup, row, userTeam) == slot ? 1 : drawn;
}

// Entry 0 of a row is the user's opponent. In jamhazfi, user team 9 meets 7, then 1 in place of
// itself, then 4 and 2.
int cupOpponent(Cup cup, int stage, int userTeam) {
    return bracketTeam(cup, stage, 0, userTeam);
}

} // namespace chaman
