#pragma once

#include <string>
#include <string_view>

namespace chaman {

/// Names a sound: `Clip{"whistle/start"}` is assets/sounds/whistle/start.ogg. An empty clip is silence.
struct Clip {
    std::string name;

    Clip() = default;
    explicit Clip(std::string_view clipName) : name(clipName) {}

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Clip&) const = default;
};

} // namespace chaman
