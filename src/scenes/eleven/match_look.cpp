#include "scenes/eleven/match_look.h"

#include "platform/scene/scene.h"

namespace chaman {

void dressMatch(Scene& /*scene*/, const std::array<MaterialPtr, 2>& /*kits*/) {}

} // namespace chaman
