// The match dressed for each competition, with the store full of teams left from other competitions.
#include "support/journey.h"

#include "art/crests.h"
#include "art/flags.h"
#include "kits/kit_sets.h"
#include "kits/team_kits.h"
#include "match/game_controller_state.h"
#include "platform/audio/audio.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/physics/body.h"
#include "platform/scene/scene.h"
#include "rosters/roster_table.h"
#include "scenes/match/dressing_parts.h"

#include <set>

namespace chaman {
namespace {

/// The texts that stand in the world and are being drawn.
std::vector<std::string> worldTexts(Object& object) {
    std::vector<std::string> texts;
    // An inactive object hides all that hangs below it, so the walk stops here and a text under a
    // switched-off board is not reported, even if its own object is active.
    if (!object.active()) {
        return texts;
    }
    if (const auto* text = object.find<TextMesh>(); text != nullptr && !text->text().empty()) {
        texts.push_back(text->text());
    }
    for (const auto& child : object.children()) {
        const std::vector<std::string> below = worldTexts(*child);
        texts.insert(texts.end(), below.begin(), below.end());
    }
    return texts;
}

bool showsInWorld(Journey& journey, std::string_view text) {
    const std::vector<std::string> texts = worldTexts(journey.scene().root());
    // A part of a text is enough, so a roster label is found inside a longer line. An empty label
    // would match as soon as the world shows one text.
    return std::ranges::any_of(texts, [&](const std::string& each) { return each.find(text) != std::string::npos; });
}

/// The names of teams among the texts shown: a stale key must not put its team on screen.
std::set<std::string> teamsShown(Journey& journey) {
    std::set<std::string> names;
    for (const std::string& text : worldTexts(journey.scene().root())) {
        for (const TeamList* list :
             {&DomesticClubNames, &AsianFriendlyClubNames, &AsianCupClubNames, &FriendlyNationNames, &NationsCupNames,
              &AsianFriendlyNationNames, &AsianCupNationNames}) {
            for (const Team& each : list->teams) {
                // The whole text must equal the label, unlike in showsInWorld, so a team's name
                // inside a longer sentence does not count. Ids go into a set, so a team named on
                // several boards is one entry.
                if (text == each.label) {
                    names.insert(std::string(each.id));
                }
            }
        }
    }
    return names;
}

/// Every team-choice key holds a team of its own list, as an earlier competition would have left it.
void fillWithStaleTeams(Journey& journey) {
    // This writes to every key at once, so call it before setting the keys a test cares about; the
    // later value replaces the 7.
    for (const KitSetKey& row : kitSetKeys) {
        journey.set(row.key, 7);
    }
    journey.set("CpuFriendlyObjects", 3);
}

// One match to dress. The objects number picks the competition, each key and value pair picks a
// side's team, and user and cpu are the ids those values must lead to. The ids also look up the
// rosters. The lineUp flag tells whether the keepers' names must be in the world or must be
// absent.
struct Case {
    int objects;
    int cpuFriendlyObjects;
    const char* userKey;
    int userValue;
    const char* user;
    const char* cpuKey;
    int cpuValue;
    const char* cpu;
    const char* competition;
    bool lineUp;
};

// clang-format off
constexpr std::array cases{
    Case{5,  2, "PlayerFriendlydress",             3,  "Tractor",   "CpuAfcFriendlydress",          20, "Guangzhou",   "بازی دوستانه",        true},
    Case{6,  1, "PlayerAfcFriendlydress",          17, "Chiang Rai", "CpuFriendlydress",            2,  "Esteghlal",   "بازی دوستانه",        true},
    Case{7,  4, "PlayerNationalFriendlydress",     14, "Morocco",   "CpuAsiaNationalFriendlydress", 24, "Yemen",       "بازی دوستانه",        true},
    Case{8,  3, "PlayerAsiaNationalFriendlydress", 1,  "Iran",      "CpuNationalFriendlydress",     32, "Uruguay",     "بازی دوستانه",        true},
    Case{9,  2, "Winnerdress",                     6,  "Aluminium Arak", "CpuWinnerdress",          1,  "Persepolis",  "لیگ برتر",            false},
    Case{10, 2, "Jamhazfidress",                   16, "Paykan",    "CpuJamhazfidress",             4,  "Sepahan",     "جام حذفی",            true},
    Case{11, 2, "Afcdress",                        2,  "Esteghlal", "CpuAfcdress",                  13, "Suwon",       "جام باشگاه‌های آسیا", true},
    Case{12, 2, "Nationaldress",                   8,  "England",   "CpuNationaldress",             4,  "Brazil",      "جام جهانی",           true},
    Case{13, 2, "AsiaNationaldress",               5,  "Japan",     "CpuAsiaNationaldress",         12, "South Korea", "جام ملت‌های آسیا",    true},
};
// clang-format on

TEST(DressingJourney, EachCompetitionShowsItsTwoTeamsWhateverTheStoreStillHolds) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.objects);
        Journey journey;
        // Stale teams first, then the case's own choices over them. For objects 9, Winnerdress
        // becomes 6 and CpuWinnerdress 1, while Jamhazfidress and the other keys keep their 7.
        fillWithStaleTeams(journey);
        journey.set("Objects", each.objects);
        journey.set("CpuFriendlyObjects", each.cpuFriendlyObjects);
        journey.set(each.userKey, each.userValue);
        journey.set(each.cpuKey, each.cpuValue);
        journey.load("GameFWJANAN");

