#include "platform/audio/mixer.h"

#include "platform/scene/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace chaman {

namespace {

constexpr int deviceRate = 44100; // the rate of every clip, so nothing is resampled
constexpr int deviceChannels = 1; // every clip is mono and nothing is panned, so decoded clips take half the memory
constexpr int deviceBuffer = 1024;
/// Crowd, music, commentary and a burst of clicks together stay well under it.
constexpr int mixingChannels = 32;
/// Every clip peaks near -3 dBFS, so a kick, a header and the net in one moment would sum past full scale: the
/// whole mix is played this much quieter, and the limiter below catches what is left.
constexpr float headroom = 0.6F;
/// The highest sample that leaves the mixer, and how fast its gain comes back after a loud moment.
constexpr float ceiling = 0.89F; // -1 dBFS
constexpr float releaseSeconds = 0.25F;

struct Channel {
    int voice = 0;
    float volume = 1;
};

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

/// Turns the mix down at once when a sample would pass the ceiling, and back up slowly, so that a loud moment
/// dips instead of crackling.
struct Limiter {
    float gain = 1;

    static void run(void* self, Uint8* stream, int bytes) {
        auto& limiter = *static_cast<Limiter*>(self);
        constexpr float release = 1.0F / (releaseSeconds * static_cast<float>(deviceRate));
        auto* samples = reinterpret_cast<Sint16*>(stream);
        const int count = bytes / static_cast<int>(sizeof(Sint16));
        for (int i = 0; i < count; ++i) {
            const float x = static_cast<float>(samples[i]) / 32768.0F;
            if (std::abs(x) * limiter.gain > ceiling) {
                limiter.gain = ceiling / std::abs(x);
            }
            samples[i] = static_cast<Sint16>(std::lround(x * limiter.gain * 32767.0F));
            limiter.gain += (1 - limiter.gain) * release;
        }
    }
};

} // namespace

struct Mixer::State {
    Log& log;
    std::unordered_map<std::string, Mix_Chunk*> chunks;
    std::vector<Channel> channels = std::vector<Channel>(mixingChannels);
    float listenerVolume = 1;
    bool paused = false;
    Limiter limiter;

    bool owns(int channel, int voice) const {
        return channel >= 0 && channel < mixingChannels && channels[static_cast<std::size_t>(channel)].voice == voice;
    }
    void applyVolume(int channel) {
        Mix_Volume(channel,
                   mixerVolume(channels[static_cast<std::size_t>(channel)].volume * listenerVolume * headroom));
    }
};

std::unique_ptr<Mixer> Mixer::open(Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.write(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0 ||
        Mix_OpenAudio(deviceRate, MIX_DEFAULT_FORMAT, deviceChannels, deviceBuffer) != 0) {
        log.write(std::string("no sound: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(mixingChannels);
    auto mixer = std::unique_ptr<Mixer>(new Mixer(std::make_unique<State>(State{.log = log})));
    Mix_SetPostMix(&Limiter::run, &mixer->state_->limiter);
    return mixer;
}

Mixer::Mixer(std::unique_ptr<State> state) : state_(std::move(state)) {}

Mixer::~Mixer() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (const auto& [name, chunk] : state_->chunks) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::play(const std::string& name, const std::filesystem::path& path, bool loop, float volume, int voice) {
    auto found = state_->chunks.find(name);
    if (found == state_->chunks.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            state_->log.fault("cannot decode sound \"" + name + "\": " + Mix_GetError());
        }
        found = state_->chunks.emplace(name, chunk).first;
    }
    if (found->second == nullptr) {
        return -1;
    }
    const int channel = Mix_PlayChannel(-1, found->second, loop ? -1 : 0);
    if (channel < 0 || channel >= mixingChannels) {
        return -1; // every channel is busy: this one goes unheard
    }
    state_->channels[static_cast<std::size_t>(channel)] = {voice, volume};
    state_->applyVolume(channel);
    if (state_->paused) {
        Mix_Pause(channel);
    }
    return channel;
}

void Mixer::stop(int channel, int voice) {
    if (state_->owns(channel, voice)) {
        Mix_HaltChannel(channel);
        state_->channels[static_cast<std::size_t>(channel)].voice = 0;
    }
}

void Mixer::setVolume(int channel, int voice, float volume) {
    if (state_->owns(channel, voice)) {
        state_->channels[static_cast<std::size_t>(channel)].volume = volume;
        state_->applyVolume(channel);
    }
}

void Mixer::setListenerVolume(float volume) {
    state_->listenerVolume = volume;
    for (int channel = 0; channel < mixingChannels; ++channel) {
        state_->applyVolume(channel);
    }
}

void Mixer::setPaused(bool paused) {
    state_->paused = paused;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

} // namespace chaman
