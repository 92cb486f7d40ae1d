// The coin shop: a tab for each kind of item, a tile for each item, and the player in what they wear.
#include "art/cosmetics_pictures.h"
#include "platform/audio/audio.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/menu/competition_pages.h"
#include "scenes/menu/item_names.h"
#include "scenes/menu/menu_context.h"
#include "scenes/menu/shop_preview.h"
#include "shared/click.h"

#include <fmt/format.h>

#include <functional>
#include <map>

#include <algorithm>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

struct TabRow {
    std::string_view key; ///< The selection key: the tab is "shop.tab.Ball".
    std::string_view name;
    std::optional<Category> category;
    std::optional<ItemTab> handler; ///< The selector's own tab, where it has one.
    bool closeUp = false;           ///< The face close-up comes with it: the face, hair, beards and moustaches.
};

// In the order in which a player dresses: the ball and the boots first, the face, then the ground and the rest.
// clang-format off
constexpr std::array<TabRow, 13> tabRows{{
    {"Ball",     "توپ",         Category::ball,     ItemTab::balls},
    {"Shoe",     "کفش",         Category::shoe,     ItemTab::shoes},
    {"Hare",     "مو",          Category::hare,     ItemTab::hares,     true},
    {"Beard",    "ریش",         Category::beard,    ItemTab::beards,    true},
    {"Mustache", "سبیل",        Category::mustache, ItemTab::mustaches, true},
    {"Head",     "چهره",        Category::head,     std::nullopt,       true},
    {"Net",      "تور",         Category::net,      ItemTab::nets},
    {"Grass",    "چمن",         Category::grass,    ItemTab::grasses},
    {"Stadium",  "ورزشگاه",     Category::stadium,  ItemTab::stadiums},
    {"Weather",  "آب‌وهوا",      Category::weather,  std::nullopt},
    {"Reporter", "گزارشگر",     Category::reporter, std::nullopt},
    {"Team",     "باشگاه",      Category::team,     std::nullopt},
    {"Position", "پست",         std::nullopt,       std::nullopt},
}};
// clang-format on

constexpr int columns = 5;
constexpr Vec2 tileSize{164, 236};
constexpr Vec2 wearSize{148, 64};
constexpr Vec2 pictureSize{120, 120};

struct Shelf {
    MenuContext& context;
    WorldPreview& world;
    ShopItemInMenu::Settings& sel;
    ShopMoneyControlScript::Settings& shop;
    NotMoney::Settings& notMoney;
    /// By tab, what brings the worn item's tile into view when the tab is opened by hand.
    std::map<std::string_view, std::function<void()>> wornInView;
};

/// Scrolls `list` to the tile of the item that `key` holds, the first tile standing for `first`.
std::function<void()> bringIntoView(Shelf& shelf, ui::ScrollList& list, const Objects& tiles, std::string_view key,
                                    int first) {
    return [&list, tiles, key, first, &store = shelf.context.scene.game().store()] {
        const int index = store.getInt(key) - first;
        if (index >= 0 && index < static_cast<int>(tiles.size())) {
            if (const Object* tile = tiles[static_cast<std::size_t>(index)].get()) {
                list.centreOn(*tile);
            }
        }
    };
}

/// The plate that stands in place of a tile's button while its item is in use.
Object& useMark(Object& tile, std::string_view inUse) {
    Object& tick = art::plate(tile, ui::bottom(0, 8, wearSize), turf, 16);
    art::label(tick, ui::inset(0, 44, 0, 6), inUse, art::sized(art::style::heading, 22));
    art::image(tick, ui::right(10, 0, {30, 30}), art::icon("tick"), cream);
    return tick;
}

/// Sel.XUnselect[i], the wear button, and Sel.XSelect[i], the tick, in the lower part of a tile.
void addWear(Shelf& shelf, Object& parent, const TabRow& row, int item) {
    MenuParts& parts = shelf.context.parts;
    const Category category = *row.category;
    const UseWords words = useWords(category);
    const bool worn = words.use == useWords(Category::hare).use;
    auto& wear = art::button(parent, fmt::format("shop.wear.{}.{}", row.key, item), ui::bottom(0, 8, wearSize),
                             {.text = words.use, .icon = worn ? "shirt" : "", .tone = Tone::normal})
                     .then(*parts.selector, &ShopItemInMenu::Select, category, item);
    Object& tick = useMark(parent, words.inUse);
    tick.hide();
    auto& markers = shelf.sel.markers[static_cast<std::size_t>(category)];
    markers.unselect[static_cast<std::size_t>(item)] = wear.object();
    markers.select[static_cast<std::size_t>(item)] = tick;
}

