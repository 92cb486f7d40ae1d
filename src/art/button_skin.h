#pragma once

#include "art/theme.h"

namespace chaman::art {

/// The colours of each tone, as the lit face, its lip and what is written on it.
struct ToneColors {
    Color face;
    Color lip;
    Color rim;
    Color ink;
    Color outline;
};
ToneColors colorsOf(Tone tone);
/// The same colour as a grey of its own lightness, for what cannot be pressed.
Color faded(Color color);

/// The parts of a themed button that its look changes with its state.
class ButtonSkin : public Component {
public:
    struct Settings {
        Ref<ui::Frame> face;
        Ref<ui::Plate> facePlate;
        Ref<ui::Plate> lip;
        Ref<ui::Label> label;
        Ref<ui::Image> icon;
        Tone tone = Tone::normal;
        Color tileColor{}; ///< For a tile, whose face is this colour rather than a tone's.
        bool isTile = false;
        /// Shown, in place of the greyed look, while a tab that is off because it is chosen stands out.
        Ref<Object> chosenMark;
        /// A ring round the button, shown while the keyboard's focus or the mouse is on it.
        Ref<Object> focusRing;
    };

    explicit ButtonSkin(Settings settings) : settings_(std::move(settings)) {}

    void setTone(Tone tone);
    /// Off, it looks chosen rather than greyed, with `mark` under its name.
    void showChosenWhenOff(Object& mark);
    void apply(ui::Button::State state);

private:
    ToneColors colors() const;

    Settings settings_;
    ui::Button::State shown_ = ui::Button::State::normal;
};

} // namespace chaman::art
