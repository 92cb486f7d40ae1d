#include "platform/text/utf8.h"

namespace chaman {

namespace {

constexpr char32_t replacement = U'\uFFFD';
constexpr char32_t lastCodePoint = 0x10FFFF;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

/// How many bytes a character that starts with `lead` takes, and the bits that the lead holds; 0 for a byte that
/// cannot start one.
int sequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80U) {
        bits = lead;
        return 1;
    }
    if (lead >= 0xC2U && lead < 0xE0U) {
        bits = lead & 0x1FU;
        return 2;
    }
    if (lead >= 0xE0U && lead < 0xF0U) {
        bits = lead & 0x0FU;
        return 3;
    }
    if (lead >= 0xF0U && lead < 0xF5U) {
        bits = lead & 0x07U;
        return 4;
    }
    return 0;
}

/// The smallest value that needs a sequence this long: a longer spelling of a smaller one is invalid.
char32_t shortestFor(int length) {
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return smallest[length];
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t value = 0;
        const int length = sequenceLength(static_cast<unsigned char>(text[at]), value);
        int taken = 1;
        while (length > 0 && taken < length && at + taken < text.size() &&
               isContinuation(static_cast<unsigned char>(text[at + taken]))) {
            value = (value << 6U) | (static_cast<unsigned char>(text[at + taken]) & 0x3FU);
            ++taken;
        }
        const bool whole = length > 0 && taken == length;
        const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
        decoded += whole && !surrogate && value <= lastCodePoint && value >= shortestFor(length) ? value : replacement;
        // A broken sequence is one replacement, and the byte that broke it starts the next character.
        at += taken;
    }
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (char32_t value : text) {
        if (value > lastCodePoint || (value >= 0xD800 && value <= 0xDFFF)) {
            value = replacement;
        }
        const auto put = [&encoded](char32_t bits) { encoded += static_cast<char>(bits); };
        if (value < 0x80) {
            put(value);
        } else if (value < 0x800) {
            put(0xC0U | (value >> 6U));
            put(0x80U | (value & 0x3FU));
        } else if (value < 0x10000) {
            put(0xE0U | (value >> 12U));
            put(0x80U | ((value >> 6U) & 0x3FU));
            put(0x80U | (value & 0x3FU));
        } else {
            put(0xF0U | (value >> 18U));
            put(0x80U | ((value >> 12U) & 0x3FU));
            put(0x80U | ((value >> 6U) & 0x3FU));
            put(0x80U | (value & 0x3FU));
        }
    }
    return encoded;
}

} // namespace chaman
