#include "platform/text/text_layout.h"

#include "platform/text/fonts.h"
#include "platform/text/line_breaking.h"
#include "platform/text/shaping.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <list>
#include <unordered_map>
#include <unordered_set>

namespace chaman {

namespace {

/// From one baseline to the next, in ems: Persian needs more room than Latin for the dots above and below.
constexpr float lineSpacing = 1.4F;
/// Halving the range of sizes this many times finds the largest that fits to within a 4000th of the style's.
constexpr int fittingSteps = 12;
/// Layouts kept for reuse: more than the labels of the busiest page.
constexpr std::size_t cachedLayouts = 1024;
/// Texts remembered as prepared; past that the list starts again, at the cost of shaping some twice.
constexpr std::size_t mostPreparedTexts = 8192;

struct Fit {
    float size = 0;
    std::vector<Line> lines;
};

/// The Arabic script's vowel signs and the hamza that rides on a letter, as in the heh of "جایزهٔ". The font gives
/// them no advance and no anchor that we read, so they are centred over the letter that they follow on the line.
bool isMark(char32_t c) {
    return (c >= U'\u064B' && c <= U'\u065F') || c == U'\u0670';
}

bool fits(const std::vector<Line>& lines, float size, Vec2 box) {
    float widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    const bool narrowEnough = box.x <= 0 || widest * size <= box.x;
    const bool lowEnough = box.y <= 0 || static_cast<float>(lines.size()) * lineSpacing * size <= box.y;
    return narrowEnough && lowEnough;
}

std::vector<Line> linesAt(const std::vector<Paragraph>& paragraphs, float size, Vec2 box, bool wraps) {
    const float maxWidth = wraps && box.x > 0 ? box.x / size : std::numeric_limits<float>::infinity();
    return breakLines(paragraphs, maxWidth);
}

/// The largest size up to the style's at which the text fits, wrapping first if it may. Smaller text never
/// needs more lines, so the sizes that fit are all those below some bound, which halving finds.
Fit fit(const std::vector<Paragraph>& paragraphs, float size, Vec2 box, bool wraps) {
    Fit best{size, linesAt(paragraphs, size, box, wraps)};
    if (fits(best.lines, size, box)) {
        return best;
    }
    float low = 0;
    float high = size;
    best.lines = linesAt(paragraphs, 1, {}, false);
    best.size = 0;
    for (int step = 0; step < fittingSteps; ++step) {
        const float middle = (low + high) / 2;
        std::vector<Line> lines = linesAt(paragraphs, middle, box, wraps);
        if (fits(lines, middle, box)) {
            low = middle;
            best = {middle, std::move(lines)};
        } else {
            high = middle;
        }
    }
    return best;
}

float horizontalStart(Align align, float boxWidth, float lineWidth) {
    const float width = std::max(boxWidth, 0.0F);
    switch (align) {
    case Align::right:
        return boxWidth > 0 ? width - lineWidth : -lineWidth;
    case Align::left:
        return 0;
    case Align::centre:
        break;
    }
    return (width - lineWidth) / 2;
}

std::string cacheKey(std::string_view text, const TextStyle& style, Vec2 box) {
    std::string key(text);
    const auto append = [&key](const auto& value) {
        char bytes[sizeof(value)];
        std::memcpy(bytes, &value, sizeof(value));
        key.append(bytes, sizeof(value));
    };
    append(style.size);
    append(style.weight);
    append(style.align);
    append(style.wraps);
    append(box.x);
    append(box.y);
    return key;
}

} // namespace

float TextLayout::outlineEdge(float thickness) const {
    if (unitsPerTexel <= 0) {
        return 0.5F;
    }
    const float texels = std::min(thickness / unitsPerTexel, static_cast<float>(FontAtlas::spread));
    return 0.5F - texels / (2.0F * FontAtlas::spread);
}

struct TextLayouter::Impl {
    explicit Impl(int atlasRows) : atlas(atlasRows) {}

    Fonts fonts;
    FontAtlas atlas;
    using Entry = std::pair<std::string, std::shared_ptr<const TextLayout>>;
    std::list<Entry> recent; ///< The most recently used first.
    std::unordered_map<std::string_view, std::list<Entry>::iterator> byKey;
    /// The texts whose glyphs have been prepared, the weight first.
    std::unordered_set<std::string> prepared;

    float width(Weight weight, std::u32string_view shaped) {
        float sum = 0;
        for (char32_t c : shaped) {
            sum += fonts.advance(weight, c);
        }
        return sum;
    }