        // The sets must be equal, so a missing team fails as surely as a third one read from a
        // stale key.
        EXPECT_EQ(teamsShown(journey), (std::set<std::string>{each.user, each.cpu}));
        EXPECT_TRUE(showsInWorld(journey, each.competition));
        // The keeper heads each line-up, where the competition has one.
        for (const char* id : {each.user, each.cpu}) {
            // A missing roster ends the test at the assertion, before its first slot is read.
            const RosterRow* row = rosterOf(id);
            ASSERT_NE(row, nullptr);
            // This checks both ways: where lineUp is false, as for objects 9, finding the keeper's
            // name is the failure.
            EXPECT_EQ(showsInWorld(journey, row->slots[0].label), each.lineUp) << id;
        }
        // Nine standing players and a keeper a side, each with a shirt number, and the two who play.
        EXPECT_TRUE(journey.find("PlayerSquad").active());
        EXPECT_EQ(journey.find("PlayerSquad").children().size(), 10U);
        EXPECT_EQ(journey.find("CpuSquad").children().size(), 10U);
    }
}

TEST(DressingJourney, AChosenPositionsNumberIsTheOneOnThePlayersChestAsOnHisSleeve) {
    // The knockout cup's shirts carry their roster's numbers: the playing user's follows his position, if he chose one.
    for (const auto& [position, chest] : {std::pair{0, ""}, {10, "9"}, {8, "11"}, {1, "1"}}) {
        Journey journey;
        journey.set("Objects", 10);
        journey.set("Jamhazfidress", 16);
        journey.set("CpuJamhazfidress", 4);
        journey.set("Position", position);
        journey.set("Team", 1);
        journey.load("GameFWJANAN");
        journey.wait(0.1F);
        // The search goes through the torso first, so that the chest's number is the one read and
        // not another text called number elsewhere on the figure.
        const auto* number = journey.find("Player").findDescendant("torso")->findDescendant("number")->find<TextMesh>();
        ASSERT_NE(number, nullptr);
        if (position == 0) {
            EXPECT_NE(number->text(), "") << "the roster's own number";
        } else {
            EXPECT_EQ(number->text(), chest) << position;
        }
    }
}

TEST(DressingJourney, NoBeardCoversTheNumberOnThePlayersChest) {
    for (int beard = 0; beard <= 5; ++beard) {
        Journey journey;
        journey.set("Objects", 10);
        journey.set("Jamhazfidress", 16);
        journey.set("CpuJamhazfidress", 4);
        journey.set("Beard", beard);
        // Past the line-ups, which stand over the figure at kick-off, with the ball held high over the middle.
        journey.load("GameFWJANAN");
        // Eight rounds of 0.5 make four seconds of waiting. The ball is put back at height 9 in
        // each round, because a single placement would not hold it there once it is free to move.
        for (int i = 0; i < 8; ++i) {
            journey.place("Ball", {0, 9, 0});
            journey.wait(0.5F);
        }
        const Object* number = journey.find("Player").findDescendant("torso")->findDescendant("number");
        const auto shown = journey.shownTexts();
        // The object itself is looked for, not its digits, so another shirt with the same number
        // cannot pass for this one.
        EXPECT_TRUE(std::ranges::any_of(shown, [number](const ShownText& each) { return each.object == number; }))
            << "beard " << beard;
    }
}