/// A tile: its picture, its name, and below them what can be done with it. An item for sale gets its sale frame
/// first, so that the not-owned look lies under the picture.
struct TileParts {
    Object& tile;
    Object* forSale = nullptr;
    Object* ring = nullptr;
};

/// A ringed tile has a saffron frame round its picture, hidden until it marks the item that the preview shows.
TileParts addTile(Object& parent, ui::Box box, const Picture& picture, std::string_view name, bool forSale,
                  bool ringed = false) {
    Object& tile = art::card(parent, box, azure);
    TileParts parts{tile};
    if (forSale) {
        parts.forSale = &ui::addFrame(tile, ui::fill(), "for sale");
    }
    if (ringed) {
        parts.ring = &art::plate(tile, ui::top(0, 2, pictureSize + 12.0F), saffron, 26);
        parts.ring->hide();
    }
    art::image(tile, ui::top(0, 8, pictureSize), picture);
    art::label(tile, ui::topStrip(130, 32, 6), name, art::sized(art::style::heading, 22));
    return parts;
}

bool showsOnTheGround(Category category) {
    return std::ranges::find(WorldPreview::shown, category) != WorldPreview::shown.end();
}

/// A tile's picture that can be pressed, with a ring round it while the keyboard's focus or the mouse is on it, as a
/// themed button has.
ui::Button& pictureButton(Object& frame) {
    constexpr float out = 6;
    Object& ring = ui::addFrame(frame, ui::inset(-out, -out, -out, -out), "focus");
    ring.add<ui::Plate>({.color = cream.withAlpha(0), .radius = 26 + out, .border = 4, .borderColor = cream});
    ring.hide();
    auto& button = frame.add<ui::Button>();
    button.setLook([ring = Ref<Object>(ring)](ui::Button::State state) {
        if (Object* shown = ring.get()) {
            shown->setShown(state == ui::Button::State::hovered);
        }
    });
    return button;
}

/// A world item's picture can be pressed, bought or not, to see the item on the ground in the preview, where its
/// ring marks it.
void addLook(Shelf& shelf, const TileParts& tile, Category category, std::string_view key, int item) {
    shelf.world.settings().rings[static_cast<std::size_t>(category)].emplace_back(*tile.ring);
    Object& look = ui::addFrame(tile.tile, ui::top(0, 8, pictureSize), fmt::format("shop.look.{}.{}", key, item));
    pictureButton(look).then(shelf.world, &WorldPreview::look, category, item).then(shelf.context.click());
}

/// Shop.XBuy[i-1], holding the not-owned look, the buy button with the price and the no-money overlay; and
/// Shop.XSelect[i-1], hidden until the item is owned, holding the wear button and its tick.
/// A sound of the shop's own over the handlers' click: the till for a buy, a buzz for coins too few.
Action sound(Shelf& shelf, std::string_view clip) {
    return [&game = shelf.context.scene.game(), clip = Clip{std::string(clip)}] { game.audio().playOnce(clip); };
}

