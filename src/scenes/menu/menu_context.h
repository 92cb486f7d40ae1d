#pragma once

#include "art/theme.h"
#include "cosmetics/player_face_change.h"
#include "cosmetics/shop_item_in_menu.h"
#include "cosmetics/shop_money_control_script.h"
#include "economy/continues.h"
#include "economy/pay.h"
#include "economy/shop_control_script.h"
#include "scenes/menu/key_labels.h"
#include "shared/show.h"
#include "shell/adverts.h"
#include "shell/menu_manager.h"
#include "shell/name_transfer.h"
#include "shell/small_components.h"
#include "teams/item_change.h"

#include <vector>

// What every page of the menu is built with. A page is one file with one function that takes a MenuContext and
// adds itself: its objects go under one of the layers, its rules' objects into the parts' settings, and its buttons
// call the parts' handlers.
namespace chaman::menu {

/// The rules of the menu, on one object that is always active, so that a hidden page never stops them.
struct MenuParts {
    Object* rules = nullptr; ///< Where they stand: a page may add a rule of its own.
    GameMoneyControlScript* coins = nullptr;
    GameControlScript* gems = nullptr;
    GameItemCardScript* cards = nullptr;
    GameLevUpControlScript* levelPoints = nullptr;
    GameLevUpUpdateControlScript* levelUpdates = nullptr;
    CoinScript* coinScript = nullptr;
    ShopControlScript* shop = nullptr;
    NotToken* notToken = nullptr;
    BaginGame* bagChain = nullptr;
    ItemCardScript* collection = nullptr;
    LevUpControlScript* levelUp = nullptr;
    LevUpUpdateControlScript* showcaseLock = nullptr;
    LevUpBar* levelBar = nullptr;
    MenuManager* menu = nullptr;
    NameTransfer* name = nullptr;
    OnceAddRewardBlock* welcome = nullptr;
    Sound* sound = nullptr;
    AdStartup* adStartup = nullptr;
    filmjayeze* video = nullptr;
    Coment* rating = nullptr;
    ItemChange* nextMatch = nullptr; ///< Sets up the match to come.
    main* levels = nullptr;          ///< Opens the eleven-a-side team picker.
    menu::KeyLabels* numbers = nullptr;
    ShopItemInMenu* selector = nullptr;
    ShopMoneyControlScript* coinShop = nullptr;
    NotMoney* notMoney = nullptr;
    PlayerFaceChange* preview = nullptr;
    PlayerFaceChange* closeUp = nullptr;
};

/// The whole-screen pages that buttons on other pages open. Pages that are not built read as absent.
struct MenuPages {
    Ref<Object> main;
    Ref<Object> bags;
    Ref<Object> cards;
    Ref<Object> coming;
    Ref<ui::Label> comingTitle;
    Ref<Object> shop;
    /// Opens the shop's clubs, as their tab does.
    Action openClubs;
    /// Brings one club's tile of the shop into view, its wear button with it.
    std::function<void(int)> showClub;
    Ref<Object> bigPrize;
    Ref<ui::Button> bigPrizeTile; ///< On the main page.
    /// The quick match, which must not be taken for a stage of the big prize: both set training up.
    Ref<ui::Button> quickMatch;
    /// The competitions' ticket buttons, which their pages give more calls.
    std::array<Ref<ui::Button>, ticketCount> buyButtons;
    std::array<Ref<ui::Button>, ticketCount> enterButtons;
    /// The heading over each team list, which a competition under way changes.
    std::array<Ref<ui::Label>, teamListPageCount> listHeadings;
    /// The gem warning's line on what was asked for and what the wallet holds.
    Ref<ui::Label> gemsShort;
};

/// A whole-screen page: the stadium backdrop, the top bar and, below it, the room for the page's own things.
struct Page {
    Object& root;
    Object& content;
    ui::Button* back; ///< Top right; null on the main page.
};

class MenuContext {
public:
    MenuContext(Scene& scene, MenuParts& parts, MenuPages& pages);

    Scene& scene;
    MenuParts& parts;
    MenuPages& pages;
    Keepers keepers;

    // Back to front.
    Object& pageLayer;
    Object& dialogLayer;
    Object& promptLayer;
    Object& firstRunLayer;
    Object& advertLayer;

    /// Hidden until something shows it.
    Page addPage(std::string name, std::string_view title, bool withBack = true);

    /// PAY: the grant, with the counters it touches taken afresh before and stored after.
    Action pay(const Grant& grant) const { return chaman::pay(keepers, grant); }
    /// SYNC: both wallets taken afresh, after a purchase.
    Action sync() const { return chaman::sync(keepers); }
    /// For buttons whose calls make no sound.
    Action click() const;
    /// The chime of something won going into the wallet, over the handlers' click: a gift, a prize, a pack.
    Action reward() const;
    /// The till of a purchase made, over the handlers' click.
    Action till() const;
    /// Before the gem warning opens: says that `price` gems are needed and how many the wallet holds.
    Action tellGemsShort(int price) const;
    /// Shows or hides an object that may not be built.
    static Action show(Ref<Object> object, bool shown = true);
    /// Shows one of the pages, which may be built after the button that opens it.
    Action open(Ref<Object> MenuPages::*page) const;

    /// Every top bar, filled each frame.
    std::vector<art::TopBar> topBars;
};

/// A name cannot be empty, nor only spaces: `ok` waits for a letter. The letters typed stand in `count` against the
/// field's limit, so that a long name is never cut without a word. For the first run's name and its change alike.
void checkName(Object& rules, ui::InputField& field, ui::Button& ok, ui::Label& count);
/// The letters typed against the field's limit, written under the field at `box`.
ui::Label& letterCount(Object& parent, ui::Box box);

// The pages, in the order in which they are built.
void addMainPage(MenuContext& context);
void addCompetitionsPage(MenuContext& context);
void addBagsPage(MenuContext& context);
void addCardsPage(MenuContext& context);
void addShowcasePage(MenuContext& context);
void addComingPage(MenuContext& context);
void addShopPage(MenuContext& context);
void addClubOverlays(MenuContext& context);
void addStatisticsPanel(MenuContext& context);
void addSettingsPanel(MenuContext& context);
void addExitPanel(MenuContext& context);
void addFollowPanels(MenuContext& context);
void addLevelUpPrompt(MenuContext& context);
void addPackPanels(MenuContext& context);
void addVideoPanels(MenuContext& context);
void addFirstRun(MenuContext& context);
void addAdvertCard(MenuContext& context);

/// The penalty trainer's choices, in the well of its team list.
void addTrainingList(MenuContext& context, Object& well);

/// Keeps `held` hidden while any of `earlier` is shown: prompts that would stack wait their turn.
void holdWhileShown(MenuContext& context, Object& held, Objects earlier);

/// Opens the page that says what is still to come, under a title.
Action openComing(MenuContext& context, std::string_view title);

} // namespace chaman::menu
