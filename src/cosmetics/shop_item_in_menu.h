#pragma once

#include "platform/graphics/renderer.h"
#include "platform/ui/button.h"
#include "shared/cosmetic_catalogue.h"
#include "shared/show.h"
#include "shared/store_display.h"

#include <array>
#include <vector>

namespace chaman {

/// The eight item tabs of the coin page, in the order of their handlers Ballsbutten .. Stadiumsbutten.
enum class ItemTab { balls, beards, grasses, hares, mustaches, nets, shoes, stadiums };
inline constexpr int itemTabCount = 8;

/// The club overlays: four groups of sixteen over the user's club buttons of the competitions that need a club,
/// and one of four over the first four clubs of the Asian club friendly.
inline constexpr int clubOverlayGroups = 5;
inline constexpr int wideOverlayGroups = 4;
inline constexpr int narrowOverlayEntries = 4;

/// The cosmetics selector: which item of each category is worn, which field position is taken, the item tabs and the
/// coin and gem pages. Its look follows the selection keys alone: it marks the worn item of every category, dresses
/// the kit preview in the chosen club, and covers every club button but the chosen club's.
/// Wearing checks nothing; keeping unowned items out of reach is the coin shop's nesting in the scene.
class ShopItemInMenu : public StoreDisplay {
public:
    /// Entry i stands for value i of the category's key, 0 for the free default.
    struct Markers {
        Objects unselect; ///< The wear buttons.
        Objects select;   ///< The ticks.
    };

    struct Settings {
        std::array<Markers, categoryCount> markers; ///< By Category.
        std::array<Ref<Object>, 2> shopItem;        ///< The coin page, the gem page.
        std::array<Ref<Object>, itemTabCount> items;
        std::array<Ref<Object>, itemTabCount> itemsTick;
        std::array<Ref<Object>, 2> teamsItems; ///< The club list, and the view that it replaces.
        std::array<Ref<Object>, positionCount> positionTick;
        std::array<Objects, clubOverlayGroups> teamsBlocks; ///< TeamsBlock .. TeamsBlock5; entry i is club i + 1.
        Objects allBlock;                                   ///< Shown while no club is worn.
        Ref<Object> faceCloseUp;                            ///< With the beards, hares and moustaches tabs only.
        Ref<ui::Button> coinTab;                            ///< C
        Ref<ui::Button> gemTab;                             ///< G
        Ref<Object> kitPreview;                             ///< PlayerFriendlydress: carries a renderer.
        std::vector<MaterialPtr> kitMaterials;              ///< PlayerFriendlymat, by "Team" value 0 to 16.
    };

    ShopItemInMenu() = default;
    explicit ShopItemInMenu(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    /// Net0 .. Team16: writes the value to the category's selection key, then clicks.
    void Select(Category category, int value);
    /// Writes 17 to "Team".
    void TeamBlock();
    /// Position1 .. Position10: stores the position and ticks it alone.
    void Position(int position);
    /// Ballsbutten .. Stadiumsbutten.
    void ItemTabButton(ItemTab tab);
    void TeamChoosebutten();
    void TeamChoosebuttenBack();
    void Coin();
    void Gem();

protected:
    void refresh() override;

private:
    void showMarkers(Category category);
    void showKit();
    void showClubOverlays();

    Settings settings_;
};

} // namespace chaman