TEST(DressingJourney, TheComputerChangesItsKitOnlyWhenItWouldLookLikeTheUser) {
    // Two teams chosen to meet. The cpu number is an item of cpuList, from which the test finds
    // the computer's home kit, and changes tells whether its shirt must differ from that kit.
    struct Clash {
        int objects;
        const char* userKey;
        int user;
        const char* cpuKey;
        int cpu;
        const TeamList* cpuList;
        bool changes;
    };
    // clang-format off
    constexpr std::array clashes{
        // Persepolis and Foolad both play in red; Esteghlal in blue.
        Clash{9, "Winnerdress", 1, "CpuWinnerdress", 15, &DomesticClubNames, true},
        Clash{9, "Winnerdress", 1, "CpuWinnerdress", 2,  &DomesticClubNames, false},
        // Iran's white, and Argentina's sky blue striped in white, in a friendly.
        Clash{8, "PlayerAsiaNationalFriendlydress", 1, "CpuNationalFriendlydress", 2, &FriendlyNationNames, true},
    };
    // clang-format on
    for (const Clash& each : clashes) {
        SCOPED_TRACE(each.cpuKey);
        Journey journey;
        journey.set("Objects", each.objects);
        journey.set("CpuFriendlyObjects", 3);
        journey.set(each.userKey, each.user);
        journey.set(each.cpuKey, each.cpu);
        journey.load("GameFWJANAN");
        // Finds the shirt on a body or on one member of a squad. A holder with children is
        // searched from the child asked for, and one without children is searched itself. The
        // index must be below the number of children.
        const auto shirt = [&](std::string_view below, std::size_t child = 0) -> const Material& {
            Object& holder = journey.find(below);
            Object& from = holder.children().empty() ? holder : *holder.children()[child];
            return *from.findDescendant("torso")->get<Renderer>().material();
        };
        const Kit& home = *homeKitOf(each.cpuList->at(each.cpu)->id);
        // The expected shirt is built from the home kit by way of figureKit, so it equals the
        // drawn one exactly when the computer kept its home kit.
        const Picture homeShirt = art::shirtPicture(dressing::figureKit(home));
        // Persepolis against item 15 must give a shirt other than the home one, and against item 2
        // the home shirt itself.
        EXPECT_EQ(!(shirt("Cpu").texture == homeShirt), each.changes);
        // This holds for every clash, changed or not: the two players may never share a shirt. It
        // also catches a change into a kit that matches the user's.
        EXPECT_FALSE(shirt("Cpu").texture == shirt("Player").texture);
        // Child 1 is the first player after the keeper; child 0 would show the keeper's own kit.
        EXPECT_TRUE(shirt("CpuSquad", 1).texture == shirt("Cpu").texture) << "the squad wears what the body wears";
    }
}

/// The faces of a standing squad, the keeper first.
std::vector<Picture> squadFaces(Journey& journey, std::string_view squad) {
    std::vector<Picture> faces;
    for (const auto& holder : journey.find(squad).children()) {
        faces.push_back(holder->findDescendant("head")->get<Renderer>().material()->texture);
    }
    return faces;
}

