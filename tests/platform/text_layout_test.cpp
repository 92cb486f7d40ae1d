/*
 * Lays out Persian and Latin text and checks the lines, sizes, ink and glyphs that come out, then
 * tests the atlas and the distance field by themselves. Each glyph quad of a layout gives a place
 * in the box and a rectangle in the atlas, where the glyph's distance field is drawn. The tests
 * hold the quads against the box and use them to cut fields out of the atlas. Tests of the fixture
 * share one TextLayouter, so its atlas carries over from one to the next, and a test that watches
 * the atlas revision has to read it first.
 */
#include "platform/text/distance_field.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <cmath>

namespace chaman {
namespace {

constexpr TextStyle body{.size = 24, .wraps = true};
constexpr TextStyle oneLine{.size = 24};

const char* const sentence = "بازیکن توپ را از وسط زمین برداشت و با یک شوت محکم آن را به گوشه دروازه فرستاد";

class TextLayoutTest : public testing::Test {
protected:
    // Made once for the whole suite. A test may not count on an empty atlas, as earlier ones may
    // have drawn into it.
    static void SetUpTestSuite() { layouter = new TextLayouter; }
    static void TearDownTestSuite() {
        delete layouter;
        layouter = nullptr;
    }

    /// Every glyph's ink inside the box; the quads carry the field's margin beyond the ink.
    static void expectInside(const TextLayout& layout, Vec2 box) {
        // The spread is in texels of the atlas, and unitsPerTexel turns it into units of the
        // layout. Without this correction, ink that touches the edge of the box would count as
        // outside.
        const float margin = FontAtlas::spread * layout.unitsPerTexel;
        // Leaves room for rounding in the float sums.
        const float slack = 0.01F;
        for (const GlyphQuad& glyph : layout.glyphs) {
            EXPECT_GE(glyph.topLeft.x + margin, -slack);
            EXPECT_LE(glyph.topLeft.x + glyph.size.x - margin, box.x + slack);
            EXPECT_GE(glyph.topLeft.y + margin, -slack);
            EXPECT_LE(glyph.topLeft.y + glyph.size.y - margin, box.y + slack);
        }
        EXPECT_LE(layout.inkSize.x, box.x + slack);
        EXPECT_LE(layout.inkSize.y, box.y + slack);
    }

