// The rewarded video's four panels, and the house advert's card that plays while an advert shows.
#include "platform/adverts/house_adverts.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "scenes/menu/menu_context.h"

#include <fmt/format.h>

#include <cmath>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

/// Shows the house advert's card while the provider shows an advert, with the seconds still to go.
class AdvertCard : public Component {
public:
    struct Settings {
        Ref<Object> card;
        Ref<ui::Label> countdown;
        Ref<ui::Label> closeNote;
    };

    explicit AdvertCard(Settings settings) : settings_(std::move(settings)) {}

    void onUpdate() override {
        auto* house = dynamic_cast<HouseAdverts*>(&game().adverts());
        const bool showing = house && house->showing();
        setShown(settings_.card, showing);
        if (!showing) {
            return;
        }
        const int left = static_cast<int>(std::ceil(house->secondsLeft()));
        if (ui::Label* countdown = settings_.countdown.get()) {
            countdown->setNumber(left);
        }
        if (ui::Label* note = settings_.closeNote.get()) {
            note->setText(left > 0 ? "اگر زودتر ببندی، جایزه‌ای نمی‌گیری."
                                   : "تمام شد! حالا ببند و جایزه‌ات را بگیر.");
        }
    }

private:
    Settings settings_;
};

art::Dialog videoDialog(MenuContext& context, std::string_view title, std::string_view text, Color ribbon = turquoise) {
    art::Dialog panel = art::dialog(context.dialogLayer, title, {640, 400}, ribbon);
    art::label(panel.body, ui::inset(88, 40, 136, 40), text, art::aligned(art::style::body, Align::centre));
    return panel;
}

} // namespace

void addVideoPanels(MenuContext& context) {
    MenuParts& parts = context.parts;
    auto& panels = parts.video->panels();

    art::Dialog loading = videoDialog(context, "ویدیو آماده است", "یک ویدیوی کوتاه ببین و 20 الماس بگیر.");
    art::button(loading.body, "video.watch", ui::bottomRight(32, 32, {264, 80}),
                {.text = "تماشا", .icon = "play", .tone = Tone::main})
        .then(*parts.video, &filmjayeze::RewardLoadingClose)
        .then(context.sync())
        .then(*parts.video, &filmjayeze::Show);
    // Asking for a video is no promise to watch it.
    art::button(loading.body, "video.later", ui::bottomLeft(32, 32, {200, 80}),
                {.text = "بعداً", .icon = "close", .tone = Tone::quiet})
        .then(*parts.video, &filmjayeze::RewardLoadingClose)
        .setShortcut(Key::escape);
    panels.loading = loading.panel;

    art::Dialog reward = videoDialog(context, "آفرین!", "", saffron.darker(0.1F));
    art::label(reward.body, ui::topStrip(96, 48, 40),
               "ویدیو را تا آخر دیدی. هدیه‌ات:", art::style::body);
    art::amount(reward.body, ui::top(0, 164, {220, 64}), "gem", fmt::format("+{}", filmjayeze::gemsPaid));
    art::button(reward.body, "video.collect", ui::bottom(0, 32, {280, 80}),
                {.text = "باشه", .icon = "tick", .tone = Tone::main})
        .then(*parts.video, &filmjayeze::RewardPanelClose);
    panels.reward = reward.panel;

    art::Dialog incomplete = videoDialog(context, "ویدیو نیمه‌کاره ماند",
                                         "برای گرفتن الماس، ویدیو را تا آخر ببین.", pomegranate);
    art::button(incomplete.body, "video.dismiss", ui::bottom(0, 32, {280, 80}),
                {.text = "باشه", .icon = "tick", .tone = Tone::quiet})
        .then(*parts.video, &filmjayeze::NoCompleteVideoClose);
    panels.incomplete = incomplete.panel;

    art::Dialog offline =
        videoDialog(context, "اینترنت وصل نیست", "اینترنت را وصل کن و دوباره امتحان کن.", pomegranate);
    art::button(offline.body, "video.offline", ui::bottom(0, 32, {280, 80}),
                {.text = "باشه", .icon = "tick", .tone = Tone::quiet})
        .then(*parts.video, &filmjayeze::NoInternetClose);
    panels.noInternet = offline.panel;
}

