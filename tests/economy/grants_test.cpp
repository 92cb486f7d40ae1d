/*
 * Pins down what a grant does to the counters and what reaches the store. CoinScript::Pay()
 * changes counters in memory only, so its tests read the counters, while pay() returns a callable
 * whose result is read straight from the store. Every test builds its own Bank, so one test's
 * amounts never reach another. Bank::reload() separates the two kinds of payment: counters rebuilt
 * after it hold only what was saved.
 */
#include "economy/coin_script.h"
#include "economy/pay.h"
#include "shared/counters.h"
#include "support/test_game.h"

#include <limits>
#include <set>

namespace chaman {
namespace {

/// The wallet, the cards and the level counters as a menu holds them, paid through pay().
struct Bank {
    TestGame game;
    Keepers keepers;

    Bank() { build(); }

    // Called again after every reload, so that keepers refers to the scripts of the new rules
    // object. The counters have taken up the stored amounts by the time this returns: tests read
    // amount() straight after reload().
    void build() {
        Object& rules = game.add("rules");
        keepers = {
            .coins = rules.add<GameMoneyControlScript>(CounterKeeper::Settings{}),
            .gems = rules.add<GameControlScript>(CounterKeeper::Settings{}),
            .cards = rules.add<GameItemCardScript>(),
            .levelPoints = rules.add<GameLevUpControlScript>(CounterKeeper::Settings{}),
            .levelUpdates = rules.add<GameLevUpUpdateControlScript>(CounterKeeper::Settings{}),
            .coinScript = rules.add<CoinScript>(),
        };
        game.runFrame();
    }
    void reload() {
        game.reload();
        build();
    }

