#pragma once

namespace chaman {

class Scene;

/// Fireworks over both stands: one pair as the practice opens and another after every goal. Each burst plays a sheet of
/// sixteen pictures once and then is gone.
void addFireworks(Scene& scene);

} // namespace chaman
