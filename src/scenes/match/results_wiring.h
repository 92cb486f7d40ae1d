#pragma once

#include "scenes/match/match_scene.h"

namespace chaman {

class Store;

/// The competition that a match scene is played for, as the result panels see it.
enum class PlayedFor { quickMatch, friendly, league, jamhazfi, afc, national, asiaNational, bigPrize };

struct PlayedMatch {
    PlayedFor competition = PlayedFor::quickMatch;
    int stage = 1; ///< The round or the stage.
};

/// What the store says is being played: the same choice as the match's own.
PlayedMatch playedMatch(const Store& store);

/// Puts the buttons of the competition being played into the result panels, with its statistics and its goal
/// counters. Nothing of the others is built. Returns false for a quick match, which has none of its own.
bool wireResults(Scene& scene, const ResultPanels& panels);

} // namespace chaman
