#include "platform/ui/input_field.h"

#include "platform/scene/object.h"

#include <cstdint>

namespace chaman::ui {

namespace {

/// One code point read from the front of `text`, and how many bytes it took; a length of 0 for bytes
/// that are not UTF-8, of which the first should be skipped.
struct Decoded {
    char32_t letter = 0;
    std::size_t length = 0;
};

Decoded decode(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t letter = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0U) == 0xC0) {
        length = 2, letter = lead & 0x1FU, smallest = 0x80;
    } else if ((lead & 0xF0U) == 0xE0) {
        length = 3, letter = lead & 0x0FU, smallest = 0x800;
    } else if ((lead & 0xF8U) == 0xF0) {
        length = 4, letter = lead & 0x07U, smallest = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80) {
            return {};
        }
        letter = (letter << 6U) | (byte(i) & 0x3FU);
    }
    const bool surrogate = letter >= 0xD800 && letter <= 0xDFFF;
    if (letter < smallest || surrogate || letter > 0x10FFFF) {
        return {};
    }
    return {letter, length};
}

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
    const std::size_t before = text_.size();
    while (!text.empty() && letters < settings_.maxLetters) {
        const Decoded decoded = decode(text);
        if (decoded.length == 0) {
            text.remove_prefix(1);
            continue;
        }
        if (!isControl(decoded.letter)) {
            text_.append(text.substr(0, decoded.length));
            ++letters;
        }
        text.remove_prefix(decoded.length);
    }
    if (text_.size() != before) {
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
