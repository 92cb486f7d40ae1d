#include "platform/ui/input_field.h"

#include "platform/scene/object.h"
#include "platform/text/utf8.h"

#include <cstdint>
#include <string>

namespace chaman::ui {

namespace {

/// What a decoder makes of bytes that are not UTF-8.
constexpr char32_t replacement = U'\uFFFD';

bool isControl(char32_t letter) {
    return letter < 0x20 || (letter >= 0x7F && letter < 0xA0);
}

bool isContinuation(char byte) {
    return (static_cast<std::uint8_t>(byte) & 0xC0U) == 0x80;
}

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

void InputField::setText(std::string_view text) {
    text_.clear();
    type(text);
    showText();
}

void InputField::type(std::string_view text) {
    std::size_t letters = countLetters(text_);
    std::u32string kept;
    for (const char32_t letter : decodeUtf8(text)) {
        if (letters >= settings_.maxLetters) {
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
    if (text_.empty()) {
        return;
    }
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
