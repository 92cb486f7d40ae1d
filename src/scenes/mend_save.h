#pragma once

namespace chaman {

class Game;

/// Mends, in the first scene of a run, what only a damaged or hand-edited save can hold in a count that a screen
/// shows: the wallets, the level counters, the cards collected and every competition's statistics. A count below
/// zero, beyond any that play could gather, or text in its place, starts from none: a wallet is never in debt, the
/// level-up prompt cannot come back press after press, and no screen shows a negative or absurd figure. A name that
/// is not text, or too long to read, is cut as a typed one is, and one with no letter asks for the name again. A run
/// beside a save that it cannot use hands out no first-run gift. Later scenes leave the save as it is.
void mendSave(Game& game);

} // namespace chaman
