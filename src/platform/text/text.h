#pragma once

#include "platform/color.h"
#include "platform/scene/component.h"

#include <string>
#include <string_view>

namespace chaman {

enum class Weight { bold, black };
enum class Align { right, centre, left };

struct TextStyle {
    float size = 24; ///< The font's em. Text that does not fit shrinks.
    Color color = white;
    Weight weight = Weight::bold;
    Align align = Align::centre;
    bool wraps = false; ///< Breaks into lines before it shrinks. A newline always breaks.
    float outline = 0;  ///< Its thickness.
    Color outlineColor = black;
};

/// What labels and 3D text share. It is given UTF-8 in reading order; joining and ordering happen on the way to
/// the screen, where the digits 0 to 9 also take their Persian shapes unless they are part of a Latin word.
class Text : public Component {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// In decimal.
    void setNumber(long long number);

    TextStyle style;

protected:
    Text(std::string_view text, TextStyle textStyle) : style(textStyle) { setText(text); }

private:
    std::string text_;
};

} // namespace chaman
