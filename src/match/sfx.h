#pragma once

#include "platform/audio/clip.h"

namespace chaman {

class Object;

/// The match's one way of making a sound: the object's own source takes the clip and starts it unless it is
/// already playing. An object without a source stays silent.
void playSfx(Object& object, const Clip& clip);

} // namespace chaman
