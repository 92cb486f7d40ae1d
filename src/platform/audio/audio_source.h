#pragma once

#include "platform/audio/clip.h"
#include "platform/scene/component.h"

namespace chaman {

class Audio;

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
    /// Takes effect at the next play.
    void setLoop(bool loop);
    float volume() const { return settings_.volume; }
    void setVolume(float volume);
    void setMuted(bool muted);

    /// From the start. Does nothing on an inactive object.
    void play();
    void stop();
    bool playing() const;

    void onAttach() override;
    void onStart() override;
    void onRunningChanged() override;

private:
    float heardVolume() const { return muted_ ? 0 : settings_.volume; }

    Settings settings_;
    /// Kept from the start, since a source may be destroyed with its scene, after the scene's services are gone.
    Audio* audio_ = nullptr;
    int voice_ = 0;
    bool muted_ = false;
    bool started_ = false;
};

} // namespace chaman
