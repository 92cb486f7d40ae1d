/*
 * Pairs each scene name with its builder and wraps every builder in the same steps before and
 * after it. The three match names share buildMatch.
 */
#include "scenes/scenes.h"

#include "platform/scene/scene.h"
#include "scenes/eleven/eleven_scenes.h"
#include "scenes/match/match_scene.h"
#include "scenes/match/results_wiring.h"
#include "scenes/mend_save.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/penalty/penalty_rig.h"
#include "scenes/save_notice.h"
#include "scenes/trophy/trophy_scene.h"
#include "shared/scene_names.h"

namespace chaman {

std::vector<SceneRecipe> allScenes() {
    std::vector<SceneRecipe> scenes{
        {scene_name::menu, buildMenu},
        // Second, where the eleven-a-side button of the menu looks for it.
        {scene_name::teamPicker, buildTeamPicker},
        {scene_name::startMenu, buildStartMenu},
        {scene_name::match, buildMatch},
        {scene_name::competitionMatch, buildMatch},
        {scene_name::continuedMatch, buildMatch},
        {scene_name::trophy, buildTrophy},
        {scene_name::shootingPractice, buildShootingPractice},
        {scene_name::keepingPractice, buildKeepingPractice},
        {scene_name::penaltyMatch, buildPenaltyMatch},
        {scene_name::watchPractice, buildWatchPractice},
        {scene_name::elevenMatch, buildFootballMatch},
    };
    // Every scene tells the player when the save is in trouble.
    for (SceneRecipe& scene : scenes) {
        // The capture takes the table's builder before the assignment replaces it, so the wrapper
        // calls that builder and not itself.
        scene.build = [build = std::move(scene.build)](Scene& built) {
            // Mending and settling come before the builder, so that the scene is built from the
            // store as they leave it.
            mendSave(built.game());
            settleUnsettledMatch(built);
            build(built);
            // The notices come after the builder's own objects, since the save notice has to lie
            // over them.
            addSaveNotice(built);
            addSettledNotice(built);
        };
    }
    return scenes;
}

} // namespace chaman
