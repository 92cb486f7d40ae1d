#pragma once

#include "platform/scene/component.h"

namespace chaman {

/// The sound with which nearly every button handler ends.
void playClick(Game& game);

/// The same as a call for a button whose handlers are silent.
Action click(Scene& scene);

} // namespace chaman
