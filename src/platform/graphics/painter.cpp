#include "platform/graphics/painter.h"

#include "platform/graphics/gl.h"
#include "platform/graphics/gpu_meshes.h"
#include "platform/graphics/letterbox.h"
#include "platform/graphics/text_mesh.h"
#include "platform/graphics/textures.h"
#include "platform/graphics/ui_pass.h"
#include "platform/graphics/world_pass.h"
#include "platform/graphics/world_text.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/text/shaping.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace chaman {

namespace {

/// What a renderer without a material looks like.
const Material plainMaterial;
/// Texts of a scene whose glyphs are prepared ahead in each frame. The menu has some 2700, most of them alike, so
/// within a second of its start every page is ready.
constexpr std::size_t textsAheadAFrame = 64;
/// The field's value that no outline reaches, for text without one.
constexpr float noOutline = 1;

/// A length in pixels as GL takes it.
GLint rounded(float pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

struct WorldContents {
    std::vector<WorldItem> items;
    std::vector<WorldText::Item> texts;
};

PixelRect toPixels(const ui::Rect& rect, float perUnit) {
    return {rect.topLeft * perUnit, rect.size * perUnit};
}

bool visible(const ui::Placed& frame) {
    return frame.opacity > 0 && !frame.clip.empty();
}

/// Calls `use` with each running label of what shows, in the order of drawing.
template <typename Use> void eachShownLabel(const std::vector<ui::Placed>& placed, const Use& use) {
    for (const ui::Placed& frame : placed) {
        if (!visible(frame)) {
            continue;
        }
        for (const auto& component : frame.object->components()) {
            if (const auto* label = dynamic_cast<const ui::Label*>(component.get()); label && label->running()) {
                use(frame, *label);
            }
        }
    }
}

Vec2 rotated(Vec2 point, Vec2 centre, float degrees) {
    // With y down, a positive turn is clockwise on the screen.
    const float radians = glm::radians(degrees);
    const Vec2 d = point - centre;
    return centre +
           Vec2{d.x * std::cos(radians) - d.y * std::sin(radians), d.x * std::sin(radians) + d.y * std::cos(radians)};
}

} // namespace

struct Painter::State {
    Log* log = nullptr;
    GpuMeshes meshes;
    Textures textures{[this](const std::string& fault) {
        if (log != nullptr) {
            log->fault(fault);
        }
    }};
    WorldPass world{meshes, textures};
    WorldText worldText;
    UiPass screen;
    /// Made when the first text is drawn, since it reads the fonts.
    std::unique_ptr<TextLayouter> layouter;
    gl::Texture atlas = gl::makeTexture();
    std::uint64_t atlasRevision = 0;
    bool atlasSent = false;

    /// The scene whose texts have their glyphs drawn ahead, by the root's lifetime, and those still to do, the
    /// next last.
    std::weak_ptr<const void> preparedFor;
    std::vector<std::pair<std::string, Weight>> textsAhead;

    Letterbox picture;
    float perUnit = 1;
    int calls = 0;

    void gather(const Object& object, const Object* skip, WorldContents& into);
    TextLayouter& text() {
        if (!layouter) {
            layouter = std::make_unique<TextLayouter>();
        }
        return *layouter;
    }
    void sendAtlas();
    void prepareText(Scene& scene);
    Vec2 atlasSize() const { return {FontAtlas::width, layouter ? std::max(layouter->atlas().height(), 1) : 1}; }
    void drawWorld(Scene& scene);
    void drawScreen(Scene& scene);
    /// Every shown label's layout, in the order of drawing, with the atlas holding all their glyphs.
    std::vector<std::shared_ptr<const TextLayout>> layOutLabels(const std::vector<ui::Placed>& placed);
    void drawComponent(Scene& scene, const ui::Placed& placed, const Component& component, const TextLayout* layout);
    void drawPlate(const ui::Placed& placed, const ui::Plate& plate);
    void drawImage(const ui::Placed& placed, const ui::Image& image);
    void drawLabel(const ui::Placed& placed, const ui::Label& label, const TextLayout& layout);
    /// A thin upright bar at the line's end or start, where the label's caret asks for it.
    void drawCaret(const ui::Placed& placed, const ui::Label& label, const TextLayout& layout, Color color);
    void drawStage(Scene& scene, const ui::Placed& placed, const ui::Stage& stage);
};

Painter::Painter() {
    gl::requireEs3();
    if (gl::drawsInSoftware()) {
        gl::giveBackLargeBlocks();
    }
    state_ = std::make_unique<State>();
}

Painter::~Painter() = default;

void Painter::State::gather(const Object& object, const Object* skip, WorldContents& into) {
    for (const auto& component : object.components()) {
        if (!component->running()) {
            continue;
        }
        if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
            if (renderer->mesh()) {
                into.items.push_back({.mesh = renderer->mesh(),
                                      .material = renderer->material() ? renderer->material().get() : &plainMaterial,
                                      .place = object.drawnMatrix(),
                                      .instanced = renderer->instances() ? renderer : nullptr});
            }
        } else if (const auto* words = dynamic_cast<const TextMesh*>(component.get())) {
            auto layout = text().layout(words->text(), words->style, {words->maxWidth, 0});
            into.texts.push_back({.layout = std::move(layout),
                                  .place = object.drawnMatrix(),
                                  .shift = {-words->maxWidth / 2, 0},
                                  .color = words->style.color,
                                  .outlineColor = words->style.outlineColor,
                                  .outline = words->style.outline});
        }
    }
    for (const auto& child : object.children()) {
        if (child->active() && child.get() != skip) {
            gather(*child, skip, into);
        }
    }
}

