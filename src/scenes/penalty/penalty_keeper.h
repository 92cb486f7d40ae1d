#pragma once

#include "penalty/country.h"
#include "penalty/keeper_pose.h"
#include "platform/animation/state_animator.h"
#include "scenes/penalty/trainer_figure.h"

#include <optional>

namespace chaman {

class Scene;

namespace rig {

struct Keeper {
    Ref<Object> root;
    Ref<StateAnimator> animator;
    std::optional<TrainerFigure> figure;
    KeeperPose::Parts parts;
};

/// The keeper's colliders: capsules and hand spheres that the pose moves, under the figure that shows him.
Keeper buildKeeper(Scene& scene, const art::Kit& kit);

struct KeeperTwin {
    Ref<Object> clone, left, right;
};

/// The keeper's twin that shows how far he reaches, with its animator but none of its rules.
KeeperTwin buildKeeperTwin(Scene& scene);

/// The rules of the keeper and his twin, in the order in which they must run, else the computer takes over the
/// user's keeper. They come after the ball's aim, which they follow.
void addKeeperRules(Scene& scene, Keeper& keeper, const KeeperTwin& twin);

/// Our kits and shirt numbers, for the keeper's and the wall's kit setters.
Wardrobe wardrobe(bool keepers);

} // namespace rig
} // namespace chaman
