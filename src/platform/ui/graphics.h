#pragma once

#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/text/text.h"

#include <utility>

// What can be seen in a frame. Several on one object are drawn in the order in which they were added.
namespace chaman::ui {

/// A rounded rectangle that fills its frame.
class Plate : public Component {
public:
    struct Settings {
        Color color = white;
        std::optional<Color> bottomColor; ///< Makes it a gradient.
        float radius = 0;                 ///< At most half the shorter side, which makes a pill or a disc.
        float border = 0;                 ///< Inside the edge.
        Color borderColor = white;
    };

    explicit Plate(Settings settings) : look(settings) {}

    Settings look;
};

class Image : public Component {
public:
    enum class Fit {
        contain, ///< As large as fits, in its own proportions.
        stretch,
    };

    explicit Image(Picture shown, Color tint = white) : picture(std::move(shown)), color(tint) {}

    /// Takes the material's texture and colour.
    void setMaterial(const Material& material) {
        picture = material.texture;
        color = material.color;
    }

    Picture picture; ///< With none, nothing is drawn.
    Color color;
    Fit fit = Fit::contain;
    float fillAmount = 1; ///< The share that shows, from the right.
    float rotation = 0;   ///< Clockwise, about the centre.
    bool mirrored = false;
};

/// Text, centred from top to bottom in its frame. It wraps or shrinks to fit, and is never cut.
class Label : public Text {
public:
    Label(std::string_view text, TextStyle textStyle) : Text(text, textStyle) {}

    /// Where a typing caret is drawn, in the text's colour: after the line, where the next letter will go, or before
    /// a hint's first letter, where typing will begin. An input field sets it as it blinks.
    enum class Caret { none, afterText, beforeText };
    Caret caret = Caret::none;
};

/// A little 3D world inside a frame, such as the player's preview. The objects below it are seen only here,
/// against whatever lies behind the frame.
class Stage : public Component {
public:
    struct Settings {
        Vec3 eye{0, 0, -5};
        Vec3 target{0};
        Lens lens{.fieldOfView = 30};
        Lighting lighting;
    };

    explicit Stage(Settings settings) : view(std::move(settings)) {}

    Settings view;
};

} // namespace chaman::ui
