#pragma once

#include "platform/text/text.h"
#include "platform/ui/slide_panel.h"
#include "shared/cosmetic_catalogue.h"
#include "shared/show.h"
#include "shared/store_display.h"

#include <array>

namespace chaman {

/// The coin shop. It reads the coins from the store every frame and writes them at each purchase; the wallet's
/// counter sees a purchase only at its next Reload. An item is either owned (its buy and no-money entries hidden, its
/// select entry shown) or on sale, and its purchase object is shown exactly while the coins cover it.
/// A purchase checks nothing: the purchase object, which is the buy button, is the gate.
class ShopMoneyControlScript : public StoreDisplay {
public:
    /// Entry i - 1 belongs to item i.
    struct Entries {
        Objects buy;      ///< XBuy: the tile while on sale, holding the rest.
        Objects noMoney;  ///< XNoMoney: the greyed look of an item not yet bought.
        Objects select;   ///< XSelect: where an owned item is worn.
        Objects purchase; ///< n1 .. t16: the buy button.
    };

    struct Settings {
        Ref<Text> coinsLabel;                     ///< moneyAmountText
        std::array<Entries, categoryCount> items; ///< By Category.
    };

    ShopMoneyControlScript() = default;
    explicit ShopMoneyControlScript(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    void onUpdate() override;

    /// Net1 .. Team16: pays for item `item` and marks it bought, then clicks.
    void Buy(Category category, int item);
    /// Adds 5,000 to the working count, which lasts to the next frame unless exitShop stores it.
    void JayzeBozorgReward();
    /// Writes the working count, which may be older than the store's.
    void exitShop();
    /// Forgets everything the game has stored; the working count becomes 1,000.
    void resetSettingsStore();

    /// The working count: the store's at the start of the frame, changed by the handlers since.
    int coins() const { return moneyAmount_; }

protected:
    void refresh() override;

private:
    void giveOwnedLook(Category category, int item);

    Settings settings_;
    int moneyAmount_ = 0;
};

/// The no-money overlays over every item that the coins cannot pay for, owned or not, and the coin warning.
class NotMoney : public StoreDisplay {
public:
    struct Settings {
        Ref<Text> coinsLabel;
        std::array<Objects, categoryCount> overlays; ///< NNoMoney .. TNoMoney, by Category; entry i - 1 is item i.
        Ref<ui::SlidePanel> warning;                 ///< child1
    };

    NotMoney() = default;
    explicit NotMoney(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    void CoinWarningRun();
    void CoinWarningBack();

protected:
    void refresh() override;

private:
    Settings settings_;
};

} // namespace chaman
