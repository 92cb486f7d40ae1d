/*
 * Applies the store's choices to the practice scene on each update, so a changed key shows without
 * any event. The numbers in the store count from 1, and one outside its range leaves the scene as
 * it was. The constructor checks the list lengths once, because the update indexes the lists
 * without checking them again.
 */
#include "penalty/keeper_dressing.h"

#include "platform/store/store.h"
#include "shared/teams.h"

namespace chaman {

namespace {
constexpr int groups = 2;
} // namespace

GoalerTraningItemChangeInGame::GoalerTraningItemChangeInGame(Settings settings) : s(std::move(settings)) {
    using dressing::require;
    require(s.Tashvigh.size(), cheers, "cheers");
    require(s.CpuTraningContent.size(), groups, "computer's home group");
    require(s.CpuTraningAfcContent.size(), groups, "computer's Asian group");
    require(s.A.size(), clubs, "user's clubs");
    require(s.PlayerTraningdress.size(), kitParts, "keeper's kit");
    require(s.PlayerTraningmat.size(), clubs, "keeper's kits");
    require(s.PlayerTraningflagmat.size(), clubs, "user's flags");
    require(s.CpuTraningflagmat.size(), clubs, "computer's flags");
    require(s.CpuTraningAfcflagmat.size(), clubs, "computer's Asian flags");
}

void GoalerTraningItemChangeInGame::onUpdate() {
    const Store& keys = store();
    const int cheer = keys.getInt("Tashvigh");
    // A cheer of 3 shows element 2; 0 or 6 changes nothing.
    if (cheer >= 1 && cheer <= static_cast<int>(cheers)) {
        dressing::showOnly(s.Tashvigh, static_cast<std::size_t>(cheer - 1));
    }
    const int side = keys.getInt("TeamsArrow");
    // Exactly one of the two computer groups is shown, since both calls test the same number.
    if (side == 1 || side == 2) {
        dressing::showAll(s.CpuTraningContent, side == 1);
        dressing::showAll(s.CpuTraningAfcContent, side == 2);
    }
    // Accepts 1 to 16, which become indices 0 to 15 in the material lists.
    const auto club = [](int value) { return value >= 1 && value <= static_cast<int>(clubs); };
    if (const int user = keys.getInt("PlayerTraningdress"); club(user)) {
        const auto at = static_cast<std::size_t>(user - 1);
        dressing::showOnly(s.A, at);
        dressing::wear(s.PlayerTraningdress, s.PlayerTraningmat[at]);
        dressing::flag(s.PlayerTraningflag, s.PlayerTraningflagmat[at]);
        // The label takes the store's number itself, not the index that is one lower.
        dressing::label(s.PlayerTraningtextchange, TrainerClubNames, user);
    }
    // Both computer flags and names are kept up to date whichever side is shown, so a switch of
    // side finds them already dressed. The Asian one takes its names from a table of its own.
    if (const int cpu = keys.getInt("CpuTraningdress"); club(cpu)) {
        dressing::flag(s.CpuTraningflag, s.CpuTraningflagmat[static_cast<std::size_t>(cpu - 1)]);
        dressing::label(s.CpuTraningtextchange, TrainerClubNames, cpu);
    }
    if (const int asian = keys.getInt("CpuAfcTraningdress"); club(asian)) {
        dressing::flag(s.CpuTraningAfcflag, s.CpuTraningAfcflagmat[static_cast<std::size_t>(asian - 1)]);
        dressing::label(s.CpuTraningAfctextchange, AsianCupClubNames, asian);
    }
}

} // namespace chaman