void addSale(Shelf& shelf, const TileParts& tile, const TabRow& row, int item) {
    MenuParts& parts = shelf.context.parts;
    const Category category = *row.category;
    const auto i = static_cast<std::size_t>(item - 1);
    Object& buy = *tile.forSale;
    // Not yet owned, the item stands in a shop window; bought, it stands on the tile itself.
    Object& greyed = ui::addFrame(buy, ui::fill(), "not owned");
    art::plate(greyed, ui::top(0, 4, pictureSize + 8.0F), night.withAlpha(0.3F), 24);
    const std::string price = std::to_string(priceOf(category, item));
    // The button says what a press does, at what price: it buys at once, and wears what it bought.
    auto& purchase = art::button(buy, fmt::format("shop.buy.{}.{}", row.key, item), ui::bottom(0, 8, wearSize),
                                 {.text = "بخر " + price, .icon = "coin", .tone = Tone::main})
                         .then(*parts.coinShop, &ShopMoneyControlScript::Buy, category, item)
                         .then(*parts.coins, &GameMoneyControlScript::Reload)
                         // What is bought is worn at once, as its wear button would.
                         .then(*parts.selector, &ShopItemInMenu::Select, category, item)
                         .then(sound(shelf, "ui/buy"));
    purchase.object().hide();
    // Too dear for now: the same price under a lock, which says why and what earns the coins.
    auto& short_ = art::button(buy, fmt::format("shop.nocoins.{}.{}", row.key, item), ui::bottom(0, 8, wearSize),
                               {.text = price, .icon = "lock", .tone = Tone::quiet})
                       .then(*parts.notMoney, &NotMoney::CoinWarningRun)
                       .then(sound(shelf, "ui/error"));
    Object& owned = ui::addFrame(tile.tile, ui::fill(), "owned");
    owned.hide();
    addWear(shelf, owned, row, item);

    auto& entries = shelf.shop.items[static_cast<std::size_t>(category)];
    entries.buy[i] = buy;
    entries.noMoney[i] = greyed;
    entries.select[i] = owned;
    entries.purchase[i] = purchase.object();
    shelf.notMoney.overlays[static_cast<std::size_t>(category)][i] = short_.object();
}

/// A commentator is heard before he is bought: his picture, under a speaker, says one of his lines.
void addListen(Shelf& shelf, const TileParts& tile, std::string_view key, int item) {
    Object& listen = ui::addFrame(tile.tile, ui::top(0, 8, pictureSize), fmt::format("shop.listen.{}.{}", key, item));
    Object& speaker = art::plate(listen, ui::topLeft(4, 4, {40, 40}), night.withAlpha(0.7F), 20);
    art::image(speaker, ui::fill(6), art::icon("sound_on"), cream);
    pictureButton(listen).then([&game = shelf.context.scene.game(), item] {
        game.audio().playOnce(Clip{fmt::format("commentary/{}/what_a_goal", item)});
    });
}

/// Scrolls the club grid so that the club's tile stands in view.
std::function<void(int)> clubShower(ui::ScrollList& list, Objects tiles) {
    return [&list, tiles = std::move(tiles)](int club) {
        if (club >= 0 && club < static_cast<int>(tiles.size())) {
            if (const Object* tile = tiles[static_cast<std::size_t>(club)].get()) {
                list.centreOn(*tile);
            }
        }
    };
}

void addItemGrid(Shelf& shelf, Object& grid, const TabRow& row) {
    const Category category = *row.category;
    const int items = rowOf(category).size() + 1;
    auto& markers = shelf.sel.markers[static_cast<std::size_t>(category)];
    markers.unselect.resize(static_cast<std::size_t>(items));
    markers.select.resize(static_cast<std::size_t>(items));
    auto& entries = shelf.shop.items[static_cast<std::size_t>(category)];
    for (Objects* group : {&entries.buy, &entries.noMoney, &entries.select, &entries.purchase,
                           &shelf.notMoney.overlays[static_cast<std::size_t>(category)]}) {
        group->resize(static_cast<std::size_t>(items - 1));
    }
    const ui::Grid layout{.columns = columns, .cell = tileSize, .gap = {8, 8}, .top = 4};
    ui::ScrollList& list = art::scrollList(grid, ui::fill(), {ui::sizeOf(grid).x, layout.height(items) + 8});
    Objects tiles;
    for (int item = 0; item < items; ++item) {
        // A club item wears the crest that the team lists show.
        const Picture look = category == Category::team && item > 0 ? teamBadge(DomesticClubNames, item)
                                                                    : art::itemPicture(category, item);
        const bool ground = showsOnTheGround(category);
        const TileParts tile =
            addTile(list.content(), layout.at(item), look, itemName(category, item), item > 0, ground);
        tiles.emplace_back(tile.tile);
        if (ground) {
            addLook(shelf, tile, category, row.key, item);
        } else if (category == Category::reporter && item > 0) {
            addListen(shelf, tile, row.key, item);
        }
        if (item == 0) {
            addWear(shelf, tile.tile, row, item);
        } else {
            addSale(shelf, tile, row, item);
        }
    }
    shelf.wornInView[row.key] = bringIntoView(shelf, list, tiles, rowOf(category).key, 0);
    if (category == Category::team) {
        shelf.context.pages.showClub = clubShower(list, std::move(tiles));
    }
}

