#pragma once

#include "platform/scene/component.h"
#include "platform/text/text.h"
#include "shared/item_cards.h"
#include "shared/store_display.h"

#include <array>
#include <vector>

namespace chaman {

/// Keeps the sixty card counts in memory while a scene runs; the grants add to them.
/// Each count reaches the store only through its own save button.
class GameItemCardScript : public Component {
public:
    struct Settings {
        std::array<Ref<Text>, cardCount> labels; ///< ball1Text .. stadium5Text; any may be absent.
        Ref<Object> rewardPanel;
        Ref<Object> unavailablePanel;
    };

    GameItemCardScript() = default;
    explicit GameItemCardScript(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    void onCreate() override;
    void onUpdate() override;

    /// Loads all sixty again, forgetting whatever was granted and not saved. Silent.
    void Reload();
    /// BallCard1gotoShop .. StadiumCard5gotoShop: stores one item's count, then clicks.
    void CardgotoShop(int card);
    void ClosePanel();

private:
    Settings settings_;
};

/// The card collection: every frame it shows the stored counts and, for each item whose count has reached its
/// threshold, hides its lock objects. Unlocking makes nothing owned or worn.
class ItemCardScript : public StoreDisplay {
public:
    struct Settings {
        std::array<Ref<Text>, cardCount> labels; ///< ball1AmountText .. stadium5AmountText.
        /// Ball1 .. Stadium5: only the first lockObjects of each are touched.
        std::array<std::vector<Ref<Object>>, cardCount> locks;
    };

    static constexpr int unlocked = 1;
    static constexpr int locked = 2;

    ItemCardScript() = default;
    explicit ItemCardScript(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

protected:
    void refresh() override;

private:
    Settings settings_;
};

} // namespace chaman
