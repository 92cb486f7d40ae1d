// The menu's video panels, its house advert card and the first run.
#include "scenes/advert_card.h"
#include "scenes/menu/menu_context.h"

#include <algorithm>
#include <fmt/format.h>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

/// The most letters that the name field takes.
constexpr int nameLetters = 16;

} // namespace

void addVideoPanels(MenuContext& context) {
    MenuParts& parts = context.parts;
    const adverts::VideoPanels panels =
        adverts::addVideoPanels(context.dialogLayer, *parts.video,
                                {.offer = "یک ویدیوی کوتاه ببین و 20 الماس بگیر.",
                                 .earned = "ویدیو را تا آخر دیدی. هدیه‌ات:",
                                 .collect = "باشه",
                                 .incomplete = "برای گرفتن الماس، ویدیو را تا آخر ببین."},
                                context.sync());
    // The figure follows `gemsPaid`, while the 20 in the offer's text is written out, so the two
    // have to change together.
    art::amount(panels.reward.body, ui::top(0, 164, {220, 64}), "gem", fmt::format("+{}", filmjayeze::gemsPaid));
}

void addAdvertCard(MenuContext& context) {
    adverts::addAdvertCard(context.advertLayer, *context.parts.rules);
}

// Builds two covering pages on one layer, the gift and then the name, and hands each to the
// component that works with it through that component's settings.
void addFirstRun(MenuContext& context) {
    MenuParts& parts = context.parts;

    Object& welcome = ui::addFrame(context.firstRunLayer, ui::fill(), "welcome");
    welcome.add<ui::Cover>();
    art::backdrop(welcome);
    Object& gift = art::card(welcome, ui::centre(0, 0, {720, 440}));
    art::image(gift, ui::top(0, 32, {112, 112}), art::icon("gift"), saffron);
    art::label(gift, ui::topStrip(152, 56, 32), "خوش آمدی!", art::style::title);
    art::label(gift, ui::topStrip(208, 40, 32), "هدیهٔ شروع بازی:", art::style::body);
    // Both amounts come from the same grant that the button pays, so what is shown is what is
    // given. Offsets of 130 either side of the middle leave 40 between boxes 220 wide.
    art::amount(gift, ui::top(-130, 260, {220, 64}), "coin", std::to_string(grants::Adddmoneyandtoken.coins));
    art::amount(gift, ui::top(130, 260, {220, 64}), "gem", std::to_string(grants::Adddmoneyandtoken.gems));
    art::button(gift, "welcome.collect", ui::bottom(0, 28, {280, 80}),
                {.text = "بگیر", .icon = "gift", .tone = Tone::main})
        .then(context.pay(grants::Adddmoneyandtoken))
        .then(context.reward());
    parts.welcome->settings().rewardBlock = welcome;

    Object& naming = ui::addFrame(context.firstRunLayer, ui::fill(), "name");
    naming.add<ui::Cover>();
    art::backdrop(naming);
    Object& card = art::card(naming, ui::top(0, 64, {720, 424}));
    art::image(card, ui::top(0, 28, {96, 96}), art::icon("user"), saffron);
    art::label(card, ui::topStrip(132, 56, 32), "نامت چیست؟", art::style::title);
    ui::InputField& field = art::inputField(card, ui::topStrip(196, 72, 80), "نام بازیکن");
    ui::Label& count = letterCount(card, ui::topStrip(272, 36, 80));
    auto& ok = art::button(card, "name.ok", ui::bottom(0, 24, {280, 80}),
                           {.text = "تأیید", .icon = "tick", .tone = Tone::main})
                   .then(*parts.name, &NameTransfer::Create)
                   .then(*parts.name, &NameTransfer::CreatePanelClose)
                   .prefer();
    // Assigns the settings whole, so anything set on them earlier is lost; the name label starts
    // empty.
    parts.name->settings() = {.nameLabel = {}, .field = field, .panel = naming};

    checkName(naming, field, ok, count);
}

ui::Label& letterCount(Object& parent, ui::Box box) {
    return art::label(parent, box, "", art::colored(art::sized(art::style::caption, 24), mist));
}

// Adds a component to `rules` that polls the field on every update, so the button and the count
// follow the text without the field having to report a change.
void checkName(Object& rules, ui::InputField& field, ui::Button& ok, ui::Label& count) {
    struct NeedsName : Component {
        Ref<ui::InputField> field;
        Ref<ui::Button> ok;
        Ref<ui::Label> count;
        void onUpdate() override {
            // The button and the field are required, the count is optional: without a label the
            // button is still kept in step.
            if (!ok || !field) {
                return;
            }
            const std::string& text = field->text();
            // An empty name or one of spaces alone finds no other character and turns the button
            // off; " a" turns it on.
            ok->setInteractable(text.find_first_not_of(' ') != std::string::npos);
            if (ui::Label* shown = count.get()) {
                // Counts UTF-8 code points by skipping continuation bytes, those of the form
                // 10xxxxxx: "علی" is six bytes but three letters. A combining mark counts as a
                // letter of its own.
                const auto letters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
                // A letter past the limit is not taken silently, and a name chosen whole says what typing does.
                const std::string_view more = field->refused() ? "؛ بیشتر جا نمی‌شود"
                                              : field->selected()
                                                  ? "؛ نام تازه جای این نام می‌نشیند"
                                                  : "";
                // `nameLetters` is only printed here; turning letters away is the field's work, so
                // its limit has to agree with this number.
                shown->setText(fmt::format("{} از {} حرف{}", letters, nameLetters, more));
            }
        }
    };
    // The references are filled in after the component is added; until then they are empty, which
    // the check at the top of the update allows for.
    auto& waits = rules.add<NeedsName>();
    waits.field = field;
    waits.ok = ok;
    waits.count = count;
}

} // namespace chaman::menu
