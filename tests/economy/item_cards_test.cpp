/*
 * Follows a card count from the store to the unlock key and the lock objects on the page. A test
 * writes the count, runs a frame so that ItemCardScript applies its rule, then reads the unlock
 * key, where 1 is unlocked and 2 is locked. The last test adds the keeper and CoinScript to show
 * that a granted card takes part only after it has been saved.
 */
#include "economy/coin_script.h"
#include "economy/item_card_script.h"
#include "support/test_game.h"

namespace chaman {
namespace {

// The refs kept in settings name the same lock objects that the script was given, so locksShown()
// sees directly what the rule has hidden or shown.
struct Collection {
    TestGame game;
    ItemCardScript::Settings settings;

    Collection() {
        Object& page = game.add("page");
        for (std::size_t i = 0; i < cardCount; ++i) {
            // One more lock object than the rule touches: it must stay as the scene left it.
            for (int k = 0; k <= itemCards()[i].lockObjects; ++k) {
                settings.locks[i].emplace_back(page.addChild("lock"));
            }
        }
        game.add("rules").add<ItemCardScript>(settings);
    }

    // Changes the store only. The unlock key and the locks keep their earlier state until the next
    // frame.
    void setCards(int card, int count) {
        game.store().setInt(itemCards()[static_cast<std::size_t>(card)].counterKey, count);
    }
    int locksShown(int card) {
        int shown = 0;
        for (const Ref<Object>& lock : settings.locks[static_cast<std::size_t>(card)]) {
            shown += lock->shown() ? 1 : 0;
        }
        return shown;
    }
};

TEST(ItemCards, TheKeysFollowTheFixedOrder) {
    const auto& cards = itemCards();
    EXPECT_EQ(cards[0].counterKey, "BallCard1");
    EXPECT_EQ(cards[0].unlockKey, "B1C");
    EXPECT_EQ(cards[cardIndex(CardCategory::beard, 5)].unlockKey, "BE5C");
    EXPECT_EQ(cards[cardIndex(CardCategory::hare, 10)].counterKey, "HareCard10");
    EXPECT_EQ(cards[cardIndex(CardCategory::shoe, 1)].unlockKey, "SH1C");
    EXPECT_EQ(cards[59].counterKey, "StadiumCard5");
    // The total covers the rows that no other check here names: a lock count changed in a single
    // row moves the sum away from 170.
    int lockObjects = 0;
    for (const ItemCard& card : cards) {
        lockObjects += card.lockObjects;
    }
    EXPECT_EQ(lockObjects, 170);
}

TEST(ItemCards, AnItemUnlocksAtItsThresholdAndHidesOnlyItsCountedLocks) {
    Collection collection;
    struct Case {
        CardCategory category;
        int number, threshold;
    };
    for (const auto& [category, number, threshold] : {Case{CardCategory::ball, 1, 20},
                                                      {CardCategory::net, 2, 15},
                                                      {CardCategory::hare, 9, 70},
                                                      {CardCategory::shoe, 10, 70},
                                                      {CardCategory::grass, 1, 30}}) {
        const int card = cardIndex(category, number);
        const ItemCard& item = itemCards()[static_cast<std::size_t>(card)];
        // The order matters: the count goes one below the threshold, onto it, then back to 0. Ball
        // 1 gives 2 at 19, 1 at 20 and 2 again at 0, so an unlocked item does not stay unlocked
        // once its cards are gone.
        for (const int count : {threshold - 1, threshold, 0}) {
            collection.setCards(card, count);
            collection.game.runFrame();
            const bool unlocked = count >= threshold;
            EXPECT_EQ(collection.game.store().getInt(item.unlockKey), unlocked ? 1 : 2) << item.name << " " << count;
            // Each item has one lock object more than its lockObjects. Unlocking hides the counted
            // ones and leaves that 1 showing; locking again must bring back lockObjects + 1.
            EXPECT_EQ(collection.locksShown(card), unlocked ? 1 : item.lockObjects + 1) << item.name << " " << count;
        }
    }
}

TEST(ItemCards, AnEmptySaveShowsEveryItemLocked) {
    Collection collection;
    // A key never written reads 0, which is neither locked nor unlocked. Only after a frame does
    // it become 2.
    EXPECT_EQ(collection.game.store().getInt("B1C"), 0) << "before the collection has ever run";
    collection.game.runFrame();
    for (const ItemCard& card : itemCards()) {
        EXPECT_EQ(collection.game.store().getInt(card.unlockKey), 2) << card.name;
    }
    EXPECT_EQ(collection.game.store().getInt("ball1"), 0) << "unlocking owns nothing";
}

TEST(ItemCards, TheCollectionSeesAGrantedCardOnlyOnceItIsSaved) {
    Collection collection;
    Object& rules = collection.game.add("keeper");
    auto& keeper = rules.add<GameItemCardScript>();
    auto& coinScript = rules.add<CoinScript>();
    // One short of the 15 that net 2 needs, and stored before the first frame so that the keeper
    // counts on from 14.
    collection.game.store().setInt("NetCard2", 14);
    collection.game.runFrame();
    coinScript.Pay(cardGrant(cardIndex(CardCategory::net, 2)));
    coinScript.Pay(cardGrant(cardIndex(CardCategory::ball, 1)));
    collection.game.runFrame();
    // The grant has made the count 15 in memory, but the rule reads the store, where it is still
    // 14.
    EXPECT_EQ(collection.game.store().getInt("N2C"), 2);
    // Stores the 15, and the next frame unlocks net 2. The ball card was granted too but is not
    // named here, so BallCard1 stays 0.
    keeper.CardgotoShop(cardIndex(CardCategory::net, 2));
    collection.game.runFrame();
    EXPECT_EQ(collection.game.store().getInt("N2C"), 1);
    EXPECT_EQ(collection.game.store().getInt("BallCard1"), 0) << "each save stores its own card alone";
}

} // namespace
} // namespace chaman
