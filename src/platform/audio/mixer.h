#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace chaman {

class Log;

/// The sound card, through SDL_mixer. Each channel remembers which voice of the book it plays, so that a voice
/// that has ended can never stop or turn down the next sound that its channel was given.
class Mixer {
public:
    /// None if there is no device.
    static std::unique_ptr<Mixer> open(Log& log);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Decodes the clip the first time that it is played and keeps it. Returns the channel, or -1.
    int play(const std::string& name, const std::filesystem::path& path, bool loop, float volume, int voice);
    void stop(int channel, int voice);
    void setVolume(int channel, int voice, float volume);

    void setListenerVolume(float volume);
    void setPaused(bool paused);

private:
    struct State;
    explicit Mixer(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace chaman
