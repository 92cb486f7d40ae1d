#pragma once

#include "platform/graphics/letterbox.h"
#include "platform/ui/screen_picture.h"
#include "support/journey.h"

#include <string_view>
#include <vector>

namespace chaman {

/// What of the eleven's picture the controls cover just now: the drawn stick, the note over it, the two buttons,
/// and a prompt low between the stick and the buttons, whose plate spans the band between them from the bottom of
/// the picture to above its words.
inline std::vector<ui::PixelRect> elevenControlCovers(Journey& journey) {
    std::vector<ui::PixelRect> covers;
    for (const std::string_view control : {"joystick base", "pass", "shoot"}) {
        covers.push_back(journey.find(control).get<ui::ScreenPicture>().rect);
    }
    const Letterbox picture = Letterbox::in(journey.game().input().screenSize());
    const float left = covers[0].corner.x + covers[0].size.x;
    const float right = covers[1].corner.x;
    for (const ShownText& text : journey.shownTexts()) {
        const ui::PixelRect words{{text.rect.x, text.rect.y}, {text.rect.width, text.rect.height}};
        if (text.text == "یا کلیدهای جهت‌نما") {
            covers.push_back(words);
        } else if (words.corner.y + words.size.y < picture.origin.y + picture.size.y / 6 && words.corner.x > left &&
                   words.corner.x + words.size.x < right) {
            covers.push_back(
                {{left, picture.origin.y}, {right - left, words.corner.y + words.size.y * 1.5F - picture.origin.y}});
        }
    }
    return covers;
}

} // namespace chaman
