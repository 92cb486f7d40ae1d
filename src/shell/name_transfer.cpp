/*
 * Keeps a few first-run and sound choices in the store and brings scene objects into line with
 * them. The button handlers write keys; the refresh methods read those keys back and set labels,
 * panels, icons and the audio pause. The store is thus the only link between a press and its
 * lasting effect.
 */
#include "shell/name_transfer.h"

#include "platform/audio/audio.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/keys.h"
#include "shared/show.h"

namespace chaman {

namespace {
constexpr std::string_view panelClosedKey = "CreateClose";
constexpr std::string_view soundKey = "sound";
constexpr int muted = 1;
constexpr int soundOn = 2;
} // namespace

void NameTransfer::Create() {
    // Without an input field the name is empty, and it still replaces the stored one.
    const std::string name = settings_.field ? settings_.field->text() : std::string{};
    if (Text* label = settings_.nameLabel.get()) {
        label->setText(name);
    }
    store().setString(key::playerName, name);
    store().save();
    playClick(game());
}

void NameTransfer::CreatePanelClose() {
    store().setInt(panelClosedKey, 1);
    playClick(game());
}

void NameTransfer::refresh() {
    if (Text* label = settings_.nameLabel.get()) {
        label->setText(store().getString(key::playerName));
    }
    if (store().getInt(panelClosedKey) == 1) {
        setShown(settings_.panel, false);
    }
}

void OnceAddRewardBlock::refresh() {
    // Works one way: any value but 1 leaves both objects as they are.
    if (store().getInt(key::onceReward) == 1) {
        setShown(settings_.rewardBlock, false);
        setShown(settings_.start, true);
    }
}

void Sound::soundon() {
    store().setInt(soundKey, muted);
}

void Sound::soundoff() {
    store().setInt(soundKey, soundOn);
}

void Sound::sound() {
    store().setInt(soundKey, sounds_ ? muted : soundOn);
}

void Sound::refresh() {
    const int state = store().getInt(soundKey);
    if (state != muted && state != soundOn) {
        return;
    }
    audio().setPaused(state == muted);
    setShown(settings_.onIcon, state == soundOn);
    setShown(settings_.offIcon, state == muted);
}

} // namespace chaman
