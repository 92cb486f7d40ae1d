/*
 * Each frame reads the store's choices and applies them to the scene's objects, so a choice made
 * during play shows on the next update. First the cheer and the visible list of each side are
 * switched, then dressPlayer and dressCpu dress all four lists, hidden ones included. Store values
 * count from 1, and a value out of range leaves its part as it was.
 */
#include "penalty/shoot_dressing.h"

#include "platform/store/store.h"
#include "shared/teams.h"

#include <string>

namespace chaman {

namespace {
// Both key tables follow the order of teamLists and of the Settings arrays: one index picks the
// key, the names and the objects, so a reordering must touch them all.
constexpr std::array<const char*, ShootTraningItemChangeInGame::lists> playerKeys{
    "PlayerTraningdress", "PlayerAfcTraningdress", "PlayerNationalTraningdress", "PlayerAsiaNationalTraningdress"};
constexpr std::array<const char*, ShootTraningItemChangeInGame::lists> cpuKeys{
    "CpuTraningdress", "CpuAfcTraningdress", "CpuNationalTraningdress", "CpuAsiaNationalTraningdress"};

bool inRange(int value, std::size_t count) {
    return value >= 1 && value <= static_cast<int>(count);
}
} // namespace

const std::array<const TeamList*, ShootTraningItemChangeInGame::lists>& ShootTraningItemChangeInGame::teamLists() {
    static const std::array<const TeamList*, lists> all{&TrainerClubNames, &AsianCupClubNames, &NationsCupNames,
                                                        &AsianCupNationNames};
    return all;
}

// The sizes are checked once here, because onUpdate indexes the lists by store values tested only
// against these constants.
ShootTraningItemChangeInGame::ShootTraningItemChangeInGame(Settings settings) : s(std::move(settings)) {
    using dressing::require;
    require(s.Tashvigh.size(), cheers, "cheers");
    for (std::size_t list = 0; list < lists; ++list) {
        const std::string which = " of list " + std::to_string(list + 1);
        const Player& player = s.player[list];
        require(player.content.size(), userContent, "user's content" + which);
        require(player.teams.size(), teams, "user's teams" + which);
        require(player.flagmat.size(), teams, "user's flags" + which);
        const Cpu& cpu = s.cpu[list];
        require(cpu.content.size(), cpuContent, "computer's content" + which);
        require(cpu.dress.size(), kitParts, "computer's kit" + which);
        require(cpu.mat.size(), teams, "computer's kits" + which);
        require(cpu.flagmat.size(), teams, "computer's flags" + which);
    }
}

void ShootTraningItemChangeInGame::onUpdate() {
    const Store& keys = store();
    if (const int cheer = keys.getInt("Tashvigh"); inRange(cheer, cheers)) {
        dressing::showOnly(s.Tashvigh, static_cast<std::size_t>(cheer - 1));
    }
    if (const int chosen = keys.getInt("Objects"); inRange(chosen, lists)) {
        // Every list is visited, so showing the chosen one also hides the other three.
        for (std::size_t list = 0; list < lists; ++list) {
            dressing::showAll(s.player[list].content, static_cast<int>(list) == chosen - 1);
        }
    }
    if (const int chosen = keys.getInt("CpuTraningObjects"); inRange(chosen, lists)) {
        for (std::size_t list = 0; list < lists; ++list) {
            dressing::showAll(s.cpu[list].content, static_cast<int>(list) == chosen - 1);
        }
    }
    for (std::size_t list = 0; list < lists; ++list) {
        dressPlayer(list, keys.getInt(playerKeys[list]));
    }
    for (std::size_t list = 0; list < lists; ++list) {
        dressCpu(list, keys.getInt(cpuKeys[list]));
    }
}

void ShootTraningItemChangeInGame::dressPlayer(std::size_t list, int value) {
    if (!inRange(value, teams)) {
        return;
    }
    const Player& player = s.player[list];
    // Objects and materials are picked from 0 but the label takes the value from 1: a stored 3
    // uses index 2 and passes 3.
    const auto at = static_cast<std::size_t>(value - 1);
    dressing::showOnly(player.teams, at);
    dressing::flag(player.flag, player.flagmat[at]);
    dressing::label(player.textchange, *teamLists()[list], value);
}

// The computer's kit is one set of renderers that wears the chosen material, where the user's side
// has an object per team to switch.
void ShootTraningItemChangeInGame::dressCpu(std::size_t list, int value) {
    if (!inRange(value, teams)) {
        return;
    }
    const Cpu& cpu = s.cpu[list];
    const auto at = static_cast<std::size_t>(value - 1);
    dressing::wear(cpu.dress, cpu.mat[at]);
    dressing::flag(cpu.flag, cpu.flagmat[at]);
    dressing::label(cpu.textchange, *teamLists()[list], value);
}

} // namespace chaman
