#pragma once

#include "platform/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace chaman {

/// A clip that a ClipPlayer knows: its name, its length in seconds at speed 1, and whether it starts again at its end.
struct KnownClip {
    std::string name;
    float length = 1;
    bool loops = false;
};

/// Plays named clips one at a time, as a description that whatever poses the object reads in its own onAnimate.
/// Clips advance after the frame's updates. A clip that does not loop stops at its end, and then the first queued clip
/// starts. A clip with speed 0 stands where it is and still counts as playing.
///
/// Asking for a clip that the player does not know is a fault of the caller: it is logged and changes nothing.
class ClipPlayer : public Component {
public:
    explicit ClipPlayer(std::vector<KnownClip> clips);

    /// Stops every other clip and starts this one from its beginning, unless it already plays: then it runs on.
    void play(std::string_view clip);
    /// Plays the clip once every playing clip has ended; at once if none plays.
    void queue(std::string_view clip);
    /// Stops all clips and forgets the queue.
    void stop();

    bool isPlaying(std::string_view clip) const;
    bool isPlaying() const { return playing_ >= 0; }
    /// The clip that plays, or empty.
    std::string_view current() const;

    /// Seconds into the clip, before its speed; it keeps its value after the clip stops.
    float time(std::string_view clip) const;
    void setTime(std::string_view clip, float seconds);
    /// The share of the clip played: 0 at its start, 1 at its end, on past 1 for a looping clip.
    float normalizedTime(std::string_view clip) const;
    float speed(std::string_view clip) const;
    void setSpeed(std::string_view clip, float speed);
    float length(std::string_view clip) const;
    bool knows(std::string_view clip) const { return indexOf(clip) >= 0; }

    void onAnimate() override;

private:
    struct Clip {
        KnownClip known;
        float time = 0;
        float speed = 1;
    };

    int indexOf(std::string_view clip) const;
    /// The clip's index, or -1 after logging the fault.
    int find(std::string_view clip) const;
    void start(int index);

    std::vector<Clip> clips_;
    std::vector<int> queued_;
    int playing_ = -1;
};

} // namespace chaman
