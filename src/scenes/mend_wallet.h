#pragma once

namespace chaman {

class Game;

/// A wallet below zero can only come from a damaged or hand-edited save: the first scene of a run empties it, so that
/// the player starts from nothing rather than from a debt. Later scenes leave the wallet as it is.
void mendWallet(Game& game);

} // namespace chaman
