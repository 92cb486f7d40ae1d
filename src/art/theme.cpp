/*
 * Builds the plain widgets of a screen by adding frames under a parent and giving them plates,
 * images and labels. The larger helpers are made from the smaller ones, and layers are added from
 * back to front. Where a radius, an icon or a text size depends on the box, the frame is added
 * first and its size read back, so the proportions follow the real layout. What comes back is the
 * part a caller goes on to use: the label of an amount or a price, the image of a progress bar,
 * otherwise mostly the outer object.
 */
#include "art/theme.h"

#include "art/svg.h"

#include <fmt/format.h>

#include <algorithm>

namespace chaman::art {

namespace {
constexpr float cardRadius = 24;
constexpr float cardLip = 8;
constexpr float rimWidth = 2;
constexpr Color shadowColor = black.withAlpha(0.3F);
} // namespace

Picture icon(std::string_view name) {
    return Picture::asset(fmt::format("icons/{}.svg", name));
}

ui::Label& label(Object& parent, ui::Box box, std::string_view text, TextStyle style) {
    return ui::addFrame(parent, box, "label").add<ui::Label>(text, style);
}

ui::Image& image(Object& parent, ui::Box box, Picture picture, Color tint) {
    return ui::addFrame(parent, box, "image").add<ui::Image>(std::move(picture), tint);
}

Object& plate(Object& parent, ui::Box box, Color color, float radius) {
    Object& object = ui::addFrame(parent, box, "plate");
    object.add<ui::Plate>({.color = color, .radius = radius});
    return object;
}

Object& card(Object& parent, ui::Box box, Color color) {
    Object& object = ui::addFrame(parent, box, "card");
    // One soft shade below, a darker lip, then the face with a rim of light and a sheen across its top.
    ui::addFrame(object, {{0, 0}, {6, 10}, {-12, 0}, {1, 1}}, "shade")
        .add<ui::Plate>({.color = shadowColor, .radius = cardRadius});
    ui::addFrame(object, ui::fill(), "lip").add<ui::Plate>({.color = color.darker(0.4F), .radius = cardRadius});
    // The face stops 8 units above the bottom, and the strip of lip left showing there gives the
    // card its thickness.
    Object& face = ui::addFrame(object, ui::inset(0, 0, cardLip, 0), "face");
    face.add<ui::Plate>({.color = color.lighter(0.12F),
                         .bottomColor = color,
                         .radius = cardRadius,
                         .border = rimWidth,
                         .borderColor = color.lighter(0.45F).withAlpha(0.7F)});
    // The sheen takes a third of the face but at most 96 units: a face 150 high gets 50, one 400
    // high gets 96. It starts below the rim and has a radius smaller by the rim's width, so the
    // border stays uncovered.
    ui::addFrame(face, ui::topStrip(rimWidth, std::min(96.0F, ui::sizeOf(face).y / 3), cardRadius / 2), "sheen")
        .add<ui::Plate>(
            {.color = white.withAlpha(0.1F), .bottomColor = white.withAlpha(0), .radius = cardRadius - rimWidth});
    // Callers add their content beside the face, not inside it, so their boxes are measured from
    // the whole card, lip included.
    return object;
}

Object& well(Object& parent, ui::Box box) {
    Object& object = ui::addFrame(parent, box, "well");
    object.add<ui::Plate>({.color = palette::night.withAlpha(0.7F),
                           .bottomColor = palette::night.withAlpha(0.45F),
                           .radius = 16,
                           .border = rimWidth,
                           .borderColor = black.withAlpha(0.15F)});
    return object;
}

ui::Label& amount(Object& parent, ui::Box box, std::string_view iconName, std::string_view text) {
    Object& pill = ui::addFrame(parent, box, "amount");
    const float height = ui::sizeOf(pill).y;
    pill.add<ui::Plate>({.color = palette::night.withAlpha(0.75F),
                         .radius = height / 2,
                         .border = rimWidth,
                         .borderColor = white.withAlpha(0.12F)});
    // The icon fills the pill's right end and stays within it, clear of the next pill.
    const float iconSize = height;
    image(pill, ui::right(0, 0, {iconSize, iconSize}), icon(iconName));
    // The right inset is 4 units less than the icon's width, so the text's box reaches slightly
    // under the icon. A pill 56 high gets text of 30.8; one 30 high would get 16.5 and is raised
    // to 20.
    return label(pill, ui::inset(0, iconSize - 4, 0, 12), text,
                 sized(style::heading, std::clamp(height * 0.55F, 20.0F, 32.0F)));
}

ui::Image& progressBar(Object& parent, ui::Box box, Color color) {
    Object& track = well(parent, box);
    const Vec2 size = ui::sizeOf(track);
    // The well comes with a fixed radius of 16; half the height replaces it so that the ends are
    // fully round.
    track.get<ui::Plate>().look.radius = size.y / 2;
    // The picture is drawn at the size of the frame it fills: 3 units go from each side, so a
    // track of 300 x 30 holds a bar of 294 x 24. Change the 3 and the 6 together.
    auto& bar = image(track, ui::fill(3), svg::pill(size - 6.0F, color));
    bar.fit = ui::Image::Fit::stretch;
    return bar;
}

Object& keyCap(Object& parent, ui::Box box, std::string_view key) {
    Object& cap = ui::addFrame(parent, box, "key");
    cap.add<ui::Plate>({.color = palette::mist.darker(0.35F), .radius = 10});
    Object& top = ui::addFrame(cap, ui::inset(0, 0, 5, 0), "top");
    top.add<ui::Plate>({.color = palette::cream, .bottomColor = palette::mist, .radius = 10});
    label(top, ui::fill(4), key, colored(sized(style::heading, 24), palette::night));
    return cap;
}

ui::Label& priceTag(Object& parent, ui::Box box, std::string_view iconName, std::string_view price) {
    Object& tag = ui::addFrame(parent, box, "price");
    const float height = ui::sizeOf(tag).y;
    tag.add<ui::Plate>({.color = palette::saffron.darker(0.35F), .radius = height / 2});
    Object& face = ui::addFrame(tag, ui::inset(0, 0, 4, 0), "face");
    // The face is 4 units shorter than the tag, so its radius is worked out from its own height to
    // keep the ends round.
    face.add<ui::Plate>({.color = palette::saffron.lighter(0.25F),
                         .bottomColor = palette::saffron,
                         .radius = (height - 4) / 2,
                         .border = rimWidth,
                         .borderColor = white.withAlpha(0.45F)});
    // A tag 60 high has a face of 56 and an icon of 50. The icon ends 58 units from the right and
    // the text begins at 62.
    const float iconSize = height - 10;
    image(face, ui::right(8, 0, {iconSize, iconSize}), icon(iconName));
    TextStyle ink = sized(style::heading, std::clamp(height * 0.5F, 20.0F, 30.0F));
    ink.color = palette::night;
    return label(face, ui::inset(0, iconSize + 12, 0, 10), price, ink);
}

Object& lockVeil(Object& parent, std::string_view reason) {
    Object& veil = ui::addFrame(parent, ui::fill(), "locked");
    const Vec2 size = ui::sizeOf(veil);
    // The radius follows a card's corners but is held to half the height, for parents that are low
    // strips.
    veil.add<ui::Plate>({.color = palette::night.withAlpha(0.88F), .radius = std::min(cardRadius, size.y / 2)});
    // The lock is sized by the shorter side. A veil of 300 x 200 gets a lock of 60 at 24 from the
    // top, and the reason starts at 88.
    const float lockSize = std::clamp(std::min(size.x, size.y) * 0.3F, 28.0F, 64.0F);
    image(veil, ui::top(0, size.y * 0.12F, {lockSize, lockSize}), icon("lock"), palette::saffron);
    const float textTop = size.y * 0.12F + lockSize + 4;
    label(veil, ui::inset(textTop, 8, 8, 8), reason, aligned(sized(style::caption, 20), Align::centre)).style.color =
        palette::cream;
    return veil;
}

} // namespace chaman::art