void Painter::State::sendAtlas() {
    if (!layouter) {
        return;
    }
    const FontAtlas& glyphs = layouter->atlas();
    if (atlasSent && glyphs.revision() == atlasRevision) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, atlas.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::uint8_t none = 0;
    const bool empty = glyphs.height() == 0;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, empty ? 1 : FontAtlas::width, empty ? 1 : glyphs.height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, empty ? &none : glyphs.pixels().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    atlasRevision = glyphs.revision();
    atlasSent = true;
}

void Painter::State::prepareText(Scene& scene) {
    const std::weak_ptr<const void> shown = scene.root().lifetime();
    if (preparedFor.owner_before(shown) || shown.owner_before(preparedFor)) {
        // Every text of a new scene, hidden pages and all, so that opening a page draws no glyph of its own; a few
        // a frame, so that the scene's first frame, which prepares what it shows, is not held up by them.
        preparedFor = shown;
        textsAhead.clear();
        const std::function<void(const Object&)> gatherTexts = [&](const Object& object) {
            for (const auto& component : object.components()) {
                if (const auto* words = dynamic_cast<const Text*>(component.get()); words && !words->text().empty()) {
                    textsAhead.emplace_back(words->text(), words->style.weight);
                }
            }
            for (const auto& child : object.children()) {
                gatherTexts(*child);
            }
        };
        gatherTexts(scene.root());
        std::reverse(textsAhead.begin(), textsAhead.end());
        return;
    }
    // The texts wanted are views: they stay in the list until they are prepared.
    const std::size_t count = std::min(textsAheadAFrame, textsAhead.size());
    std::vector<TextLayouter::Wanted> wanted;
    wanted.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& [words, weight] = textsAhead[textsAhead.size() - 1 - i];
        wanted.push_back({words, weight});
    }
    text().prepare(wanted);
    textsAhead.resize(textsAhead.size() - count);
}

int Painter::paint(Scene& scene, glm::ivec2 size) {
    State& s = *state_;
    s.prepareText(scene);
    s.log = &scene.game().log();
    s.picture = Letterbox::in(Vec2{size});
    s.perUnit = s.picture.size.x / ui::screenSize.x;
    s.calls = 0;

    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const glm::ivec2 origin{std::lround(s.picture.origin.x), std::lround(s.picture.origin.y)};
    const glm::ivec2 shown{std::lround(s.picture.size.x), std::lround(s.picture.size.y)};
    // Bars are cleared to black; the picture is cleared to the sky, once, with the world.
    const bool bars = shown != size;
    glClearColor(0, 0, 0, 1);
    glClearDepthf(1);
    glClear(GL_DEPTH_BUFFER_BIT | (bars ? GL_COLOR_BUFFER_BIT : 0));
    glViewport(origin.x, origin.y, shown.x, shown.y);

    s.drawWorld(scene);
    s.drawScreen(scene);

    s.meshes.endFrame();
    s.textures.endFrame();
    s.world.endFrame();
    glBindVertexArray(0);
    return s.calls;
}

void Painter::State::drawWorld(Scene& scene) {
    Camera* camera = Camera::main(scene);
    const Color background = camera ? camera->background : black;
    const Vec2 from = picture.origin;
    glEnable(GL_SCISSOR_TEST);
    glScissor(rounded(from.x), rounded(from.y), rounded(picture.size.x), rounded(picture.size.y));
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    if (camera == nullptr) {
        return;
    }
    WorldContents contents;
    // The screen's objects, and the little worlds inside it, are drawn with the screen.
    gather(scene.root(), &scene.canvas().root(), contents);
    sendAtlas();
    const View view = View::of(camera->object().drawnMatrix(), camera->lens);
    const auto time = static_cast<float>(scene.clock().sinceLoad());
    calls += world.draw(view, scene.state<Lighting>(), time, contents.items);
    calls += worldText.draw(view, atlas.get(), atlasSize(), contents.texts);
}