    TextLayout make(std::string_view text, const TextStyle& style, Vec2 box) {
        const auto measure = [this, &style](std::u32string_view word) { return width(style.weight, shapeLine(word)); };
        const std::vector<Paragraph> paragraphs =
            splitParagraphs(decodeUtf8(text), fonts.advance(style.weight, U' '), measure);
        const Fit fitted = fit(paragraphs, std::max(style.size, 0.0F), box, style.wraps);

        TextLayout layout;
        layout.size = fitted.size;
        layout.lines = static_cast<int>(fitted.lines.size());
        layout.unitsPerTexel = fitted.size / FontAtlas::emTexels;
        const float pitch = lineSpacing * fitted.size;
        const float height = pitch * static_cast<float>(fitted.lines.size());
        const float top = (std::max(box.y, 0.0F) - height) / 2;
        // The font's ascender and descender centred in each line's pitch.
        const float baselineInLine = (pitch + (fonts.ascender() - fonts.descender()) * fitted.size) / 2;
        float widest = 0;
        for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
            const Line& line = fitted.lines[i];
            const std::u32string& source = paragraphs[line.paragraph].text;
            const std::u32string shaped =
                shapeLine(std::u32string_view(source).substr(line.begin, line.end - line.begin));
            const float lineWidth = width(style.weight, shaped) * fitted.size;
            widest = std::max(widest, lineWidth);
            Vec2 pen{horizontalStart(style.align, box.x, lineWidth),
                     top + pitch * static_cast<float>(i) + baselineInLine};
            // In visual order a mark comes after its letter.
            float letterMiddle = pen.x;
            for (char32_t c : shaped) {
                const Fonts::Glyph& glyph = fonts.glyph(style.weight, c, atlas);
                if (glyph.visible) {
                    Vec2 at = pen + glyph.offset * fitted.size;
                    const Vec2 size = glyph.size * fitted.size;
                    if (isMark(c)) {
                        at.x = letterMiddle - size.x / 2;
                    } else {
                        letterMiddle = at.x + size.x / 2;
                    }
                    layout.glyphs.push_back({at, size, Vec2(glyph.place.x, glyph.place.y), glyph.texels});
                }
                pen.x += fonts.advance(style.weight, c) * fitted.size;
            }
        }
        layout.inkSize = {widest, height};
        layout.inkTopLeft = {horizontalStart(style.align, box.x, widest), top};
        return layout;
    }
};

TextLayouter::TextLayouter(int atlasRows) : impl_(std::make_unique<Impl>(atlasRows)) {}
TextLayouter::~TextLayouter() = default;

std::shared_ptr<const TextLayout> TextLayouter::layout(std::string_view text, const TextStyle& style, Vec2 box) {
    std::string key = cacheKey(text, style, box);
    const auto known = impl_->byKey.find(key);
    if (known != impl_->byKey.end()) {
        impl_->recent.splice(impl_->recent.begin(), impl_->recent, known->second);
        return known->second->second;
    }
    auto made = std::make_shared<const TextLayout>(impl_->make(text, style, box));
    if (impl_->fonts.ranOutOfRoom()) {
        // Every glyph goes and those still in use are drawn again: the atlas's generation tells the painter. A text
        // that needs more than the whole atlas shows what fits.
        impl_->fonts.forgetGlyphs();
        impl_->atlas.clear();
        impl_->recent.clear();
        impl_->byKey.clear();
        impl_->prepared.clear();
        made = std::make_shared<const TextLayout>(impl_->make(text, style, box));
        impl_->fonts.ranOutOfRoom();
    }
    impl_->recent.emplace_front(std::move(key), made);
    impl_->byKey.emplace(impl_->recent.front().first, impl_->recent.begin());
    if (impl_->recent.size() > cachedLayouts) {
        impl_->byKey.erase(impl_->recent.back().first);
        impl_->recent.pop_back();
    }
    return made;
}

void TextLayouter::prepare(const std::vector<Wanted>& texts) {
    std::array<std::u32string, 2> byWeight;
    if (impl_->prepared.size() > mostPreparedTexts) {
        impl_->prepared.clear();
    }
    for (const Wanted& wanted : texts) {
        // A scene that comes back asks for the same texts again, and shaping them all again would cost more than
        // the glyphs that they still lack.
        std::string key = wanted.weight == Weight::black ? "B" : "b";
        key += wanted.text;
        if (!impl_->prepared.insert(std::move(key)).second) {
            continue;
        }
        const std::u32string decoded = decodeUtf8(wanted.text);
        std::u32string& into = byWeight[wanted.weight == Weight::black ? 1 : 0];
        // Shaped a paragraph at a time: a line that breaks inside one may end in a form that is then drawn late.
        for (std::size_t begin = 0; begin <= decoded.size();) {
            const std::size_t end = std::min(decoded.find(U'\n', begin), decoded.size());
            into += shapeLine(std::u32string_view(decoded).substr(begin, end - begin));
            begin = end + 1;
        }
    }
    impl_->fonts.prepare(Weight::bold, byWeight[0], impl_->atlas);
    impl_->fonts.prepare(Weight::black, byWeight[1], impl_->atlas);
}

const FontAtlas& TextLayouter::atlas() const {
    return impl_->atlas;
}

} // namespace chaman
