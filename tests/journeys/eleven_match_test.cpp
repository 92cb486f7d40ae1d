#include "eleven/camera_script.h"
#include "eleven/clips.h"
#include "eleven/goalkeeper_script.h"
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/player_script.h"
#include "eleven/score_hud.h"
#include "eleven/sphere.h"
#include "eleven_sight.h"
#include "platform/animation/clip_player.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/letterbox.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/scene/clock.h"
#include "platform/ui/graphics.h"
#include "platform/ui/joystick.h"
#include "platform/ui/screen_picture.h"
#include "scenes/eleven/eleven_teams.h"
#include "support/journey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

namespace chaman {
namespace {

constexpr int seeds = 20;
constexpr float pitchBound = 47;
constexpr float endBound = 65;
constexpr int framesPerCheck = 60;
constexpr int stuckChecks = 40;   // seconds with the ball in one place during play
constexpr int restartChecks = 30; // seconds out of play
constexpr int matchFrameLimit = 60 * 60 * 9;
// A ball's middle this near the line through a man's body is inside him: his width and the ball's, and a little.
constexpr float overBall = 0.55F;
constexpr float bodyLow = 0.5F;
constexpr float bodyHigh = 1.3F;

/// A player who pushes the stick, taps pass and holds and lets go of shoot at random, as a child might; with the ball
/// at his feet he heads for goal, and nearer it winds up and lets go of shots now and then, leaning to a corner.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}

    void act(Journey& journey, bool hasBall, float ballZ) {
        if (hasBall) {
            journey.key(Key::left, false);
            journey.key(Key::right, true);
        }
        if (hasBall && random_.chance(ballZ > shootFrom ? 0.12F : 0.03F)) {
            shooting_ = !shooting_;
            journey.key(Key::x, shooting_);
            // Winding up, he leans to a corner, as the hint says: a shot at the keeper's middle is his.
            if (shooting_) {
                journey.key(random_.chance(0.5F) ? Key::up : Key::down, true);
            }
        }
        if (--frames_ > 0) {
            return;
        }
        frames_ = random_.integer(6, 40);
        for (const Key arrow : {Key::left, Key::right, Key::up, Key::down}) {
            journey.key(arrow, false);
        }
        // Mostly towards the goal that the home side attacks, which lies to the right of the screen.
        journey.key(random_.chance(0.85F) ? Key::right : Key::left, random_.chance(0.7F));
        journey.key(random_.chance(0.5F) ? Key::up : Key::down, random_.chance(0.4F));
        journey.key(Key::z, random_.chance(0.15F));
        shooting_ = random_.chance(0.25F);
        journey.key(Key::x, shooting_);
    }

private:
    static constexpr float shootFrom = 35; // along the pitch, some 17 from the goal

