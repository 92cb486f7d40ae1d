#pragma once

#include "platform/audio/clip.h"
#include "platform/scene/component.h"

namespace chaman {

/// Plays one clip at a time. It stops when its object goes inactive or is destroyed.
class AudioSource : public Component {
public:
    struct Settings {
        Clip clip;
        bool loop = false;
        bool playsWhenActive = false; ///< Starts by itself each time that its object becomes active.
        float volume = 1;
    };

    AudioSource();
    explicit AudioSource(Settings settings);
    ~AudioSource() override;

    const Clip& clip() const { return settings_.clip; }
    /// Stops the source.
    void setClip(Clip clip);
    void setLoop(bool loop);
    float volume() const { return settings_.volume; }
    void setVolume(float volume);
    void setMuted(bool muted);

    /// From the start. Does nothing on an inactive object.
    void play();
    void stop();
    bool playing() const;

    void onStart() override;
    void onRunningChanged() override;

private:
    Settings settings_;
};

} // namespace chaman
