/*
 * Builds the top bar, the row of tabs and the sliding switch, and runs the last two. A press on a
 * tab reaches its strip through a handler hung on it at creation, and the strip then recolours the
 * whole row. The switch keeps two values: on_ changes at once, while position_ follows it over
 * several frames. Both are turned into looks in Toggle::place alone, so whatever changes either of
 * them must call it afterwards.
 */
#include "art/theme.h"

#include "platform/scene/clock.h"

#include <algorithm>

namespace chaman::art {

namespace {
constexpr float barHeight = 104;
constexpr float pillTop = 26;
constexpr float pillHeight = 56;
constexpr float edge = 16;
constexpr float pillGap = 20;
constexpr float coinsWidth = 196;
constexpr float gemsWidth = 168;
constexpr float nameWidth = 260;
/// Room for the back button at the right.
constexpr float titleRight = 112;
constexpr Vec2 titleSize{440, 72};
constexpr float tabGap = 12;

constexpr Color switchedOff = Color::hex(0x3A4F6E);
constexpr float switchSeconds = 0.15F;
constexpr float switchLip = 4;
constexpr float knobMargin = 5;
} // namespace

TopBar topBar(Object& parent, std::string_view title) {
    Object& bar = ui::addFrame(parent, ui::topStrip(0, barHeight), "topbar");
    bar.add<ui::Plate>({.color = palette::night.withAlpha(0.9F), .bottomColor = palette::night.withAlpha(0)});
    auto& heading = label(bar, ui::topRight(titleRight, edge, titleSize), title, aligned(style::title, Align::right));
    // The pills are laid out from the left edge, each starting a gap after the one before: coins
    // at 16, gems at 232, the name at 420, ending at 680. A new width moves those that follow.
    float x = edge;
    auto& coins = amount(bar, ui::topLeft(x, pillTop, {coinsWidth, pillHeight}), "coin", "0");
    x += coinsWidth + pillGap;
    auto& gems = amount(bar, ui::topLeft(x, pillTop, {gemsWidth, pillHeight}), "gem", "0");
    x += gemsWidth + pillGap;
    auto& name = amount(bar, ui::topLeft(x, pillTop, {nameWidth, pillHeight}), "user", "");
    return {bar, heading, name, coins, gems};
}

void TabStrip::choose(int index) {
    // An index that matches no tab, such as -1, is kept as it is and leaves the whole row quiet.
    chosen_ = index;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        // A reference that gives null is passed over, so the remaining tabs keep their indices and
        // still get their tone.
        if (ui::Button* tab = tabs_[i].get()) {
            setTone(*tab, static_cast<int>(i) == index ? Tone::normal : Tone::quiet);
        }
    }
}

TabStrip& tabStrip(Object& parent, ui::Box box, std::string_view prefix, std::span<const TabLook> tabs) {
    Object& strip = ui::addFrame(parent, box, "tabs");
    auto& chooser = strip.add<TabStrip>();
    const Vec2 size = ui::sizeOf(strip);
    // At least one column, so that an empty row does not divide by zero below.
    const int count = std::max(static_cast<int>(tabs.size()), 1);
    // The gaps come off before the width is shared: three tabs in 624 units lose 24 to gaps and
    // get 200 each.
    const float width = (size.x - tabGap * static_cast<float>(count - 1)) / static_cast<float>(count);
    const ui::Grid row{.columns = count, .cell = {width, size.y}, .gap = {tabGap, 0}};
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const TabLook& tab = tabs[static_cast<std::size_t>(i)];
        auto& pressed = button(strip, std::string(prefix) + std::string(tab.key), row.at(i),
                               {.text = tab.text, .icon = tab.icon, .tone = Tone::quiet});
        // The index is captured by value because the loop goes on changing it; the strip is
        // captured by reference.
        pressed.then([&chooser, i] { chooser.choose(i); });
        chooser.add(pressed);
    }
    // This recolours the row without pressing a button, so no handler runs: the caller has to show
    // the first tab's content itself.
    chooser.choose(0);
    return chooser;
}

// Without atOnce only the tick changes now; the knob and the track's colours catch up in onUpdate.
void Toggle::set(bool on, bool atOnce) {
    on_ = on;
    if (atOnce) {
        position_ = on ? 1 : 0;
    }
    place();
}

void Toggle::onUpdate() {
    // Real time, so that a switch on a pause panel still slides.
    const float target = on_ ? 1 : 0;
    if (position_ != target) {
        // The step is a share of the whole slide: a frame of 1/60 s over 0.15 s moves the knob by
        // one ninth. A flip halfway turns back from where the knob is, without a jump.
        position_ = moveTowards(position_, target, Clock::frameLength / switchSeconds);
        place();
    }
}

void Toggle::place() {
    const float eased = smoothStep(0, 1, position_);
    if (ui::Frame* knob = settings_.knob.get()) {
        // The knob is anchored at the right, so switching on moves it by a negative amount, to the
        // left.
        knob->shift = {-settings_.travel * eased, 0};
    }
    if (ui::Plate* track = settings_.track.get()) {
        track->look.color = switchedOff.mixed(palette::turquoise, eased).darker(0.1F);
        track->look.bottomColor = switchedOff.mixed(palette::turquoise, eased);
    }
    if (Object* tick = settings_.tick.get()) {
        // The tick follows on_ rather than the position, so it answers a press before the slide
        // has finished.
        tick->setShown(on_);
    }
}

Toggle& toggle(Object& parent, std::string name, ui::Box box, bool on) {
    Object& object = ui::addFrame(parent, box, std::move(name));
    const Vec2 size = ui::sizeOf(object);
    const float radius = size.y / 2;
    object.add<ui::Plate>({.color = palette::night.withAlpha(0.6F), .radius = radius});
    Object& track = ui::addFrame(object, ui::inset(0, 0, switchLip, 0), "track");
    auto& trackPlate =
        track.add<ui::Plate>({.radius = (size.y - switchLip) / 2, .border = 2, .borderColor = black.withAlpha(0.2F)});
    // The travel given below depends on this size. In a box of 100 x 56 the knob is 42 and travels
    // 48, which leaves the same margin of 5 at either end.
    const float knobSize = size.y - switchLip - 2 * knobMargin;
    // Off, the knob stands at the right, where a row begins.
    Object& knob = ui::addFrame(track, ui::right(knobMargin, 0, {knobSize, knobSize}), "knob");
    knob.add<ui::Plate>({.color = palette::cream,
                         .bottomColor = palette::mist,
                         .radius = knobSize / 2,
                         .border = 2,
                         .borderColor = white});
    Object& tick = image(knob, ui::centre(0, 0, Vec2{knobSize * 0.6F}), icon("tick"), palette::turquoise).object();
    auto& button = object.add<ui::Button>();
    auto& toggle = object.add<Toggle>({.knob = knob.get<ui::Frame>(),
                                       .track = trackPlate,
                                       .tick = tick,
                                       .button = button,
                                       .travel = size.x - knobSize - 2 * knobMargin});
    button.then([&toggle] { toggle.set(!toggle.on()); });
    button.setLook([&object](ui::Button::State state) {
        object.get<ui::Frame>().opacity = state == ui::Button::State::disabled ? 0.5F : 1;
    });
    // Placed at once, so a switch that starts on does not slide when it appears. This also gives
    // the track its colours, which its plate was made without.
    toggle.set(on, true);
    return toggle;
}

} // namespace chaman::art