    Random random_;
    int frames_ = 0;
    bool shooting_ = false;
};

struct Seen {
    int homeGoals = 0;
    int awayGoals = 0;
    std::set<InGameState> states;
    int saves = 0;
};

void playToFullTime(std::uint64_t seed, Seen& seen) {
    Journey journey(Driver::Settings{.seed = seed});
    journey.load("TeamPicker");
    journey.press("eleven.play");
    ASSERT_EQ(journey.scene().name(), "Football_match");
    auto* referee = refereeOf(journey.scene());
    ASSERT_NE(referee, nullptr);
    Object& ball = journey.find("Ball");
    std::array<GoalKeeper_Script*, 2> keepers{&journey.find("GoalKeeper").get<GoalKeeper_Script>(),
                                              &journey.find("GoalKeeper_Oponent").get<GoalKeeper_Script>()};
    std::array<GoalKeeper_State, 2> keeperWas{};
    RandomPlayer player(seed);
    std::vector<const Object*> men;
    for (const char* tag : {"PlayerTeam1", "OponentTeam", "GoalKeeper", "GoalKeeper_Oponent"}) {
        for (const Object* man : journey.scene().findAllByTag(tag)) {
            men.push_back(man);
        }
    }
    bool ballHeldStill = false;
    Vec3 ballWas = ball.position();
    int still = 0;
    int outOfPlay = 0;
    for (int frame = 0; !referee->finished(); ++frame) {
        ASSERT_LT(frame, matchFrameLimit) << "seed " << seed << " never reached full time";
        const Object* owner = ball.get<Sphere>().owner.get();
        player.act(journey, owner && owner->hasTag("PlayerTeam1"), ball.position().z);
        journey.runFrames(1);
        seen.states.insert(referee->state);
        for (std::size_t k = 0; k < keepers.size(); ++k) {
            const GoalKeeper_State now = keepers[k]->state;
            if (now != keeperWas[k] && (now == GoalKeeper_State::GET_BALL_DOWN || now >= GoalKeeper_State::JUMP_LEFT)) {
                ++seen.saves;
            }
            keeperWas[k] = now;
        }
        const Vec3 at = ball.position();
        // Wherever a restart or a keeper lets the ball loose, nobody has been set down over it.
        const bool loose = ballHeldStill && !ball.get<Sphere>().body().kinematic();
        ballHeldStill = ball.get<Sphere>().body().kinematic();
        for (const Object* man : loose ? men : std::vector<const Object*>{}) {
            // From the nearest point of the line through the middle of his body, from his hips to his chest.
            const Vec3 feet = man->position();
            const Vec3 body{feet.x, std::clamp(at.y, feet.y + bodyLow, feet.y + bodyHigh), feet.z};
            ASSERT_GT(glm::length(at - body), overBall)
                << "seed " << seed << ": " << man->name() << " over the ball let loose in state "
                << static_cast<int>(referee->state);
        }
        ASSERT_TRUE(std::abs(at.x) < pitchBound && std::abs(at.z) < endBound && at.y > -0.5F)
            << "seed " << seed << " lost the ball at " << at.x << ", " << at.y << ", " << at.z;
        if (frame % framesPerCheck != 0) {
            continue;
        }
        const bool playing = referee->state == InGameState::PLAYING;
        still = playing && glm::length(at - ballWas) < 0.5F ? still + 1 : 0;
        outOfPlay = playing ? 0 : outOfPlay + 1;
        ASSERT_LT(still, stuckChecks) << "seed " << seed << " ball stuck at " << at.x << ", " << at.z;
        ASSERT_LT(outOfPlay, restartChecks)
            << "seed " << seed << " restart stuck in state " << static_cast<int>(referee->state);
        ballWas = at;
    }
    EXPECT_EQ(journey.scene().clock().scale(), 0);
    EXPECT_EQ(journey.get("ScoreLocal"), referee->score_local);
    seen.homeGoals += referee->score_local;
    seen.awayGoals += referee->score_visiting;
}

TEST(ElevenMatch, TwentySeededMatchesReachFullTimeAndShowEveryKindOfRestart) {
    Seen seen;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        playToFullTime(seed, seen);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
    EXPECT_GT(seen.homeGoals, 0);
    EXPECT_GT(seen.awayGoals, 0);
    EXPECT_GT(seen.saves, 0);
    for (const InGameState state : {InGameState::THROW_IN_DOING, InGameState::CORNER_DOING_2,
                                    InGameState::GOAL_KICK_KICKING, InGameState::GOAL}) {
        EXPECT_TRUE(seen.states.contains(state)) << "never saw state " << static_cast<int>(state);
    }
    std::cout << "goals " << seen.homeGoals << " - " << seen.awayGoals << ", saves " << seen.saves << "\n";
}

/// A match whose kick-off pass the player has taken, `after` seconds on.
void kickedOff(Journey& journey, float after) {
    journey.load("TeamPicker");
    journey.press("eleven.play");
    journey.key(Key::z, true);
    journey.wait(0.5F);
    journey.key(Key::z, false);
    journey.wait(after);
}

/// Where the stick, its note and the two ball buttons stand on the screen: within the picture, which keeps its shape
/// in a window of another.
std::vector<ScreenRect> controlsOnScreen(Journey& journey) {
    std::vector<ScreenRect> covers;
    const Letterbox picture = Letterbox::in(journey.game().input().screenSize());
    for (const std::string_view control : {"joystick base", "pass", "shoot"}) {
        const ui::PixelRect rect = journey.find(control).get<ui::ScreenPicture>().rect;
        covers.push_back({rect.corner.x, rect.corner.y, rect.size.x, rect.size.y});
        EXPECT_TRUE(rect.corner.x >= picture.origin.x && rect.corner.y >= picture.origin.y &&
                    rect.corner.x + rect.size.x <= picture.origin.x + picture.size.x)
            << control << " outside the picture";
    }
    for (const ShownText& text : journey.shownTexts()) {
        if (text.text == "یا کلیدهای جهت‌نما") {
            covers.push_back(text.rect);
        }
    }
    return covers;
}

/// What the player needs to see and cannot, at this moment: the ball, within the picture, the man he steers, every
/// man within `near` of the ball and both keepers wherever they are, each by his feet and his head.
std::vector<std::string> coveredNow(Journey& journey, const std::vector<ScreenRect>& covers, float near) {
    const auto hidden = [&](Vec3 point) {
        const Vec3 seen = Camera::main(journey.scene())->toScreen(point);
        return seen.z > 0 && std::ranges::any_of(covers, [&seen](const ScreenRect& r) {
                   return seen.x > r.x && seen.x < r.x + r.width && seen.y > r.y && seen.y < r.y + r.height;
               });
    };
    const auto& sphere = journey.find("Ball").get<Sphere>();
    const Vec3 ball = sphere.object().position();
    std::vector<std::string> covered;
    if (hidden(ball)) {
        covered.emplace_back("the ball");
    }
    const Letterbox picture = Letterbox::in(journey.game().input().screenSize());
    const Vec3 seen = Camera::main(journey.scene())->toScreen(ball);
    const Vec2 at = Vec2{seen} - picture.origin;
    if (seen.z <= 0 || at.x < 0 || at.y < 0 || at.x > picture.size.x || at.y > picture.size.y) {
        covered.emplace_back("the ball, off the picture");
    }
    for (const std::string_view tag : {"PlayerTeam1", "OponentTeam", "GoalKeeper", "GoalKeeper_Oponent"}) {
        for (Object* man : journey.scene().findAllByTag(tag)) {
            const bool keeper = std::string_view(tag).starts_with("GoalKeeper");
            const bool needed = keeper || man == sphere.inputPlayer.get() || glm::length(man->position() - ball) < near;
            if (needed && (hidden(man->position()) || hidden(man->position() + Vec3{0, 1.8F, 0}))) {
                covered.push_back(man->name());
            }
        }
    }
    return covered;
}

/// What the controls cover just now, the prompt's plate too while it shows.
std::vector<ScreenRect> coversNow(Journey& journey) {
    std::vector<ScreenRect> now;
    for (const ui::PixelRect& cover : elevenControlCovers(journey)) {
        now.push_back({cover.corner.x, cover.corner.y, cover.size.x, cover.size.y});
    }
    return now;
}

// A player who only takes his restarts: sampled every second of play and at each kick-off, in windows of the shapes a
// player may have, the first window on a 1280x720 screen among them, the ball shows within the picture, and the ball,
// the man he steers, every man near the ball and the keepers show clear of the stick, its note and the buttons.
TEST(ElevenMatch, TheControlsCoverNoneOfThePlay) {
    constexpr float near = 12; // the camera watches a little farther, so that a man running in is clear already
    const std::pair<int, int> windows[] = {{1104, 621}, {1280, 720}, {1920, 1080},
                                           {1024, 768}, {1366, 768}, {720, 1280}};
    for (const auto& [width, height] : windows) {
        for (const std::uint64_t seed : {43, 51}) {
            Journey journey(Driver::Settings{.seed = seed, .width = width, .height = height});
            journey.load("TeamPicker");
            journey.press("eleven.play");
            auto* referee = refereeOf(journey.scene());
            const std::vector<ScreenRect> covers = controlsOnScreen(journey);
            ASSERT_EQ(covers.size(), 4U);
            int samples = 0;
            std::vector<std::string> covered;
            for (int second = 0; second < 300 && !referee->finished(); ++second) {
                const bool kickOff = referee->state == InGameState::PREPARE_TO_KICK_OFF && referee->waitsForUser();
                if (kickOff || referee->state == InGameState::PLAYING) {
                    ++samples;
                    for (const std::string& what : coveredNow(journey, coversNow(journey), near)) {
                        covered.push_back(fmt::format("{}s {}", second, what));
                    }
                }
                if (referee->state != InGameState::PLAYING) {
                    journey.key(Key::z, true);
                    journey.runFrames(2);
                    journey.key(Key::z, false);
                }
                journey.wait(1);
            }
            ASSERT_GT(samples, 60);
            EXPECT_THAT(covered, testing::IsEmpty())
                << "seed " << seed << ", " << width << "x" << height << ", " << samples << " samples";
        }
    }
}

// A ball lofted long up the pitch, as a keeper's kick is, and one driven low across it: the view eases after it and
// stands back as the ball climbs, in windows of every size. The picture never shakes: it may swing once, quickly,
// to take a man near the ball out from under a control, but it never steps again and again as the ball flies.
TEST(ElevenMatch, TheViewEasesAfterALongBall) {
    constexpr float quickStep = 0.8F; // farther in a frame than a fast follow of the ball goes
    constexpr int steadyFrames = 15;  // after a quick step, the view eases for a quarter of a second at least
    struct Kick {
        Vec3 from;
        Vec3 velocity;
    };
    const Kick kicks[] = {{{0, 1, -44}, {0, 16, 24}}, {{-10, 1, 40}, {2, 18, -22}}, {{20, 0.2F, -10}, {-18, 2, 12}}};
    for (const auto& [width, height] : {std::pair{1104, 621}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        for (const Kick& kick : kicks) {
            Journey journey(Driver::Settings{.width = width, .height = height});
            kickedOff(journey, 1);
            auto& sphere = journey.find("Ball").get<Sphere>();
            sphere.owner = nullptr;
            journey.place("Ball", kick.from);
            journey.wait(1.5F);
            journey.place("Ball", kick.from);
            sphere.body().setVelocity(kick.velocity);
            const Object& view = journey.find("MainCamera");
            Vec3 was = view.position();
            int lastQuick = -steadyFrames - 1;
            std::vector<std::string> shakes;
            for (int frame = 0; frame < 150 && refereeOf(journey.scene())->state == InGameState::PLAYING; ++frame) {
                journey.runFrames(1);
                const float step = glm::length(view.position() - was);
                if (step > quickStep) {
                    if (frame - lastQuick <= steadyFrames) {
                        shakes.push_back(fmt::format("frame {}: {:.2f}", frame, step));
                    }
                    lastQuick = frame;
                }
                was = view.position();
            }
            EXPECT_THAT(shakes, testing::IsEmpty()) << "from " << kick.from.z << ", " << width << "x" << height;
        }
    }
}

// The power bar over the man who winds up a shot stays over his head while the view follows him: it is drawn from
// where the camera stands in that frame, not where it stood in the one before.
TEST(ElevenMatch, ThePowerBarStaysOverTheShooterWhileTheViewMoves) {
    Journey journey(Driver::Settings{.width = 1280, .height = 720});
    kickedOff(journey, 1);
    auto& sphere = journey.find("Ball").get<Sphere>();
    Object& man = journey.find("home 9");
    auto& shooter = man.get<Player_Script>();
    const auto holdAt = [&](float z) {
        journey.place("home 9", {0, 0, z});
        man.lookAt(Vec3{0, 0, z + 5});
        journey.place("Ball", {0, Sphere::radius, z + Sphere::ahead});
        sphere.owner = man;
        sphere.inputPlayer = man;
    };
    shooter.timeToBeSelectable = -1;
    holdAt(-10);
    journey.wait(2);
    journey.key(Key::x, true);
    const auto barBesideHead = [&]() -> std::optional<float> {
        const std::optional<Vec2> head = journey.screenPoint(*shooter.headTransform);
        for (const auto& slot : journey.find("overlay").children()) {
            if (head && slot->shown() && slot->get<ui::Image>().picture == shooter.barTexture) {
                return journey.screenPoint(*slot).value_or(Vec2{-1e4F}).x - head->x;
            }
        }
        return std::nullopt;
    };
    journey.runFrames(2);
    std::optional<float> was = barBesideHead();
    ASSERT_TRUE(was) << "the bar shows over him";
    // He is put farther up the pitch, the ball at his feet going with him: the view closes on him over the next
    // frames.
    const Object& view = journey.find("MainCamera");
    for (int frame = 0; frame < 20; ++frame) {
        const Vec3 viewWas = view.position();
        journey.place("home 9", {0, 0, 15});
        journey.runFrames(1);
        const std::optional<float> beside = barBesideHead();
        ASSERT_TRUE(beside) << "frame " << frame;
        // As the view turns to him it sees the bar a few pixels aside of where it was beside his head, never more.
        EXPECT_NEAR(*beside, *was, 8) << "frame " << frame << ", the view moved "
                                      << glm::length(view.position() - viewWas);
        was = beside;
    }
    journey.key(Key::x, false);
}

// A window made another size or shape during the match takes the controls along: they stay round in the picture's
// corners, the knob rests in the middle of its stick, and the view keeps the play clear of the note where it now is.
TEST(ElevenMatch, TheControlsFollowAWindowChangedDuringTheMatch) {
    Journey journey(Driver::Settings{.width = 1104, .height = 621});
    kickedOff(journey, 1);
    for (const Vec2& window : {Vec2{1024, 768}, Vec2{720, 1280}, Vec2{1920, 1080}}) {
        journey.game().input().setScreenSize(window);
        journey.runFrames(2);
        const std::vector<ScreenRect> covers = controlsOnScreen(journey);
        ASSERT_EQ(covers.size(), 4U);
        const ui::PixelRect knob = journey.find("joystick").get<ui::ScreenPicture>().rect;
        const ScreenRect& base = covers[0];
        EXPECT_NEAR(knob.centre().x, base.x + base.width / 2, 1) << window.x << "x" << window.y;
        EXPECT_NEAR(knob.centre().y, base.y + base.height / 2, 1) << window.x << "x" << window.y;
        const auto& view = journey.find("MainCamera").get<Camera_Script>();
        ASSERT_EQ(view.notes.size(), 2U);
        const ScreenRect& note = covers[3];
        EXPECT_TRUE(view.notes.front().rect.contains({note.x + note.width / 2, note.y + note.height / 2}))
            << "the view keeps clear of the note where it is drawn, " << window.x << "x" << window.y;
        // The prompt, low in the middle between the stick and the buttons.
        const ui::PixelRect prompt = view.notes.back().rect;
        const Letterbox picture = Letterbox::in(window);
        EXPECT_NEAR(prompt.centre().x, picture.origin.x + picture.size.x / 2, 1) << window.x << "x" << window.y;
        EXPECT_GT(prompt.corner.x, base.x + base.width) << window.x << "x" << window.y;
        EXPECT_LT(prompt.corner.y, base.y + base.height / 2) << window.x << "x" << window.y;
    }
}

// A thumb that lands anywhere on the drawn stick takes it, in windows of every shape: on its ring, towards its
// edge, the knob jumps under the thumb and steers that way, as it does from the knob itself.
TEST(ElevenMatch, ThumbAnywhereOnTheDrawnStickTakesIt) {
    for (const Vec2& window : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{720, 1280}}) {
        Journey journey(Driver::Settings{.width = static_cast<int>(window.x), .height = static_cast<int>(window.y)});
        kickedOff(journey, 1.5F);
        const ui::PixelRect base = journey.find("joystick base").get<ui::ScreenPicture>().rect;
        const auto& stick = journey.find("joystick").get<ui::Joystick>();
        const float ring = base.size.x * 0.43F; // on the drawn ring, well off the knob
        for (const Vec2& way : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-0.7F, -0.7F}}) {
            const Vec2 at = base.centre() + way * ring;
            journey.touch(1, Touch::Phase::began, at);
            journey.runFrames(1);
            journey.touch(1, Touch::Phase::moved, at + way * 20.0F);
            journey.runFrames(3);
            const Vec2 out = stick.position();
            EXPECT_GT(glm::dot(out, way), 0.6F) << window.x << "x" << window.y << " from " << at.x << "," << at.y;
            const Vec2 knob = stick.object().get<ui::ScreenPicture>().rect.centre();
            EXPECT_GT(glm::dot(knob - base.centre(), way), base.size.x * 0.2F) << "the knob comes to the thumb";
            journey.touch(1, Touch::Phase::ended, at + way * 20.0F);
            journey.runFrames(2);
            EXPECT_EQ(stick.position(), Vec2(0));
        }
    }
}

