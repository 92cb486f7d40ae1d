#pragma once

namespace chaman {

class Scene;

/// A word on the screen for a moment after each shot: a goal, a save, the post or wide, said from the user's side.
/// A replay gives no verdict, so it shows none.
void addShotVerdict(Scene& scene);

} // namespace chaman
