/*
 * Adds a frame that fills the parent, stretches one picture over it and returns the frame.
 */
#include "art/svg.h"
#include "art/theme.h"

namespace chaman::art {

Object& backdrop(Object& parent) {
    Object& backdrop = ui::addFrame(parent, ui::fill(), "backdrop");
    auto& picture = image(backdrop, ui::fill(), svg::backdrop());
    picture.fit = ui::Image::Fit::stretch;
    return backdrop;
}

} // namespace chaman::art
