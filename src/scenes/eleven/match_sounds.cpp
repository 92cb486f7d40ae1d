#include "eleven/goalkeeper_script.h"
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/sphere.h"
#include "eleven/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/eleven/eleven_teams.h"
#include "scenes/eleven/match_parts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace chaman::eleven_match {
namespace {

/// A change of the ball's speed this large in one frame is a kick, a throw or a save, never the grass or the air.
constexpr float kickChange = 5;
constexpr std::array kicks{"ball/kick", "ball/kick2", "ball/kick3"};

/// What the ball can strike, loudest first: one frame sounds the first of them that it struck.
enum class Strike { post, keeper, head, net, board, ground, count };
constexpr std::array<const char*, static_cast<std::size_t>(Strike::count)> struck{
    "ball/post", "ball/kick", "ball/head", "ball/net", "ball/bounce", "ball/bounce"};

/// The ball meets a thing this fast, at the least, for it to be heard; the turf and the boards only by what the ball
/// brings straight at them, so that a ball rolling along the grass stays quiet.
constexpr float heardMeeting = 2;
constexpr float heardBounce = 3.5F;
/// Above this over a man's feet the ball met his head.
constexpr float headHeight = 1.35F;

/// A ball faster than this at the goal, or over the line, was a shot; a keeper who stops it before his goal and
/// no farther out than this has saved it.
constexpr float shotSpeed = 12;
constexpr float saveReach = 12;
constexpr float saveMargin = 0.5F;
constexpr float hardShot = 22;
/// A shot the keeper touched that is not in the net this long after is saved.
constexpr float saveKnown = 1;
/// A shot that goes out over the end line as near as this to the goal frame was nearly in.
constexpr float nearWide = 3;
constexpr float nearHigh = 1.5F;
/// A kick this fast that would cross the goal line near the mouth, from no farther than this, is a shot at it.
constexpr float strikeSpeed = 18;
constexpr float shootingRange = 35;
/// A goal struck from farther than this is worth more than a word.
constexpr float longRange = 25;
/// The crowd's gasp is not heard again until the last one has died away.
constexpr float oohLength = 2.5F;
constexpr int chants = 5;
/// The match's commentator.
constexpr int commentary = 1;

/// What the ball struck since the last frame, as its contacts tell it.
class BallStrikes : public Component {
public:
    void onContact(const Contact& contact) override {
        if (const std::optional<Strike> strike = what(contact); strike && (!latest_ || *strike < *latest_)) {
            latest_ = strike;
        }
    }