TEST(DressingJourney, AStandingSquadMixesFacesAndLooksTheSameInEveryCompetition) {
    // Plays the same club under another competition's key and returns the faces by value, so they
    // can be compared after the journey that drew them is gone.
    const auto persepolisIn = [](int objects, const char* key) {
        Journey journey;
        journey.set("Objects", objects);
        journey.set(key, 1);
        journey.load("GameFWJANAN");
        return squadFaces(journey, "PlayerSquad");
    };
    const std::vector<Picture> league = persepolisIn(9, "Winnerdress");
    const std::vector<Picture> cup = persepolisIn(10, "Jamhazfidress");
    ASSERT_EQ(league.size(), 10U);
    // The vectors are compared place by place, so the same ten faces in another order would fail.
    EXPECT_TRUE(league == cup);
    std::vector<Picture> distinct;
    for (const Picture& face : league) {
        // Repeats are dropped by comparing pictures, so the count below is of different faces: ten
        // players must show at least four.
        if (std::ranges::find(distinct, face) == distinct.end()) {
            distinct.push_back(face);
        }
    }
    EXPECT_GE(distinct.size(), 4U);
}

TEST(DressingJourney, EveryTeamMixesSkinsAndHaircutsOverItsLineUp) {
    for (const RosterRow& row : rosterRows()) {
        // Only the id is filled in, as the look is worked out here without loading a match.
        const Team team{row.team, "", ""};
        // Colours are stored as three floats because a set needs an order, which a tuple brings
        // with it.
        std::set<std::tuple<float, float, float>> skins;
        std::set<int> haircuts;
        for (const RosterSlot& slot : row.slots) {
            const std::string_view name = slot.label;
            const art::FaceLook face = dressing::faceOf(&team, name);
            skins.insert({face.skin.r, face.skin.g, face.skin.b});
            haircuts.insert(face.hair);
            // The second call gets a fresh copy of the name, so the look must come from the
            // letters themselves and not from where the string lies or from a running random
            // sequence.
            const art::FaceLook again = dressing::faceOf(&team, std::string(name));
            EXPECT_TRUE(again.skin == face.skin && again.hair == face.hair && again.beard == face.beard) << name;
        }
        EXPECT_GE(skins.size(), 2U) << row.team;
        EXPECT_GE(haircuts.size(), 3U) << row.team;
    }
}

TEST(DressingJourney, TheLineUpsShowAtKickOffAndInThePauseButNotInPlay) {
    Journey journey;
    journey.set("Objects", 10);
    journey.set("Jamhazfidress", 1);
    journey.set("CpuJamhazfidress", 2);
    journey.load("GameFWJANAN");
    const std::string keeper(rosterOf("Persepolis")->slots[0].label);
    EXPECT_THAT(journey.labels(), testing::Contains(keeper));
    // The boards stand over both goals, so they go within a frame of the kick-off letting the ball go.
    const Body& ball = journey.find("Ball").get<Body>();
    // The ball is kinematic while the kick-off holds it. The limit of 600 frames turns a kick-off
    // that never ends into a failure at the assertion below instead of a hang.
    for (int frame = 0; frame < 600 && ball.kinematic(); ++frame) {
        journey.runFrames(1);
    }
    ASSERT_FALSE(ball.kinematic()) << "the kick-off lets the ball go";
    // One more frame gives the boards time to react to the freed ball; the check would come too
    // early without it.
    journey.runFrames(1);
    EXPECT_THAT(journey.labels(), testing::Not(testing::Contains(keeper)));
    journey.wait(5);
    // This looks at active objects in the world, wherever the camera points, so the boards must be
    // switched off and not merely out of view.
    EXPECT_FALSE(showsInWorld(journey, keeper));
    // The key is held for two frames and then released, so the game sees both the press and the
    // release before the boards are looked for.
    journey.key(Key::p, true);
    journey.runFrames(2);
    journey.key(Key::p, false);
    journey.runFrames(2);
    EXPECT_TRUE(showsInWorld(journey, keeper));
}

/// What the rival fans' great flag shows: its cloth's picture, or its crest's, or none.
Picture rivalFlagPicture(Journey& journey, std::string_view part) {
    const Object* piece = journey.find("RivalFlag").findDescendant(part);
    // A flag without this part gives a default picture, which the tests read as false. That is how
    // they check that a club has no cloth picture and a nation no crest.
    return piece ? piece->get<Renderer>().material()->texture : Picture{};
}