void addPositionGrid(Shelf& shelf, Object& grid) {
    MenuParts& parts = shelf.context.parts;
    const ui::Grid layout{.columns = columns, .cell = tileSize, .gap = {8, 8}, .top = 4};
    ui::ScrollList& list = art::scrollList(grid, ui::fill(), {ui::sizeOf(grid).x, layout.height(positionCount) + 8});
    Objects tiles;
    for (int position = 1; position <= positionCount; ++position) {
        Object& tile = addTile(list.content(), layout.at(position - 1), art::positionPicture(position),
                               positionName(position), false)
                           .tile;
        tiles.emplace_back(tile);
        art::button(tile, fmt::format("shop.wear.Position.{}", position), ui::bottom(0, 8, wearSize),
                    {.text = "انتخاب کن", .tone = Tone::normal})
            .then(*parts.selector, &ShopItemInMenu::Position, position);
        // The chosen position's mark covers its button, as a worn item's does.
        Object& tick = useMark(tile, "انتخاب‌شده");
        tick.hide();
        shelf.sel.positionTick[static_cast<std::size_t>(position - 1)] = tick;
    }
    // The chosen position is marked from the save as well as by a press, so that it shows on coming back.
    shelf.wornInView["Position"] = [inView = bringIntoView(shelf, list, tiles, positionKey, 1),
                                    &ticks = shelf.sel.positionTick, &store = shelf.context.scene.game().store()] {
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            setShown(ticks[i], static_cast<int>(i) + 1 == store.getInt(positionKey));
        }
        inView();
    };
}

/// The coin page and the gem page, C and G, and the coins that the shop reads.
void addPageTabs(MenuContext& context, Object& side, Object& gemPage) {
    MenuParts& parts = context.parts;
    ShopItemInMenu::Settings& sel = parts.selector->settings();
    const ui::Grid row{.columns = 2, .cell = {200, 64}, .gap = {8, 0}};
    Object& strip = ui::addFrame(side, ui::topRight(0, 0, {408, 64}), "pages");
    auto& coinTab = art::button(strip, "shop.coins", row.at(0), {.text = "کالاها", .icon = "shop", .tone = Tone::quiet})
                        .then(*parts.selector, &ShopItemInMenu::Coin);
    auto& gemTab = art::button(strip, "shop.gems", row.at(1), {.text = "الماس", .icon = "gem", .tone = Tone::quiet})
                       .then(*parts.selector, &ShopItemInMenu::Gem);
    // The selector switches off the page tab that is open: it should look chosen, not out of use.
    art::looksChosenWhenOff(coinTab);
    art::looksChosenWhenOff(gemTab);
    coinTab.setInteractable(false);
    sel.coinTab = coinTab;
    sel.gemTab = gemTab;
    // The page's own top bar shows the coins that the shop reads: the wallet holds the same count, since the shop
    // is entered through the wallet's save and each purchase ends with its load.
    ui::Label& coins = context.topBars.back().coins;
    parts.coinShop->settings().coinsLabel = coins;
    parts.notMoney->settings().coinsLabel = coins;

    // The gem page leads to what gems buy: the tickets and the bags.
    const ui::Grid offers{.columns = 2, .cell = {392, 240}, .gap = {24, 0}, .top = 48};
    art::Tile tickets = art::tile(gemPage, "shop.gem.tickets", offers.at(0), saffron.darker(0.1F));
    art::image(tickets.face, ui::top(0, 24, {112, 112}), art::icon("trophy"));
    art::label(tickets.face, ui::topStrip(148, 48, 8), "بلیت مسابقات", art::style::title);
    // Each leaves the shop for its page, whose back button then goes home as it does from the main page.
    const auto leaveShop = [&pages = context.pages] { setShown(pages.shop, false); };
    tickets.button.then(leaveShop)
        .then(*parts.menu, &MenuManager::ShopPanel)
        .then(*parts.menu, &MenuManager::BannerStandardBlock);
    art::Tile bags = art::tile(gemPage, "shop.gem.bags", offers.at(1), turquoise.darker(0.2F));
    art::image(bags.face, ui::top(0, 24, {112, 112}), art::icon("bag"));
    art::label(bags.face, ui::topStrip(148, 48, 8), "کیسه‌ها", art::style::title);
    bags.button.then(leaveShop).then(context.open(&MenuPages::bags)).then(context.click());
}