// The picker comes back as the player left it: with the two sides he picked last, whether he played them or went
// back to the menu by the back button or Escape, and its play button starts that match, whose board names them.
TEST(ElevenMatch, ThePickerComesBackWithTheLastSidesPicked) {
    enum class Leave { byPlaying, byBack, byEscape };
    for (const Leave leave : {Leave::byPlaying, Leave::byBack, Leave::byEscape}) {
        SCOPED_TRACE(static_cast<int>(leave));
        Journey journey;
        journey.returning();
        journey.load("Menu");
        journey.press("menu.eleven");
        journey.press("eleven.home.Red");
        journey.press("eleven.away.White");
        if (leave == Leave::byPlaying) {
            journey.press("eleven.play");
            journey.load("Menu");
        } else if (leave == Leave::byBack) {
            journey.press("back");
        } else {
            journey.key(Key::escape, true);
            journey.runFrames(1);
            journey.key(Key::escape, false);
        }
        journey.wait(0.5F);
        journey.press("menu.eleven");
        journey.press("eleven.play");
        EXPECT_TRUE(journey.shows("قرمز")) << fmt::format("{}", fmt::join(journey.labels(), " | "));
        EXPECT_TRUE(journey.shows("سفید"));
        EXPECT_FALSE(journey.shows("آبی"));
        EXPECT_FALSE(journey.shows("سبز"));
    }
}

