#include "art/svg.h"
#include "art/theme.h"

namespace chaman::art {

namespace {
constexpr float starsShow = 0.07F;
} // namespace

Object& backdrop(Object& parent) {
    Object& backdrop = ui::addFrame(parent, ui::fill(), "backdrop");
    auto& stadium = image(backdrop, ui::fill(), svg::stadiumView());
    stadium.fit = ui::Image::Fit::stretch;
    // The deep blue that the menus stand on lets the stadium show through, most of all near the turf.
    ui::addFrame(backdrop, ui::fill(), "blue")
        .add<ui::Plate>({.color = palette::night.withAlpha(0.78F), .bottomColor = palette::lapis.withAlpha(0.62F)});
    auto& stars = image(backdrop, ui::fill(), svg::starTiles(), white.withAlpha(starsShow));
    stars.fit = ui::Image::Fit::stretch;
    return backdrop;
}

} // namespace chaman::art
