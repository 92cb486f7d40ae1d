#pragma once

#include "economy/prices.h"
#include "platform/scene/component.h"
#include "platform/text/text.h"
#include "platform/ui/slide_panel.h"
#include "shared/store_display.h"

#include <array>

namespace chaman {

/// The gem shop: the competitions' entry tickets and the bag chain. It reads the gems from the store every frame and
/// writes them at each purchase; the wallet's counter sees a purchase only at its next load.
/// A purchase does not check the balance: its buy object, shown only while the balance covers the price, is the gate.
class ShopControlScript : public StoreDisplay {
public:
    struct TicketObjects {
        Ref<Object> buyGroup;   ///< Holds the buy object.
        Ref<Object> enterGroup; ///< Holds the enter button.
        Ref<Object> buyObject;  ///< f, w, j, a, n, an.
    };

    struct BagObjects {
        Ref<Object> offer;     ///< The page of a chosen bag, holding its buy object.
        Ref<Object> opened;    ///< The page of a bought bag, holding its prizes and its close button.
        Ref<Object> buyObject; ///< Inside the offer.
    };

    struct Settings {
        Ref<Text> gemsLabel;
        Ref<Object> menu;  ///< The page of the ticket buttons.
        Ref<Object> items; ///< The page of the team lists.
        std::array<Ref<Object>, teamListPageCount> teamLists;
        std::array<Ref<Object>, teamListPageCount> backs;
        std::array<TicketObjects, ticketCount> tickets;
        std::array<BagObjects, bagCount> bags;
        /// Non-zero withholds a ticket or a bag from sale.
        std::array<int, ticketCount> ticketHolds{};
        std::array<int, bagCount> bagHolds{};
    };

    ShopControlScript() = default;
    explicit ShopControlScript(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    /// Friendly, Winner, Jamhazfi, Afc, National, AsiaNational: pays, marks the ticket bought and opens its list.
    void Buy(Ticket ticket);
    /// FriendlyNormal .. AsiaNationalNormal and Traning: opens a list with a held ticket.
    void Normal(TeamListPage page);
    /// FriendlyBack .. AsiaNationalBack and TraningBack.
    void Back(TeamListPage page);
    /// FriendlyFinish ..: the ticket is used up.
    void Finish(Ticket ticket);
    /// Bag1 .. Bag60: pays and opens bag n.
    void Bag(int bag);
    /// Bag1Close .. Bag60Close: done with bag n, which lets its pack offer the next.
    void BagClose(int bag);
    void exitShop();

    int gems() const { return gems_; }

protected:
    void refresh() override;

private:
    void openList(TeamListPage page);
    void refreshTickets();
    void refreshBags();

    Settings settings_;
    int gems_ = 0;
};

/// The no-money overlays over whatever the gems cannot pay, and the gem warning panel.
class NotToken : public StoreDisplay {
public:
    struct Settings {
        Ref<Text> gemsLabel;
        std::array<Ref<Object>, ticketCount> ticketOverlays; ///< FNoGem .. ANNoGem.
        std::array<Ref<Object>, bagCount> bagOverlays;
        Ref<ui::SlidePanel> warning;
        std::array<int, ticketCount> ticketHolds{};
        std::array<int, bagCount> bagHolds{};
    };

    NotToken() = default;
    explicit NotToken(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    void CoinWarningRun();
    void CoinWarningBack();

protected:
    void refresh() override;

private:
    Settings settings_;
};

/// The bag chain menu: for each pack, the button of the bag that comes next.
class BaginGame : public StoreDisplay {
public:
    struct Settings {
        std::array<Ref<Object>, bagCount> buttons;
        Ref<Object> panel;
    };

    BaginGame() = default;
    explicit BaginGame(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    /// Bag1 .. Bag60: offers bag n in the gem shop, then clicks.
    void Bag(int bag);
    /// Silent.
    void CloseAllBagPackPanel();

protected:
    void refresh() override;

private:
    Settings settings_;
};

} // namespace chaman
