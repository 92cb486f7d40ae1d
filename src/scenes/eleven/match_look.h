#pragma once

#include "platform/color.h"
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
    MaterialPtr kit; ///< Shirt and shorts: its texture is the team's kit.
    Color shirt;
    Color socks;
};

/// The look of the match: the stadium and the marked pitch, the figures in their sides' kits, the ball and the goals.
void dressMatch(Scene& scene, const std::array<SideLook, 2>& sides, const std::array<MeshPtr, 2>& nets);

/// Builds the stands, the crowd, the boards, the floodlights and the marked turf.
void buildStadiumLook(Object& root);

/// Poses a figure of rounded parts from the clip that its ClipPlayer plays.
class ClipPose : public Component {
public:
    struct Parts {
        Ref<Object> body; ///< Pivots at the hips: lean and roll.
        Ref<Object> armLeft;
        Ref<Object> armRight;
        Ref<Object> legLeft;
        Ref<Object> legRight;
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
