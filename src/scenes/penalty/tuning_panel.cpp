/*
 * Lays out a card of tuning controls that a settings button opens and closes. The constructor
 * fixes the card's height from the number of rows; after that row() and note() hand out lines from
 * top to bottom through the shared counter next_, and slider, reading and choice each fill a line
 * from row(). Captions stand on the right and controls on the left, and the caller gets the
 * controls back to read or update.
 */
#include "scenes/penalty/tuning_panel.h"

#include "art/theme.h"
#include "platform/ui/button.h"
#include "platform/ui/control.h"
#include "platform/ui/frame.h"
#include "platform/ui/graphics.h"

#include <algorithm>
#include <vector>

namespace chaman {

namespace {
namespace palette = art::palette;

constexpr float rowHeight = 56;
constexpr float padding = 16;
/// The widest caption; a narrow card gives its track the room that its captions can spare.
constexpr float captionWidth = 200;
constexpr float valueWidth = 96;
constexpr float trackHeight = 14;
constexpr float knobSize = 36;
constexpr Vec2 openerSize{96, 72};
} // namespace

// The width must be well over 300, since the caption gets what is left above that, up to 200. A
// card 440 wide has captions of 140 and a track of 120; at 560 the caption stops at 200 and the
// track grows to 180.
TuningPanel::TuningPanel(Object& screen, const std::string& name, Vec2 at, int rows, float width)
    : width_(width), captionWidth_(std::min(captionWidth, width - 300)) {
    // Notes take a line too, so rows has to count them: five lines give 2 * 16 + 5 * 56 = 312. A
    // line beyond the count would land below the card's edge.
    const float height = 2 * padding + rowHeight * static_cast<float>(rows);
    Object& card = art::card(screen, ui::topLeft(at.x, at.y + openerSize.y + 12, {width_, height}));
    card.setName(name);
    // A finger that lands between the sliders is the card's, not a swipe at the ball.
    card.add<ui::Cover>();
    card_ = card;
    card.hide();
    // The button belongs to the screen and not to the card, so it stays in view to open a hidden
    // card. Its handler keeps its own reference to the card, not to the panel, and checks it in
    // case the card has gone first.
    art::button(screen, name + ".open", ui::topLeft(at.x, at.y, openerSize), {"", "settings", art::Tone::normal})
        .then([card = card_] {
            if (card) {
                card->setShown(!card->shown());
            }
        });
}

Object& TuningPanel::row(std::string_view caption) {
    const float y = padding + rowHeight * static_cast<float>(next_++);
    Object& line = ui::addFrame(*card_, ui::topStrip(y, rowHeight, padding));
    art::label(line, ui::right(0, 0, {captionWidth_, rowHeight}), caption,
               art::aligned(art::sized(art::style::body, 22), Align::right));
    return line;
}

void TuningPanel::note(std::string_view text) {
    const float y = padding + rowHeight * static_cast<float>(next_++);
    Object& line = ui::addFrame(*card_, ui::topStrip(y, rowHeight, padding));
    art::label(line, ui::fill(), text, art::sized(art::style::body, 20));
}

TuningPanel::Row TuningPanel::slider(const std::string& name, std::string_view caption, float value) {
    Object& line = row(caption);
    // The knob's middle stands on the track's ends, so half of it hangs past each: the figure and the caption keep
    // clear of that half.
    const float trackLeft = valueWidth + 8 + knobSize / 2;
    const float trackWidth = width_ - 2 * padding - captionWidth_ - trackLeft - knobSize / 2 - 8;
    // The name goes on the frame that carries the Slider, so a search by name finds the control
    // itself and not its line.
    Object& track = ui::addFrame(line, ui::left(trackLeft, 0, {trackWidth, knobSize}), name);
    Object& groove =
        art::plate(track, ui::centre(0, 0, {trackWidth, trackHeight}), palette::night.withAlpha(0.6F), trackHeight / 2);
    (void)groove;
    Object& fill = art::plate(track, ui::left(0, 0, {trackWidth, trackHeight}), palette::saffron, trackHeight / 2);
    Object& knob = art::plate(track, ui::left(0, 0, {knobSize, knobSize}), palette::cream, knobSize / 2);
    auto& slider =
        track.add<ui::Slider>({.fill = fill.get<ui::Frame>(), .knob = knob.get<ui::Frame>(), .value = value});
    // Starts empty, and the slider is not told of it: the caller writes the figure through the
    // returned Row.
    auto& shown = art::label(line, ui::left(0, 0, {valueWidth, rowHeight}), "", art::sized(art::style::body, 22));
    return {slider, shown};
}

Text& TuningPanel::reading(std::string_view caption) {
    Object& line = row(caption);
    const float width = width_ - 2 * padding - captionWidth_ - 12;
    // The dash stands until the caller sets a first reading.
    return art::label(line, ui::left(0, 0, {width, rowHeight}), "—",
                      art::aligned(art::sized(art::style::body, 22), Align::left));
}

ui::Choice& TuningPanel::choice(const std::string& name, std::string_view caption,
                                std::initializer_list<std::string_view> options, int chosen) {
    Object& line = row(caption);
    const float width = width_ - 2 * padding - captionWidth_ - 12;
    Object& strip = ui::addFrame(line, ui::left(0, 0, {width, rowHeight - 12}), name);
    // Needs at least one option. Three options in a width of 256 get about 85.3 each, of which 6
    // is the gap to the next plate.
    const float part = width / static_cast<float>(options.size());
    std::vector<Ref<ui::Plate>> plates;
    int i = 0;
    for (const std::string_view option : options) {
        Object& cell = ui::addFrame(strip, ui::left(part * static_cast<float>(i++), 0, {part - 6, rowHeight - 12}));
        plates.emplace_back(cell.add<ui::Plate>({.color = palette::azure, .radius = 12}));
        art::label(cell, ui::fill(), option, art::sized(art::style::body, 20));
    }
    // The closure holds its own copy of the plate references, as it outlives this call. It
    // repaints all the plates on a pick, so the one chosen before turns back to azure; picked
    // counts from zero in the order of the options.
    return strip.add<ui::Choice>(
        {.options = static_cast<int>(options.size()), .chosen = chosen, .look = [plates](int picked) {
             for (std::size_t p = 0; p < plates.size(); ++p) {
                 if (plates[p]) {
                     plates[p]->look.color = static_cast<int>(p) == picked ? palette::saffron : palette::azure;
                 }
             }
         }});
}

} // namespace chaman
