#pragma once

#include "platform/audio/clip.h"

#include <memory>
#include <vector>

namespace chaman {

class Log;

/// The listener, and the book of what is playing. It keeps time by frames, so play is the same with or without
/// a sound card; one is used only after openDevice().
class Audio {
public:
    explicit Audio(Log& log);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// False if there is no device; the game then runs silent.
    bool openDevice();

    /// Overlaps whatever plays and outlasts a scene change. The same clip twice in a frame plays once.
    void playOnce(const Clip& clip, float volume = 1);
    /// In seconds. A clip that does not exist is a fault, and 0 long.
    float length(const Clip& clip);

    /// Both outlive scenes.
    bool paused() const;
    void setPaused(bool paused);
    float volume() const;
    void setVolume(float volume);

    /// The names of the clips started since last asked. Only the latest are kept.
    std::vector<std::string> takeStarted();

    void endFrame();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace chaman