std::vector<std::shared_ptr<const TextLayout>> Painter::State::layOutLabels(const std::vector<ui::Placed>& placed) {
    // The new glyphs of all that shows are drawn together, on several threads.
    std::vector<TextLayouter::Wanted> shownTexts;
    eachShownLabel(placed, [&](const ui::Placed&, const ui::Label& label) {
        shownTexts.push_back({label.text(), label.style.weight});
    });
    text().prepare(shownTexts);
    std::vector<std::shared_ptr<const TextLayout>> layouts;
    const auto layOut = [&] {
        layouts.clear();
        eachShownLabel(placed, [&](const ui::Placed& frame, const ui::Label& label) {
            layouts.push_back(text().layout(label.text(), label.style, frame.rect.size / frame.scale));
        });
    };
    const std::uint64_t generation = text().atlas().generation();
    layOut();
    // An atlas cleared to make room part of the way through leaves the labels before that pointing at nothing.
    if (text().atlas().generation() != generation) {
        layOut();
    }
    return layouts;
}

void Painter::State::drawScreen(Scene& scene) {
    const std::vector<ui::Placed> placed = scene.canvas().layout();
    // Every label is set before anything is drawn, so that the atlas is sent once with all their glyphs.
    const std::vector<std::shared_ptr<const TextLayout>> layouts = layOutLabels(placed);
    sendAtlas();

    screen.begin(picture.size, {std::lround(picture.origin.x), std::lround(picture.origin.y)});
    std::size_t nextLayout = 0;
    for (const ui::Placed& frame : placed) {
        if (!visible(frame)) {
            continue;
        }
        screen.clip(toPixels(frame.clip, perUnit));
        for (const auto& component : frame.object->components()) {
            if (!component->running()) {
                continue;
            }
            const bool isLabel = dynamic_cast<const ui::Label*>(component.get()) != nullptr;
            drawComponent(scene, frame, *component, isLabel ? layouts[nextLayout++].get() : nullptr);
        }
    }
    calls += screen.flush();
}

void Painter::State::drawComponent(Scene& scene, const ui::Placed& placed, const Component& component,
                                   const TextLayout* layout) {
    if (const auto* plate = dynamic_cast<const ui::Plate*>(&component)) {
        drawPlate(placed, *plate);
    } else if (const auto* image = dynamic_cast<const ui::Image*>(&component)) {
        drawImage(placed, *image);
    } else if (const auto* label = dynamic_cast<const ui::Label*>(&component)) {
        drawLabel(placed, *label, *layout);
    } else if (const auto* stage = dynamic_cast<const ui::Stage*>(&component)) {
        drawStage(scene, placed, *stage);
    }
}

void Painter::State::drawPlate(const ui::Placed& placed, const ui::Plate& plate) {
    const ui::Plate::Settings& look = plate.look;
    const float toPixels = placed.scale * perUnit;
    screen.plate(::chaman::toPixels(placed.rect, perUnit),
                 {.top = look.color,
                  .bottom = look.bottomColor.value_or(look.color),
                  .radius = look.radius * toPixels,
                  .border = look.border * toPixels,
                  .borderColor = look.borderColor},
                 placed.opacity);
}

void Painter::State::drawImage(const ui::Placed& placed, const ui::Image& image) {
    if (!image.picture || image.fillAmount <= 0) {
        return;
    }
    const PixelRect rect = toPixels(placed.rect, perUnit);
    const bool stretched = image.fit == ui::Image::Fit::stretch;
    // Rasterised at the size without the frame's scale, so that a frame that grows and shrinks keeps one texture.
    const Textures::Shown texture = textures.shown(image.picture, rect.size / placed.scale, stretched);
    if (texture.name == 0) {
        return;
    }
    Vec2 size = rect.size;
    if (!stretched) {
        const Vec2 own{texture.size};
        size = own * std::min(rect.size.x / own.x, rect.size.y / own.y);
    }
    const Vec2 centre = rect.topLeft + rect.size / 2.0F;
    Vec2 from = centre - size / 2.0F;
    const Vec2 to = centre + size / 2.0F;
    // What shows is the share at the right.
    const float fill = std::min(image.fillAmount, 1.0F);
    from.x = to.x - size.x * fill;
    float uFrom = 1 - fill;
    float uTo = 1;
    if (image.mirrored) {
        uFrom = fill;
        uTo = 0;
    }
    const auto turn = [&](Vec2 p) { return rotated(p, centre, image.rotation); };
    screen.picture(texture.name, {turn(from), turn({to.x, from.y}), turn(to), turn({from.x, to.y})},
                   {{uFrom, 0}, {uTo, 0}, {uTo, 1}, {uFrom, 1}}, image.color.withAlpha(image.color.a * placed.opacity));
}

