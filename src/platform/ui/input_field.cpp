/*
 * Edits one line of UTF-8 text and mirrors it into a label, a hint and a selection mark. Edits
 * change text_ first, then showText() pushes it out and shows the hint while the text is empty.
 * The caret is worked out from the scene's clock at each update, so no blink state is kept.
 */
#include "platform/ui/input_field.h"

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/text/utf8.h"
#include "platform/ui/canvas.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace chaman::ui {

namespace {

/// The caret is shown for the first part of each beat and hidden for the rest.
constexpr double caretBeat = 1.06;
// A clock reading of 2.5 is 0.38 into its beat, so the caret shows; 1.8 is 0.74 in, so it is
// hidden.
constexpr double caretShownFor = 0.6;

/// What a decoder makes of bytes that are not UTF-8.
constexpr char32_t replacement = U'\uFFFD';

bool isControl(char32_t letter) {
    return letter < 0x20 || (letter >= 0x7F && letter < 0xA0);
}

bool isContinuation(char byte) {
    return (static_cast<std::uint8_t>(byte) & 0xC0U) == 0x80;
}

// Counts code points by skipping continuation bytes, so a two-byte letter counts once against
// maxLetters.
std::size_t countLetters(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += isContinuation(byte) ? 0 : 1;
    }
    return count;
}

} // namespace

void InputField::onAttach() {
    showText();
}

void InputField::onUpdate() {
    const bool hasKeyboard = scene().canvas().fieldWithKeyboard() == this;
    showCaret(hasKeyboard && std::fmod(scene().clock().sinceLoad(), caretBeat) < caretShownFor);
}

// Hides a caret that the last update may have left showing.
void InputField::onRunningChanged() {
    if (!running()) {
        showCaret(false);
    }
}

void InputField::showCaret(bool shown) {
    // With nothing typed the caret stands before the hint, so that it never cuts through the hint's words.
    Label* hint = settings_.placeholder ? settings_.placeholder->find<Label>() : nullptr;
    const bool beforeHint = hint != nullptr && text_.empty();
    if (Label* label = settings_.label.get()) {
        label->caret = shown && !beforeHint ? Label::Caret::afterText : Label::Caret::none;
    }
    if (hint) {
        hint->caret = shown && beforeHint ? Label::Caret::beforeText : Label::Caret::none;
    }
}

void InputField::setText(std::string_view text) {
    unselect();
    text_.clear();
    type(text);
    // Text set by code is cut to the limit like typed text, but is not reported as refused.
    refused_ = false;
    // Needed for an empty string, since type() shows the text only when it kept a letter.
    showText();
}

void InputField::selectAll(Ref<Object> mark) {
    selection_ = std::move(mark);
    selected_ = !text_.empty();
    if (Object* shown = selection_.get()) {
        shown->setShown(selected_);
    }
}

void InputField::unselect() {
    selected_ = false;
    if (Object* shown = selection_.get()) {
        shown->setShown(false);
    }
}

void InputField::type(std::string_view text) {
    if (selected_ && !text.empty()) {
        text_.clear();
        unselect();
    }
    refused_ = false;
    std::size_t letters = countLetters(text_);
    std::u32string kept;
    for (const char32_t letter : decodeUtf8(text)) {
        // With 16 letters allowed and 14 present, typing "abc" keeps "ab" and sets refused_.
        if (letters >= settings_.maxLetters) {
            refused_ = true;
            break;
        }
        if (letter != replacement && !isControl(letter)) {
            kept += letter;
            ++letters;
        }
    }
    if (!kept.empty()) {
        text_ += encodeUtf8(kept);
        showText();
    }
}

void InputField::eraseLast() {
    refused_ = false;
    if (selected_) {
        unselect();
        text_.clear();
        showText();
        return;
    }
    if (text_.empty()) {
        return;
    }
    // Steps back to the last letter's first byte: in 61 C3 A9 `end` goes from 2 to 1, and the
    // erase leaves 61.
    std::size_t end = text_.size() - 1;
    while (end > 0 && isContinuation(text_[end])) {
        --end;
    }
    text_.erase(end);
    showText();
}

void InputField::showText() {
    if (settings_.label) {
        settings_.label->setText(text_);
    }
    if (settings_.placeholder) {
        settings_.placeholder->setShown(text_.empty());
    }
}

} // namespace chaman::ui
