/*
 * Ties one voice of the audio record to a component's life. play() replaces the voice held, and
 * stop() gives it up, as do a new clip, the loss of running state and destruction. Before
 * onAttach() there is no audio to call, so settings are only stored.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"

#include <algorithm>

namespace chaman {

AudioSource::AudioSource() = default;

AudioSource::AudioSource(Settings settings) : settings_(std::move(settings)) {}

AudioSource::~AudioSource() {
    stop();
}

void AudioSource::setClip(Clip clip) {
    stop();
    settings_.clip = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    settings_.loop = loop;
}

void AudioSource::setVolume(float volume) {
    settings_.volume = std::clamp(volume, 0.0F, 1.0F);
    if (audio_ != nullptr) {
        audio_->setVoiceVolume(voice_, heardVolume());
    }
}

void AudioSource::setMuted(bool muted) {
    muted_ = muted;
    // Sends the heard volume again. The setting itself is unchanged, so unmuting brings back the
    // earlier level.
    setVolume(settings_.volume);
}

void AudioSource::play() {
    if (audio_ == nullptr || !running()) {
        return;
    }
    // The old voice must go first, since its number is about to be overwritten and could not be
    // stopped afterwards.
    stop();
    voice_ = audio_->startVoice(settings_.clip, settings_.loop, heardVolume());
}

void AudioSource::stop() {
    if (audio_ != nullptr && voice_ != 0) {
        audio_->stopVoice(voice_);
    }
    voice_ = 0;
}

bool AudioSource::playing() const {
    return audio_ != nullptr && voice_ != 0 && audio_->voicePlaying(voice_);
}

void AudioSource::onAttach() {
    audio_ = &audio();
}

void AudioSource::onStart() {
    started_ = true;
    // A play() made before onStart() is left to run on, not restarted.
    if (settings_.playsWhenActive && !playing()) {
        play();
    }
}

void AudioSource::onRunningChanged() {
    if (!running()) {
        stop();
    } else if (started_ && settings_.playsWhenActive) {
        // The first start waits for onStart, when the whole scene exists.
        play();
    }
}

} // namespace chaman