    std::optional<Strike> take() { return std::exchange(latest_, std::nullopt); }

private:
    std::optional<Strike> what(const Contact& contact) const {
        const Object& other = contact.other.object();
        const std::string_view name = other.name();
        const float speed = glm::length(contact.relativeVelocity);
        const float straightAt = std::abs(glm::dot(contact.relativeVelocity, contact.normal));
        if (other.hasTag(eleven_tag::homeKeeper) || other.hasTag(eleven_tag::awayKeeper)) {
            return speed > heardMeeting ? std::optional{Strike::keeper} : std::nullopt;
        }
        if (other.hasTag(eleven_tag::homePlayer) || other.hasTag(eleven_tag::awayPlayer)) {
            const bool onHead = object().position().y - other.position().y > headHeight;
            return onHead && speed > heardMeeting ? std::optional{Strike::head} : std::nullopt;
        }
        if (name == "post" || name == "crossbar") {
            return speed > heardMeeting ? std::optional{Strike::post} : std::nullopt;
        }
        if (name == "net" || name == "net back") {
            return speed > heardMeeting ? std::optional{Strike::net} : std::nullopt;
        }
        if (name == "wall" || name == "lid") {
            return straightAt > heardBounce ? std::optional{Strike::board} : std::nullopt;
        }
        if (name == "ground") {
            return straightAt > heardBounce ? std::optional{Strike::ground} : std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<Strike> latest_;
};

/// Whether a ball flying from `at` at this speed would cross the goal line ahead of it no farther on than `range`,
/// no more than `wide` outside a post and `high` over the bar; the air's drag is left out.
bool goingIn(Vec3 at, Vec3 velocity, float gravity, float wide, float high, float range) {
    if (std::abs(velocity.z) < 1e-3F) {
        return false;
    }
    const float ahead = (velocity.z > 0 ? halfLength : -halfLength) - at.z;
    const float t = ahead / velocity.z;
    if (t < 0 || std::abs(ahead) > range) {
        return false;
    }
    const float x = at.x + velocity.x * t;
    const float y = at.y + velocity.y * t + gravity * t * t / 2;
    return std::abs(x) < goalHalfWidth + wide && y < goalHeight + high;
}

/// Which of the stands' songs the home side's fans sing.
int chantOf(std::string_view team) {
    const auto teams = elevenTeams();
    const auto found = std::ranges::find(teams, team, &ElevenTeam::name);
    return found == teams.end() ? 1 : static_cast<int>(found - teams.begin()) % chants + 1;
}

/// The match as it is heard: the crowd all along, the referee's whistle at each kick-off, when the ball goes out, at
/// half-time, at each goal and at full time, and the applause at half-time; the ball off a boot, a head, a keeper's
/// gloves, the woodwork, the net, the boards and the turf; the crowd's gasp at a save, a ball off the woodwork or one
/// that nearly went in, its cheers and its song; and a commentator's word on the kick-offs, the shots, the saves, the
/// near misses and the goals.
class MatchSounds : public Component {
public:
    Ref<AudioSource> whistle;
    Ref<AudioSource> crowd;
    Ref<AudioSource> song;
    Ref<AudioSource> ball;
    Ref<AudioSource> commentator;
    Ref<BallStrikes> strikes;

    void onStart() override {
        referee_ = refereeOf(scene());
        if (referee_) {
            state_ = referee_->state;
        }
    }

    void onUpdate() override {
        if (!referee_ || !referee_->sphere) {
            return;
        }
        const InGameState now = referee_->state;
        if (now != state_) {
            changed(state_, now);
            state_ = now;
        }
        if (referee_->atHalfTime() && !halfTime_) {
            sound(*whistle, "whistle/end");
            sound(*crowd, "crowd/applause"); // both sides are clapped off for the break
        }
        halfTime_ = referee_->atHalfTime();
        if (referee_->finished() && !finished_) {
            sound(*whistle, "whistle/end");
            // The home crowd cheers a win, groans at a loss and claps both sides off after a draw.
            const int margin = referee_->score_local - referee_->score_visiting;
            sound(*crowd, margin > 0 ? "crowd/cheer" : margin < 0 ? "crowd/groan" : "crowd/applause");
        }
        finished_ = referee_->finished();
        gaspWait_ -= clock().delta();
        listenToBall();
    }

private:
    static void sound(AudioSource& source, const char* clip) {
        source.setClip(Clip{clip});
        source.play();
    }

    /// One word at a time: a new one waits for the last to end, unless it tells how a moment ended.
    void say(std::string_view line, bool atOnce = false) {
        if (atOnce || !commentator->playing()) {
            commentator->setClip(Clip{fmt::format("commentary/{}/{}", commentary, line)});
            commentator->play();
        }
    }

    /// The crowd gasps and the commentator says what happened; a moment that follows on the heels of the last, as
    /// a save put over the line does, adds nothing to it.
    void gasp(std::string_view line) {
        if (gaspWait_ <= 0) {
            sound(*crowd, "crowd/ooh");
            say(line, true);
            gaspWait_ = oohLength;
        }
    }

    void changed(InGameState before, InGameState now) {
        if (now == InGameState::GOAL) {
            scored();
        }
        if (before == InGameState::GOAL && homeScored_) {
            song->play(); // the home end sings once the net has stopped shaking
        }
        const bool out = now == InGameState::THROW_IN || now == InGameState::CORNER || now == InGameState::GOAL_KICK;
        if (out && before == InGameState::PLAYING) {
            sound(*whistle, "whistle/start"); // the ball is out of play
            // A shot the keeper turned out is his save, not a near miss.
            if (now != InGameState::THROW_IN && nearlyIn() && !touchedShot_) {
                gasp("so_close");
            }
        }
        if (now == InGameState::PLAYING && before == InGameState::PREPARE_TO_KICK_OFF) {
            sound(*whistle, "whistle/start");
            // The match and its second half are announced; the kick-offs after a goal go without a word.
            if (!afterGoal_) {
                say("kick_off");
            }
            if (!kickedOff_) {
                song->play();
            }
            kickedOff_ = true;
            afterGoal_ = false;
        }
    }

    void scored() {
        sound(*whistle, "whistle/goal");
        sound(*ball, "ball/net");
        homeScored_ = referee_->score_local > homeGoals_;
        sound(*crowd, homeScored_ ? "crowd/cheer" : "crowd/groan");
        homeGoals_ = referee_->score_local;
        const Vec3 at = referee_->sphere->object().position();
        say(lastKick_ && glm::length(*lastKick_ - Vec3{at.x, 0, at.z}) > longRange ? "what_a_goal" : "goal", true);
        afterGoal_ = true;
    }

    /// The ball that has just gone out over an end line passed close by the goal frame, and fast: a shot.
    bool nearlyIn() const {
        const Vec3 at = referee_->sphere->object().position();
        return std::abs(at.x) < goalHalfWidth + nearWide && at.y < goalHeight + nearHigh &&
               glm::length(velocity_) > shotSpeed;
    }

    /// The ball off a boot, a head or a keeper, or in his hands; a shot at the goal that he stopped was a save.
    void listenToBall() {
        const Body& body = referee_->sphere->body();
        const Vec3 velocity = body.kinematic() ? Vec3{0} : body.velocity();
        const Vec3 at = referee_->sphere->object().position();
        const bool onTarget = glm::length(velocity_) > shotSpeed &&
                              goingIn(at - velocity_ * clock().delta(), velocity_, scene().physics().gravity().y,
                                      saveMargin, saveMargin, saveReach);
        std::optional<Strike> strike = strikes->take();
        const bool held = referee_->ballHeld();
        // The ball leaving a keeper's hands brushes his gloves: that is his throw, heard as a kick.
        releasing_ = !held && (held_ || releasing_);
        if (releasing_ && strike == Strike::keeper) {
            strike.reset();
        }
        if (held && !held_) {
            sound(*ball, "ball/catch");
            saved(onTarget || touchedShot_);
        } else if (strike && !held && (*strike != Strike::net || referee_->state != InGameState::GOAL)) {
            sound(*ball, struck[static_cast<std::size_t>(*strike)]);
            heardStrike(*strike, onTarget);
        } else if (!strike && !held && glm::length(velocity - velocity_) > kickChange && referee_->ballInPlay()) {
            sound(*ball, kicks[static_cast<std::size_t>(kicksHeard_++) % kicks.size()]);
            kicked(velocity);
            releasing_ = false;
        }
        held_ = held;
        velocity_ = velocity;
        settleTouch();
    }

    /// A shot the keeper only touched is saved once it is plainly not going in: in his hands, out of play, or still
    /// out of the net a moment later; one that goes in regardless is no save.
    void settleTouch() {
        if (!touchedShot_) {
            return;
        }
        touchWait_ -= clock().delta();
        if (referee_->state == InGameState::GOAL || referee_->ballHeld()) {
            touchedShot_.reset();
        } else if (referee_->state != InGameState::PLAYING || touchWait_ <= 0) {
            if (*std::exchange(touchedShot_, std::nullopt) > hardShot) {
                gasp("keeper_saves");
            } else {
                say("keeper_saves");
            }
        }
    }

    void heardStrike(Strike strike, bool onTarget) {
        if (strike == Strike::head || strike == Strike::keeper) {
            const Vec3 at = referee_->sphere->object().position();
            lastKick_ = Vec3{at.x, 0, at.z}; // a header or a parry sends it on from here
        }
        if (referee_->state != InGameState::PLAYING) {
            return;
        }
        if (strike == Strike::post) {
            gasp("hit_the_post");
        } else if (strike == Strike::keeper && onTarget && !touchedShot_) {
            touchedShot_ = glm::length(velocity_);
            touchWait_ = saveKnown;
        }
    }

    /// The commentator names every save; the crowd gasps only at one from a hard shot.
    void saved(bool onTarget) {
        if (!onTarget || referee_->state != InGameState::PLAYING) {
            return;
        }
        const float speed = std::max(glm::length(velocity_), touchedShot_.value_or(0.0F));
        touchedShot_.reset();
        if (speed > hardShot) {
            gasp("keeper_saves");
        } else {
            say("keeper_saves");
        }
    }

    /// A kick that sends the ball fast at a goal from within range is a shot, and the commentator says so.
    void kicked(Vec3 velocity) {
        const Vec3 at = referee_->sphere->object().position();
        lastKick_ = Vec3{at.x, 0, at.z};
        if (glm::length(velocity) > strikeSpeed &&
            goingIn(at, velocity, scene().physics().gravity().y, nearWide, nearHigh, shootingRange)) {
            say("shot");
        }
    }

    InGameState_Script* referee_ = nullptr;
    InGameState state_ = InGameState::PREPARE_TO_KICK_OFF;
    Vec3 velocity_{0};
    std::optional<Vec3> lastKick_;
    std::optional<float> touchedShot_; ///< The speed of a shot on target that the keeper touched, until settled.
    float touchWait_ = 0;
    float gaspWait_ = 0;
    int homeGoals_ = 0;
    int kicksHeard_ = 0;
    bool halfTime_ = false;
    bool finished_ = false;
    bool held_ = false;
    bool releasing_ = false; ///< Out of a keeper's hands, and not yet heard off on its way.
    bool homeScored_ = false;
    bool afterGoal_ = false;
    bool kickedOff_ = false;
};

} // namespace

void addSounds(Scene& scene, Object& ball) {
    Object& stands = scene.add("crowd");
    stands.add<AudioSource>({.clip = Clip{"crowd/bed"}, .loop = true, .playsWhenActive = true, .volume = 0.45F});
    Object& referee = scene.add("whistle");
    auto& sounds = scene.add("sounds").add<MatchSounds>();
    sounds.whistle = referee.add<AudioSource>();
    sounds.crowd = stands.addChild("cheers").add<AudioSource>();
    sounds.ball = ball.add<AudioSource>();
    sounds.strikes = ball.add<BallStrikes>();
    sounds.commentator = scene.add("commentator").add<AudioSource>();
    const ElevenTeam* home = elevenTeam(scene.game().store().getString("Local"));
    sounds.song = stands.addChild("song").add<AudioSource>(
        {.clip = Clip{fmt::format("chant/{}", chantOf(home ? home->name : ""))}, .volume = 0.42F});
}

} // namespace chaman::eleven_match