    int stored(std::string_view key) { return game.store().getInt(key); }
    // Reads the count in memory, not the stored one. The number is the one in the card's key, so
    // net 2 belongs to NetCard2; cardIndex() turns it into an array position.
    int card(CardCategory category, int number) {
        return game.state<CardCounters>().counts[static_cast<std::size_t>(cardIndex(category, number))].value();
    }
};

TEST(Grants, AddWhatTheTableSaysToTheCountersInMemory) {
    struct Case {
        Grant grant;
        int gems, coins;
    };
    for (const auto& [grant, gems, coins] : {
             Case{grants::AfcMoneyaddd, 200, 6000},
             {grants::WinnerMoneyaddd, 3000, 30000},
             {grants::AdddmoneyandBrick5, 40, 4000},
             {grants::Tokenaddd, 100, 0}, // gems, whatever the name says
             {grants::YoutubeReward, 200, 0},
             {grants::Moneyaddd1, 0, 1000},
             {grants::EnterMenu, 0, 0},
         }) {
        Bank bank;
        bank.keepers.coinScript->Pay(grant);
        // Paid twice to tell adding from setting: AfcMoneyaddd must end at 400 gems and 12000
        // coins, where a plain assignment would leave 200 and 6000.
        bank.keepers.coinScript->Pay(grant);
        EXPECT_EQ(bank.keepers.gems->amount(), 2 * gems) << grant.name;
        EXPECT_EQ(bank.keepers.coins->amount(), 2 * coins) << grant.name;
        EXPECT_EQ(bank.stored("GemAmount"), 0) << grant.name << " is not saved by the grant itself";
        EXPECT_EQ(bank.game.sceneRequested(), grant.toMenu) << grant.name;
    }
}

TEST(Grants, ThePackPrizesAddToTheCounterTheyAreListedFor) {
    Bank bank;
    // Pays the first prize of that name in the tier. A missing name is reported as a failure,
    // since otherwise the lookup would pay nothing and leave only a puzzling total further down.
    const auto pay = [&](int tier, std::string_view name) {
        for (const Grant& prize : packTier(tier)) {
            if (prize.name == name) {
                bank.keepers.coinScript->Pay(prize);
                return;
            }
        }
        ADD_FAILURE() << name << " is not a prize of tier " << tier;
    };
    pay(4, "Pack4Stadium4");
    pay(1, "PackStadium4");
    pay(3, "Pack3Bread1");
    pay(2, "Pack2GoldBrick");
    // The number in a prize's name does not tell which card it raises: Pack4Stadium4 pays stadium
    // 2 with tier 4's 20 cards, while PackStadium4 pays stadium 4 with tier 1's 3.
    EXPECT_EQ(bank.card(CardCategory::stadium, 2), 20);
    EXPECT_EQ(bank.card(CardCategory::stadium, 4), 3);
    EXPECT_EQ(bank.card(CardCategory::beard, 1), 10);
    EXPECT_EQ(bank.keepers.gems->amount(), 1500);
}

TEST(Grants, EachTierHoldsItsCoinsItsGemsAndSixteenCardsAndElevenItemsAreInNoPack) {
    std::set<int> inSomePack;
    const std::array cardsEach{3, 5, 10, 20};
    const std::array coins{5000, 10000, 20000, 50000};
    for (int tier = 1; tier <= packTierCount; ++tier) {
        const PackPrizes& prizes = packTier(tier);
        // Position matters in a tier: coins first, gems second, cards from the third on. Tiers
        // count from 1 and the arrays from 0, hence the minus one.
        EXPECT_EQ(prizes[0].coins, coins[static_cast<std::size_t>(tier - 1)]);
        EXPECT_GT(prizes[1].gems, 0);
        for (std::size_t i = 2; i < prizes.size(); ++i) {
            EXPECT_EQ(prizes[i].cards, cardsEach[static_cast<std::size_t>(tier - 1)]) << prizes[i].name;
            // A set keeps a card once however many tiers list it, so cardCount minus its size is
            // the number of cards found in no pack.
            inSomePack.insert(prizes[i].card);
        }
    }
    EXPECT_EQ(cardCount - static_cast<int>(inSomePack.size()), 11);
}

TEST(Grants, TheWelcomeMarksItselfTakenAtOnceAndGoesToTheMenu) {
    Bank bank;
    // The second pair of parentheses runs the callable that pay() returns. No save method is
    // called afterwards, so the stored values below come from that call alone.
    pay(bank.keepers, grants::Adddmoneyandtoken)();
    EXPECT_EQ(bank.stored("oncereward"), 1);
    EXPECT_EQ(bank.stored("MoneyAmount"), 2500);
    EXPECT_EQ(bank.stored("GemAmount"), 200);
    EXPECT_TRUE(bank.game.sceneRequested());
}

TEST(Grants, AResultCountsOneForItsCompetitionAndTheFriendlyHasNoTitles) {
    Bank bank;
    bank.keepers.coinScript->Pay(resultGrant(Competition::asianClubCup, Outcome::draw));
    bank.keepers.coinScript->Pay(resultGrant(Competition::friendly, Outcome::title));
    auto& results = bank.game.state<ResultCounters>();
    EXPECT_EQ(results.of(Competition::asianClubCup, Outcome::draw)->value(), 1);
    // The key is compared letter for letter, because results are stored under exactly this
    // spelling.
    EXPECT_EQ(results.of(Competition::asianClubCup, Outcome::draw)->key(), "AfcDarwAmount");
    EXPECT_EQ(results.of(Competition::friendly, Outcome::title), nullptr);
    // of() has no counter for a friendly title, so the sum over all counters shows that the second
    // grant did not land in some other one: 1 from the draw, 0 from the title.
    int total = 0;
    for (const StoredCounter& counter : results.counts) {
        total += counter.value();
    }
    EXPECT_EQ(total, 1);
}

TEST(Wallet, AGrantLastsOnlyIfItsOwnWalletSavesItBeforeTheNextLoad) {
    Bank bank;
    bank.keepers.coinScript->Pay(grants::AfcMoneyaddd);
    // Saves the coin counter and nothing else. The grant had also put 200 gems in memory, and the
    // reload drops them because no one stored them.
    bank.keepers.coins->gotoShop();
    bank.reload();
    EXPECT_EQ(bank.keepers.coins->amount(), 6000);
    EXPECT_EQ(bank.keepers.gems->amount(), 0) << "only the coin wallet saved";

    bank.keepers.coinScript->Pay(grants::Moneyaddd);
    // Reload() reads the store again, so the unsaved Moneyaddd vanishes and the amount falls back
    // to the 6000 saved earlier.
    bank.keepers.coins->Reload();
    EXPECT_EQ(bank.keepers.coins->amount(), 6000);
}

TEST(Pay, NeitherUndoesAPurchaseNorLosesThePrize) {
    Bank bank;
    bank.game.store().setInt("GemAmount", 150);
    bank.keepers.gems->Reload();
    // A shop spends straight from the store; the counter in memory still says 150.
    bank.game.store().setInt("GemAmount", 50);
    // The reward is 100 gems, added to the stored 50 to give 150. Adding it to the 150 in memory
    // would give 250 and hand back what the shop had spent.
    pay(bank.keepers, grants::InstagramReward)();
    EXPECT_EQ(bank.stored("GemAmount"), 150);
    pay(bank.keepers, cardGrant(cardIndex(CardCategory::net, 2)))();
    pay(bank.keepers, grants::AddLevUp)();
    // Rebuilds the counters from the store, so the checks below cannot pass on amounts that lived
    // only in memory.
    bank.reload();
    EXPECT_EQ(bank.keepers.gems->amount(), 150);
    EXPECT_EQ(bank.stored("NetCard2"), 1);
    EXPECT_EQ(bank.keepers.levelPoints->amount(), 1);
}

TEST(Pay, AWalletStopsShortOfABillionAndNeverTurnsNegative) {
    Bank bank;
    bank.game.store().setInt("MoneyAmount", mostInAWallet - 5);
    // A negative balance is added to as it stands: -30 plus the 100 gems of Tokenaddd gives 70,
    // not 100.
    bank.game.store().setInt("GemAmount", -30);
    pay(bank.keepers, grants::Moneyaddd)();
    pay(bank.keepers, grants::Tokenaddd)();
    EXPECT_EQ(bank.stored("MoneyAmount"), mostInAWallet) << "a wallet beyond its most is wiped at the next start";
    EXPECT_EQ(bank.stored("GemAmount"), 70);
}

TEST(Pay, ACountStopsAtTheLargestValue) {
    constexpr int most = std::numeric_limits<int>::max();
    Bank bank;
    bank.game.store().setInt("NetCard2", most - 1);
    pay(bank.keepers, cardGrant(cardIndex(CardCategory::net, 2)))();
    // The first card brings the count from most - 1 to most. The second would overflow an int, so
    // the count has to stay where it is.
    pay(bank.keepers, cardGrant(cardIndex(CardCategory::net, 2)))();
    EXPECT_EQ(bank.stored("NetCard2"), most);
}

} // namespace
} // namespace chaman
