#pragma once

#include "platform/ui/control.h"
#include "platform/ui/graphics.h"

namespace chaman::ui {

/// One line of typed text, with a blinking caret where the next letter goes. The topmost field that a finger could
/// reach has the keyboard.
class InputField : public Control {
public:
    struct Settings {
        Ref<Label> label;        ///< Shows the text.
        Ref<Object> placeholder; ///< Shown while there is none.
        std::size_t maxLetters = 16;
    };

    explicit InputField(Settings settings) : settings_(std::move(settings)) {}

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Appends what fits, dropping control characters and whatever is not UTF-8.
    void type(std::string_view text);
    void eraseLast();

    void onAttach() override;
    /// Blinks the caret while the field has the keyboard.
    void onUpdate() override;
    void onRunningChanged() override;

private:
    void showText();
    void showCaret(bool shown);

    Settings settings_;
    std::string text_;
};

} // namespace chaman::ui
