#pragma once

namespace chaman {

class Scene;

/// Adds, over everything else, the line that tells the player when progress is not being saved.
void addSaveNotice(Scene& scene);

} // namespace chaman
