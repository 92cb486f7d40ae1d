#include "platform/text/shaping.h"
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace chaman {
namespace {

/// Code points as "U+0041 U+0042", so that a failure shows what differs.
std::string codes(std::u32string_view text) {
    std::string shown;
    for (char32_t c : text) {
        shown += fmt::format("{}U+{:04X}", shown.empty() ? "" : " ", static_cast<std::uint32_t>(c));
    }
    return shown;
}

struct ShapingCase {
    const char* what;
    const char* reading;       ///< UTF-8 in reading order.
    std::u32string_view drawn; ///< Left to right.
};

const ShapingCase shapingCases[] = {
    // ک ت ا ب: initial, medial, final, then an isolated beh, since alef never joins what follows it.
    // The Persian yeh has forms of its own, apart from the Arabic one.
    {"joined word", "کتاب", U"\uFE8F\uFE8E\uFE98\uFB90"},
    {"lam and alef make one ligature", "سلام", U"\uFEE1\uFEFC\uFEB3"},
    {"without a non-joiner beh and heh join", "کتابها", U"\uFE8E\uFEEC\uFE91\uFE8E\uFE98\uFB90"},
    {"a non-joiner parts them and is not drawn", "کتاب\u200Cها", U"\uFE8E\uFEEB\uFE8F\uFE8E\uFE98\uFB90"},
    {"a byte order mark is not drawn", "\uFEFFب", U"\uFE8F"},
    {"digits in Persian text are Persian, first digit leftmost", "سال 1404",
     U"\u06F1\u06F4\u06F0\u06F4 \uFEDD\uFE8E\uFEB3"},
    {"a number before a word", "3 گل", U"\uFEDE\uFB94 \u06F3"},
    {"a number alone", "250", U"\u06F2\u06F5\u06F0"},
    {"a Latin word keeps its order on the left", "گل Messi", U"Messi \uFEDE\uFB94"},
    {"digits in a Latin word stay Latin", "تیم U21", U"U21 \uFEE2\uFBFF\uFE97"},
    {"a number after a Latin word runs on with it", "جام FIFA 2026",
     U"FIFA \u06F2\u06F0\u06F2\u06F6 \uFEE1\uFE8E\uFE9F"},
    {"brackets mirror in right-to-left text", "(گل)", U"(\uFEDE\uFB94)"},
    {"brackets keep their side around Latin", "(FIFA)", U"(FIFA)"},
    {"a sign stays left of its number", "امتیاز -5", U"-\u06F5 \uFEAF\uFE8E\uFBFF\uFE98\uFEE3\uFE8D"},
    {"Latin alone is untouched", "Hello, world", U"Hello, world"},
    {"control characters are not drawn", "a\u0007b\u001B", U"ab"},
    {"empty", "", U""},
};

TEST(Shaping, GivesTheCodePointsToDrawLeftToRight) {
    for (const ShapingCase& c : shapingCases) {
        EXPECT_EQ(codes(shapeLine(decodeUtf8(c.reading))), codes(c.drawn)) << c.what;
    }
}

struct DecodingCase {
    const char* what;
    std::string_view bytes;
    std::u32string_view decoded;
};

const DecodingCase decodingCases[] = {
    {"valid Persian", "گل", U"\u06AF\u0644"},
    {"a four-byte character", "\xF0\x9F\x8F\x86", U"\U0001F3C6"},
    {"a lead byte without its continuation", "\xC3(", U"\uFFFD("},
    {"cut off at the end", "ab\xD8", U"ab\uFFFD"},
    {"a stray continuation byte", "\x80z", U"\uFFFDz"},
    {"an overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
    {"an overlong three-byte form", "\xE0\x80\xAF", U"\uFFFD"},
    {"a surrogate", "\xED\xA0\x80", U"\uFFFD"},
    {"past the last code point", "\xF4\x90\x80\x80", U"\uFFFD"},
    {"a zero byte is a character", std::string_view("a\0b", 3), std::u32string_view(U"a\0b", 3)},
};

TEST(Shaping, TellsWhichWayTheFirstAndLastLettersRead) {
    struct Case {
        std::u32string line;
        bool begins;
        bool ends;
    };
    for (const Case& c : {
             Case{U"Ali", true, true}, Case{U"سارا", false, false},
             Case{U"", false, false},          // no letter: the game's own way, right to left
             Case{U"12", false, false},        // digits lean neither way
             Case{U"Ali 12", true, true},      // the digits after a Latin name do not turn it
             Case{U"سارا Ali", false, true},   // a Latin word typed after Persian
             Case{U"Ali سارا ۳", true, false}, // Persian last, Persian digits after it
         }) {
        EXPECT_EQ(beginsLeftToRight(c.line), c.begins) << encodeUtf8(c.line);
        EXPECT_EQ(endsLeftToRight(c.line), c.ends) << encodeUtf8(c.line);
    }
}

TEST(Utf8, DecodesAndReplacesWhatIsBroken) {
    for (const DecodingCase& c : decodingCases) {
        EXPECT_EQ(codes(decodeUtf8(c.bytes)), codes(c.decoded)) << c.what;
    }
}

TEST(Utf8, EncodesWhatItDecodes) {
    const std::string text = "چمن FIFA \xF0\x9F\x8F\x86";
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    EXPECT_EQ(encodeUtf8(std::u32string(1, char32_t{0x110000})), "\xEF\xBF\xBD");
}

} // namespace
} // namespace chaman
