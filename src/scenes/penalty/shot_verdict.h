#pragma once

namespace chaman {

class Scene;

/// A word on the screen for a moment after each shot: a goal, a save, the post or wide, said from the user's side.
/// A replay shows the recorded shot's word again as it comes to the moment of the verdict.
void addShotVerdict(Scene& scene);

} // namespace chaman
