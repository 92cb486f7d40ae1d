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

    /// Both outlive scenes. Paused, nothing is heard and what plays stands still; a one-shot played meanwhile is
    /// counted as started but never heard.
    bool paused() const;
    void setPaused(bool paused);
    float volume() const;
    void setVolume(float volume);

    /// The names of the clips started since last asked. Only the latest are kept.
    std::vector<std::string> takeStarted();

    /// A sixtieth of a second has passed; while paused, none has for what plays.
    void endFrame();

private:
    friend class AudioSource;

    /// The book's voices, for sources: 0 is no voice, for a clip that is empty or does not exist.
    int startVoice(const Clip& clip, bool loop, float volume);
    void stopVoice(int voice);
    bool voicePlaying(int voice) const;
    void setVoiceVolume(int voice, float volume);

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace chaman