TEST(ElevenMatch, PlayersWearTheSharedFigureInTheirSidesKitAndTakeTheirClipsPose) {
    Journey journey;
    journey.load("TeamPicker");
    journey.press("eleven.home.Red");
    journey.press("eleven.play");
    Scene& scene = journey.scene();
    for (const auto& [tag, team] : {std::pair{"PlayerTeam1", "Red"}, std::pair{"OponentTeam", "Green"}}) {
        for (Object* player : scene.findAllByTag(tag)) {
            const Object* torso = player->findDescendant("torso");
            ASSERT_NE(torso, nullptr) << player->name() << " has no figure";
            EXPECT_EQ(torso->get<Renderer>().material()->texture, kitPicture(team)) << player->name();
        }
    }
    // The kick-off taker stands by the ball, in view: a tackle lays him down.
    Object* taker = nullptr;
    for (Object* player : scene.findAllByTag("PlayerTeam1")) {
        if (!taker || glm::length(player->position()) < glm::length(taker->position())) {
            taker = player;
        }
    }
    const Object& spine = *taker->findDescendant("spine");
    const Quat standing = spine.localRotation();
    taker->get<ClipPlayer>().play(clip::tackle);
    journey.wait(0.3F);
    EXPECT_GT(glm::degrees(glm::angle(glm::inverse(standing) * spine.localRotation())), 30)
        << "the body leans into the slide";
}

