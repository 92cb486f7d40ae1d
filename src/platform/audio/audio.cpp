/*
 * Keeps a frame-counted record of playing voices and passes the sound itself to a mixer if a
 * device is open. startVoice() works out from the clip's length the frame at which a voice ends,
 * and endFrame() moves the count on and drops the voices that are due. Whether a voice is playing
 * is thus read from the record and not from the mixer. One-shots get no voice: they are noted as
 * started and handed over.
 */
#include "platform/audio/audio.h"

#include "platform/audio/clip_file.h"
#include "platform/audio/mixer.h"
#include "platform/scene/clock.h"
#include "platform/scene/log.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace chaman {

namespace {

/// Enough for the playtest tool to read back a busy frame or two.
constexpr std::size_t startedKept = 64;
constexpr long forever = std::numeric_limits<long>::max();

struct Voice {
    // Measured on State::frame, which stands still while paused. The channel is -1 for a voice
    // started without a mixer.
    long endFrame;
    int channel;
};

} // namespace

struct Audio::State {
    Log& log;
    std::unique_ptr<Mixer> mixer;
    std::unordered_map<std::string, float> lengths;
    std::unordered_map<int, Voice> voices;
    std::unordered_set<std::string> playedThisFrame;
    std::deque<std::string> started;
    long frame = 0;
    int lastVoice = 0;
    bool paused = false;
    float volume = 1;

    void noteStarted(const std::string& name) {
        if (started.size() == startedKept) {
            started.pop_front();
        }
        started.push_back(name);
    }
};

Audio::Audio(Log& log) : state_(std::make_unique<State>(State{.log = log})) {}

Audio::~Audio() = default;

bool Audio::openDevice() {
    if (!state_->mixer) {
        state_->mixer = Mixer::open(state_->log);
        if (state_->mixer) {
            // Volume and pause may have been set before there was a device, so they are passed on
            // now. If opening fails, the mixer stays null and a later call tries again.
            state_->mixer->setListenerVolume(state_->volume);
            state_->mixer->setPaused(state_->paused);
        }
    }
    return state_->mixer != nullptr;
}

// The insertion is itself the test for a repeat: it fails if the name is already in the set, which
// endFrame() empties even while paused.
void Audio::playOnce(const Clip& clip, float volume) {
    // One press can run many handlers that each click: the player hears one click.
    if (!clip || !state_->playedThisFrame.insert(clip.name).second || length(clip) <= 0) {
        return;
    }
    state_->noteStarted(clip.name);
    if (state_->mixer && !state_->paused) {
        state_->mixer->play(clip.name, clipPath(clip), false, volume, 0);
    }
}

float Audio::length(const Clip& clip) {
    if (!clip) {
        return 0;
    }
    const auto known = state_->lengths.find(clip.name);
    if (known != state_->lengths.end()) {
        return known->second;
    }
    const std::optional<double> seconds = oggLength(clipPath(clip));
    if (!seconds) {
        state_->log.fault("there is no sound \"" + clip.name + "\"");
    }
    // A failed read is stored as 0 too, so a missing clip is looked up and reported once, not at
    // each play.
    return state_->lengths[clip.name] = static_cast<float>(seconds.value_or(0));
}

bool Audio::paused() const {
    return state_->paused;
}

void Audio::setPaused(bool paused) {
    state_->paused = paused;
    if (state_->mixer) {
        state_->mixer->setPaused(paused);
    }
}

float Audio::volume() const {
    return state_->volume;
}

void Audio::setVolume(float volume) {
    state_->volume = std::clamp(volume, 0.0F, 1.0F);
    if (state_->mixer) {
        state_->mixer->setListenerVolume(state_->volume);
    }
}

std::vector<std::string> Audio::takeStarted() {
    std::vector<std::string> names(state_->started.begin(), state_->started.end());
    state_->started.clear();
    return names;
}

void Audio::endFrame() {
    // This comes before the pause check, or a clip played once during a pause would stay blocked
    // until the pause ended.
    state_->playedThisFrame.clear();
    if (state_->paused) {
        return;
    }
    ++state_->frame;
    std::erase_if(state_->voices, [this](const auto& each) { return each.second.endFrame <= state_->frame; });
}

// Unlike playOnce(), this reaches the mixer even while paused. The voice keeps its full length, as
// the frame count does not move meanwhile.
int Audio::startVoice(const Clip& clip, bool loop, float volume) {
    const float seconds = length(clip);
    if (seconds <= 0) {
        return 0;
    }
    // Counting up before use makes 1 the first number, which leaves 0 free to mean no voice.
    const int voice = ++state_->lastVoice;
    // Rounded up so that a voice is not dropped before its clip ends: 0.51 seconds at 60 frames a
    // second is 30.6, so 31 frames. Started at frame 100, it goes when the count reaches 131.
    const long frames = loop ? forever : static_cast<long>(std::ceil(seconds * Clock::framesPerSecond));
    const int channel = state_->mixer ? state_->mixer->play(clip.name, clipPath(clip), loop, volume, voice) : -1;
    // A looping voice takes the limit as it is, because adding the current frame to it would
    // overflow.
    state_->voices[voice] = {loop ? forever : state_->frame + frames, channel};
    state_->noteStarted(clip.name);
    return voice;
}

void Audio::stopVoice(int voice) {
    const auto found = state_->voices.find(voice);
    // A voice that ran out has already been removed by endFrame(), so stopping it late does
    // nothing.
    if (found == state_->voices.end()) {
        return;
    }
    if (state_->mixer) {
        state_->mixer->stop(found->second.channel, voice);
    }
    state_->voices.erase(found);
}

bool Audio::voicePlaying(int voice) const {
    return state_->voices.contains(voice);
}

void Audio::setVoiceVolume(int voice, float volume) {
    const auto found = state_->voices.find(voice);
    if (found != state_->voices.end() && state_->mixer) {
        state_->mixer->setVolume(found->second.channel, voice, volume);
    }
}

} // namespace chaman
