#include "platform/text/shaping.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace chaman {

namespace {

constexpr char32_t persianZero = U'\u06F0';
constexpr char32_t leftToRightIsolate = U'\u2066';
constexpr char32_t popDirectionalIsolate = U'\u2069';

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0';
}

bool isLeftToRight(char32_t c) {
    return fribidi_get_bidi_type(c) == FRIBIDI_TYPE_LTR;
}

/// Characters that steer joining or direction, or control a terminal, but have no shape of their own.
bool isInvisible(char32_t c) {
    return c < U' ' || (c >= U'\u007F' && c <= U'\u009F') || c == U'\u00AD' || (c >= U'\u200B' && c <= U'\u200F') ||
           (c >= U'\u202A' && c <= U'\u202E') || (c >= U'\u2060' && c <= U'\u2069') || c == U'\uFEFF';
}

/// Digits take Persian shapes, except in a word that holds a left-to-right letter, such as "U21" or "MP3".
void shapeDigits(std::u32string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && !isSpace(text[end])) {
            ++end;
        }
        const auto word = text.begin() + static_cast<std::ptrdiff_t>(start);
        const auto wordEnd = text.begin() + static_cast<std::ptrdiff_t>(end);
        if (std::none_of(word, wordEnd, isLeftToRight)) {
            std::transform(word, wordEnd, word, [](char32_t c) { return isDigit(c) ? c - U'0' + persianZero : c; });
        }
        start = end + 1;
    }
}

bool isAnyDigit(char32_t c) {
    return isDigit(c) || (c >= persianZero && c <= persianZero + 9);
}

/// A sign before a number stays on its left, as in "-5" or "+500", rather than moving to its right as a neutral
/// character in right-to-left text would: the number and its sign are set apart as one left-to-right piece.
std::u32string keepSignsWithNumbers(std::u32string_view text) {
    std::u32string kept;
    kept.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const bool startsWord = at == 0 || isSpace(text[at - 1]) || text[at - 1] == U'(';
        const bool signed_ = (text[at] == U'-' || text[at] == U'+' || text[at] == U'\u2212') && startsWord &&
                             at + 1 < text.size() && isAnyDigit(text[at + 1]);
        if (!signed_) {
            kept += text[at++];
            continue;
        }
        std::size_t end = at + 1;
        while (end < text.size() &&
               (isAnyDigit(text[end]) ||
                (end + 1 < text.size() &&
                 std::u32string_view(U".,:/\u066B\u066C").find(text[end]) != std::u32string_view::npos &&
                 isAnyDigit(text[end + 1])))) {
            ++end;
        }
        kept += leftToRightIsolate;
        kept.append(text.substr(at, end - at));
        kept += popDirectionalIsolate;
        at = end;
    }
    return kept;
}

} // namespace

std::u32string shapeLine(std::u32string_view line) {
    std::u32string logical(line);
    std::replace(logical.begin(), logical.end(), U'\t', U' ');
    shapeDigits(logical);
    logical = keepSignsWithNumbers(logical);
    if (logical.empty()) {
        return {};
    }

    static_assert(sizeof(FriBidiChar) == sizeof(char32_t));
    std::vector<FriBidiChar> visual(logical.size());
    // The game reads right to left, so a line that starts with a Latin word still puts it on the right.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    const auto* source = reinterpret_cast<const FriBidiChar*>(logical.data());
    if (fribidi_log2vis(source, static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(), nullptr,
                        nullptr, nullptr) == 0) {
        return {};
    }

    std::u32string shown;
    shown.reserve(visual.size());
    for (FriBidiChar c : visual) {
        if (!isInvisible(c)) {
            shown += static_cast<char32_t>(c);
        }
    }
    return shown;
}

namespace {

/// Whether the first strong letter met going from `first` to `last` reads left to right; none reads right to left.
template <typename Letter> bool firstStrongIsLeftToRight(Letter first, Letter last) {
    for (; first != last; ++first) {
        const FriBidiCharType type = fribidi_get_bidi_type(static_cast<FriBidiChar>(*first));
        if (FRIBIDI_IS_STRONG(type)) {
            return FRIBIDI_IS_LETTER(type) && !FRIBIDI_IS_RTL(type);
        }
    }
    return false;
}

} // namespace

bool endsLeftToRight(std::u32string_view line) {
    return firstStrongIsLeftToRight(line.rbegin(), line.rend());
}

bool beginsLeftToRight(std::u32string_view line) {
    return firstStrongIsLeftToRight(line.begin(), line.end());
}

} // namespace chaman