// The dive zones sleep while the ball is far from their keeper: a shot struck from far away must still wake them
// before it arrives, and throw him across his goal at a shot too far across to step into the way of.
TEST(ElevenMatch, AShotFromAfarStillThrowsTheKeeperIntoADive) {
    for (const float aside : {-3.3F, 3.3F}) {
        Journey journey;
        kickedOff(journey, 0.5F);
        auto& keeper = journey.find("GoalKeeper_Oponent").get<GoalKeeper_Script>();
        Object& ball = journey.find("Ball");
        ball.get<Sphere>().owner = nullptr;
        journey.place("Ball", {aside, 1, 20});
        ball.get<Body>().setVelocity({0, 2, 28});
        bool dived = false;
        for (int frame = 0; frame < 90 && !dived; ++frame) {
            journey.runFrames(1);
            dived = keeper.state >= GoalKeeper_State::JUMP_LEFT;
        }
        EXPECT_TRUE(dived) << "a shot " << aside << " aside of the keeper";
    }
}

// A man of the other side who runs into the ball at a player's feet wins it, whether the player stands still with
// it or not; the ball does not stay stuck between the two.
TEST(ElevenMatch, AManWhoReachesTheBallAtAnOpponentsFeetWinsIt) {
    Journey journey;
    kickedOff(journey, 1.5F);
    auto& sphere = journey.find("Ball").get<Sphere>();
    Object& holder = *sphere.inputPlayer;
    journey.place(holder.name(), {-15, 0, -45});
    holder.lookAt(Vec3{-15, 0, 0});
    journey.place("Ball", {-15, Sphere::radius, -44.3F});
    journey.runFrames(10);
    ASSERT_EQ(sphere.owner.get(), &holder) << "he has the ball at his feet and stands still";
    journey.place("away 11", {-15, 0, -40});
    const Vec3 spot = sphere.object().position();
    bool won = false;
    for (int frame = 0; frame < 300 && !won; ++frame) {
        journey.runFrames(1);
        won = sphere.owner && sphere.owner->hasTag("OponentTeam");
    }
    ASSERT_TRUE(won) << "nobody comes for it";
    journey.wait(1);
    EXPECT_NE(sphere.owner.get(), &holder) << "he wins it straight back";
    EXPECT_GT(glm::length(sphere.object().position() - spot), 2) << "the ball stays at " << holder.name() << "'s feet";
}

