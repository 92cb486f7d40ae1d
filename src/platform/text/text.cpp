#include "platform/text/text.h"

#include "platform/text/utf8.h"

#include <string>

namespace chaman {

void Text::setText(std::string_view text) {
    if (text == text_) {
        return;
    }
    // Kept as valid UTF-8, so that whatever reads it back can trust it.
    text_ = encodeUtf8(decodeUtf8(text));
}

void Text::setNumber(long long number) {
    setText(std::to_string(number));
}

} // namespace chaman
