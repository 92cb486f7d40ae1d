/*
 * Gathers the pairs of colliders that touch or overlap in a step, then tells the components on
 * both sides what changed. Pairs come in through contact and overlap; report takes the record away
 * and compares it with the pairs remembered from the last report to choose between enter and stay.
 * Only overlaps have an exit call: a contact that ends is dropped in silence.
 */
#include "platform/physics/touches.h"

#include "platform/physics/body.h"
#include "platform/physics/world.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

#include <functional>

namespace chaman {

namespace {

using Call = std::function<void(Component&)>;

/// The components of the collider's object hear of it and, if that is another, those of its body's.
void tell(Scene& scene, Collider& own, const Call& call) {
    // Asked at the moment of telling, so a collider no longer running when its turn comes hears
    // nothing.
    if (!own.running()) {
        return;
    }
    scene.notify(own.object(), call);
    if (Body* body = own.body(); body && &body->object() != &own.object()) {
        scene.notify(body->object(), call);
    }
}

} // namespace

bool Touches::Found::add(const ColliderState& a, const ColliderState& b, const Pair& pair) {
    // The smaller serial goes first, so 7 with 3 and 3 with 7 both give {3, 7} and the second is
    // refused. The pair itself keeps its sides as found.
    const Key key = a.serial < b.serial ? Key{a.serial, b.serial} : Key{b.serial, a.serial};
    if (!keys.insert(key).second) {
        return false;
    }
    pairs.emplace_back(key, pair);
    return true;
}

void Touches::contact(const ColliderState& a, const ColliderState& b, Vec3 point, Vec3 normal, Vec3 relative) {
    touching_.add(a, b, {a.collider, b.collider, point, normal, relative});
}

void Touches::overlap(const ColliderState& trigger, const ColliderState& other) {
    overlapping_.add(trigger, other, {trigger.collider, other.collider});
}

void Touches::report(Scene& scene) {
    // Callbacks may cast rays and change colliders, so the record is settled before the first of them.
    const Found touching = std::exchange(touching_, {});
    const Found overlapping = std::exchange(overlapping_, {});
    reportContacts(scene, touching);
    reportOverlaps(scene, overlapping);
}

void Touches::reportContacts(Scene& scene, const Found& now) {
    const std::set<Key> before = std::exchange(touchedBefore_, now.keys);
    for (const auto& [key, pair] : now.pairs) {
        Collider* a = pair.a.get();
        Collider* b = pair.b.get();
        if (!a || !b) {
            continue;
        }
        const bool enter = !before.contains(key);
        const Contact seenByA{*a, *b, pair.point, pair.normal, pair.relative};
        // Seen from b, the sides change places, so the normal and the relative velocity both turn
        // round.
        const Contact seenByB{*b, *a, pair.point, -pair.normal, -pair.relative};
        tell(scene, *a, [&](Component& c) { enter ? c.onContact(seenByA) : c.onContactStay(seenByA); });
        tell(scene, *b, [&](Component& c) { enter ? c.onContact(seenByB) : c.onContactStay(seenByB); });
    }
}

void Touches::reportOverlaps(Scene& scene, const Found& now) {
    // The new record is in place before the first callback; the old one stays local and is used up
    // below.
    std::map<Key, Pair> before = std::exchange(overlappedBefore_, {});
    for (const auto& [key, pair] : now.pairs) {
        overlappedBefore_.emplace(key, pair);
    }
    for (const auto& [key, pair] : now.pairs) {
        Collider* a = pair.a.get();
        Collider* b = pair.b.get();
        if (!a || !b) {
            continue;
        }
        // Erasing 1 means the pair was there last step and stays; 0 means it has just entered.
        const bool enter = before.erase(key) == 0;
        tell(scene, *a, [&](Component& c) { enter ? c.onTriggerEnter(*b) : c.onTriggerStay(*b); });
        tell(scene, *b, [&](Component& c) { enter ? c.onTriggerEnter(*a) : c.onTriggerStay(*a); });
    }
    // What is left was inside at the last step and is not now. A collider that is gone has nobody to tell.
    for (const auto& [key, pair] : before) {
        Collider* a = pair.a.get();
        Collider* b = pair.b.get();
        if (a && b) {
            tell(scene, *a, [&](Component& c) { c.onTriggerExit(*b); });
            tell(scene, *b, [&](Component& c) { c.onTriggerExit(*a); });
        }
    }
}

} // namespace chaman