TEST(DressingJourney, TheRivalFansWaveTheirClubsCrestOrTheirNationsFlag) {
    Journey journey;
    journey.set("Objects", 10);
    journey.set("Jamhazfidress", 2);
    journey.set("CpuJamhazfidress", 1);
    journey.load("GameFWJANAN");
    const Kit& persepolis = *homeKitOf("Persepolis");
    // The rival is the computer's team, item 1, and not the user's item 2, so a flag that showed
    // the user's club would fail here.
    EXPECT_EQ(rivalFlagPicture(journey, "crest"), art::crestPicture("Persepolis", persepolis.shirt, persepolis.second));
    EXPECT_FALSE(rivalFlagPicture(journey, "cloth")) << "no nation's flag for a club";

    // The same journey goes on to a second match with the cup's keys still in the store. The flag
    // must follow the new objects number to France, item 9, and drop the crest.
    journey.set("Objects", 12);
    journey.set("Nationaldress", 4);
    journey.set("CpuNationaldress", 9);
    journey.load("GameFWJANAN");
    EXPECT_EQ(rivalFlagPicture(journey, "cloth"), art::flagPicture("France"));
    EXPECT_FALSE(rivalFlagPicture(journey, "crest"));
}

TEST(DressingJourney, TheUsersFansRiseAtTheUsersGoalAndTheChantPlays) {
    Journey journey;
    journey.set("Objects", 12);
    journey.set("Nationaldress", 1);
    journey.set("CpuNationaldress", 2);
    journey.set("Tashvigh", 5);
    journey.load("GameFWJANAN");
    journey.runFrames(1);
    EXPECT_THAT(journey.game().audio().takeStarted(), testing::Contains("chant/5"));
    const Renderer& fans = journey.find("UserStands").findDescendant("crowd")->get<Renderer>();
    // The resting height is read before any goal, as the reference for both checks below.
    const float seated = fans.bounce.height;
    auto& match = journey.game().state<GameControllerState>();
    // The goal is written straight into the match's state, score and transition flag together, and
    // the next frame lets the stands respond.
    match.playerGoals = 1;
    match.isGoalTransition = true;
    journey.runFrames(1);
    EXPECT_GT(fans.bounce.height, seated);
    EXPECT_GT(fans.object().localPosition().y, 0);
    match.isGoalTransition = false;
    // The user's goal stays on the score, making it 1 to 1, so the fans must sit down because the
    // latest goal is the computer's, not because the user has none.
    match.cpuGoals = 1;
    match.isGoalTransition = true;
    journey.runFrames(1);
    EXPECT_EQ(fans.bounce.height, seated) << "not for the computer's goal";
}

TEST(DressingJourney, TheQuickMatchAndTheBigPrizeBuildNoDressingButTheBigPrizeNamesItsStage) {
    for (const int stage : {0, 4}) {
        Journey journey;
        journey.set("Objects", 3);
        // A club left under the league's key must not bring the dressing into the Game scene, at
        // either stage.
        journey.set("Winnerdress", 1);
        journey.set("jayzebozorgingame", stage);
        journey.load("Game");
        EXPECT_EQ(journey.scene().root().findDescendant("Dressing"), nullptr);
        EXPECT_EQ(journey.scene().root().findDescendant("PlayerSquad"), nullptr);
        // The big prize's banner alone names what is played.
        EXPECT_EQ(journey.shows("مرحلهٔ 4 از 9"), stage == 4) << stage;
    }
}

TEST(DressingJourney, TheQuickMatchIsPlayedInTheWornClubsKitAndTheComputerChangesOutOfIt) {
    const auto shirtOf = [](Journey& journey, std::string_view body) {
        return journey.find(body).findDescendant("torso")->get<Renderer>().material()->texture;
    };
    // A match without a worn club gives the computer's unchanged shirt, against which both clubs
    // are measured.
    Journey bare;
    bare.load("Game");
    const Picture fixedCpu = shirtOf(bare, "Cpu");
    // The computer's fixed kit is yellow, as Sepahan's is; Persepolis plays in red.
    const std::pair<std::string_view, bool> clubs[] = {{"Persepolis", false}, {"Sepahan", true}};
    for (const auto& [club, cpuChanges] : clubs) {
        SCOPED_TRACE(club);
        int item = 1;
        // Items count from 1. The club must be in the list, because the loop has no other end.
        while (DomesticClubNames.at(item)->id != club) {
            ++item;
        }
        Journey journey;
        journey.set("Team", item);
        journey.load("Game");
        EXPECT_TRUE(shirtOf(journey, "Player") == art::shirtPicture(dressing::figureKit(*homeKitOf(club))));
        EXPECT_EQ(!(shirtOf(journey, "Cpu") == fixedCpu), cpuChanges);
    }
}

