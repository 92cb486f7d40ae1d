/*
 * Keeps a time and a speed for each clip, and the index of the one that plays. play() and queue()
 * choose what runs, and onAnimate() advances it and moves on to the queue when it ends. playing_
 * and queued_ hold indices into clips_, which stay valid because the list is filled in the
 * constructor and never changes size; -1 means that nothing plays.
 */
#include "platform/animation/clip_player.h"

#include "platform/scene/clock.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"

namespace chaman {

ClipPlayer::ClipPlayer(std::vector<KnownClip> clips) {
    clips_.reserve(clips.size());
    for (auto& known : clips) {
        clips_.push_back({.known = std::move(known)});
    }
}

int ClipPlayer::indexOf(std::string_view clip) const {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].known.name == clip) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int ClipPlayer::find(std::string_view clip) const {
    const int index = indexOf(clip);
    if (index < 0) {
        log().fault("no clip named \"" + std::string(clip) + "\" on \"" + object().name() + "\"");
    }
    return index;
}

void ClipPlayer::start(int index) {
    playing_ = index;
    clips_[static_cast<std::size_t>(index)].time = 0;
}

// Asking for the clip that already plays leaves the queue as it is; changing to another clip
// empties it.
void ClipPlayer::play(std::string_view clip) {
    const int index = find(clip);
    if (index >= 0 && index != playing_) {
        queued_.clear();
        start(index);
    }
}

// The same clip may be queued more than once. Behind a looping clip the queue is never reached, as
// that clip does not end.
void ClipPlayer::queue(std::string_view clip) {
    const int index = find(clip);
    if (index < 0) {
        return;
    }
    if (playing_ < 0) {
        start(index);
    } else {
        queued_.push_back(index);
    }
}

// The times are kept; start() is what sets a clip back to 0.
void ClipPlayer::stop() {
    playing_ = -1;
    queued_.clear();
}

// Compares names directly, so an unknown clip gives false and logs nothing.
bool ClipPlayer::isPlaying(std::string_view clip) const {
    return playing_ >= 0 && clips_[static_cast<std::size_t>(playing_)].known.name == clip;
}

std::string_view ClipPlayer::current() const {
    return playing_ >= 0 ? std::string_view{clips_[static_cast<std::size_t>(playing_)].known.name} : std::string_view{};
}

float ClipPlayer::time(std::string_view clip) const {
    const int index = find(clip);
    return index >= 0 ? clips_[static_cast<std::size_t>(index)].time : 0;
}

// Moving the playing clip to its end or past it, if it does not loop, makes the next onAnimate()
// finish it.
void ClipPlayer::setTime(std::string_view clip, float seconds) {
    if (const int index = find(clip); index >= 0) {
        clips_[static_cast<std::size_t>(index)].time = seconds;
    }
}

float ClipPlayer::normalizedTime(std::string_view clip) const {
    const int index = find(clip);
    if (index < 0) {
        return 0;
    }
    const Clip& found = clips_[static_cast<std::size_t>(index)];
    // A looping clip's time is not wrapped, so 5 seconds into a clip of 2 gives 2.5. A clip
    // without length counts as finished, which also avoids dividing by zero.
    return found.known.length > 0 ? found.time / found.known.length : 1;
}

float ClipPlayer::speed(std::string_view clip) const {
    const int index = find(clip);
    return index >= 0 ? clips_[static_cast<std::size_t>(index)].speed : 0;
}

void ClipPlayer::setSpeed(std::string_view clip, float speed) {
    if (const int index = find(clip); index >= 0) {
        clips_[static_cast<std::size_t>(index)].speed = speed;
    }
}

float ClipPlayer::length(std::string_view clip) const {
    const int index = find(clip);
    return index >= 0 ? clips_[static_cast<std::size_t>(index)].known.length : 0;
}

void ClipPlayer::onAnimate() {
    if (playing_ < 0) {
        return;
    }
    Clip& clip = clips_[static_cast<std::size_t>(playing_)];
    clip.time += clock().delta() * clip.speed;
    if (clip.known.loops || clip.time < clip.known.length) {
        return;
    }
    // Held at exactly its length, so normalizedTime() reads 1 afterwards. The excess is not passed
    // on: a clip of 1 second that reaches 1.03 ends at 1, and the next starts from 0.
    clip.time = clip.known.length;
    // Cleared before the queue is looked at, so with an empty queue nothing plays.
    playing_ = -1;
    if (!queued_.empty()) {
        const int next = queued_.front();
        queued_.erase(queued_.begin());
        start(next);
    }
}

} // namespace chaman
