#pragma once

#include "platform/physics/collider.h"
#include "platform/scene/ref.h"

#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace chaman {

class Scene;
struct ColliderState;

/// Which colliders touch and which overlap a trigger, step after step, and who must hear of it.
/// A pair counts once a step however many substeps or points found it; the first finding describes it.
class Touches {
public:
    /// Two solid colliders touched. `normal` points from b towards a; `relative` is b's velocity less a's.
    void contact(const ColliderState& a, const ColliderState& b, Vec3 point, Vec3 normal, Vec3 relative);
    /// A collider overlapped a trigger, or a trigger another.
    void overlap(const ColliderState& trigger, const ColliderState& other);
    /// Tells both sides of every pair what has become of it since the last step.
    void report(Scene& scene);

private:
    struct Key {
        std::uint64_t first;
        std::uint64_t second;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        Vec3 point{0};
        Vec3 normal{0};
        Vec3 relative{0};
    };
    struct Found {
        std::vector<std::pair<Key, Pair>> pairs; ///< In the order they were found.
        std::set<Key> keys;

        bool add(const ColliderState& a, const ColliderState& b, const Pair& pair);
    };

    void reportContacts(Scene& scene, const Found& now);
    void reportOverlaps(Scene& scene, const Found& now);

    Found touching_;
    Found overlapping_;
    std::set<Key> touchedBefore_;
    std::map<Key, Pair> overlappedBefore_;
};

} // namespace chaman