/// Recolours the tabs for tab `index`.
Action chooseTab(const std::vector<ui::Button*>& tabs, std::size_t index) {
    return [all = std::vector<Ref<ui::Button>>(tabs.begin(), tabs.end()), index] {
        for (std::size_t j = 0; j < all.size(); ++j) {
            if (ui::Button* other = all[j].get()) {
                art::setTone(*other, j == index ? Tone::normal : Tone::quiet);
            }
        }
    };
}

/// What a tab does by hand: its items alone, and the face close-up with the face's tabs. Silent.
Action openTab(MenuContext& context, const std::vector<ui::Button*>& tabs, const Objects& grids, const Objects& ticks,
               std::size_t index) {
    ShopItemInMenu& selector = *context.parts.selector;
    return [&selector, grids, ticks, index, closeUp = tabRows[index].closeUp, choose = chooseTab(tabs, index)] {
        showOnly(grids, static_cast<int>(index));
        showOnly(ticks, static_cast<int>(index));
        setShown(selector.settings().faceCloseUp, closeUp);
        choose();
    };
}

/// The world items' tabs show the ground in place of the player, on what is worn, the boots' tab the boots close by;
/// the others show the player.
Action showGround(const ShopPreview& preview, const TabRow& row) {
    const std::optional<Category> category =
        row.category && showsOnTheGround(*row.category) ? row.category : std::nullopt;
    const bool position = row.key == "Position";
    const bool named = position || row.category == Category::ball || row.category == Category::team ||
                       row.category == Category::reporter;
    return [world = preview.world, shown = preview.worldPreview, boots = preview.bootsCloseUp, category,
            feet = row.category == Category::shoe, caption = preview.figureCaption, worn = preview.wornOnTheFigure,
            named, tabCategory = position ? std::nullopt : row.category] {
        setShown(world, category.has_value());
        setShown(boots, feet);
        setShown(caption, named);
        if (WornOnTheFigure* figure = worn.get(); figure && named) {
            figure->show(tabCategory);
        }
        if (WorldPreview* ground = shown.get(); ground && category) {
            ground->open(*category);
        }
    };
}

/// The eight tabs that the selector knows call it; the other five, which it does not, do the same by hand.
void wireTabs(MenuContext& context, const std::vector<ui::Button*>& tabs, const Objects& grids, const Objects& ticks,
              const ShopPreview& preview, const std::map<std::string_view, std::function<void()>>& wornInView) {
    ShopItemInMenu& selector = *context.parts.selector;
    Objects unknown;
    Objects unknownTicks;
    for (std::size_t i = 0; i < tabRows.size(); ++i) {
        if (!tabRows[i].handler) {
            unknown.push_back(grids[i]);
            unknownTicks.push_back(ticks[i]);
        }
    }
    for (std::size_t i = 0; i < tabRows.size(); ++i) {
        const TabRow& row = tabRows[i];
        ui::Button& tab = *tabs[i];
        tab.then(showGround(preview, row));
        if (row.handler) {
            tab.then([unknown, unknownTicks] {
                setShown(unknown, false);
                setShown(unknownTicks, false);
            });
            tab.then(selector, &ShopItemInMenu::ItemTabButton, *row.handler).then(chooseTab(tabs, i));
        } else if (row.category == Category::team) {
            tab.then(openTab(context, tabs, grids, ticks, i)).then(selector, &ShopItemInMenu::TeamChoosebutten);
        } else {
            tab.then(openTab(context, tabs, grids, ticks, i)).then(context.click());
        }
        // Once the tab's grid is shown, on what is worn.
        if (const auto found = wornInView.find(row.key); found != wornInView.end()) {
            tab.then(found->second);
        }
    }
    art::setTone(*tabs[0], Tone::normal);
}

