#pragma once

#include "league/statistics_table.h"

namespace chaman {

class Scene;

/// The competition's two goal counters, for and against, each an adder before its recorder on one trigger, and
/// what feeds them: a "Goalll" marker dropped into the scorer's trigger for every goal that the score counts.
/// The ball is no marker, for it would count the shots that only brush the goal.
void addGoalCounters(Scene& scene, Contest contest);

} // namespace chaman
