#pragma once

#include "platform/scene/object.h"
#include "platform/text/text.h"
#include "platform/ui/choice.h"
#include "platform/ui/slider.h"

#include <string>
#include <string_view>

namespace chaman {

/// A card of captioned sliders that folds out from one button and folds away again, so that the tuning of a
/// practice stays out of the way of the shot.
class TuningPanel {
public:
    /// The button `name`.open sits at `at`, the card opens below it. The panel itself is only a builder: the card and
    /// its button outlive it. A narrower card keeps out of the way of what is behind it.
    TuningPanel(Object& screen, const std::string& name, Vec2 at, int rows, float width = 520);

    struct Row {
        ui::Slider& slider;
        Text& value;
    };
    /// The next row: a Persian caption, a slider named `name` and the value it stands for.
    Row slider(const std::string& name, std::string_view caption, float value);
    /// The next row: a caption and a figure that nothing on the card sets, with the room of a slider's row to read.
    Text& reading(std::string_view caption);
    /// The next row: a caption and a choice of `options.size()` parts, left to right.
    ui::Choice& choice(const std::string& name, std::string_view caption,
                       std::initializer_list<std::string_view> options, int chosen);

    /// The next row: a line of its own across the card.
    void note(std::string_view text);

    Object& card() { return *card_; }

private:
    Object& row(std::string_view caption);

    Ref<Object> card_;
    float width_;
    float captionWidth_;
    int next_ = 0;
};

} // namespace chaman
