#pragma once

#include "art/kit.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/scene/object.h"

#include <array>
#include <optional>

namespace chaman {

class ClipPlayer;
class Scene;

/// What one side wears in the match.
struct SideLook {
    MaterialPtr cloth; ///< Shirt, sleeves and shorts: its texture is the team's kit, as the referee sets it.
    art::Kit kit;
};

/// The look of the match: the stadium and the marked pitch, the figures in their sides' kits, the ball and the goals.
void dressMatch(Scene& scene, const std::array<SideLook, 2>& sides, const std::array<MeshPtr, 2>& nets);

/// Builds the stands, the crowd, the boards, the floodlights and the marked turf.
void buildStadiumLook(Object& root);

/// Poses the jointed figure from the clip that its ClipPlayer plays, and turns its head as the rules turn theirs.
class ClipPose : public Component {
public:
    struct Parts {
        Ref<Object> body; ///< Pivots at the hips: lean and roll.
        Ref<Object> armLeft;
        Ref<Object> armRight;
        Ref<Object> legLeft;
        Ref<Object> legRight;
        Ref<Object> head;     ///< The figure's.
        Ref<Object> headBone; ///< The one that the rules turn towards the ball; none keeps the head still.
        float scale = 1;      ///< Metres in one of the figure's units.
        bool keeper = false;
    };

    /// Degrees of each joint; a swing is forwards, a roll to his right.
    struct Angles {
        bool operator==(const Angles&) const = default;

        float lean = 0;
        float roll = 0;
        float drop = 0; ///< How far the hips sink.
        float armLeft = 0;
        float armRight = 0;
        float spread = 0;
        float legLeft = 0;
        float legRight = 0;
        float headTurn = 0;
    };

    explicit ClipPose(Parts parts) : parts_(std::move(parts)) {}

    void onCreate() override;
    void onAnimate() override;

private:
    Parts parts_;
    ClipPlayer* clips_ = nullptr; ///< On the same object.
    std::optional<Angles> shown_;
};

} // namespace chaman
