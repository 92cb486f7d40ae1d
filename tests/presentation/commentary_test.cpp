/*
 * Feeds colliders with chosen tags straight to the handlers of trigger zones, without waiting for
 * physics to bring them together. One test counts which objects an exchange zone shows, the other
 * counts the clips that a reporter zone starts.
 */
#include "platform/physics/collider.h"
#include "presentation/commentary_triggers.h"
#include "support/test_game.h"

namespace chaman {
namespace {

struct Commentary {
    // The game has to be declared before the zone, whose initialiser uses it.
    TestGame game;
    Object& zone = game.add("zone");

    Objects many(int count, bool shown) {
        Objects made;
        for (int i = 0; i < count; ++i) {
            made.emplace_back(zone.addChild("line").setShown(shown));
        }
        return made;
    }
    // Makes a new object for every call, so each case brings its own collider and carries nothing
    // over from the last.
    Collider& tagged(std::string_view tag) {
        Object& ball = game.add("ball");
        ball.setTag(tag);
        return ball.add<Collider>({.shape = SphereShape{}, .trigger = true});
    }
    static int shownCount(const Objects& set) {
        return static_cast<int>(std::ranges::count_if(set, [](const Ref<Object>& o) { return o->shown(); }));
    }
};

TEST(Commentary, AnExchangeZoneSwapsItsSidesSetsForItsOwnTagAlone) {
    Commentary c;
    // Each side gets more objects than are swapped or exactly as many: 22 for this one, 20 for the
    // other. Of the 22, two pass objects stay shown and two shoot objects stay hidden.
    auto& computer = c.zone.add<ExchangeTriggerSoundC>(c.many(22, true), c.many(22, false));
    auto& player = c.zone.add<ExchangeTriggerSoundP>(c.many(20, true), c.many(20, false));
    // Tags must match exactly, so an empty tag, another case and the other side's tag all leave
    // the sets alone.
    for (const std::string_view stranger : {"", "Ball", "triggersoundc", "TriggerSoundP"}) {
        Collider& other = c.tagged(stranger);
        computer.onTriggerEnter(other);
        EXPECT_EQ(Commentary::shownCount(computer.passSet()), 22) << stranger;
    }
    Collider& ball = c.tagged("TriggerSoundC");
    computer.onTriggerEnter(ball);
    EXPECT_EQ(Commentary::shownCount(computer.passSet()), 2) << "beyond twenty keeps its look";
    EXPECT_EQ(Commentary::shownCount(computer.shootSet()), 20);
    EXPECT_EQ(Commentary::shownCount(player.passSet()), 20);
    computer.onTriggerExit(ball);
    // Leaving twice gives the same result as leaving once, since the handler sets what is shown
    // and does not toggle it.
    computer.onTriggerExit(ball);
    EXPECT_EQ(Commentary::shownCount(computer.passSet()), 22);
    EXPECT_EQ(Commentary::shownCount(computer.shootSet()), 0);

    // An object in both sets follows the shoot set, which is written last.
    Ref<Object> both = c.zone.addChild("both");
    // The accessors give the zone's own sets, so these writes change what the handlers work on.
    player.passSet()[0] = both;
    player.shootSet()[0] = both;
    player.onTriggerEnter(c.tagged("TriggerSoundP"));
    EXPECT_TRUE(both->shown());
    player.onTriggerExit(c.tagged("TriggerSoundP"));
    EXPECT_FALSE(both->shown());
}

TEST(Commentary, EachClipZoneSpeaksOnceOnItsOwnMomentAndTag) {
    Commentary c;
    auto& pass = c.zone.add<ReporterPassSound>(Clip{"commentary/1/pass"});
    auto& shoot = c.zone.add<ReporterShootSound>(Clip{"commentary/1/shot"});
    auto& centre = c.zone.add<ReporterSound>(Clip{"commentary/1/kick_off"});
    c.game.runFrame();
    // Taking the started clips also empties the list, so this call drops whatever the first frame
    // began and the cases count from zero.
    c.game.audio().takeStarted();
    struct Case {
        ReporterClip* zone;
        std::string_view tag;
        bool entering;
        bool speaks;
    };
    // The pass and shoot zones speak when their ball leaves, the third one when it enters. The
    // rows also try the opposite moment, another zone's tag and a tag in the wrong case.
    for (const Case& k : {Case{&pass, "ReporterPassSounds", true, false},
                          {&pass, "ReporterPassSounds", false, true},
                          {&pass, "ReporterShootSounds", false, false},
                          {&shoot, "ReporterShootSounds", true, false},
                          {&shoot, "ReporterShootSounds", false, true},
                          {&centre, "ReporterSounds", true, true},
                          {&centre, "ReporterSounds", false, false},
                          {&centre, "reportersounds", true, false}}) {
        Collider& other = c.tagged(k.tag);
        k.entering ? k.zone->onTriggerEnter(other) : k.zone->onTriggerExit(other);
        c.game.runFrame();
        EXPECT_EQ(c.game.audio().takeStarted().size(), k.speaks ? 1U : 0U)
            << k.tag << (k.entering ? " entering" : " leaving");
    }
}

} // namespace
} // namespace chaman
