#pragma once

#include "art/figure.h"
#include "art/stadium.h"
#include "match/match_setup.h"
#include "scenes/match/match_scene.h"

// The pieces of the match scene, built in this order by buildMatch.
namespace chaman::match_parts {

struct Sides {
    art::FigureLook player;
    art::FigureLook cpu;
    art::StadiumLook stadium;
    /// Which of the computer's own looks it plays in where it is no team: its face, kit and crest.
    int opponent = 0;
};

/// Fixed kits for the quick match and the big prize; the kits issue dresses the competitions.
Sides sidesFor(const MatchSetup& setup);

/// The camera, the light, the stadium and the goals' looks.
void buildScenery(Scene& scene, const Sides& sides);

/// The turf, the ceiling, both goals' walls and "Field" faces, and the middle pole.
void buildPitch(Scene& scene);

struct Players {
    Object& player;
    Object& cpu;
};

Object& buildBall(Scene& scene);
Players buildPlayers(Scene& scene, const Sides& sides, const MatchSetup& setup);

/// The ball boys, the mascot and the triggers that dress the pitch as play goes.
void buildExtras(Scene& scene, Object& ball, const Sides& sides);

/// The items that the user wears and chose in the shop, and the commentary.
void dressWornItems(Scene& scene, Object& ball, Object& player);

struct Screen {
    Object& controls; ///< The `block` of the controller.
    Object& shade;    ///< Its `block2`.
    Object& finishPlane;
    Object& finishImage;
    Object& playerGoals;
    Object& cpuGoals;
    Object& clock;
};

/// The scoreboard, the clock, the four control buttons, pause and its panel.
/// Without `canRestart` the pause offers no restart and R does nothing.
Screen buildScreen(Scene& scene, bool canRestart);
/// Names both sides beside the scoreboard, for a match that has no teams to name them.
void nameSides(Scene& scene, std::string_view player, std::string_view cpu);

ResultPanels buildResults(Scene& scene, const MatchSetup& setup);
/// The quick match's ways on: another at once, or back to the menu, which the pause asks about first.
void addQuickMatchWays(Scene& scene, const ResultPanels& panels);

} // namespace chaman::match_parts
