/*
 * Builds two ready-dressed controls: a scrolling list with a thin position bar, and a text field
 * with a placeholder. The bar is a child of the list's window and holds a reference back to the
 * list, from which it works out its own place and length at each late update. Both builders return
 * the working component for the caller to fill or read.
 */
#include "art/theme.h"

namespace chaman::art {

namespace {

constexpr float barWidth = 6;
constexpr float barMargin = 4;

/// The thin bar that shows how far a list has scrolled. It stands at the left, the end at which lines finish.
class ScrollBar : public Component {
public:
    explicit ScrollBar(Ref<ui::ScrollList> list) : list_(std::move(list)) {}

    void onLateUpdate() override {
        const ui::ScrollList* list = list_.get();
        if (!list) {
            return;
        }
        auto& frame = object().get<ui::Frame>();
        const float range = list->range();
        frame.opacity = range > 0 ? 1 : 0;
        // With nothing to scroll the bar is hidden, and leaving here keeps the division by range
        // below from dividing by zero.
        if (range <= 0) {
            return;
        }
        const Vec2 window = ui::sizeOf(list->object());
        const float done = list->offset() / range;
        if (list->sideways()) {
            const float length = window.x * window.x / (window.x + range);
            // A wide list starts at its right end.
            const float x = (window.x - length) * (1 - done);
            frame.rect = {{x, window.y - barMargin - barWidth}, {length, barWidth}};
        } else {
            // The bar covers the share of the content that the window shows. A window 400 high
            // with a range of 600 gives 400 * 400 / 1000 = 160, and halfway down it stands at (400
            // - 160) * 0.5 = 120.
            const float length = window.y * window.y / (window.y + range);
            frame.rect = {{barMargin, (window.y - length) * done}, {barWidth, length}};
        }
    }

private:
    Ref<ui::ScrollList> list_;
};

} // namespace

ui::ScrollList& scrollList(Object& parent, ui::Box box, Vec2 contentSize) {
    Object& window = ui::addFrame(parent, box, "list");
    auto& list = window.add<ui::ScrollList>(contentSize);
    Object& bar = ui::addFrame(window, ui::topLeft(barMargin, 0, {barWidth, 0}), "bar");
    bar.add<ui::Plate>({.color = palette::cream.withAlpha(0.45F), .radius = barWidth / 2});
    bar.add<ScrollBar>(list);
    return list;
}

ui::InputField& inputField(Object& parent, ui::Box box, std::string_view placeholder) {
    Object& field = well(parent, box);
    field.setName("field");
    auto& look = field.get<ui::Plate>().look;
    look.border = 3;
    look.borderColor = palette::turquoise.withAlpha(0.85F);
    const float height = ui::sizeOf(field).y;
    // Half the field's height, within limits: a field 48 high gets size 24, one 80 high stops at
    // 32.
    const TextStyle typed = sized(style::heading, std::clamp(height * 0.5F, 20.0F, 32.0F));
    auto& text = label(field, ui::inset(4, 20, 4, 20), "", typed);
    Object& hint =
        label(field, ui::inset(4, 20, 4, 20), placeholder, colored(typed, palette::mist.withAlpha(0.6F))).object();
    hint.setName("placeholder");
    return field.add<ui::InputField>({.label = text, .placeholder = hint});
}

} // namespace chaman::art
