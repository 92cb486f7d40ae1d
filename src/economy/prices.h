#pragma once

#include <array>
#include <string_view>

// What the gem shop sells and for how much. The shop and its no-money overlays both read this one table.
namespace chaman {

/// The competitions that need an entry ticket, in the gem shop's order.
enum class Ticket { Friendly, Winner, Jamhazfi, Afc, National, AsiaNational };
inline constexpr int ticketCount = 6;

/// The team lists that the gem shop opens: training's, which is free, and one for each ticket.
enum class TeamListPage { Traning, Friendly, Winner, Jamhazfi, Afc, National, AsiaNational };
inline constexpr int teamListPageCount = 7;

constexpr TeamListPage pageOf(Ticket ticket) {
    return static_cast<TeamListPage>(static_cast<int>(ticket) + 1);
}

struct TicketRow {
    Ticket ticket;
    std::string_view key; ///< 0 never bought, 1 bought, 2 used up or closed.
    int gems;
    std::string_view button; ///< Its buttons are "C.buy" and "C.enter".
    /// The furthest round whose win this ticket has paid. A change of team plays the run again from its first
    /// round on the same ticket, and only the rounds beyond this one pay again; a new ticket pays from the first.
    std::string_view paidRound;
};

// clang-format off
inline constexpr std::array<TicketRow, ticketCount> tickets{{
    //                      key             gems  button          paid round
    {Ticket::Friendly,     "friendly",     10,   "friendly",     "friendlypaid"},
    {Ticket::Winner,       "winners",      500,  "league",       "winnerspaid"},
    {Ticket::Jamhazfi,     "jamhazfi",     40,   "jamhazfi",     "jamhazfipaid"},
    {Ticket::Afc,          "afc",          100,  "afc",          "afcpaid"},
    {Ticket::National,     "national",     100,  "national",     "nationalpaid"},
    {Ticket::AsiaNational, "asianational", 60,   "asianational", "asianationalpaid"},
}};
// clang-format on

constexpr const TicketRow& ticketRow(Ticket ticket) {
    return tickets[static_cast<std::size_t>(ticket)];
}

namespace ticket_state {
inline constexpr int bought = 1;
inline constexpr int usedUp = 2;
} // namespace ticket_state

// Sixty bags in five packs of twelve; bag n = 12 (pack - 1) + j. Each pack costs 220 gems in all.
inline constexpr int bagPacks = 5;
inline constexpr int bagsPerPack = 12;
inline constexpr int bagCount = bagPacks * bagsPerPack;

// clang-format off
inline constexpr std::array<int, bagCount> bagPrices{
    10, 10, 20, 10, 50, 10, 10, 40, 10, 10, 30, 10,
    10, 10, 10, 50, 20, 10, 10, 40, 10, 10, 30, 10,
    10, 20, 10, 10, 10, 40, 10, 10, 50, 10, 30, 10,
    10, 20, 10, 10, 40, 10, 10, 10, 50, 10, 10, 30,
    10, 10, 20, 10, 40, 10, 10, 10, 50, 10, 10, 30,
};
// clang-format on

/// Bag n counts from 1.
constexpr int bagPrice(int bag) {
    return bagPrices[static_cast<std::size_t>(bag - 1)];
}
constexpr int packOf(int bag) {
    return (bag - 1) / bagsPerPack + 1;
}
constexpr int placeInPack(int bag) {
    return (bag - 1) % bagsPerPack + 1;
}

inline constexpr std::array<std::string_view, bagPacks> bagStateKeys{"BagPack1", "BagPack2", "BagPack3", "BagPack4",
                                                                     "BagPack5"};
inline constexpr std::array<std::string_view, bagPacks> bagMenuKeys{"BagPack1Block", "BagPack2Block", "BagPack3Block",
                                                                    "BagPack4Block", "BagPack5Block"};

/// The values that a pack's two keys go through for its bag j: "BagPack1" and "BagPack1Block".
namespace bag_step {
constexpr int offered(int j) {
    return 3 * j - 2;
}
constexpr int open(int j) {
    return 3 * j - 1;
}
constexpr int closed(int j) {
    return 3 * j;
}
constexpr int menuOffered(int j) {
    return 2 * j - 1;
}
constexpr int menuClosed(int j) {
    return 2 * j;
}
} // namespace bag_step

} // namespace chaman
