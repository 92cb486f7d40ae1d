// The main page: the way to every part of the game, the follow offers, the video and the way out.
#include "economy/grants.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "scenes/menu/menu_context.h"
#include "shared/scene_names.h"

#include <fmt/format.h>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

/// A big square button with its picture above its name, and a line under it.
ui::Button& bigTile(Object& parent, std::string name, ui::Box box, std::string_view iconName, std::string_view text,
                    Color color, std::string_view caption = {}) {
    art::Tile made = art::tile(parent, std::move(name), box, color);
    const Vec2 size = ui::sizeOf(made.face);
    // Picture and name follow the face, so one function serves tiles of different sizes. A face of
    // 376 by 296 gets a picture of min(136.16, 188) = 136.16, which puts the name at 29.6 + 136.16
    // + 4 = 169.76. On a narrow face the half-width limit keeps the picture inside.
    const float iconSize = std::min(size.y * 0.46F, size.x * 0.5F);
    art::image(made.face, ui::top(0, size.y * 0.1F, {iconSize, iconSize}), art::icon(iconName));
    const float textTop = size.y * 0.1F + iconSize + 4;
    // Without a caption the name's area runs down to 8 above the bottom; with one it ends 36
    // above, just clear of the caption's strip, which is 28 high and stands 8 up.
    const float captionHeight = caption.empty() ? 0 : 28;
    art::label(made.face, ui::inset(textTop, 8, captionHeight + 8, 8), text,
               art::sized(art::style::title, std::clamp(size.y * 0.16F, 22.0F, 40.0F)));
    if (!caption.empty()) {
        art::label(made.face, ui::bottomStrip(8, captionHeight, 8), caption, art::colored(art::style::caption, cream));
    }
    return made.button;
}

/// An offer of gems along the left: its name, what it pays, and the button that takes it.
ui::Button& offer(Object& parent, std::string name, ui::Box box, std::string_view iconName, std::string_view text,
                  int gems) {
    // Button and tag share one block, so that hiding the block hides both. It must be named before
    // the button is made, since that step moves `name` away.
    Object& block = ui::addFrame(parent, box, name + " offer");
    auto& button = art::button(block, std::move(name), ui::fill(), {.text = text, .icon = iconName});
    art::priceTag(block, ui::topLeft(-8, -14, {104, 40}), "gem", fmt::format("+{}", gems));
    return button;
}

/// Keeps the offers along the left one under another: one taken and hidden leaves no gap, the rest move up.
class OffersCloseUp : public Component {
public:
    OffersCloseUp(Objects offers, std::vector<float> slots) : offers_(std::move(offers)), slots_(std::move(slots)) {}

    // Hands the slots out afresh each frame to the offers still shown, in list order. With slots
    // 40, 168 and 296 and the second offer hidden, the first stays at 40 and the third goes to
    // 168; if the second is shown again, both return to their own places.
    void onLateUpdate() override {
        std::size_t slot = 0;
        for (const Ref<Object>& offer : offers_) {
            Object* block = offer.get();
            // A block that is gone or hidden is passed over without using up a slot. The size
            // check guards the index below: an offer beyond the last slot keeps the place it has.
            if (!block || !block->shown() || slot >= slots_.size()) {
                continue;
            }
            if (auto* frame = block->find<ui::Frame>()) {
                frame->rect.topLeft.y = slots_[slot];
            }
            ++slot;
        }
    }

private:
    Objects offers_;
    std::vector<float> slots_;
};

void addOffers(MenuContext& context, Object& content) {
    MenuParts& parts = context.parts;
    constexpr Vec2 offerSize{264, 96};
    constexpr float left = 32;
    constexpr float top = 40;
    // An offer is 96 high, so this pitch leaves 32 between two of them, with tops at 40, 168 and
    // 296.
    constexpr float pitch = 128;
    auto& video =
        offer(content, "menu.video", ui::topLeft(left, top, offerSize), "video", "ویدیو ببین", filmjayeze::gemsPaid)
            .then(*parts.video, &filmjayeze::Request);
    auto& instagram = offer(content, "menu.instagram", ui::topLeft(left, top + pitch, offerSize), "camera",
                            "ما را دنبال کن", grants::InstagramReward.gems)
                          .then(*parts.menu, &MenuManager::instagram)
                          .then(*parts.menu, &MenuManager::InstagramRewardPanel);
    // The parent is the block made in offer(), so the setting covers the price tag as well as the
    // button.
    parts.menu->settings().instagramOffer = instagram.object().parent();
    auto& youtube = offer(content, "menu.youtube", ui::topLeft(left, top + 2 * pitch, offerSize), "channel",
                          "کانال ما را ببین", grants::YoutubeReward.gems)
                        .then(*parts.menu, &MenuManager::youtube)
                        .then(*parts.menu, &MenuManager::YoutubeRewardPanel);
    parts.menu->settings().youtubeOffer = youtube.object().parent();
    Objects blocks;
    for (const ui::Button* button : {&video, &instagram, &youtube}) {
        blocks.emplace_back(*button->object().parent());
    }
    // The slots use the same constants as the boxes above; if they differed, the offers would jump
    // at the first late update.
    parts.rules->add<OffersCloseUp>(std::move(blocks), std::vector<float>{top, top + pitch, top + 2 * pitch});
}