void addAdvertCard(MenuContext& context) {
    Object& card = ui::addFrame(context.advertLayer, ui::fill(), "house advert");
    card.add<ui::Cover>();
    art::backdrop(card);
    Object& face = art::card(card, ui::centre(0, 0, {880, 480}), lapis);
    art::image(face, ui::top(0, 40, {160, 160}), art::icon("trophy"), saffron);
    art::label(face, ui::topStrip(216, 64, 40), "چمن: قهرمان شو!", art::style::title);
    art::label(face, ui::topStrip(288, 48, 40), "پنج جام، یک لیگ و کلی جایزه منتظر توست.", art::style::body);
    auto& countdown = art::amount(card, ui::topRight(32, 32, {120, 56}), "video", "5");
    auto& note = art::label(card, ui::bottomStrip(136, 40, 40), "", art::colored(art::style::caption, cream));
    auto* house = dynamic_cast<HouseAdverts*>(&context.scene.game().adverts());
    auto& close = art::button(card, "advert.close", ui::bottom(0, 40, {240, 80}),
                              {.text = "بستن", .icon = "close", .tone = Tone::quiet});
    if (house) {
        close.then([house] { house->close(); });
    }
    card.hide();
    context.parts.rules->add<AdvertCard>({.card = card, .countdown = countdown, .closeNote = note});
}

void addFirstRun(MenuContext& context) {
    MenuParts& parts = context.parts;

    Object& welcome = ui::addFrame(context.firstRunLayer, ui::fill(), "welcome");
    welcome.add<ui::Cover>();
    art::backdrop(welcome);
    Object& gift = art::card(welcome, ui::centre(0, 0, {720, 440}));
    art::image(gift, ui::top(0, 32, {112, 112}), art::icon("gift"), saffron);
    art::label(gift, ui::topStrip(152, 56, 32), "خوش آمدی!", art::style::title);
    art::label(gift, ui::topStrip(208, 40, 32), "هدیهٔ شروع بازی:", art::style::body);
    art::amount(gift, ui::top(-130, 260, {220, 64}), "coin", std::to_string(grants::Adddmoneyandtoken.coins));
    art::amount(gift, ui::top(130, 260, {220, 64}), "gem", std::to_string(grants::Adddmoneyandtoken.gems));
    art::button(gift, "welcome.collect", ui::bottom(0, 28, {280, 80}),
                {.text = "بگیر", .icon = "gift", .tone = Tone::main})
        .then(context.pay(grants::Adddmoneyandtoken));
    parts.welcome->settings().rewardBlock = welcome;

    Object& naming = ui::addFrame(context.firstRunLayer, ui::fill(), "name");
    naming.add<ui::Cover>();
    art::backdrop(naming);
    Object& card = art::card(naming, ui::top(0, 72, {720, 400}));
    art::image(card, ui::top(0, 28, {96, 96}), art::icon("user"), saffron);
    art::label(card, ui::topStrip(132, 56, 32), "نامت چیست؟", art::style::title);
    ui::InputField& field = art::inputField(card, ui::topStrip(200, 80, 80), "نام بازیکن");
    auto& ok = art::button(card, "name.ok", ui::bottom(0, 28, {280, 80}),
                           {.text = "تأیید", .icon = "tick", .tone = Tone::main})
                   .then(*parts.name, &NameTransfer::Create)
                   .then(*parts.name, &NameTransfer::CreatePanelClose)
                   .prefer();
    parts.name->settings() = {.nameLabel = {}, .field = field, .panel = naming};

    // A name cannot be empty, nor only spaces: the button waits for a letter.
    struct NeedsName : Component {
        Ref<ui::InputField> field;
        Ref<ui::Button> ok;
        void onUpdate() override {
            if (ok && field) {
                ok->setInteractable(field->text().find_first_not_of(' ') != std::string::npos);
            }
        }
    };
    auto& waits = naming.add<NeedsName>();
    waits.field = field;
    waits.ok = ok;
}

} // namespace chaman::menu
