/*
 * Checks the built-in roster table: that the match's team lists are covered, that its rows are
 * well formed, and that chosen cells and colours have the expected values. The last test takes a
 * label through decoding and shaping to see how its number comes out on screen. No game is needed,
 * since the table is read directly.
 */
#include "platform/text/shaping.h"
#include "platform/text/utf8.h"
#include "rosters/roster_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace chaman {
namespace {

// Accepts one or two digits without a leading zero: "7" and "70" pass, while "", "0", "07" and
// "100" do not. The test for empty text must come first, because text[0] is read after it.
bool isNumber(std::string_view text) {
    return !text.empty() && text.size() <= 2 && text[0] != '0' &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

TEST(RosterTable, HoldsALineUpForEveryTeamOfTheMatch) {
    std::set<std::string_view> teams;
    for (const RosterRow& row : rosterRows()) {
        // Inserting fails for a name already in the set, so a team with two rows is reported by
        // name.
        EXPECT_TRUE(teams.insert(row.team).second) << row.team;
    }
    for (const TeamList* list : {&DomesticClubNames, &AsianFriendlyClubNames, &AsianCupClubNames, &FriendlyNationNames,
                                 &NationsCupNames, &AsianFriendlyNationNames, &AsianCupNationNames}) {
        for (const Team& team : list->teams) {
            EXPECT_NE(rosterOf(team.id), nullptr) << team.id;
        }
    }
    EXPECT_EQ(teams.size(), 95U);
    EXPECT_EQ(rosterOf("Machine Sazi"), nullptr) << "the older clubs play only in the penalty trainer";
}

TEST(RosterTable, NamesElevenDifferentPlayersInPersianWithANumberEach) {
    int numbersThatDiffer = 0;
    for (const RosterRow& row : rosterRows()) {
        std::set<std::string_view> names;
        for (const RosterSlot& slot : row.slots) {
            EXPECT_TRUE(isNumber(slot.shirt)) << row.team << " " << slot.shirt;
            // Names can contain spaces, so the number is taken from after the last one. Without
            // any space the cuts below would make no sense, hence the assertion.
            const auto space = slot.label.rfind(' ');
            ASSERT_NE(space, std::string_view::npos) << slot.label;
            const std::string_view name = slot.label.substr(0, space);
            const std::string_view number = slot.label.substr(space + 1);
            EXPECT_TRUE(isNumber(number)) << slot.label;
            EXPECT_TRUE(names.insert(name).second) << row.team << ": " << name << " twice";
            // Looks for ASCII characters other than a space. Bytes of Persian letters in UTF-8 are
            // 0x80 or more, so they are negative where char is signed and above 0x7F where it is
            // not, and pass either way.
            EXPECT_TRUE(std::ranges::none_of(name, [](char c) { return c > 0 && c < 0x7F && c != ' '; }))
                << "not in Persian script: " << name;
            numbersThatDiffer += number != slot.shirt;
        }
    }
    // The cells of the team sheets where the printed number is not the one on the shirt.
    EXPECT_EQ(numbersThatDiffer, 21);
}

TEST(RosterTable, KeepsTheTeamSheetsCellsAndColours) {
    struct Case {
        std::string_view team;
        int slot;
        std::string_view shirt;
        std::string_view number; // as the label prints it
        NumberColour colour;
    };
    // Slots count from 0. In the first row the second player of Tractor wears 26, while his label
    // prints 34.
    const Case cases[] = {
        {"Tractor", 1, "26", "34", NumberColour::white},       {"Sepahan", 1, "7", "26", NumberColour::black},
        {"Shahr Khodro", 10, "27", "11", NumberColour::white}, {"Al Shabab", 0, "55", "1", NumberColour::white},
        {"Al Ahli", 7, "17", "11", NumberColour::green},       {"Japan", 5, "11", "11", NumberColour::white},
        {"Qatar", 6, "20", "11", NumberColour::white},         {"Yemen", 6, "99", "99", NumberColour::white},
        {"China", 0, "12", "12", NumberColour::yellow},        {"Poland", 0, "1", "1", NumberColour::red},
    };
    for (const Case& each : cases) {
        const RosterRow* row = rosterOf(each.team);
        ASSERT_NE(row, nullptr) << each.team;
        const RosterSlot& slot = row->slots[static_cast<std::size_t>(each.slot)];
        EXPECT_EQ(slot.shirt, each.shirt) << each.team;
        // The space in front keeps a short number from matching the end of a longer one: a label
        // ending in 11 also ends in 1, but not in a space and 1.
        EXPECT_TRUE(slot.label.ends_with(std::string(" ") + std::string(each.number))) << slot.label;
        EXPECT_EQ(row->colour, each.colour) << each.team;
    }
}

TEST(RosterTable, GivesAustraliaGreenNumbersOnlyAmongTheAsianNations) {
    const RosterRow& australia = *rosterOf("Australia");
    // The colour depends on the list as well as on the row, so reading the row's colour alone is
    // not enough for this team.
    EXPECT_EQ(numberColourIn(australia, FriendlyNationNames), NumberColour::black);
    EXPECT_EQ(numberColourIn(australia, AsianFriendlyNationNames), NumberColour::green);
    EXPECT_EQ(numberColourIn(australia, AsianCupNationNames), NumberColour::green);
    EXPECT_EQ(numberColourIn(*rosterOf("Iran"), AsianCupNationNames), NumberColour::white);
}

TEST(RosterTable, PrintsANamesNumberInPersianDigitsInTheirOwnOrder) {
    const std::string_view label = rosterOf("Persepolis")->slots[9].label; // number 70
    const std::u32string shown = shapeLine(decodeUtf8(label));
    // The shaped line runs from left to right, so in a right-to-left label the digits of 70 must
    // not be turned round with the letters.
    EXPECT_NE(shown.find(U"\u06F7\u06F0"), std::u32string::npos) << "seven, then zero, from left to right";
    EXPECT_EQ(shown.find(U"\u06F0\u06F7"), std::u32string::npos);
    EXPECT_EQ(shown.find(U'7'), std::u32string::npos);
}

} // namespace
} // namespace chaman
