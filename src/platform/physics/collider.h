#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

#include <cstdint>
#include <variant>

namespace chaman {

class Body;

struct BoxShape {
    Vec3 size{1};
};

struct SphereShape {
    float radius = 0.5F;
};

struct CapsuleShape {
    enum class Axis { x, y, z };

    float radius = 0.5F;
    float height = 2; ///< From tip to tip.
    Axis along = Axis::y;
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape>;

/// One bit a layer. A scene names its own.
using Layers = std::uint32_t;
inline constexpr Layers defaultLayer = 1;
inline constexpr Layers allLayers = ~Layers{0};

/// A solid shape or a trigger volume. It follows its object's place and scale, and exists for physics only while
/// it is running. It belongs to the Body on its object or the nearest ancestor; with none it stands still.
///
/// Contact and trigger callbacks go to the components of the collider's object and, if that is another, of its body's.
/// A trigger reports other triggers too. It ignores colliders of its own body, and a pair in which neither has a body.
///
/// All of them come after the step. Two solid colliders of which at least one has a dynamic body bring onContact to
/// both sides once when they begin to touch, then onContactStay after every step in which they still do. A collider
/// inside a trigger brings onTriggerEnter to both, onTriggerStay after every later step and onTriggerExit once it is
/// out, hidden or disabled; a side that is hidden or disabled hears nothing.
class Collider : public Component {
public:
    struct Settings {
        Shape shape;
        Vec3 centre{0};
        bool trigger = false;
        float restitution = 0; ///< Those of two colliders multiply, as do their frictions.
        float friction = 0.6F;
        Layers layer = defaultLayer;
        Layers meets = allLayers; ///< Two colliders meet only if each one's `meets` has the other's layer.
        bool catchesRays = true;
        /// Against these layers the restitution counts; against the others it is 0.
        Layers bouncesOff = allLayers;
    };

    explicit Collider(Settings settings);
    ~Collider() override;

    const Settings& settings() const { return settings_; }
    /// Triggers that it stays inside report no exit.
    void setShape(Shape shape);
    void setCentre(Vec3 centre);

    Body* body() const;
    Bounds bounds() const;

    void onAttach() override;
    void onRunningChanged() override;

private:
    Settings settings_;
};

/// Two solid colliders touch, as one of them sees it.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point{0};
    Vec3 normal{0};           ///< Away from the other.
    Vec3 relativeVelocity{0}; ///< The other's less one's own, before they met.
};

} // namespace chaman
