#pragma once

namespace chaman {

class Game;

/// Mends, in the first scene of a run, what only a damaged or hand-edited save can hold: a wallet below zero starts
/// empty rather than in debt, and level-up points beyond any that play could gather, which would bring the level-up
/// prompt back press after press, start from none. Later scenes leave the save as it is.
void mendSave(Game& game);

} // namespace chaman