    static TextLayouter* layouter;
};

TextLayouter* TextLayoutTest::layouter = nullptr;

TEST_F(TextLayoutTest, LongTextWrapsWithinTheWidthAtFullSize) {
    const Vec2 box{300, 400};
    const auto layout = layouter->layout(sentence, body, box);
    EXPECT_GT(layout->lines, 2);
    // The box is high enough for the wrapped lines, so wrapping alone must do and the text may not
    // shrink.
    EXPECT_EQ(layout->size, body.size);
    expectInside(*layout, box);
}

TEST_F(TextLayoutTest, ShrinksRatherThanCutsWhatCannotFit) {
    // An empty box, with both sides 0, sets no limit.
    const auto unlimited = layouter->layout(sentence, oneLine, {});
    // Has a name because the table below keeps only a pointer into it, which must stay valid
    // through the loop.
    const std::string unbroken(400, 'x');
    struct Case {
        const char* what;
        const char* text;
        TextStyle style;
        Vec2 box;
        // Lines expected after shrinking; 0 leaves the number unchecked.
        int lines;
    };
    const Case cases[] = {
        {"a word wider than the box", "فوق‌العاده‌ترین‌بازیکن", body, {120, 200}, 1},
        {"a line that may not wrap", sentence, oneLine, {300, 200}, 1},
        {"more lines than the box is high", sentence, body, {300, 60}, 0},
        {"a paste with no spaces", unbroken.c_str(), body, {200, 200}, 1},
    };
    for (const Case& c : cases) {
        // The same text without a box shows how many glyphs there should be. An equal number below
        // proves that shrinking dropped none.
        const auto whole = layouter->layout(c.text, c.style, {});
        const auto layout = layouter->layout(c.text, c.style, c.box);
        EXPECT_LT(layout->size, c.style.size) << c.what;
        EXPECT_GT(layout->size, 0) << c.what;
        EXPECT_EQ(layout->glyphs.size(), whole->glyphs.size()) << c.what;
        if (c.lines > 0) {
            EXPECT_EQ(layout->lines, c.lines) << c.what;
        }
        expectInside(*layout, c.box);
    }
    EXPECT_EQ(unlimited->lines, 1);
}

TEST_F(TextLayoutTest, ANewlineAlwaysBreaks) {
    // Four lines: a word, an empty line, and two words parted by "\r\n", which counts as one
    // break. The style does not wrap, so the breaks come from the newlines alone.
    const auto layout = layouter->layout("گل\n\nتوپ\r\nزمین", oneLine, {400, 400});
    EXPECT_EQ(layout->lines, 4);
    EXPECT_EQ(layout->size, oneLine.size);
}

TEST_F(TextLayoutTest, AlignsEachLineAndCentresTheBlockUpAndDown) {
    const Vec2 box{400, 100};
    struct Case {
        Align align;
        float left;
    };
    // The number is where the aligned point of the ink must lie in a box 400 wide: its right edge
    // at 400, its middle at 200 or its left edge at 0.
    for (const auto [align, expectedLeft] : {Case{Align::right, 400}, Case{Align::centre, 200}, Case{Align::left, 0}}) {
        TextStyle style = oneLine;
        style.align = align;
        const auto layout = layouter->layout("گل", style, box);
        // Picks that point as a share of the ink's width, so one formula serves all three
        // alignments.
        const float share = align == Align::right ? 1 : align == Align::centre ? 0.5F : 0;
        EXPECT_NEAR(layout->inkTopLeft.x + share * layout->inkSize.x, expectedLeft, 0.01F);
        // Equal space above and below: ink 20 high in the box of 100 starts at 40, and 2 * 40 + 20
        // is 100.
        EXPECT_NEAR(layout->inkTopLeft.y * 2 + layout->inkSize.y, box.y, 0.01F);
    }
}

TEST_F(TextLayoutTest, ASecondAskIsTheSameLayoutAndAddsNoGlyph) {
    const auto first = layouter->layout("پنالتی", body, {200, 50});
    const auto revision = layouter->atlas().revision();
    EXPECT_EQ(layouter->layout("پنالتی", body, {200, 50}), first);
    EXPECT_EQ(layouter->atlas().revision(), revision);
    // A box 10 units wider is a different question, so the earlier answer may not be given for it.
    EXPECT_NE(layouter->layout("پنالتی", body, {210, 50}), first);
    TextStyle black = body;
    black.weight = Weight::black;
    layouter->layout("پنالتی", black, {200, 50});
    // Each weight has glyphs of its own, so asking for these letters in black for the first time
    // has to draw into the atlas.
    EXPECT_NE(layouter->atlas().revision(), revision);
}

TEST_F(TextLayoutTest, GlyphsLieInTheAtlasWithTheirEdgeDrawn) {
    const auto layout = layouter->layout("FIFA ۲۰۲۶ جام", oneLine, {});
    const FontAtlas& atlas = layouter->atlas();
    // Four letters, four digits and three letters. The two spaces get no quad.
    ASSERT_EQ(layout->glyphs.size(), 11U);
    for (const GlyphQuad& glyph : layout->glyphs) {
        ASSERT_LE(glyph.atlasTopLeft.x + glyph.atlasSize.x, static_cast<float>(FontAtlas::width));
        ASSERT_LE(glyph.atlasTopLeft.y + glyph.atlasSize.y, static_cast<float>(atlas.height()));
        // The field is empty at its corner, which lies outside the glyph by its margin.
        const auto corner = static_cast<std::size_t>(glyph.atlasTopLeft.y) * FontAtlas::width +
                            static_cast<std::size_t>(glyph.atlasTopLeft.x);
        // The atlas is stored row by row with one byte for a texel, so a corner at (x, y) is found
        // at y * width + x.
        EXPECT_EQ(atlas.pixels()[corner], 0);
    }
    EXPECT_EQ(atlas.pixels().size(), static_cast<std::size_t>(FontAtlas::width * atlas.height()));
}

TEST_F(TextLayoutTest, AMarkStandsOverItsOwnLetter) {
    // Visually the heh comes first, its hamza next and the letter before them in reading after that; a mark
    // drawn at the pen would land between the heh and the qaf.
    for (const Weight weight : {Weight::bold, Weight::black}) {
        // Six letters and the hamza, which is a glyph of its own. From left to right, index 0 is
        // the heh, 1 the hamza and 2 the qaf.
        const TextLayout& layout = *layouter->layout("مسابقهٔ", {.size = 100, .weight = weight}, {1000, 200});
        ASSERT_EQ(layout.glyphs.size(), 7U);
        const auto middle = [&](std::size_t i) { return layout.glyphs[i].topLeft.x + layout.glyphs[i].size.x / 2; };
        EXPECT_NEAR(middle(1), middle(0), 0.5F);
        // At size 100 the next letter is well away, so a mark centred between the two could not
        // pass both checks.
        EXPECT_GT(std::abs(middle(2) - middle(1)), 20);
    }
}

TEST_F(TextLayoutTest, BadAndHugeInputNeverBreaksIt) {
    std::string noise;
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::uint32_t state = 12345;
    while (noise.size() < 100 * 1024) {
        // The multiplication wraps around, which is defined for unsigned numbers. The top eight
        // bits become the next byte, and the resulting text is mostly not valid UTF-8.
        state = state * 1664525U + 1013904223U;
        noise += static_cast<char>(state >> 24U);
    }
    std::string paste;
    while (paste.size() < 100 * 1024) {
        paste += sentence;
        paste += ' ';
    }
    // Noise, a very long real text, control characters and nothing at all. Even the 100 KB have to
    // shrink into the box, and the empty text must still give a finite size.
    for (const std::string& text : {noise, paste, std::string("\n\n\t\x01\x7F"), std::string()}) {
        const Vec2 box{400, 300};
        const auto layout = layouter->layout(text, body, box);
        EXPECT_TRUE(std::isfinite(layout->size));
        expectInside(*layout, box);
    }
    EXPECT_TRUE(layouter->layout("", body, {100, 40})->glyphs.empty());
}

TEST_F(TextLayoutTest, OutlineEdgeFallsWithThicknessUpToTheFieldsReach) {
    const auto layout = layouter->layout("گل", oneLine, {});
    // A field has the value 0.5 on the edge of the glyph. A thicker outline moves the threshold
    // down to reach further out, and it stops at 0, where the field ends.
    EXPECT_FLOAT_EQ(layout->outlineEdge(0), 0.5F);
    EXPECT_LT(layout->outlineEdge(2), 0.5F);
    EXPECT_GT(layout->outlineEdge(2), 0);
    EXPECT_FLOAT_EQ(layout->outlineEdge(1000), 0);
}

/// The field of one glyph, cut from its atlas.
std::vector<std::uint8_t> fieldOf(const FontAtlas& atlas, const GlyphQuad& glyph) {
    std::vector<std::uint8_t> texels;
    for (int y = 0; y < static_cast<int>(glyph.atlasSize.y); ++y) {
        // Index of the first texel in line y of the glyph. The lines of one glyph lie a whole
        // atlas width apart, so they are copied one by one.
        const auto row = static_cast<std::size_t>((static_cast<int>(glyph.atlasTopLeft.y) + y) * FontAtlas::width +
                                                  static_cast<int>(glyph.atlasTopLeft.x));
        texels.insert(texels.end(), atlas.pixels().begin() + static_cast<std::ptrdiff_t>(row),
                      atlas.pixels().begin() + static_cast<std::ptrdiff_t>(row) +
                          static_cast<std::ptrdiff_t>(glyph.atlasSize.x));
    }
    return texels;
}

TEST(TextLayouter, LaysOutPreparedGlyphsAsGlyphsDrawnOneAtATime) {
    // Both weights, a line that breaks, digits and a character that the fonts lack.
    const std::string extra = "۱۲۳ 2026 \n جام‌ها ☃";
    const std::vector<std::pair<std::string, TextStyle>> texts{
        {sentence, body}, {extra, TextStyle{.size = 18, .weight = Weight::black}}, {extra, oneLine}};
    // One layouter draws glyphs as the texts ask for them, the other draws them all beforehand.
    // The results may differ only in where the atlas holds them.
    TextLayouter alone;
    TextLayouter prepared;
    std::vector<TextLayouter::Wanted> wanted;
    wanted.reserve(texts.size());
    for (const auto& [text, style] : texts) {
        wanted.push_back({text, style.weight});
    }
    prepared.prepare(wanted);
    // Read after preparing and before the first layout, so any glyph drawn later shows as a new
    // revision.
    const std::uint64_t revision = prepared.atlas().revision();
    for (const auto& [text, style] : texts) {
        // The width makes the long sentence wrap, while a height of 0 sets no limit.
        const auto one = alone.layout(text, style, {300, 0});
        const auto other = prepared.layout(text, style, {300, 0});
        ASSERT_EQ(one->glyphs.size(), other->glyphs.size()) << text;
        for (std::size_t i = 0; i < one->glyphs.size(); ++i) {
            EXPECT_EQ(one->glyphs[i].topLeft, other->glyphs[i].topLeft);
            EXPECT_EQ(one->glyphs[i].size, other->glyphs[i].size);
            // Compares the drawn texels and not their places, as the two atlases may have been
            // filled in a different order.
            EXPECT_EQ(fieldOf(alone.atlas(), one->glyphs[i]), fieldOf(prepared.atlas(), other->glyphs[i]))
                << text << ", glyph " << i;
        }
    }
    EXPECT_EQ(prepared.atlas().revision(), revision) << "laying out drew a glyph that was prepared";
}

TEST(FontAtlas, StopsAtItsMostHeightAndStartsAgainWhenCleared) {
    FontAtlas atlas;
    constexpr int side = 200;
    int placed = 0;
    // Ends when reserve has no place left to give.
    while (const auto place = atlas.reserve(side, side)) {
        EXPECT_LE(place->y + side, FontAtlas::mostHeightAtFirst);
        ++placed;
    }
    // Each square takes one texel more than its side in both directions. A stretch of 1024 texels
    // would hold 5 of them, as 5 * 201 is 1005 and a sixth no longer fits.
    EXPECT_EQ(placed, (FontAtlas::width / (side + 1)) * (FontAtlas::mostHeightAtFirst / (side + 1)));
    EXPECT_EQ(atlas.height(), FontAtlas::mostHeightAtFirst);
    const std::uint64_t generation = atlas.generation();
    atlas.clear();
    // Places given out before a clear no longer hold their glyphs, and the new generation is how a
    // user of the atlas can tell.
    EXPECT_NE(atlas.generation(), generation);
    const auto first = atlas.reserve(side, side);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->x, 0);
    EXPECT_EQ(first->y, 0);
}

TEST(TextLayouter, ClearsAFullAtlasAndLaysOutTheNextTextWhole) {
    // Every letter, digit and presentation form, in both weights, is more than a small atlas holds.
    std::vector<std::string> blocks;
    for (const auto& [from, to] : {std::pair<char32_t, char32_t>{0x21, 0x7E},
                                   {0x600, 0x6FF},
                                   {0xFB50, 0xFDFF},
                                   {0xFE70, 0xFEFF},
                                   {0xA1, 0x24F},
                                   {0x2000, 0x22FF}}) {
        for (char32_t first = from; first <= to; first += 64) {
            std::u32string block;
            // The last block of a range is shorter: 0x21 to 0x7E are 94 characters, in blocks of
            // 64 and 30.
            for (char32_t c = first; c < std::min<char32_t>(first + 64, to + 1); ++c) {
                block += c;
                // The space keeps Arabic letters from joining, so each is drawn in its isolated
                // form.
                block += U' ';
            }
            blocks.push_back(encodeUtf8(block));
        }
    }
    constexpr int rows = 1024;
    TextLayouter layouter(rows);
    const std::uint64_t generation = layouter.atlas().generation();
    // Bold comes first, and black only if bold did not fill the atlas. The loop ends as soon as
    // the generation changes.
    for (int round = 0; round < 2 && layouter.atlas().generation() == generation; ++round) {
        for (const std::string& block : blocks) {
            const TextStyle style{.size = 24, .weight = round == 0 ? Weight::bold : Weight::black};
            const auto layout = layouter.layout(block, style, {0, 0});
            // The atlas has not been cleared yet, so there is nothing to compare.
            if (layouter.atlas().generation() == generation) {
                continue;
            }
            // The text that found the atlas full, drawn into a cleared one, is the same as on its own.
            TextLayouter fresh;
            // Drawn by a layouter that has seen no other text. A glyph left pointing into the
            // atlas from before the clear would differ from its twin here.
            const auto alone = fresh.layout(block, style, {0, 0});
            ASSERT_EQ(layout->glyphs.size(), alone->glyphs.size());
            for (std::size_t i = 0; i < layout->glyphs.size(); ++i) {
                EXPECT_EQ(fieldOf(layouter.atlas(), layout->glyphs[i]), fieldOf(fresh.atlas(), alone->glyphs[i]))
                    << "glyph " << i;
            }
            break;
        }
    }
    // Without this the test would pass unnoticed if the atlas never filled, as the comparison
    // above would not have run.
    EXPECT_NE(layouter.atlas().generation(), generation) << "the atlas never filled: " << layouter.atlas().height();
    EXPECT_LE(layouter.atlas().height(), rows);
}

TEST(DistanceField, IsHalfOnTheEdgeHigherInsideAndZeroFarOutside) {
    // A 16 x 16 square drawn four times finer than the field: 4 x 4 texels inside a margin of 2.
    constexpr int side = 16;
    constexpr int scale = 4;
    constexpr int spread = 2;
    // The square fills its bitmap to the rim, so the margin around it has to come from
    // makeDistanceField.
    const std::vector<std::uint8_t> square(side * side, 255);
    const DistanceField field = makeDistanceField(square.data(), side, side, side, scale, spread);
    // 16 / 4 texels for the square and a margin of 2 on both sides make 8.
    ASSERT_EQ(field.width, 8);
    ASSERT_EQ(field.height, 8);
    const auto at = [&field](int x, int y) { return static_cast<int>(field.texels[y * field.width + x]); };
    // The middle of this texel is 1.5 texels away from the corner of the square both ways, about
    // 2.12 in a straight line, which is beyond the spread of 2.
    EXPECT_EQ(at(0, 0), 0);
    // A spread of 2 texels covers half the range of values, so one texel is worth 64. This one
    // lies 1.5 texels inside, near 128 + 96 = 224.
    EXPECT_GT(at(3, 3), 200);
    // Texels 1 and 2 across the left edge: half a texel out and half a texel in.
    EXPECT_NEAR(at(1, 4), 128 - 32, 8);
    EXPECT_NEAR(at(2, 4), 128 + 32, 8);
}

} // namespace
} // namespace chaman
