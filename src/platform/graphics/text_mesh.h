#pragma once

#include "platform/text/text.h"

namespace chaman {

/// Text in the world: unlit, centred on its object in the xy plane, and read from -z.
/// The style's sizes are in the object's units.
class TextMesh : public Text {
public:
    /// Text wider than `maxWidth` shrinks; 0 is no limit.
    TextMesh(std::string_view text, TextStyle textStyle, float widthLimit = 0)
        : Text(text, textStyle), maxWidth(widthLimit) {}

    float maxWidth;
};

} // namespace chaman
