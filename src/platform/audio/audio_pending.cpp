// Stands in for sound until it is written: silence that keeps the book of what was started.
#include "platform/audio/audio.h"

#include <utility>

namespace chaman {

struct Audio::State {
    std::vector<std::string> started;
    bool paused = false;
    float volume = 1;
};

Audio::Audio(Log& /*log*/) : state_(std::make_unique<State>()) {}
Audio::~Audio() = default;
bool Audio::openDevice() {
    return false;
}
void Audio::playOnce(const Clip& clip, float /*volume*/) {
    state_->started.push_back(clip.name);
}
float Audio::length(const Clip& /*clip*/) {
    return 0;
}
bool Audio::paused() const {
    return state_->paused;
}
void Audio::setPaused(bool paused) {
    state_->paused = paused;
}
float Audio::volume() const {
    return state_->volume;
}
void Audio::setVolume(float volume) {
    state_->volume = volume;
}
std::vector<std::string> Audio::takeStarted() {
    return std::exchange(state_->started, {});
}
void Audio::endFrame() {}

} // namespace chaman
