#pragma once

#include "penalty/area.h"
#include "penalty/first_touch.h"
#include "platform/audio/clip.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <map>
#include <string_view>

namespace chaman {

class AudioSource;

// clang-format off
enum class SOUND_NAME {
    Shoot, GoalKeeper_Catch, Whistle, Crowd_Goal, Crowd_Out, Button, Ball_Hit_Bar, Ball_Hit_Net, Ball_Hit_Player_Wall,
    Ball_Hit_Goal, Ball_Hit_Goal_Extra, BG_Crowd, BG_Menu, BG_Menu1, Ball_Bounce, None,
};
// clang-format on

std::string_view nameOf(SOUND_NAME sound);

/// The practice's sounds by name: one player object a sound, made on its first request and kept for the scene, so
/// that a sound played again starts over. Two switches, effects and background, mute their players.
class SoundManager : public Component {
public:
    struct Shared {
        Ref<SoundManager> share;
        Event<bool, bool> EventRecheckAllSound;
    };
    static Shared& shared(Game& game);

    std::map<SOUND_NAME, Ref<Object>> soundBG;
    std::map<SOUND_NAME, Ref<Object>> soundSFX;
    SOUND_NAME currentThemeSound = SOUND_NAME::None;
    bool isSFXOn = true;
    bool isBGMusicOn = true;
    bool _backUpStateSFX = true;
    bool _backUpStateBG = true;

    Object& playSoundSFX(SOUND_NAME type);
    Object* playSoundBackGround(SOUND_NAME type);
    /// Our clip for the sound; none for None.
    static Clip getSound(SOUND_NAME type);
    bool IsSFXOn() const { return isSFXOn; }
    void setIsSFXOn(bool on);
    bool IsBGMusicOn() const { return isBGMusicOn; }
    void setIsBGMusicOn(bool on);
    void turnOffSoundTemporary();
    void recoverSoundState();
    void onClick_Button();

    void onCreate() override;
    void onStart() override;
    void onApplicationPause(bool paused) override;

private:
    void recheckAllSound();
    Object& makePlayer(SOUND_NAME type, bool loop);
};

/// Turns the practice's events into sounds: the crowd's murmur throughout, the kick, the keeper's touch, and a goal,
/// a save, a post or a miss, each with a commentator's line. The crowd is on the user's side: while he keeps goal,
/// his save is cheered and a goal against him groaned at.
class SimpleSoundLogic : public Component {
public:
    void OnShoot();
    void OnBallHitGK();
    void OnGoal(bool isGoal, Area area);

    void onStart() override;

private:
    void say(std::string_view line);
    /// The line for a shot that did not go in; `cheered` when the crowd is glad of it.
    void sayMiss(bool cheered);

    FlightTouches touches_;
};

} // namespace chaman
