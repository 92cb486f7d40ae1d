/*
 * Plays the match's sounds from one table of names and clips. SoundManager keeps one child object
 * with an AudioSource per sound, made on first use, in one map for effects and one for looping
 * backgrounds; recheckAllSound applies the two on/off flags to both. SimpleSoundLogic starts the
 * crowd, listens to the kick, contact, keeper and verdict events, and picks the sounds and the
 * commentary line from the result and from what the ball touched first, which touches_ holds until
 * the next kick.
 */
#include "penalty/sound_manager.h"

#include "penalty/goal_determine.h"
#include "penalty/goal_keeper.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/recording.h"
#include "penalty/shoot.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/game.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"

#include <array>

namespace chaman {

namespace {
struct SoundRow {
    std::string_view name;
    std::string_view clip; ///< Of our own sounds.
};

// Every goal gets the referee's whistle and the crowd's cheer; one in the corners or under the bar is announced by
// the first commentator too. The ball smacks into the keeper's gloves, and thuds off a defender as off a head.
// clang-format off
constexpr std::array<SoundRow, 16> sounds{{
    {"Shoot",                "ball/kick"},
    {"GoalKeeper_Catch",     "ball/catch"},
    {"Whistle",              "whistle/start"},
    {"Crowd_Goal",           "crowd/cheer"},
    {"Crowd_Out",            "crowd/groan"},
    {"Button",               "ui/click"},
    {"Ball_Hit_Bar",         "ball/post"},
    {"Ball_Hit_Net",         "ball/net"},
    {"Ball_Hit_Player_Wall", "ball/head"},
    {"Ball_Hit_Goal",        "whistle/goal"},
    {"Ball_Hit_Goal_Extra",  "commentary/1/what_a_goal"},
    {"BG_Crowd",             "crowd/bed"},
    {"BG_Menu",              "music/menu"},
    {"BG_Menu1",             "music/match"},
    {"Ball_Bounce",          "ball/bounce"},
    {"None",                 ""},
}};
// clang-format on

const SoundRow& rowOf(SOUND_NAME sound) {
    // The rows are found by the enum's number, so they must stand in SOUND_NAME's order. A number
    // past the end falls back to the last row, which must therefore stay None.
    const auto index = static_cast<std::size_t>(sound);
    return sounds[index < sounds.size() ? index : sounds.size() - 1];
}
} // namespace

std::string_view nameOf(SOUND_NAME sound) {
    return rowOf(sound).name;
}

SoundManager::Shared& SoundManager::shared(Game& game) {
    return game.state<Shared>();
}

Clip SoundManager::getSound(SOUND_NAME type) {
    return Clip{rowOf(type).clip};
}

void SoundManager::onCreate() {
    shared(game()).share = this;
}

void SoundManager::onStart() {
    // Saved at the start too, so that recoverSoundState without an earlier turn-off restores the
    // starting flags.
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
}

Object& SoundManager::makePlayer(SOUND_NAME type, bool loop) {
    Object& player = object().addChild(std::string(nameOf(type)));
    player.add<AudioSource>({.clip = getSound(type), .loop = loop});
    return player;
}

Object& SoundManager::playSoundSFX(SOUND_NAME type) {
    Object* player = nullptr;
    // An entry can outlive its object, so a reference that has gone empty is erased and a new
    // player is made.
    if (const auto found = soundSFX.find(type); found != soundSFX.end()) {
        player = found->second.get();
        if (!player) {
            soundSFX.erase(found);
        }
    }
    if (!player) {
        player = &makePlayer(type, false);
        soundSFX[type] = *player;
    }
    player->get<AudioSource>().play();
    // A player made just now has not been given its mute state yet, so the flags are applied after
    // each play.
    recheckAllSound();
    return *player;
}

Object* SoundManager::playSoundBackGround(SOUND_NAME type) {
    // Asking for the theme already chosen returns null and does not start it again.
    if (type == currentThemeSound) {
        return nullptr;
    }
    Object* player = nullptr;
    if (const auto found = soundBG.find(type); found != soundBG.end()) {
        player = found->second.get();
        if (!player) {
            soundBG.erase(found);
        }
    }
    if (!player) {
        player = &makePlayer(type, true);
        soundBG[type] = *player;
    }
    player->get<AudioSource>().setVolume(1);
    player->get<AudioSource>().play();
    // The old theme is looked up by currentThemeSound, so this must come before the new type is
    // stored, or the new one would be stopped.
    if (currentThemeSound != SOUND_NAME::None) {
        if (const auto old = soundBG.find(currentThemeSound); old != soundBG.end()) {
            if (Object* playing = old->second.get()) {
                playing->get<AudioSource>().stop();
            } else {
                soundBG.erase(old);
            }
        }
    }
    currentThemeSound = type;
    recheckAllSound();
    return player;
}

void SoundManager::recheckAllSound() {
    shared(game()).EventRecheckAllSound.raise(isBGMusicOn, isSFXOn);
    for (const auto& [players, on] : {std::pair{&soundBG, isBGMusicOn}, std::pair{&soundSFX, isSFXOn}}) {
        for (const auto& [type, player] : *players) {
            if (player) {
                if (auto* source = player->find<AudioSource>()) {
                    // Players are muted, not stopped, so the theme need not be started again when
                    // its flag returns.
                    source->setMuted(!on);
                }
            }
        }
    }
}

void SoundManager::setIsSFXOn(bool on) {
    isSFXOn = on;
    recheckAllSound();
}

void SoundManager::setIsBGMusicOn(bool on) {
    isBGMusicOn = on;
    recheckAllSound();
}

// Keeps the flags as they stand, then turns both off; recoverSoundState puts them back, so sound
// the user had switched off stays off after a pause.
void SoundManager::turnOffSoundTemporary() {
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
    setIsSFXOn(false);
    setIsBGMusicOn(false);
}

void SoundManager::recoverSoundState() {
    setIsSFXOn(_backUpStateSFX);
    setIsBGMusicOn(_backUpStateBG);
}

void SoundManager::onClick_Button() {
    if (SoundManager* manager = shared(game()).share.get()) {
        manager->playSoundSFX(SOUND_NAME::Button);
    }
}

void SoundManager::onApplicationPause(bool paused) {
    log().write(std::string("Pause : ") + (paused ? "True" : "False"));
    if (paused) {
        turnOffSoundTemporary();
    } else {
        recoverSoundState();
    }
    recheckAllSound();
}

void SimpleSoundLogic::onStart() {
    if (SoundManager* sound = SoundManager::shared(game()).share.get()) {
        sound->playSoundBackGround(SOUND_NAME::BG_Crowd);
    }
    Shoot::shared(game()).EventOnCollisionEnter.subscribe(*this,
                                                          [this](const Contact& contact) { touches_.note(contact); });
    Shoot::shared(game()).EventShoot.subscribe(*this, [this] { OnShoot(); });
    GoalKeeper::shared(game()).EventBallHitGK.subscribe(*this, [this] { OnBallHitGK(); });
    GoalDetermine::shared(game()).EventFinishShoot.subscribe(*this,
                                                             [this](bool isGoal, Area area) { OnGoal(isGoal, area); });
    // A replayed miss or save has the commentator's line again; the replay plays its crowd.
    ShootRecord::shared(game()).EventReplayReachesVerdict.subscribe(*this, [this](bool isGoal, Area) {
        // For a miss, cheered equals userKeeps. The first touch is still that of the last kick,
        // since it is OnShoot that clears it.
        if (!isGoal) {
            sayMiss(userKeeps(game()));
        }
    });
}

void SimpleSoundLogic::OnShoot() {
    // Cleared before the flight, or a touch from the last kick would choose this one's line.
    touches_ = {};
    if (SoundManager* sound = SoundManager::shared(game()).share.get()) {
        sound->playSoundSFX(SOUND_NAME::Shoot);
    }
}

void SimpleSoundLogic::OnBallHitGK() {
    touches_.note(FirstTouch::keeper);
    if (SoundManager* sound = SoundManager::shared(game()).share.get()) {
        sound->playSoundSFX(SOUND_NAME::GoalKeeper_Catch);
    }
}

void SimpleSoundLogic::OnGoal(bool isGoal, Area area) {
    SoundManager* sound = SoundManager::shared(game()).share.get();
    if (!sound) {
        return;
    }
    // The crowd sides with the user: a goal is cheered when the user shoots, a miss when the user
    // keeps goal.
    const bool cheered = isGoal != userKeeps(game());
    if (!isGoal) {
        sound->playSoundSFX(cheered ? SOUND_NAME::Crowd_Goal : SOUND_NAME::Crowd_Out);
        sayMiss(cheered);
        return;
    }
    // Every goal has the referee's whistle; a goal in a high-score area has the commentator's word on it too.
    sound->playSoundSFX(SOUND_NAME::Ball_Hit_Goal);
    // A high-score goal gets its extra clip here and other goals a line from say below, so a goal
    // has one commentary line.
    if (isHighScore(area)) {
        sound->playSoundSFX(SOUND_NAME::Ball_Hit_Goal_Extra);
    }
    sound->playSoundSFX(cheered ? SOUND_NAME::Crowd_Goal : SOUND_NAME::Crowd_Out);
    if (!isHighScore(area)) {
        say(cheered ? "goal" : "fine_strike");
    }
}

// A keeper's touch gives what_a_defence if the user kept goal and keeper_saves if not; a post
// touched first gives hit_the_post, and whatever else first holds gives so_close.
void SimpleSoundLogic::sayMiss(bool cheered) {
    const FirstTouch first = touches_.first;
    say(first == FirstTouch::keeper ? (cheered ? "what_a_defence" : "keeper_saves")
                                    : (first == FirstTouch::post ? "hit_the_post" : "so_close"));
}

void SimpleSoundLogic::say(std::string_view line) {
    const SoundManager* sound = SoundManager::shared(game()).share.get();
    // This clip has no player in soundSFX, so recheckAllSound cannot mute it; the flag is checked
    // before it starts.
    if (sound && sound->IsSFXOn()) {
        game().audio().playOnce(Clip{"commentary/1/" + std::string(line)});
    }
}

} // namespace chaman
