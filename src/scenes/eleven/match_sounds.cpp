#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/sphere.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/scene/scene.h"
#include "scenes/eleven/match_parts.h"

#include <array>

namespace chaman::eleven_match {
namespace {

/// A change of the ball's speed this large in one frame is a kick, a throw or a save, never the grass or the air.
constexpr float kickChange = 5;
constexpr std::array kicks{"ball/kick", "ball/kick2", "ball/kick3"};

/// The match as it is heard: the crowd all along, the referee's whistle at each kick-off, when the ball goes out, at
/// half-time, at each goal and at full time, the ball off a boot, and the net and the cheers when it goes in.
class MatchSounds : public Component {
public:
    Ref<AudioSource> whistle;
    Ref<AudioSource> crowd;
    Ref<AudioSource> ball;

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
        }
        halfTime_ = referee_->atHalfTime();
        if (referee_->finished() && !finished_) {
            sound(*whistle, "whistle/end");
            // The home crowd cheers a win, groans at a loss and claps both sides off after a draw.
            const int margin = referee_->score_local - referee_->score_visiting;
            sound(*crowd, margin > 0 ? "crowd/cheer" : margin < 0 ? "crowd/groan" : "crowd/applause");
        }
        finished_ = referee_->finished();
        listenToBall();
    }

private:
    static void sound(AudioSource& source, const char* clip) {
        source.setClip(Clip{clip});
        source.play();
    }

    void changed(InGameState before, InGameState now) {
        if (now == InGameState::GOAL) {
            sound(*whistle, "whistle/goal");
            sound(*ball, "ball/net");
            const bool home = referee_->score_local > homeGoals_;
            sound(*crowd, home ? "crowd/cheer" : "crowd/groan");
            homeGoals_ = referee_->score_local;
        }
        const bool out = now == InGameState::THROW_IN || now == InGameState::CORNER || now == InGameState::GOAL_KICK;
        if (out && before == InGameState::PLAYING) {
            sound(*whistle, "whistle/start"); // the ball is out of play
        }
        if (now == InGameState::PLAYING && before == InGameState::PREPARE_TO_KICK_OFF) {
            sound(*whistle, "whistle/start");
        }
    }

    void listenToBall() {
        const Body& body = referee_->sphere->body();
        const Vec3 velocity = body.kinematic() ? Vec3{0} : body.velocity();
        if (glm::length(velocity - velocity_) > kickChange && referee_->ballInPlay()) {
            sound(*ball, kicks[static_cast<std::size_t>(kicksHeard_++) % kicks.size()]);
        }
        velocity_ = velocity;
    }

    InGameState_Script* referee_ = nullptr;
    InGameState state_ = InGameState::PREPARE_TO_KICK_OFF;
    Vec3 velocity_{0};
    int homeGoals_ = 0;
    int kicksHeard_ = 0;
    bool halfTime_ = false;
    bool finished_ = false;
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
}

} // namespace chaman::eleven_match
