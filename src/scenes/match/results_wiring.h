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

/// A competition's match stands once it is played. From its kick-off it counts as lost, from the final whistle as it
/// ended, until a button of its result panel, or the pause's way to the menu, settles it. A match that a closed game
/// left unsettled is settled in the first scene of the next run, as its panel's «ادامه» would have settled it.
void settleUnsettledMatch(Scene& scene);
/// Tells, for a few seconds of the run's first scenes, that such a match was settled as a loss and what it cost.
void addSettledNotice(Scene& scene);
void forgetUnsettledMatch(Store& store);

} // namespace chaman
