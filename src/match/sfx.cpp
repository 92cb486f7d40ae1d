/*
 * Hands the source a clip only when it differs from the one it holds, and ignores an empty clip.
 */
#include "match/sfx.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace chaman {

void playSfx(Object& object, const Clip& clip) {
    AudioSource* source = object.find<AudioSource>();
    if (source == nullptr || !clip) {
        return;
    }
    if (source->clip() != clip) {
        source->setClip(clip);
    }
    if (!source->playing()) {
        source->play();
    }
}

} // namespace chaman