TEST(DressingJourney, TheWornClubsFansWaveItsCrestOverTheirStandsInTheQuickMatchAndTheBigPrize) {
    for (const int stage : {0, 4}) {
        SCOPED_TRACE(stage);
        Journey bare;
        bare.set("jayzebozorgingame", stage);
        bare.load("Game");
        EXPECT_EQ(bare.scene().root().findDescendant("UserFlags"), nullptr) << "no club, no crest to wave";

        Journey journey;
        journey.set("jayzebozorgingame", stage);
        journey.set("Team", 1);
        journey.load("Game");
        const Team& club = *DomesticClubNames.at(1);
        const Kit& home = *homeKitOf(club.id);
        const Object& flags = journey.find("UserFlags");
        int inThePicture = 0;
        for (const auto& flag : flags.children()) {
            const Object& emblem = *flag->findDescendant("emblem");
            EXPECT_EQ(emblem.get<Renderer>().material()->texture, art::crestPicture(club.id, home.shirt, home.second));
            // Over the user's half of the stands, which runs on past the picture's edge.
            const std::optional<Vec2> seen = journey.screenPoint(emblem);
            // A point that cannot be placed on the screen ends the test before its coordinates are
            // read.
            ASSERT_TRUE(seen);
            EXPECT_LT(seen->x, 640);
            // A flag at x of -30 passes the check for the user's half but is not counted here; at
            // least four must fall inside the picture itself.
            inThePicture += seen->x > 0 && seen->y > 0 && seen->y < 720;
        }
        EXPECT_GE(inThePicture, 4);
    }
}

TEST(DressingJourney, TheTrophyShowsTheChampionsSquadAndTheBigPrizeShowsItAlone) {
    struct Won {
        int objects;
        const char* key;
        int value;
        const char* champion;
    };
    for (const Won& each : {Won{9, "Winnerdress", 13, "Havadar"}, Won{11, "Afcdress", 6, "Aluminium Arak"},
                            Won{12, "Nationaldress", 10, "Mexico"}, Won{13, "AsiaNationaldress", 8, "North Korea"}}) {
        SCOPED_TRACE(each.champion);
        Journey journey;
        fillWithStaleTeams(journey);
        journey.set("Objects", each.objects);
        journey.set(each.key, each.value);
        journey.load("Cup");
        journey.runFrames(1);
        std::set<std::string> names;
        for (const std::string& label : journey.labels()) {
            // These lists cover the four champions below: a domestic club wins both the league and
            // the Asian club cup.
            for (const TeamList* list : {&DomesticClubNames, &NationsCupNames, &AsianCupNationNames}) {
                for (const Team& team : list->teams) {
                    if (label == team.label) {
                        names.insert(std::string(team.id));
                    }
                }
            }
        }
        // Exactly one team may be named, although the other keys still hold their 7.
        EXPECT_EQ(names, std::set<std::string>{each.champion});
        int standing = 0;
        for (const auto& child : journey.find("champions").children()) {
            // Only active children named champion count, so hidden figures and other pieces of the
            // group do not add to the 15.
            standing += child->name() == "champion" && child->active() ? 1 : 0;
        }
        EXPECT_EQ(standing, 15);
    }
    Journey journey;
    fillWithStaleTeams(journey);
    // Objects 0 with the prize at 9 must build no squad at all, whatever teams the store still
    // holds.
    journey.set("Objects", 0);
    journey.set("jayzebozorgingame", 9);
    journey.load("Cup");
    EXPECT_EQ(journey.scene().root().findDescendant("champions"), nullptr);
}

} // namespace
} // namespace chaman