void addCoinWarning(MenuContext& context) {
    MenuParts& parts = context.parts;
    art::Dialog warning = art::dialog(context.dialogLayer, "سکه کافی نیست", {640, 400}, pomegranate);
    art::image(warning.body, ui::top(0, 72, {96, 96}), art::icon("coin"));
    art::label(warning.body, ui::inset(176, 40, 112, 40),
               "با بردن در مسابقه‌ها و جام‌ها سکه جمع کن و برگرد.",
               art::aligned(art::style::body, Align::centre));
    art::button(warning.body, "coinwarning.play", ui::bottomRight(32, 32, {264, 80}),
                {.text = "مسابقه بده", .icon = "play", .tone = Tone::main})
        .then(*parts.notMoney, &NotMoney::CoinWarningBack)
        .then(MenuContext::show(context.pages.shop, false))
        .then(*parts.menu, &MenuManager::ShopPanel);
    art::button(warning.body, "coinwarning.ok", ui::bottomLeft(32, 32, {200, 80}),
                {.text = "باشه", .icon = "tick", .tone = Tone::quiet})
        .then(*parts.notMoney, &NotMoney::CoinWarningBack)
        .setShortcut(Key::escape);
    parts.notMoney->settings().warning = warning.panel;
}

} // namespace

void addShopPage(MenuContext& context) {
    MenuParts& parts = context.parts;
    Page page = context.addPage("shop", "فروشگاه");
    context.pages.shop = page.root;
    // The coins spent here reach the wallet through each purchase's Reload, so leaving needs nothing more.
    page.back->then(MenuContext::show(page.root, false)).then(context.click());

    const ShopPreview preview = addShopPreview(context, page.content);
    Shelf shelf{context, *preview.worldPreview, parts.selector->settings(), parts.coinShop->settings(),
                parts.notMoney->settings()};

    Object& side = ui::addFrame(page.content, ui::inset(8, 32, 16, 376), "shelves");
    Object& coinPage = ui::addFrame(side, ui::inset(72, 0, 0, 0), "coin page");
    Object& gemPage = ui::addFrame(side, ui::inset(72, 0, 0, 0), "gem page");
    gemPage.hide();
    shelf.sel.shopItem = {coinPage, gemPage};
    addPageTabs(context, side, gemPage);

    const ui::Grid tabGrid{.columns = 7, .cell = {120, 64}, .gap = {4, 8}};
    Object& tabs = ui::addFrame(coinPage, ui::topStrip(0, 136), "tabs");
    Object& grids = ui::addFrame(coinPage, ui::inset(148, 0, 0, 0), "grids");
    Objects allGrids;
    Objects allTicks;
    std::vector<ui::Button*> tabButtons;
    std::size_t clubTab = 0;
    for (std::size_t i = 0; i < tabRows.size(); ++i) {
        const TabRow& row = tabRows[i];
        Object& grid = ui::addFrame(grids, ui::fill(), std::string(row.key));
        grid.setShown(i == 0);
        if (row.category) {
            addItemGrid(shelf, grid, row);
        } else {
            addPositionGrid(shelf, grid);
        }
        art::Tile tab = art::tile(tabs, fmt::format("shop.tab.{}", row.key), tabGrid.at(static_cast<int>(i)), lapis);
        const Picture icon = row.category ? art::itemPicture(*row.category, 1) : art::positionPicture(positionCount);
        // A small picture, so that the name has most of the tab and keeps its full size.
        art::image(tab.face, ui::right(4, 0, {34, 34}), icon);
        art::label(tab.face, ui::inset(0, 40, 0, 2), row.name, art::sized(art::style::heading, 24));
        Object& tick = art::plate(tab.face, ui::bottomStrip(0, 6, 8), saffron, 3);
        tick.setShown(i == 0);
        allGrids.emplace_back(grid);
        allTicks.emplace_back(tick);
        tabButtons.push_back(&tab.button);
        if (row.handler) {
            shelf.sel.items[static_cast<std::size_t>(*row.handler)] = grid;
            shelf.sel.itemsTick[static_cast<std::size_t>(*row.handler)] = tick;
        }
        if (row.category == Category::team) {
            shelf.sel.teamsItems[0] = grid;
            clubTab = i;
        }
    }
    wireTabs(context, tabButtons, allGrids, allTicks, preview, shelf.wornInView);
    context.pages.openClubs = openTab(context, tabButtons, allGrids, allTicks, clubTab);
    addCoinWarning(context);
}

} // namespace chaman::menu
