#pragma once

#include "platform/graphics/renderer.h"
#include "shared/cosmetic_catalogue.h"
#include "shared/show.h"
#include "shared/store_display.h"

#include <array>
#include <vector>

namespace chaman {

inline constexpr int playerBodies = 10;
inline constexpr int goalCount = 2;
inline constexpr int netPanels = 4;
inline constexpr int commentators = 4;
/// Five holders a side and the zone at the centre.
inline constexpr int commentatorParts = 11;

/// Dresses the match in the items worn in the cosmetics menu: ball, pitch, nets, stadium, weather, commentator, the
/// face and boots of ten bodies that are always dressed alike, and the field position's items. It follows the
/// selection keys alone and writes nothing. A value with no item leaves its part as it was.
class ShopItemInGame : public StoreDisplay {
public:
    /// What one body wears; entries as in the menu's preview.
    struct Body {
        Objects beards;
        Objects heads;
        Objects hares;
        Objects mustaches;
        std::array<Ref<Object>, 2> shoes;
    };

    struct Settings {
        Ref<Object> ball;
        std::vector<MaterialPtr> ballMaterials;
        std::array<Body, playerBodies> bodies;
        Ref<Object> grass;
        std::vector<MaterialPtr> grassMaterials;
        /// Each goal's four net panels: the first two take netMaterials[0], the others netMaterials[1].
        std::array<std::array<Ref<Object>, netPanels>, goalCount> nets;
        std::array<std::vector<MaterialPtr>, 2> netMaterials;
        std::vector<MaterialPtr> shoeMaterials;
        Objects stadiums;
        Objects positionItems;           ///< One for each field position.
        Objects shoesPositionItems;      ///< Two for each field position.
        Objects positionItemsBlock;      ///< All shown while a club is worn.
        Objects shoesPositionItemsBlock; ///< The same.
        Objects weathers;
        std::array<Objects, commentators> reporters; ///< Reporter1Objects .. Reporter4Objects.
    };

    ShopItemInGame() = default;
    explicit ShopItemInGame(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

protected:
    void refresh() override;

private:
    void dressBodies();
    void dressNets(int value);
    void showPosition(int position);
    void showClubBlocks(int club);
    void showCommentator(int commentator);

    Settings settings_;
};

/// Carried by a scene, and does nothing.
class ChangePlayer : public Component {};

} // namespace chaman
