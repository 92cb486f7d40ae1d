/*
 * Runs the gem shop through integers kept in the store: buttons write a ticket's or a pack's state
 * and the gem balance, and the refresh methods turn those values into shown and hidden objects. A
 * bag passes between two classes: BaginGame::Bag() offers it, ShopControlScript::Bag() charges for
 * it and opens it, and BagClose() ends it and moves the menu on. NotToken covers what cannot be
 * bought, using the same test that shows the buy objects.
 */
#include "economy/shop_control_script.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/keys.h"
#include "shared/show.h"
#include "shared/slide.h"

namespace chaman {

namespace {

// Takes an int or an enum, so the order of Ticket and TeamListPage is also the order of the arrays
// in Settings.
std::size_t at(auto index) {
    return static_cast<std::size_t>(index);
}

// A balance equal to the price is enough; a non-zero hold withholds the item whatever the balance.
bool onSale(int gems, int price, int hold) {
    return gems >= price && hold == 0;
}

} // namespace

void ShopControlScript::Buy(Ticket ticket) {
    const TicketRow& row = ticketRow(ticket);
    // The balance as stored now, not as last shown: a video's gems may have landed since.
    gems_ = store().getInt(key::gems) - row.gems;
    store().setInt(row.key, ticket_state::bought);
    store().setInt(row.paidRound, 0);
    openList(pageOf(ticket));
    store().setInt(key::gems, gems_);
    playClick(game());
}

void ShopControlScript::Normal(TeamListPage page) {
    openList(page);
    playClick(game());
}

// Hides just the given page's list and back button, so it needs the same page that openList() was
// given.
void ShopControlScript::Back(TeamListPage page) {
    setShown(settings_.menu, true);
    setShown(settings_.items, false);
    setShown(settings_.teamLists[at(page)], false);
    setShown(settings_.backs[at(page)], false);
    playClick(game());
}

// From the next refresh on, this state brings the buy group back in place of the enter group.
void ShopControlScript::Finish(Ticket ticket) {
    store().setInt(ticketRow(ticket).key, ticket_state::usedUp);
    playClick(game());
}

void ShopControlScript::Bag(int bag) {
    if (bag < 1 || bag > bagCount) {
        return;
    }
    // Bag 26 is place 2 of pack 3: it costs 20 gems and sets "BagPack3" to 5.
    gems_ = store().getInt(key::gems) - bagPrice(bag);
    store().setInt(bagStateKeys[at(packOf(bag) - 1)], bag_step::open(placeInPack(bag)));
    store().setInt(key::gems, gems_);
    playClick(game());
}

void ShopControlScript::BagClose(int bag) {
    if (bag < 1 || bag > bagCount) {
        return;
    }
    const auto pack = at(packOf(bag) - 1);
    // Two keys for two readers: the first makes refreshBags() hide the opened page, the second
    // lets BaginGame show the next bag's button.
    store().setInt(bagStateKeys[pack], bag_step::closed(placeInPack(bag)));
    store().setInt(bagMenuKeys[pack], bag_step::menuClosed(placeInPack(bag)));
    playClick(game());
}

void ShopControlScript::exitShop() {
    store().setInt(key::gems, gems_);
    playClick(game());
}

void ShopControlScript::openList(TeamListPage page) {
    setShown(settings_.menu, false);
    setShown(settings_.items, true);
    setShown(settings_.teamLists[at(page)], true);
    setShown(settings_.backs[at(page)], true);
}

void ShopControlScript::refresh() {
    gems_ = store().getInt(key::gems);
    if (Text* label = settings_.gemsLabel.get()) {
        label->setNumber(gems_);
    }
    refreshTickets();
    refreshBags();
}

void ShopControlScript::refreshTickets() {
    // A state of 0, never bought, matches neither branch and leaves both groups as they stand.
    for (const TicketRow& row : tickets) {
        const TicketObjects& objects = settings_.tickets[at(row.ticket)];
        const int state = store().getInt(row.key);
        if (state == ticket_state::bought) {
            setShown(objects.buyGroup, false);
            setShown(objects.enterGroup, true);
        } else if (state == ticket_state::usedUp) {
            setShown(objects.buyGroup, true);
            setShown(objects.enterGroup, false);
        }
    }
    for (const TicketRow& row : tickets) {
        setShown(settings_.tickets[at(row.ticket)].buyObject,
                 onSale(gems_, row.gems, settings_.ticketHolds[at(row.ticket)]));
    }
}

void ShopControlScript::refreshBags() {
    for (int pack = 1; pack <= bagPacks; ++pack) {
        const int state = store().getInt(bagStateKeys[at(pack - 1)]);
        // Each bag has three consecutive values of its own, so a state fits at most one j: 7, 8
        // and 9 are the third bag offered, open and closed. The other bags' pages are left as they
        // are.
        for (int j = 1; j <= bagsPerPack; ++j) {
            const BagObjects& bag = settings_.bags[at((pack - 1) * bagsPerPack + j - 1)];
            if (state == bag_step::offered(j)) {
                setShown(bag.offer, true);
            } else if (state == bag_step::open(j)) {
                setShown(bag.opened, true);
                setShown(bag.offer, false);
            } else if (state == bag_step::closed(j)) {
                setShown(bag.opened, false);
            }
        }
        for (int j = 1; j <= bagsPerPack; ++j) {
            const int bag = (pack - 1) * bagsPerPack + j;
            setShown(settings_.bags[at(bag - 1)].buyObject,
                     onSale(gems_, bagPrice(bag), settings_.bagHolds[at(bag - 1)]));
        }
    }
}

void NotToken::CoinWarningRun() {
    openPanel(settings_.warning);
    playClick(game());
}

void NotToken::CoinWarningBack() {
    closePanel(settings_.warning);
    playClick(game());
}

void NotToken::refresh() {
    const int gems = store().getInt(key::gems);
    if (Text* label = settings_.gemsLabel.get()) {
        label->setNumber(gems);
    }
    for (int bag = 1; bag <= bagCount; ++bag) {
        // The opposite of the shop's buy object as long as both Settings carry the same holds; a
        // held bag is covered even when the gems would pay for it.
        setShown(settings_.bagOverlays[at(bag - 1)], !onSale(gems, bagPrice(bag), settings_.bagHolds[at(bag - 1)]));
    }
    for (const TicketRow& row : tickets) {
        setShown(settings_.ticketOverlays[at(row.ticket)],
                 !onSale(gems, row.gems, settings_.ticketHolds[at(row.ticket)]));
    }
}

void BaginGame::Bag(int bag) {
    if (bag < 1 || bag > bagCount) {
        return;
    }
    const auto pack = at(packOf(bag) - 1);
    // No gems move here. The shop's next refresh shows the offer, and the odd menu value below
    // hides all of the pack's buttons until BagClose() writes an even one.
    store().setInt(bagStateKeys[pack], bag_step::offered(placeInPack(bag)));
    store().setInt(bagMenuKeys[pack], bag_step::menuOffered(placeInPack(bag)));
    playClick(game());
}

void BaginGame::CloseAllBagPackPanel() {
    setShown(settings_.panel, false);
}

void BaginGame::refresh() {
    constexpr int lastClosed = bag_step::menuClosed(bagsPerPack);
    for (int pack = 1; pack <= bagPacks; ++pack) {
        const int state = store().getInt(bagMenuKeys[at(pack - 1)]);
        // Outside 1 to 24, as with 0, the pack's buttons keep their present state.
        if (state < 1 || state > lastClosed) {
            continue;
        }
        // Odd: a bag of this pack is in the shop. Even: bag state / 2 is closed and the next one is up.
        const int next = state % 2 == 1 ? 0 : state / 2 % bagsPerPack + 1;
        // State 6 gives 6 / 2 % 12 + 1 = 4, the fourth button; 24 wraps round to the first; 5
        // gives 0, which matches no j, so all twelve are hidden.
        for (int j = 1; j <= bagsPerPack; ++j) {
            setShown(settings_.buttons[at((pack - 1) * bagsPerPack + j - 1)], j == next);
        }
    }
}

} // namespace chaman
