/*
 * Sells items for coins and keeps the shop's look in step with the store. Each frame the coins are
 * read into a working count, which refresh draws from and the button handlers change. A purchase
 * writes both the ownership and the new count. NotMoney works apart from this: it reads the stored
 * coins itself, covers what they cannot pay for, and opens and closes the warning.
 */
#include "cosmetics/shop_money_control_script.h"

#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/keys.h"
#include "shared/slide.h"

namespace chaman {

namespace {

std::size_t at(auto index) {
    return static_cast<std::size_t>(index);
}

constexpr int jayzeBozorgCoins = 5000;
/// What a wiped game would start with, if exitShop stored it.
constexpr int freshCoins = 1000;

void showCoins(const Ref<Text>& label, int coins) {
    if (Text* text = label.get()) {
        text->setNumber(coins);
    }
}

} // namespace

void ShopMoneyControlScript::onUpdate() {
    // The working count lasts only until the next frame, whether or not the look needs refreshing.
    moneyAmount_ = store().getInt(key::coins);
    // Runs after the read, so that a refresh made in it shows this frame's coins.
    StoreDisplay::onUpdate();
}

void ShopMoneyControlScript::Buy(Category category, int item) {
    // Taken from the working count, so two purchases in one frame add up: 5000 less 1000 less 500
    // stores 3500. A reward added earlier in the frame is stored along with it.
    moneyAmount_ -= priceOf(category, item);
    store().setInt(rowOf(category).ownershipKey(item), owned);
    store().setInt(key::coins, moneyAmount_);
    playClick(game());
}

void ShopMoneyControlScript::JayzeBozorgReward() {
    moneyAmount_ += jayzeBozorgCoins;
    playClick(game());
}

void ShopMoneyControlScript::exitShop() {
    store().setInt(key::coins, moneyAmount_);
    playClick(game());
}

void ShopMoneyControlScript::resetSettingsStore() {
    moneyAmount_ = freshCoins;
    store().deleteAll();
    playClick(game());
}

void ShopMoneyControlScript::refresh() {
    showCoins(settings_.coinsLabel, moneyAmount_);
    for (const CategoryRow& row : catalogue) {
        for (int item = 1; item <= row.size(); ++item) {
            if (store().getInt(row.ownershipKey(item)) == owned) {
                giveOwnedLook(row.category, item);
            }
        }
    }
    for (const CategoryRow& row : catalogue) {
        const Entries& entries = settings_.items[at(row.category)];
        for (int item = 1; item <= row.size(); ++item) {
            const bool onSale = store().getInt(row.ownershipKey(item)) == 0;
            // Coins equal to the price are enough. NotMoney covers an item when coins are below
            // the price, so the two tests must stay opposites.
            setShown(entries.purchase.at(at(item - 1)), onSale && moneyAmount_ >= priceOf(row.category, item));
        }
    }
}

// The shop never takes this look back: a wiped store shows its old purchases until the menu is built again.
void ShopMoneyControlScript::giveOwnedLook(Category category, int item) {
    const Entries& entries = settings_.items[at(category)];
    const auto i = at(item - 1);
    setShown(entries.buy.at(i), false);
    setShown(entries.noMoney.at(i), false);
    setShown(entries.select.at(i), true);
    setShown(entries.purchase.at(i), false);
}

void NotMoney::CoinWarningRun() {
    openPanel(settings_.warning);
    playClick(game());
}

void NotMoney::CoinWarningBack() {
    closePanel(settings_.warning);
    playClick(game());
}

void NotMoney::refresh() {
    const int coins = store().getInt(key::coins);
    showCoins(settings_.coinsLabel, coins);
    for (const CategoryRow& row : catalogue) {
        const Objects& overlays = settings_.overlays[at(row.category)];
        for (int item = 1; item <= row.size(); ++item) {
            setShown(overlays.at(at(item - 1)), coins < priceOf(row.category, item));
        }
    }
}

} // namespace chaman
