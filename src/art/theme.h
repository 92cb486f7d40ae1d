#pragma once

#include "art/palette.h"
#include "art/tab_strip.h"
#include "art/toggle.h"
#include "platform/ui/button.h"
#include "platform/ui/frame.h"
#include "platform/ui/graphics.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slide_panel.h"

#include <span>

// The widgets that every screen is made of. Each function adds one to `parent`.
namespace chaman::art {

/// assets/icons/NAME.svg. Glyphs are white, to be tinted; things such as "coin" and "gem" have their own colours.
Picture icon(std::string_view name);

namespace style {
inline constexpr TextStyle title{
    .size = 40, .color = palette::cream, .weight = Weight::black, .outline = 3, .outlineColor = palette::night};
inline constexpr TextStyle heading{.size = 28, .color = palette::cream, .weight = Weight::black};
inline constexpr TextStyle body{.size = 24, .color = palette::cream, .wraps = true};
inline constexpr TextStyle caption{.size = 20, .color = palette::mist, .wraps = true};
} // namespace style

constexpr TextStyle aligned(TextStyle style, Align align) {
    style.align = align;
    return style;
}
constexpr TextStyle colored(TextStyle style, Color color) {
    style.color = color;
    return style;
}
constexpr TextStyle sized(TextStyle style, float size) {
    style.size = size;
    return style;
}

ui::Label& label(Object& parent, ui::Box box, std::string_view text, TextStyle style = style::body);
ui::Image& image(Object& parent, ui::Box box, Picture picture, Color tint = white);
/// A flat rounded rectangle.
Object& plate(Object& parent, ui::Box box, Color color, float radius = 16);
/// A raised surface with a rim of light and a darker lip.
Object& card(Object& parent, ui::Box box, Color color = palette::lapis);
/// A sunken, darker area within a card or a page.
Object& well(Object& parent, ui::Box box);
/// A dark pill with an icon at its right and a number: a balance, a price, a prize.
ui::Label& amount(Object& parent, ui::Box box, std::string_view iconName, std::string_view text);
/// A bar that fills from the right; set the image's fillAmount.
ui::Image& progressBar(Object& parent, ui::Box box, Color color = palette::saffron);
/// A small picture of a key, to show what it does: `keyCap(parent, box, "Z")`.
Object& keyCap(Object& parent, ui::Box box, std::string_view key);
/// A saffron tag with a coin, a gem or a token and a price, to lie on a shop tile or beside a button.
ui::Label& priceTag(Object& parent, ui::Box box, std::string_view iconName, std::string_view price);
/// Darkens all of `parent` and says, under a lock, why it is locked and what opens it.
Object& lockVeil(Object& parent, std::string_view reason);

enum class Tone {
    main,   ///< Saffron: the one main action of a screen.
    normal, ///< Turquoise.
    quiet,  ///< Blue: going back, tabs, tiles.
    giveUp, ///< Pomegranate.
};

struct ButtonLook {
    std::string_view text;
    std::string_view icon;
    Tone tone = Tone::normal;
};

/// At least 64 units each way: a rounded face on a darker lip, with the icon at the right of the text. Pressed, the
/// face sinks onto its lip; disabled, it loses its colour.
/// Makes no sound of its own: the handlers click. Give it `.then(click(...))` if none of them does.
ui::Button& button(Object& parent, std::string name, ui::Box box, ButtonLook look);
/// Recolours a button or a tile made here.
void setTone(ui::Button& button, Tone tone);
/// For a tab that its screen switches off while it is chosen: off, it looks chosen, as a chosen tab of a strip does,
/// rather than greyed.
void looksChosenWhenOff(ui::Button& button);

/// A button with an empty face, for a picture and a name of the caller's own.
struct Tile {
    ui::Button& button;
    Object& face;
};
Tile tile(Object& parent, std::string name, ui::Box box, Color color = palette::azure);

/// "back", top right, which Escape presses too.
ui::Button& backButton(Object& parent, std::string name = "back");

/// With a thin bar that shows where it stands. The items go into content().
ui::ScrollList& scrollList(Object& parent, ui::Box box, Vec2 contentSize);
ui::InputField& inputField(Object& parent, ui::Box box, std::string_view placeholder);

/// A card with a title ribbon that slides in over a shade. It starts closed.
struct Dialog {
    ui::SlidePanel& panel;
    Object& body; ///< The card; its top 56 units lie under the ribbon.
    ui::Label& title;
};
Dialog dialog(Object& parent, std::string_view title, Vec2 size, Color ribbon = palette::turquoise);

/// "What gives up a run or a ticket asks first": a dialog with a question, `confirm.yes` and `confirm.no`.
/// Both close it; the caller gives `yes` its calls.
struct Confirmation {
    Dialog dialog;
    ui::Label& question;
    ui::Button& yes;
    ui::Button& no;
};
Confirmation confirmation(Object& parent, std::string_view title, std::string_view question,
                          ButtonLook yes = {"بله", "tick", Tone::giveUp}, ButtonLook no = {"نه", "close", Tone::quiet});
/// Puts a question between the button and what it does: a press opens the question, with a click, and its yes does
/// what is hung on the button that this gives back.
ui::Button& askFirst(Object& layer, ui::Button& button, std::string_view title, std::string_view question);

/// The band along the top of every menu page: the title at the right, beside the back button's place, and the
/// player's name, coins and gems at the left. The caller fills the labels from the store.
struct TopBar {
    Object& bar;
    ui::Label& title;
    ui::Label& name;
    ui::Label& coins;
    ui::Label& gems;
};
TopBar topBar(Object& parent, std::string_view title = {});

/// Tabs from the right, each a button named `prefix + key`; the chosen one stands out.
struct TabLook {
    std::string_view key;
    std::string_view text;
    std::string_view icon;
};
TabStrip& tabStrip(Object& parent, ui::Box box, std::string_view prefix, std::span<const TabLook> tabs);

/// A switch whose press flips it before the caller's calls run.
Toggle& toggle(Object& parent, std::string name, ui::Box box, bool on);

/// The whole screen: the stadium at night under the tile star, which every menu stands on.
Object& backdrop(Object& parent);

} // namespace chaman::art
