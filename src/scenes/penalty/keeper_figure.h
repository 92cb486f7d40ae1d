#pragma once

#include "penalty/keeper_pose.h"
#include "scenes/penalty/trainer_figure.h"

namespace chaman {

/// Draws the keeper as the shared figure: after the pose is computed each frame, the figure's spine follows the
/// keeper's torso and every limb points from its joint to the hand or foot that the pose placed, stretched to reach
/// it. The colliders follow the same joints, so what is drawn is what saves.
class KeeperFigure : public Component {
public:
    struct Settings {
        Ref<KeeperPose> pose;
        Ref<Object> look; ///< The figure's holder, under the keeper.
        Ref<Object> spine, armLeft, armRight, legLeft, legRight;
        float scale = 1;
    };

    explicit KeeperFigure(Settings settings) : s(std::move(settings)) {}

    /// How far a limb may stretch or shrink to meet its hand or foot.
    static constexpr float shortest = 0.6F;
    static constexpr float longest = 1.2F;

    void onLateUpdate() override;

private:
    Settings s;
};

/// The settings that make a keeper figure follow `pose`.
KeeperFigure::Settings keeperFigureSettings(KeeperPose& pose, TrainerFigure& figure);

} // namespace chaman