void addPlay(MenuContext& context, Object& content) {
    MenuParts& parts = context.parts;
    Game& game = context.scene.game();
    // Places are counted from the right edge. The two tiles beneath, 180 wide with 16 between,
    // fill the same 376 as this one: the second starts at 32 + 180 + 16 = 228, and their row at 24
    // + 296 + 16 = 336.
    bigTile(content, "menu.competitions", ui::topRight(32, 24, {376, 296}), "trophy", "مسابقات", saffron,
            "لیگ، جام‌ها و دوستانه")
        .then(*parts.menu, &MenuManager::ShopPanel)
        .then(*parts.menu, &MenuManager::BannerStandardBlock)
        .prefer();
    context.pages.bigPrizeTile =
        bigTile(content, "menu.bigprize", ui::topRight(32, 336, {180, 160}), "star", "جایزهٔ بزرگ", lapis.lighter(0.2F))
            .then(context.open(&MenuPages::bigPrize))
            .then(context.click());
    auto& quick =
        bigTile(content, "menu.quick", ui::topRight(228, 336, {180, 160}), "play", "بازی سریع", lapis.lighter(0.2F));
    // The quick match needs the start menu's scene. Without it the tile opens the page of what is
    // still to come, and `quickMatch` stays empty, which its readers must allow for.
    if (game.hasScene(scene_name::startMenu)) {
        // The match is set up before the scene changes. The lambda holds the component itself, not
        // `context`, which is a local of buildMenu() and gone by the time of a press.
        quick.then(*parts.nextMatch, &ItemChange::Traning).then([&startup = *parts.adStartup] {
            startup.ChangeScenes(scene_name::startMenu);
        });
        context.pages.quickMatch = quick;
    } else {
        quick.then(openComing(context, "بازی سریع"));
    }

    // Three cells of 168 and two gaps of 16 make 536, the width of the frame below, so the two
    // must change together.
    const ui::Grid grid{.columns = 3, .cell = {168, 148}, .gap = {16, 16}, .top = 24};
    Object& middle = ui::addFrame(content, ui::topRight(424, 0, {536, 520}), "middle");
    bigTile(middle, "menu.training", grid.at(0), "training", "زمین تمرین", azure)
        .then(*parts.menu, &MenuManager::ShopPanel)
        .then(*parts.shop, &ShopControlScript::Normal, TeamListPage::Traning);
    bigTile(middle, "menu.eleven", grid.at(1), "eleven", "یازده نفره", azure)
        .then(*context.parts.levels, &main::LoadLevel)
        .then(context.click());
    // The coins that the wallet holds reach the store before the shop reads them.
    bigTile(middle, "menu.shop", grid.at(2), "shop", "فروشگاه", azure)
        .then(*parts.coins, &GameMoneyControlScript::gotoShop)
        .then(context.open(&MenuPages::shop));
    bigTile(middle, "menu.bags", grid.at(3), "bag", "کیسه‌ها", azure)
        .then(context.open(&MenuPages::bags))
        .then(context.click());
    bigTile(middle, "menu.cards", grid.at(4), "cards", "کارت‌ها", azure)
        .then(context.open(&MenuPages::cards))
        .then(context.click());
    bigTile(middle, "menu.statistics", grid.at(5), "statistics", "آمار", azure)
        .then(*parts.menu, &MenuManager::GameAnalyzeRun);
}

void addBottom(MenuContext& context, Object& content) {
    MenuParts& parts = context.parts;
    constexpr Vec2 size{200, 72};
    art::button(content, "menu.settings", ui::bottomRight(32, 24, size),
                {.text = "تنظیمات", .icon = "settings", .tone = Tone::quiet})
        .then(*parts.menu, &MenuManager::SettingsRun);
    art::button(content, "menu.showcase", ui::bottomRight(248, 24, size),
                {.text = "ویترین", .icon = "cup", .tone = Tone::quiet})
        .then(*parts.menu, &MenuManager::ShowCasePanel);

    // The standard banner: our own, for the maker's other games.
    Object& banner = ui::addFrame(content, ui::bottomLeft(32, 24, {520, 72}), "banner");
    art::button(banner, "menu.moregames", ui::fill(),
                {.text = "بازی‌های دیگر ما", .icon = "ball", .tone = Tone::quiet})
        .then(*parts.menu, &MenuManager::moregame);
    parts.menu->settings().standardAd = banner;
}

} // namespace

void addMainPage(MenuContext& context) {
    Page page = context.addPage("main", "چمن", false);
    // addPage() leaves its page hidden; this is the one that the menu starts on.
    page.root.show();
    context.pages.main = page.root;
    MenuParts& parts = context.parts;
    parts.menu->settings().menuPanel = page.root;
    // Placed on the root because the content begins 104 down: from 16 to 88, the button stands
    // level with the top bar.
    art::button(page.root, "menu.exit", ui::topRight(16, 16, {80, 72}), {.icon = "exit", .tone = Tone::giveUp})
        .then(*parts.menu, &MenuManager::ExitAnimRun)
        .setShortcut(Key::escape);
    addPlay(context, page.content);
    addOffers(context, page.content);
    addBottom(context, page.content);
}

} // namespace chaman::menu
