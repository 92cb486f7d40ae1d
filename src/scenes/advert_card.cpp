#include "scenes/advert_card.h"

#include "platform/adverts/house_adverts.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "shared/show.h"

#include <cmath>

namespace chaman::adverts {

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
            // A break's advert pays nothing, so it promises nothing either.
            const std::string& zone = house->shown()->zone;
            const AdvertSettings zones;
            if (zone != zones.gemVideoZone && zone != zones.continueVideoZone) {
                note->setText("هر وقت خواستی، می‌توانی ببندی.");
            } else {
                note->setText(left > 0 ? "اگر زودتر ببندی، جایزه‌ای نمی‌گیری."
                                       : "تمام شد! حالا ببند و جایزه‌ات را بگیر.");
            }
        }
    }

private:
    Settings settings_;
};

art::Dialog videoDialog(Object& layer, std::string_view title, std::string_view text, Color ribbon = turquoise) {
    art::Dialog panel = art::dialog(layer, title, {640, 400}, ribbon);
    art::label(panel.body, ui::inset(88, 40, 136, 40), text, art::aligned(art::style::body, Align::centre));
    return panel;
}

} // namespace

VideoPanels addVideoPanels(Object& layer, RewardedVideo& video, const VideoWords& words, Action watch) {
    auto& panels = video.panels();

    art::Dialog loading = videoDialog(layer, "ویدیو آماده است", words.offer);
    auto& watchButton = art::button(loading.body, "video.watch", ui::bottomRight(32, 32, {264, 80}),
                                    {.text = "تماشا", .icon = "play", .tone = Tone::main})
                            .then(video, &RewardedVideo::RewardLoadingClose);
    if (watch) {
        watchButton.then(std::move(watch));
    }
    watchButton.then(video, &RewardedVideo::Show);
    // Asking for a video is no promise to watch it.
    art::button(loading.body, "video.later", ui::bottomLeft(32, 32, {200, 80}),
                {.text = "بعداً", .icon = "close", .tone = Tone::quiet})
        .then(video, &RewardedVideo::RewardLoadingClose)
        .setShortcut(Key::escape);
    panels.loading = loading.panel;

    art::Dialog reward = videoDialog(layer, "آفرین!", "", saffron.darker(0.1F));
    art::label(reward.body, ui::topStrip(96, 48, 40), words.earned, art::style::body);
    auto& collect = art::button(reward.body, "video.collect", ui::bottom(0, 32, {280, 80}),
                                {.text = words.collect, .icon = "tick", .tone = Tone::main})
                        .then(video, &RewardedVideo::RewardPanelClose);
    panels.reward = reward.panel;

    art::Dialog incomplete =
        videoDialog(layer, "ویدیو نیمه‌کاره ماند", words.incomplete, pomegranate);
    art::button(incomplete.body, "video.dismiss", ui::bottom(0, 32, {280, 80}),
                {.text = "باشه", .icon = "tick", .tone = Tone::quiet})
        .then(video, &RewardedVideo::NoCompleteVideoClose);
    panels.incomplete = incomplete.panel;

    art::Dialog offline = videoDialog(layer, "اینترنت وصل نیست", "اینترنت را وصل کن و دوباره امتحان کن.", pomegranate);
    art::button(offline.body, "video.offline", ui::bottom(0, 32, {280, 80}),
                {.text = "باشه", .icon = "tick", .tone = Tone::quiet})
        .then(video, &RewardedVideo::NoInternetClose);
    panels.noInternet = offline.panel;
    return {reward, watchButton, collect};
}

void addAdvertCard(Object& layer, Object& rules) {
    Object& card = ui::addFrame(layer, ui::fill(), "house advert");
    card.add<ui::Cover>();
    art::backdrop(card);
    Object& face = art::card(card, ui::centre(0, 0, {880, 480}), lapis);
    art::image(face, ui::top(0, 40, {160, 160}), art::icon("trophy"), saffron);
    art::label(face, ui::topStrip(216, 64, 40), "چمن: قهرمان شو!", art::style::title);
    art::label(face, ui::topStrip(288, 48, 40), "چهار جام، یک لیگ و کلی جایزه منتظر توست.", art::style::body);
    auto& countdown = art::amount(card, ui::topRight(32, 32, {120, 56}), "video", "5");
    auto& note = art::label(card, ui::bottomStrip(136, 40, 40), "", art::colored(art::style::caption, cream));
    auto* house = dynamic_cast<HouseAdverts*>(&layer.scene().game().adverts());
    auto& close = art::button(card, "advert.close", ui::bottom(0, 40, {240, 80}),
                              {.text = "بستن", .icon = "close", .tone = Tone::quiet});
    // Escape closes it, as it closes every other card in the game.
    close.setShortcut(Key::escape);
    if (house) {
        close.then([house] { house->close(); });
    }
    card.hide();
    rules.add<AdvertCard>({.card = card, .countdown = countdown, .closeNote = note});
}

} // namespace chaman::adverts
