/*
 * Answers a contact with the first rule that matches the other body's layer and has clips. That
 * rule settles it: a touch too slow for it stays silent and later rules are not tried.
 */
#include "art/contact_sounds.h"

#include "platform/audio/audio.h"
#include "platform/scene/random.h"

namespace chaman::art {

void ContactSounds::onContact(const Contact& contact) {
    const float speed = glm::length(contact.relativeVelocity);
    for (const Rule& rule : rules_) {
        if ((contact.other.settings().layer & rule.layers) != 0 && !rule.clips.empty()) {
            if (speed >= rule.quietestSpeed) {
                // Its own picks, so that sound never changes how a match plays.
                const auto index = static_cast<std::size_t>(picker_.integer(0, static_cast<int>(rule.clips.size())));
                // Speed 6 plays at 0.5, and anything under 3 at 0.25.
                audio().playOnce(rule.clips[index], glm::clamp(speed / loudestSpeed, 0.25F, 1.0F));
            }
            return;
        }
    }
}

} // namespace chaman::art
