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
    /// Marks the whole text as chosen, as a field opened on a name to change does: the first letter typed takes its
    /// place, and the first erase clears it. `mark` is shown while it is chosen.
    void selectAll(Ref<Object> mark);
    bool selected() const { return selected_; }
    /// Whether the latest letters typed met the limit and were not all taken, so that the field can say so.
    bool refused() const { return refused_; }

    void onAttach() override;
    /// Blinks the caret while the field has the keyboard.
    void onUpdate() override;
    void onRunningChanged() override;

private:
    void showText();
    void showCaret(bool shown);

    void unselect();

    Settings settings_;
    std::string text_;
    Ref<Object> selection_;
    bool selected_ = false;
    bool refused_ = false;
};

} // namespace chaman::ui
