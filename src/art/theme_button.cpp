/*
 * Builds buttons and tiles as stacks of frames and repaints them whenever their state changes. The
 * work has a fixed order: build makes the shared parts and notes them in the skin's settings, the
 * caller fills the content and notes its icon and label, and dress moves those settings into a
 * ButtonSkin tied to the button. After that, every change of look goes through ButtonSkin::apply.
 * Calls that alter the settings later repeat it with the last state, so a button keeps its hovered
 * or disabled look when its tone changes.
 */
#include "art/button_skin.h"

#include <algorithm>

namespace chaman::art {

namespace {
constexpr float lipHeight = 8;
constexpr float cornerRadius = 20;
constexpr float padding = 16;
constexpr float iconGap = 8;
constexpr float largestIcon = 44;
constexpr float iconShare = 0.62F; ///< Of the face's height.
constexpr float backWidth = 80;
constexpr float backHeight = 72;
constexpr float screenMargin = 16;
constexpr float restingRim = 2;
constexpr float hoveredRim = 3;
/// The focus ring stands this far out from the button, this thick.
constexpr float ringGap = 5;
constexpr float ringWidth = 4;

// Holds a button between build and dress. The settings are moved away by dress, so nothing may be
// noted in them after it.
struct Built {
    ui::Button& button;
    Object& content;
    ButtonSkin::Settings skin;
};

Built build(Object& parent, std::string name, ui::Box box, ButtonSkin::Settings skin) {
    Object& object = ui::addFrame(parent, box, std::move(name));
    const Vec2 size = ui::sizeOf(object);
    // Low buttons get a smaller radius, at most half the face's height: a box 64 high keeps 20,
    // one 40 high gets 16.
    const float radius = std::min(cornerRadius, (size.y - lipHeight) / 2);
    const float out = ringGap + ringWidth;
    // Negative insets push the ring out past the button by the gap and its own thickness, 9 units
    // on each side. Its radius grows by the same 9, so the curves stay parallel.
    Object& ring = ui::addFrame(object, ui::inset(-out, -out, -out, -out), "focus");
    // The fill is fully transparent, so only the border shows.
    ring.add<ui::Plate>({.color = palette::cream.withAlpha(0),
                         .radius = radius + out,
                         .border = ringWidth,
                         .borderColor = palette::cream});
    ring.hide();
    skin.focusRing = ring;
    ui::addFrame(object, {{0, 0}, {4, 6}, {-8, 0}, {1, 1}}, "shade")
        .add<ui::Plate>({.color = black.withAlpha(0.28F), .radius = radius});
    skin.lip = ui::addFrame(object, ui::fill(), "lip").add<ui::Plate>({.radius = radius});
    Object& face = ui::addFrame(object, ui::inset(0, 0, lipHeight, 0), "face");
    skin.face = face.get<ui::Frame>();
    skin.facePlate = face.add<ui::Plate>({.radius = radius, .border = restingRim});
    const float faceHeight = ui::sizeOf(face).y;
    ui::addFrame(face, ui::topStrip(3, faceHeight * 0.45F, radius / 2), "sheen")
        .add<ui::Plate>({.color = white.withAlpha(0.22F), .bottomColor = white.withAlpha(0), .radius = radius - 3});
    Object& content = ui::addFrame(face, ui::fill(), "content");
    return {object.add<ui::Button>(), content, std::move(skin)};
}

/// Gives the button the look of its parts, once its face has what it shows.
void dress(Built& built) {
    // The icon and the label have to be noted in the settings by now, or the skin will never
    // recolour them.
    auto& look = built.button.object().add<ButtonSkin>(std::move(built.skin));
    built.button.setLook([&look](ui::Button::State state) { look.apply(state); });
}

} // namespace

ToneColors colorsOf(Tone tone) {
    // The lip, rim and outline are all derived from the face, so a new tone needs only a face and
    // an ink.
    const auto from = [](Color face, Color ink) {
        return ToneColors{face, face.darker(0.4F), face.lighter(0.5F).withAlpha(0.8F), ink, face.darker(0.6F)};
    };
    switch (tone) {
    case Tone::main:
        return from(palette::saffron, palette::cream);
    case Tone::normal:
        return from(palette::turquoise, palette::cream);
    case Tone::quiet:
        return from(palette::azure, palette::cream);
    case Tone::giveUp:
        return from(palette::pomegranate, palette::cream);
    }
    return from(palette::azure, palette::cream);
}

Color faded(Color color) {
    // Brightness is squeezed into a middle range of grey: 0 becomes 0.12, 0.5 becomes 0.47 and 1
    // becomes 0.82. The colour then moves 85% of the way there, which leaves a trace of its hue,
    // and its alpha is unchanged.
    const float grey = color.brightness() * 0.7F + 0.12F;
    return color.mixed({grey, grey, grey, color.a}, 0.85F);
}

void ButtonSkin::setTone(Tone tone) {
    settings_.tone = tone;
    // A tile that is given a tone gives up its own colour from then on, since colors() reads that
    // colour only while this flag is set.
    settings_.isTile = false;
    apply(shown_);
}

void ButtonSkin::showChosenWhenOff(Object& mark) {
    settings_.chosenMark = mark;
    apply(shown_);
}

ToneColors ButtonSkin::colors() const {
    if (!settings_.isTile) {
        return colorsOf(settings_.tone);
    }
    const Color face = settings_.tileColor;
    return {face, face.darker(0.4F), face.lighter(0.45F).withAlpha(0.7F), palette::cream, face.darker(0.6F)};
}

void ButtonSkin::apply(ui::Button::State state) {
    using State = ui::Button::State;
    // Remembered so that setTone and showChosenWhenOff can repaint without knowing the button's
    // state.
    shown_ = state;
    ToneColors colors = this->colors();
    Object* chosenMark = settings_.chosenMark.get();
    // Being disabled means "chosen" only for a button that was given a mark, and only while that
    // mark exists; others turn grey.
    const bool chosen = state == State::disabled && chosenMark;
    if (chosenMark) {
        chosenMark->setShown(chosen);
    }
    // This test comes before the one for disabled, because a chosen tab is disabled too and would
    // otherwise be faded.
    if (chosen) {
        colors = colorsOf(Tone::normal);
    } else if (state == State::disabled) {
        colors = {faded(colors.face), faded(colors.lip), faded(colors.rim).withAlpha(0.4F),
                  palette::cream.withAlpha(0.6F), faded(colors.outline)};
    }
    const float light = state == State::hovered ? 0.3F : 0.18F;
    if (Object* ring = settings_.focusRing.get()) {
        ring->setShown(state == State::hovered);
    }
    if (ui::Plate* plate = settings_.facePlate.get()) {
        plate->look.color = colors.face.lighter(light);
        plate->look.bottomColor = state == State::down ? colors.face.darker(0.08F) : colors.face;
        // A hovered or focused button wears a bright rim, so that the keyboard's place can be seen.
        plate->look.borderColor = state == State::hovered ? palette::cream : colors.rim;
        plate->look.border = state == State::hovered ? hoveredRim : restingRim;
    }
    if (ui::Plate* lip = settings_.lip.get()) {
        lip->look.color = colors.lip;
    }
    if (ui::Frame* face = settings_.face.get()) {
        // Pressed, the face sinks onto its lip.
        face->shift = state == State::down ? Vec2{0, lipHeight - 2} : Vec2{0};
    }
    if (ui::Label* label = settings_.label.get()) {
        label->style.color = colors.ink;
        label->style.outlineColor = colors.outline;
    }
    if (ui::Image* icon = settings_.icon.get()) {
        // White leaves the icon in its own colours. A chosen tab keeps them although it is
        // disabled.
        icon->color = state == State::disabled && !chosen ? Color{0.75F, 0.75F, 0.75F, 0.7F} : white;
    }
}

ui::Button& button(Object& parent, std::string name, ui::Box box, ButtonLook look) {
    Built built = build(parent, std::move(name), box, {.tone = look.tone});
    Object& content = built.content;
    const Vec2 size = ui::sizeOf(content);
    // With no text the icon is centred and sized by the shorter side of the face.
    if (look.text.empty()) {
        const float iconSize = std::min(size.x, size.y) * iconShare;
        if (!look.icon.empty()) {
            built.skin.icon = image(content, ui::centre(0, 0, {iconSize, iconSize}), icon(look.icon));
        }
    } else {
        float textRight = padding;
        if (!look.icon.empty()) {
            const float iconSize = std::min(size.y * iconShare, largestIcon);
            built.skin.icon = image(content, ui::right(padding, 0, {iconSize, iconSize}), icon(look.icon));
            // The text's inset grows with the icon. On a face 80 high the icon would be 49.6 but
            // is held to 44, so the text keeps 16 + 44 + 8 = 68 units clear at the right.
            textRight += iconSize + iconGap;
        }
        // No colours are given here, because the skin writes the ink and the outline colour for
        // each state.
        const TextStyle ink{.size = std::clamp(size.y * 0.45F, 20.0F, 30.0F), .weight = Weight::black, .outline = 2.5F};
        built.skin.label = label(content, ui::inset(4, textRight, 4, padding), look.text, ink);
    }
    dress(built);
    return built.button;
}

void setTone(ui::Button& button, Tone tone) {
    // A button without a skin is left as it is.
    if (auto* skin = button.object().find<ButtonSkin>()) {
        skin->setTone(tone);
    }
}

void looksChosenWhenOff(ui::Button& button) {
    auto* skin = button.object().find<ButtonSkin>();
    Object* face = button.object().findDescendant("face");
    if (!skin || !face) {
        return;
    }
    // The saffron bar under the name that a chosen tab wears.
    Object& mark = plate(*face, ui::bottomStrip(4, 6, 24), palette::saffron, 3).setName("chosen");
    skin->showChosenWhenOff(mark);
}

Tile tile(Object& parent, std::string name, ui::Box box, Color color) {
    // The tile's skin gets no icon or label, so state changes never recolour the picture and name
    // that the caller adds.
    Built built = build(parent, std::move(name), box, {.tileColor = color, .isTile = true});
    // The content was laid out over the full face; here it is pulled in by 6 units on each side,
    // before the caller measures it to place things.
    built.content.get<ui::Frame>().rect = ui::fill(6).within(ui::sizeOf(*built.content.parent()));
    dress(built);
    return {built.button, built.content};
}

ui::Button& backButton(Object& parent, std::string name) {
    // With no text this takes the icon-only path: the face is 80 x 64, so the icon is about 39.7
    // units.
    return button(parent, std::move(name), ui::topRight(screenMargin, screenMargin, {backWidth, backHeight}),
                  {.icon = "back", .tone = Tone::quiet})
        .setShortcut(Key::escape);
}

} // namespace chaman::art
