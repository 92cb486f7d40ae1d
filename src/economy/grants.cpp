/*
 * Defines what the packs, money bags, cards and match results pay, as Grant values that
 * CoinScript::Pay carries out. The pack tiers are assembled at compile time from short card lists
 * and one row of amounts per tier. The functions below pick a grant or a table of them by
 * competition, price, card or tier, and change no counter themselves.
 */
#include "economy/grants.h"

namespace chaman {

namespace {

using enum CardCategory;

// A card prize before its amount is known; the amount belongs to the tier.
struct CardPrize {
    std::string_view name;
    CardCategory category;
    int number;
};

// Turns category and number into the single index by which Pay finds the card's counter. The name
// is a label and has no part in that.
constexpr Grant prize(CardPrize card, int cards) {
    return {.name = card.name, .card = cardIndex(card.category, card.number), .cards = cards};
}

// The handler names spell the item, but some add to another item's counter; the counter is what counts here.
// clang-format off
constexpr std::array<CardPrize, 16> packCards{{
    {"PackBall2", ball, 2}, {"PackHare7", hare, 7}, {"PackShoe3", shoe, 3}, {"PackBeard1", beard, 1},
    {"PackNet5", net, 5}, {"PackBall5", ball, 5}, {"PackHare2", hare, 2}, {"PackStadium4", stadium, 4},
    {"PackBeard2", beard, 2}, {"PackGrass2", grass, 2}, {"PackBall3", ball, 3}, {"PackStadium2", stadium, 2},
    {"PackShoe4", shoe, 4}, {"PackMustache5", mustache, 5}, {"PackBeard4", beard, 4}, {"PackNet4", net, 4},
}};
// Different packs can pay into one counter: PackBall5 and Pack2Ball5 both mean ball 5, the first
// adding 3 cards and the second 5.
constexpr std::array<CardPrize, 16> pack2Cards{{
    {"Pack2Beard3", beard, 3}, {"Pack2Shoe8", shoe, 8}, {"Pack2Grass1", grass, 1}, {"Pack2Ball7", ball, 7},
    {"Pack2Net6", net, 6}, {"Pack2Ball5", ball, 5}, {"Pack2Hare9", hare, 9}, {"Pack2Syadium5", stadium, 5},
    {"Pack2Shoe5", shoe, 5}, {"Pack2Mustache4", mustache, 4}, {"Pack2Grass3", grass, 3}, {"Pack2Shoe7", shoe, 7},
    {"Pack2ball10", ball, 10}, {"Pack2Hare6", hare, 6}, {"Pack2Beard5", beard, 5}, {"Pack2Net10", net, 10},
}};
// The order here is the order of the prizes in the pack. Removing an entry would not shorten the
// array but leave an empty one at its end, which makeTier would still turn into a prize.
constexpr std::array<CardPrize, 16> pack3Cards{{
    {"Pack3Hare5", hare, 5}, {"Pack3Shoe9", shoe, 9}, {"Pack3Ball9", ball, 9}, {"Pack3Grass5", grass, 5},
    {"Pack3Mustache5", mustache, 5}, {"Pack3Ball6", ball, 6}, {"Pack3Bread1", beard, 1}, {"Pack3Stadium2", stadium, 2},
    {"Pack3Hare4", hare, 4}, {"Pack3Net8", net, 8}, {"Pack3Shoe10", shoe, 10}, {"Pack3Grass4", grass, 4},
    {"Pack3Hare8", hare, 8}, {"Pack3Ball8", ball, 8}, {"Pack3Mustache1", mustache, 1}, {"Pack3Net2", net, 2},
}};
constexpr std::array<CardPrize, 16> pack4Cards{{
    {"Pack4Ball7", ball, 7}, {"Pack4Shoe8", shoe, 8}, {"Pack4Mustache5", mustache, 5}, {"Pack4Grass2", grass, 2},
    // So it has always been: the fourth stadium's prize raises the second stadium's cards.
    {"Pack4Hare3", hare, 3}, {"Pack4Stadium4", stadium, 2}, {"Pack4Bread4", beard, 4}, {"Pack4Shoe3", shoe, 3},
    {"Pack4Net1", net, 1}, {"Pack4Hare1", hare, 1}, {"Pack4Mustache3", mustache, 3}, {"Pack4Grass3", grass, 3},
    {"Pack4Hare2", hare, 2}, {"Pack4Ball6", ball, 6}, {"Pack4Net7", net, 7}, {"Pack4Beard3", beard, 3},
}};
// clang-format on

struct TierRow {
    // The two currency prizes, which makeTier places ahead of the cards.
    Grant money;
    Grant gems;
    const std::array<CardPrize, 16>* cards;
    // One amount shared by all sixteen card prizes of the tier.
    int cardsEach;
};

// Tier 1 comes first, and packTier depends on that order.
constexpr std::array<TierRow, packTierCount> tierRows{{
    {{.name = "PackMoney", .coins = 5000}, {.name = "PackGoldBrick", .gems = 50}, &packCards, 3},
    {{.name = "Pack2Money", .coins = 10000}, {.name = "Pack2GoldBrick", .gems = 1500}, &pack2Cards, 5},
    {{.name = "Pack3Money", .coins = 20000}, {.name = "Pack3GoldBrick", .gems = 2000}, &pack3Cards, 10},
    {{.name = "Pack4Money", .coins = 50000}, {.name = "Pack4GoldBrick", .gems = 5000}, &pack4Cards, 20},
}};

// Lays a tier out as coins, gems, then the sixteen cards at 2 to 17. For tier 2 that gives 10000
// coins at 0, 1500 gems at 1 and five cards of beard 3 at 2.
constexpr PackPrizes makeTier(const TierRow& row) {
    PackPrizes prizes{row.money, row.gems};
    for (std::size_t i = 0; i < row.cards->size(); ++i) {
        prizes[i + 2] = prize((*row.cards)[i], row.cardsEach);
    }
    return prizes;
}

// Lives as long as the program, so the references that packTier hands out stay valid.
constexpr std::array<PackPrizes, packTierCount> packTiers{makeTier(tierRows[0]), makeTier(tierRows[1]),
                                                          makeTier(tierRows[2]), makeTier(tierRows[3])};

} // namespace

const CompetitionPrize& competitionPrize(Competition competition) {
    // The league's last round pays the title in place of a round's prize; a cup's final pays a stage's prize too.
    static constexpr std::array<CompetitionPrize, competitionCount> prizes{{
        {.win = &grants::FriendlyMoneyaddd},
        {.win = &grants::AdddmoneyandBrick, .title = &grants::WinnerMoneyaddd, .pack = 4},
        {.win = &grants::JamHazfiMoneyaddd, .title = &grants::JamHazfiMoneyaddd, .pack = 1},
        {.win = &grants::AfcMoneyaddd, .title = &grants::AfcMoneyaddd, .pack = 2},
        {.win = &grants::NationalMoneyaddd, .title = &grants::NationalMoneyaddd, .pack = 3},
        {.win = &grants::AsiaNationalMoneyaddd, .title = &grants::AsiaNationalMoneyaddd, .pack = 2},
    }};
    // The enum's value is the index, so a new competition needs its row at the matching place. The
    // table is static, which keeps the returned reference valid after the call.
    return prizes[static_cast<std::size_t>(competition)];
}

// Matches exact prices and does not round: 30 gives AdddmoneyandBrick3, while 25 or 10 falls
// through to AdddmoneyandBrick, the same grant that a league win pays.
const Grant& bagMoneyGrant(int price) {
    switch (price) {
    case 20:
        return grants::AdddmoneyandBrick2;
    case 30:
        return grants::AdddmoneyandBrick3;
    case 40:
        return grants::AdddmoneyandBrick4;
    case 50:
        return grants::AdddmoneyandBrick5;
    default:
        return grants::AdddmoneyandBrick;
    }
}

// Takes the flat index that cardIndex produces, not a number within a category. The index is not
// checked here; Pay skips the cards if it is out of range.
Grant cardGrant(int card) {
    return {.name = "Card", .card = card, .cards = 1};
}

// Builds a grant that raises a result counter by one and names no money or cards. A friendly has
// no title to win, so that pair gets a grant that does not ask for counting.
Grant resultGrant(Competition competition, Outcome outcome) {
    if (competition == Competition::friendly && outcome == Outcome::title) {
        return {.name = "none"};
    }
    return {.name = "result", .countsResult = true, .competition = competition, .outcome = outcome};
}

// Tiers run from 1 to 4, and the caller must keep to that range; tier 4 reads packTiers[3].
const PackPrizes& packTier(int tier) {
    return packTiers[static_cast<std::size_t>(tier - 1)];
}

} // namespace chaman
