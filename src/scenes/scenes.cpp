#include "scenes/scenes.h"

#include "platform/scene/scene.h"
#include "scenes/first_light.h"
#include "scenes/penalty/penalty_rig.h"
#include "shared/scene_names.h"

namespace chaman {

std::vector<SceneRecipe> allScenes() {
    return {
        {scene_name::menu, buildFirstLight},
        {scene_name::shootingPractice, buildShootingPractice},
        {scene_name::keepingPractice, buildKeepingPractice},
        {scene_name::penaltyMatch, buildPenaltyMatch},
    };
}

} // namespace chaman
