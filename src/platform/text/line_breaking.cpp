/*
 * Cuts text into measured words, then packs the words into lines. splitParagraphs() hands each
 * piece between line ends to splitWords(), which measures a word once, so breakLines() has only
 * widths to add. Word and line offsets count from the start of their own paragraph, not of the
 * whole text.
 */
#include "platform/text/line_breaking.h"

namespace chaman {

namespace {

bool endsLine(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\u2028' || c == U'\u2029';
}

bool breaksWords(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Spaces add up in `gap` until a word takes them, so those after the last word are dropped. A
// no-break space does not split a word.
Paragraph splitWords(std::u32string_view text, float spaceWidth,
                     const std::function<float(std::u32string_view)>& measure) {
    Paragraph paragraph{std::u32string(text), {}};
    std::size_t at = 0;
    float gap = 0;
    while (at < text.size()) {
        if (breaksWords(text[at])) {
            gap += spaceWidth;
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !breaksWords(text[end])) {
            ++end;
        }
        paragraph.words.push_back({at, end, measure(text.substr(at, end - at)), gap});
        gap = 0;
        at = end;
    }
    return paragraph;
}

} // namespace

std::vector<Paragraph> splitParagraphs(std::u32string_view text, float spaceWidth,
                                       const std::function<float(std::u32string_view)>& measure) {
    std::vector<Paragraph> paragraphs;
    std::size_t start = 0;
    // Goes one step past the last character to push the final piece: "a\n" gives "a" and an empty
    // paragraph, and empty text gives one empty paragraph.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !endsLine(text[at])) {
            continue;
        }
        paragraphs.push_back(splitWords(text.substr(start, at - start), spaceWidth, measure));
        if (at + 1 < text.size() && text[at] == U'\r' && text[at + 1] == U'\n') {
            ++at;
        }
        start = at + 1;
    }
    return paragraphs;
}

std::vector<Line> breakLines(const std::vector<Paragraph>& paragraphs, float maxWidth) {
    std::vector<Line> lines;
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        const auto& words = paragraphs[p].words;
        if (words.empty()) {
            lines.push_back({p, 0, 0, 0});
            continue;
        }
        // Spaces at either end of a line would only push it off its alignment.
        Line line{p, words[0].begin, words[0].end, words[0].width};
        for (std::size_t w = 1; w < words.size(); ++w) {
            // With a limit of 10, words of 4, 4 and 3 and gaps of 1, the second makes 9 and stays;
            // the third would make 13, so it starts a new line at 3, without its gap.
            const float longer = line.width + words[w].gapBefore + words[w].width;
            if (longer <= maxWidth) {
                line.end = words[w].end;
                line.width = longer;
                continue;
            }
            lines.push_back(line);
            line = {p, words[w].begin, words[w].end, words[w].width};
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace chaman