void Painter::State::drawLabel(const ui::Placed& placed, const ui::Label& label, const TextLayout& layout) {
    const float toPixels = placed.scale * perUnit;
    const Vec2 atlasTexels = atlasSize();
    const Color fill = label.style.color.withAlpha(label.style.color.a * placed.opacity);
    const Color outline = label.style.outlineColor.withAlpha(label.style.outlineColor.a * placed.opacity);
    const float edge = label.style.outline > 0 ? layout.outlineEdge(label.style.outline) : noOutline;
    const Vec2 origin = placed.rect.topLeft * perUnit;
    for (const GlyphQuad& glyph : layout.glyphs) {
        screen.glyph(atlas.get(), {origin + glyph.topLeft * toPixels, glyph.size * toPixels},
                     glyph.atlasTopLeft / atlasTexels, (glyph.atlasTopLeft + glyph.atlasSize) / atlasTexels, fill,
                     outline, edge);
    }
    if (label.caret != ui::Label::Caret::none) {
        // Solid even over a faint hint.
        drawCaret(placed, label, layout, label.style.color.withAlpha(placed.opacity));
    }
}

void Painter::State::drawCaret(const ui::Placed& placed, const ui::Label& label, const TextLayout& layout,
                               Color color) {
    const float toPixels = placed.scale * perUnit;
    const float em = (layout.size > 0 ? layout.size : label.style.size) * toPixels;
    // A letter's place on the line, low and wide: letters are only ever added or taken at the end, so the caret
    // marks that place rather than standing between letters as though it could go there.
    const Vec2 size{em * 0.5F, std::max(2.0F, em * 0.1F)};
    const float low = em * 0.42F;
    const PixelRect box = ::chaman::toPixels(placed.rect, perUnit);
    // With nothing typed yet the first letter comes in the middle, as the label centres its line.
    Vec2 middle = box.topLeft + box.size / 2.0F + Vec2{0, low};
    if (!layout.glyphs.empty()) {
        const Vec2 origin = placed.rect.topLeft * perUnit;
        const Vec2 inkFrom = origin + layout.inkTopLeft * toPixels;
        const Vec2 inkTo = inkFrom + layout.inkSize * toPixels;
        const float gap = em * 0.08F + size.x / 2;
        const std::u32string letters = decodeUtf8(label.text());
        const bool right =
            label.caret == ui::Label::Caret::afterText ? endsLeftToRight(letters) : !beginsLeftToRight(letters);
        middle = {right ? inkTo.x + gap : inkFrom.x - gap, (inkFrom.y + inkTo.y) / 2 + low};
    }
    screen.plate({middle - size / 2.0F, size}, {.top = color, .bottom = color, .radius = size.y / 2}, 1);
}

void Painter::State::drawStage(Scene& scene, const ui::Placed& placed, const ui::Stage& stage) {
    calls += screen.flush();
    const PixelRect rect = toPixels(placed.rect, perUnit);
    const PixelRect clip = toPixels(placed.rect.intersection(placed.clip), perUnit);
    if (rect.size.x < 1 || rect.size.y < 1 || clip.size.x < 1 || clip.size.y < 1) {
        return;
    }
    // From the picture's top left with y down to the framebuffer's bottom left with y up.
    const auto framebufferBox = [&](const PixelRect& r) {
        return glm::ivec4{std::lround(picture.origin.x + r.topLeft.x),
                          std::lround(picture.origin.y + picture.size.y - r.topLeft.y - r.size.y),
                          std::lround(r.size.x), std::lround(r.size.y)};
    };
    const glm::ivec4 viewport = framebufferBox(rect);
    const glm::ivec4 scissor = framebufferBox(clip);
    WorldContents contents;
    for (const auto& child : placed.object->children()) {
        if (child->active()) {
            gather(*child, nullptr, contents);
        }
    }
    sendAtlas();

    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor.x, scissor.y, scissor.z, scissor.w);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const View view = View::looking(stage.view.eye, stage.view.target, stage.view.lens, rect.size.x / rect.size.y);
    const auto time = static_cast<float>(scene.clock().sinceLoad());
    glEnable(GL_SCISSOR_TEST);
    calls += world.draw(view, stage.view.lighting, time, contents.items);
    calls += worldText.draw(view, atlas.get(), atlasSize(), contents.texts);
    glDisable(GL_SCISSOR_TEST);
    glViewport(rounded(picture.origin.x), rounded(picture.origin.y), rounded(picture.size.x), rounded(picture.size.y));
}

} // namespace chaman
