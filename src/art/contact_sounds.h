#pragma once

#include "platform/audio/clip.h"
#include "platform/physics/collider.h"
#include "platform/scene/random.h"

#include <vector>

namespace chaman::art {

/// Makes a body sound as it strikes things: one list of clips for each layer that it may meet, louder the harder.
class ContactSounds : public Component {
public:
    struct Rule {
        Layers layers;
        std::vector<Clip> clips;
        float quietestSpeed = 1.5F; ///< Slower touches are silent.
    };

    explicit ContactSounds(std::vector<Rule> rules) : rules_(std::move(rules)) {}

    void onContact(const Contact& contact) override;

    static constexpr float loudestSpeed = 12;

private:
    std::vector<Rule> rules_;
    Random picker_{1};
};

} // namespace chaman::art
