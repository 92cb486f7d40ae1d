/*
 * Pins down the team lists and the lookups built on them: sizes, spelling, which team a store key
 * and value name, the words of the buttons, and the cheer of a team. The checks are tables of
 * literal values run through teamOn(), teamKey(), friendlyList() and cheerFor(), with no game or
 * scene. Saved values are positions in these lists, so moving a team changes what an existing
 * value means, and the tables catch that for the positions they name.
 */
#include "shared/teams.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace chaman {
namespace {

TEST(TeamLists, HaveTheirSizesNoTeamTwiceAndPersianLetters) {
    // The tuples hold references, so the loop reads the lists themselves and makes no copies.
    const std::tuple<const TeamList&, int> lists[] = {
        {DomesticClubNames, 16},   {TrainerClubNames, 16}, {AsianFriendlyClubNames, 32},   {AsianCupClubNames, 16},
        {FriendlyNationNames, 32}, {NationsCupNames, 16},  {AsianFriendlyNationNames, 24}, {AsianCupNationNames, 16},
    };
    for (const auto& [list, size] : lists) {
        EXPECT_EQ(list.size(), size);
        // A set drops repeats, so one team entered twice leaves 15 entries for a list of 16 and
        // fails the size checks below. Ids and labels are collected apart because a repeat could
        // occur in one and not in the other.
        std::set<std::string_view> ids, labels;
        for (const Team& team : list.teams) {
            ids.insert(team.id);
            labels.insert(team.label);
            // Persian spells yeh and kaf with its own letters, which join and dot differently from the Arabic ones.
            EXPECT_EQ(team.label.find("\u064A"), std::string_view::npos) << team.id;
            EXPECT_EQ(team.label.find("\u0643"), std::string_view::npos) << team.id;
        }
        EXPECT_EQ(static_cast<int>(ids.size()), size);
        EXPECT_EQ(static_cast<int>(labels.size()), size);
    }
}

TEST(TeamLists, NameTheTeamOfAKeyByItsPosition) {
    struct Case {
        std::string_view key;
        int value;
        std::string_view id; // empty for no team
        std::string_view label;
    };
    // The value 17 is Chiang Rai, Mexico or South Korea in the longer lists but no team under
    // Winnerdress, whose list ends at 16. The values 0, -1 and 33 lie outside their lists, and
    // Beard is not a team key at all. A player's key and its Cpu twin may read different lists: 3
    // is Tractor for Afcdress and Al Ahli for CpuAfcdress.
    const Case cases[] = {
        {"PlayerAfcFriendlydress", 17, "Chiang Rai", "چیانگ ری"},
        {"PlayerNationalFriendlydress", 17, "Mexico", "مکزیک"},
        {"PlayerAsiaNationalFriendlydress", 17, "South Korea", "کره جنوبی"},
        {"Winnerdress", 17, "", ""},
        {"Afcdress", 3, "Tractor", "تراکتور"},
        {"CpuAfcdress", 3, "Al Ahli", "الاهلی"},
        {"PlayerFriendlydress", 6, "Aluminium Arak", "آلومینیوم اراک"},
        {"PlayerTraningdress", 6, "Machine Sazi", "ماشین سازی"},
        {"PlayerTraningdress", 13, "Shahin Bushehr", "شاهین بوشهر"},
        {"PlayerNationalFriendlydress", 14, "Morocco", "مراکش"},
        {"Nationaldress", 3, "Belgium", "بلژیک"},
        {"PlayerNationalFriendlydress", 3, "Australia", "استرالیا"},
        {"CpuNationalFriendlydress", 30, "Switzerland", "سوئیس"},
        {"CpuNationaldress", 15, "Switzerland", "سوئیس"},
        {"AsiaNationaldress", 16, "Uzbekistan", "ازبکستان"},
        {"CpuAsiaNationalFriendlydress", 24, "Yemen", "یمن"},
        {"PlayerAfcFriendlydress", 32, "Yokohama", "یوکوهاما"},
        {"CpuWinnerdress", 1, "Persepolis", "پرسپولیس"},
        {"CpuJamhazfidress", 16, "Paykan", "پیکان"},
        {"Jamhazfidress", 0, "", ""},
        {"PlayerAfcFriendlydress", 33, "", ""},
        {"CpuAfcFriendlydress", -1, "", ""},
        {"Beard", 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{c.key} + " = " + std::to_string(c.value));
        const Team* team = teamOn(c.key, c.value);
        if (c.id.empty()) {
            EXPECT_EQ(team, nullptr);
        } else {
            // ASSERT leaves the test before a null pointer is read below. The cases after it then
            // do not run.
            ASSERT_NE(team, nullptr);
            EXPECT_EQ(team->id, c.id);
            EXPECT_EQ(team->label, c.label);
        }
    }
}

// Letter case counts in these words: the last two differ by a single capital, and each list must
// keep its own form.
TEST(TeamLists, KeepTheOldWordsOfTheButtons) {
    EXPECT_EQ(FriendlyNationNames.at(14)->word, "Hungary");
    EXPECT_EQ(DomesticClubNames.at(9)->word, "FajreSepasi");
    EXPECT_EQ(TrainerClubNames.at(9)->word, "Parsjonoobi");
    EXPECT_EQ(AsianCupClubNames.at(15)->word, "Visselkobe");
    EXPECT_EQ(AsianFriendlyClubNames.at(31)->word, "VisselKobe");
}

// Whether 17 is a team depends on the list behind the key: the 16-team lists end before it, while
// PlayerAsiaNationalFriendlydress has South Korea there.
TEST(TeamLists, SayWhereSeventeenIsAnEmptySlot) {
    EXPECT_TRUE(teamKey("Winnerdress")->seventeenIsEmpty());
    EXPECT_TRUE(teamKey("CpuAfcdress")->seventeenIsEmpty());
    EXPECT_FALSE(teamKey("PlayerAsiaNationalFriendlydress")->seventeenIsEmpty());
    EXPECT_FALSE(teamKey("CpuAfcFriendlydress")->seventeenIsEmpty());
}

TEST(TeamLists, NumberTheFriendlyListsAndGiveTheBigClubsTheirCheer) {
    // These compare addresses, so friendlyList() must hand out the shared list and not an equal
    // copy. The numbers 0 and 5 lie just outside the range and give null.
    EXPECT_EQ(friendlyList(1), &DomesticClubNames);
    EXPECT_EQ(friendlyList(2), &AsianFriendlyClubNames);
    EXPECT_EQ(friendlyList(3), &FriendlyNationNames);
    EXPECT_EQ(friendlyList(4), &AsianFriendlyNationNames);
    EXPECT_EQ(friendlyList(0), nullptr);
    EXPECT_EQ(friendlyList(5), nullptr);

    // The list matters as well as the position: the fourth of DomesticClubNames gets cheer 4, the
    // fourth of NationsCupNames gets 5.
    const std::tuple<const TeamList&, int, int> cheers[] = {
        {DomesticClubNames, 1, 1},        {DomesticClubNames, 4, 4},       {DomesticClubNames, 5, 5},
        {AsianFriendlyClubNames, 3, 3},   {AsianFriendlyClubNames, 17, 5}, {FriendlyNationNames, 1, 5},
        {AsianFriendlyNationNames, 2, 5}, {NationsCupNames, 4, 5},
    };
    for (const auto& [list, position, cheer] : cheers) {
        EXPECT_EQ(cheerFor(list, position), cheer) << list.at(position)->id;
    }
}

} // namespace
} // namespace chaman
