#include "scenes/scenes.h"

#include "platform/scene/scene.h"
#include "scenes/menu/menu_scene.h"
#include "shared/scene_names.h"

namespace chaman {

std::vector<SceneRecipe> allScenes() {
    return {
        {scene_name::menu, buildMenu},
    };
}

} // namespace chaman
