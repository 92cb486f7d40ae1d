#include "scenes/trophy/trophy_scene.h"

#include "art/stadium.h"
#include "art/theme.h"
#include "art/trophies.h"
#include "league/trophy_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/canvas.h"
#include "scenery/scenery_groups.h"
#include "scenes/break_advert.h"
#include "scenes/match/dressing.h"
#include "shared/show.h"
#include "shell/adverts.h"
#include "teams/item_change.h"

namespace chaman {

namespace {

using namespace art::palette;

/// The trophy stands in the middle of the pitch; the champion's squad has room on both sides of it.
constexpr Vec3 trophyAt{0, art::pitchTop, 0};
constexpr Vec3 eye{0, 1.1F, -6.2F};
constexpr Vec3 lookingAt{0, 0.55F, 0};
constexpr int confettiPieces = 240;

/// In the order of "cupshow": league, knockout cup, Asian club cup, nations cup, Asian nations cup.
constexpr std::array<std::string_view, CupShow::trophies> titles{{
    "قهرمان لیگ برتر",
    "قهرمان جام حذفی",
    "قهرمان جام باشگاه‌های آسیا",
    "قهرمان جام جهانی",
    "قهرمان جام ملت‌های آسیا",
}};
/// The big prize is shown in the knockout cup's place, with its own trophy and title.
constexpr std::string_view bigPrizeTitle = "برندهٔ جایزهٔ بزرگ";
constexpr std::size_t knockoutCupTrophy = 1;

/// Whether trophy `index` was lifted for the big prize: a stage of the big prize is set up as training, and so
/// "Objects" tells the big prize's last stage from the knockout cup's final.
bool wonTheBigPrize(std::size_t index, const Store& store) {
    return index == knockoutCupTrophy && store.getInt(objectsKey) == static_cast<int>(NextMatch::traning);
}

/// Names the trophy that is shown, after the trophies have been chosen.
class TitleOfShown : public Component {
public:
    TitleOfShown(Objects trophies, Objects titles) : trophies_(std::move(trophies)), titles_(std::move(titles)) {}

    void onLateUpdate() override {
        for (std::size_t i = 0; i < trophies_.size() && i < titles_.size(); ++i) {
            const Object* trophy = trophies_[i].get();
            setShown(titles_[i], trophy && trophy->shown());
        }
    }

private:
    Objects trophies_;
    Objects titles_;
};

} // namespace

void buildTrophy(Scene& scene) {
    scene.add("Main Camera", eye).lookAt(lookingAt).add<Camera>({.lens = {.fieldOfView = 50}, .background = night});
    art::StadiumLook look;
    dressing::dressChampionStands(scene.game().store(), look);
    art::buildStadium(scene.root(), look)
        .root.add<AudioSource>({.clip = Clip{"crowd/cheer"}, .loop = true, .playsWhenActive = true, .volume = 0.5F});

    Object& trophies = scene.add("trophies");
    Object& screen = ui::addFrame(scene.screen(), ui::fill(), "trophy");
    CupShow::Settings settings;
    Objects titleList;
    for (int i = 0; i < CupShow::trophies; ++i) {
        const bool bigPrize = wonTheBigPrize(static_cast<std::size_t>(i), scene.game().store());
        Object& trophy = art::buildTrophy(
            trophies, bigPrize ? art::TrophyShape::bigPrize : static_cast<art::TrophyShape>(i), trophyAt);
        // The title goes with the trophy, so that the one shown names it.
        Object& title = ui::addFrame(screen, ui::topStrip(32, 80, 160), "title");
        art::card(title, ui::fill(), lapis);
        art::label(title, ui::fill(8), bigPrize ? bigPrizeTitle : titles[static_cast<std::size_t>(i)],
                   art::sized(art::style::title, 48));
        if (bigPrize) {
            // Its coins and gems are collected on its page, which the player might not think of.
            // The way there is the menu's, where the big prize's tile says that the prize waits.
            Object& where = art::card(title, ui::bottom(0, -64, {760, 56}), lapis.darker(0.2F));
            art::label(
                where, ui::fill(6),
                "جایزه‌ات در صفحهٔ جایزهٔ بزرگ منتظر توست؛ در منو «جایزهٔ بزرگ» را بزن.",
                art::style::body);
        }
        trophy.hide();
        title.hide();
        settings.trophies.push_back(trophy);
        titleList.push_back(title);
    }
    art::buildConfetti(scene.root(), {0, 4.5F, 0}, {9, 6, 4}, confettiPieces);
    dressing::buildChampions(scene, screen, trophyAt);

    Object& rules = scene.add("rules");
    rules.add<AdStartup>();
    BannerAni1& advert = addBreakAdvert(rules);
    rules.add<TitleOfShown>(settings.trophies, std::move(titleList));
    auto& show = rules.add<CupShow>(std::move(settings));
    art::button(screen, "trophy.done", ui::bottom(0, 40, {320, 88}),
                {.text = "بازگشت به منو", .icon = "home", .tone = art::Tone::main})
        .then(advert, &BannerAni1::Show)
        .then(show, &CupShow::CupShowRestart)
        .setShortcut(Key::enter)
        .alsoOnKey(Key::escape)
        .prefer();
}

} // namespace chaman
