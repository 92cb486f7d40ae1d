#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace chaman {

/// A paragraph in reading order, cut into the words between which a line may break.
struct Paragraph {
    struct Word {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;     ///< In ems.
        float gapBefore = 0; ///< The spaces before it, in ems; dropped where a line breaks there.
    };
    std::u32string text;
    std::vector<Word> words;
};

/// A line in reading order: a piece of one paragraph.
struct Line {
    std::size_t paragraph = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0; ///< In ems.
};

/// Splits at line ends (a newline, a carriage return, or both, and the Unicode separators) and then at spaces.
/// `measure` gives a word's width in ems.
std::vector<Paragraph> splitParagraphs(std::u32string_view text, float spaceWidth,
                                       const std::function<float(std::u32string_view)>& measure);

/// Fills lines greedily up to `maxWidth` ems; a word wider than that has a line of its own. Every paragraph
/// makes at least one line, so an empty one still takes its height.
std::vector<Line> breakLines(const std::vector<Paragraph>& paragraphs, float maxWidth);

} // namespace chaman