TEST(ElevenMatch, AKeeperWhoLeavesHisAreaRunsBackToHisGoal) {
    Journey journey;
    journey.load("TeamPicker");
    journey.press("eleven.play");
    journey.wait(1);
    for (const std::string_view tag : {"GoalKeeper", "GoalKeeper_Oponent"}) {
        auto& keeper = journey.find(tag).get<GoalKeeper_Script>();
        const Vec3 home = keeper.object().position();
        keeper.state = GoalKeeper_State::STOLE_BALL;
        journey.place(tag, {home.x, 0, home.z * 0.6F});
        journey.runFrames(2);
        EXPECT_EQ(keeper.state, GoalKeeper_State::GO_ORIGIN) << tag;
    }
}

// A keeper takes the ball in his hands only inside his area: a low ball that reaches him outside it is only his
// touch, and never held there, even when he runs out to meet it with his feet still inside.
TEST(ElevenMatch, AKeeperHoldsTheBallOnlyInsideHisArea) {
    for (const float z : {40.0F, 36.0F, 33.5F}) { // inside the area's edge at 35.5, just inside it, and out of it
        Journey journey;
        kickedOff(journey, 1);
        auto* referee = refereeOf(journey.scene());
        auto& keeper = journey.find("GoalKeeper_Oponent").get<GoalKeeper_Script>();
        auto& sphere = journey.find("Ball").get<Sphere>();
        journey.place("GoalKeeper_Oponent", {3.5F, 0, z});
        journey.runFrames(2);
        keeper.state = GoalKeeper_State::STOLE_BALL;
        keeper.object().lookAt(Vec3{3.5F, 0, 0});
        sphere.owner = nullptr;
        journey.place("Ball", {3.5F, Sphere::radius, z - 3});
        sphere.body().setVelocity({0, 0, 10});
        bool held = false;
        bool touched = false;
        for (int frame = 0; frame < 60; ++frame) {
            journey.runFrames(1);
            held = held || keeper.holds();
            touched = touched || referee->lastTouched == &keeper.object();
        }
        EXPECT_TRUE(touched) << z;
        EXPECT_EQ(held, z > 38) << z;
    }
}

TEST(ElevenMatch, AfterExitTheMenuRunsAtNormalSpeedAndASecondMatchWorks) {
    Journey journey;
    journey.load("TeamPicker");
    journey.press("eleven.home.Red");
    journey.press("eleven.play");
    EXPECT_EQ(journey.store().getString("Local"), "Red");
    auto* referee = refereeOf(journey.scene());
    referee->scorerTime->timeMatch = InGameState_Script::fullTime * 60 - 1;
    referee->bFirstHalf = 2;
    journey.key(Key::z, true);
    journey.wait(1);
    journey.key(Key::z, false);
    journey.wait(2);
    ASSERT_TRUE(referee->finished());
    EXPECT_TRUE(journey.shows("پایان بازی"));
    EXPECT_TRUE(journey.shows("مساوی")) << "nil-nil, a draw";
    journey.press("exit");
    EXPECT_EQ(journey.scene().name(), "Menu");
    EXPECT_EQ(journey.scene().clock().scale(), 1);
    journey.load("TeamPicker");
    journey.press("eleven.play");
    journey.key(Key::z, true);
    journey.wait(3);
    EXPECT_GT(refereeOf(journey.scene())->scorerTime->timeMatch, 0) << "the second match plays";
}

} // namespace
} // namespace chaman
