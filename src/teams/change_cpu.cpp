/*
 * Lets the user choose one of sixteen clubs and keeps the gallery in step with the choice. Club
 * only stores the number; onStep reads it back on each step and show applies the kit and the
 * player. Edit and Back swap the list for a club's page directly and leave the stored choice
 * alone.
 */
#include "teams/change_cpu.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"

#include <string>

namespace chaman {

namespace {

constexpr std::string_view key = "Cpudress";

constexpr std::array<std::string_view, ChangeCpu::clubs> words{
    "persepolis",   "esteghlal",      "teraktor", "sepahan",     "zobahan",    "machinesazi",
    "golgohar",     "masjedsoleyman", "nassaji",  "parsjonoobi", "naftabadan", "saypa",
    "shahrekhodro", "shahinbooshehr", "foolad",   "peykan",
};

} // namespace

// Clubs count from 1 and the table from 0, so club 16 reads words[15], "peykan". A number outside
// 1 to 16 gives an empty word and logs nothing, unlike valid.
std::string_view ChangeCpu::clubWord(int club) {
    return club >= 1 && club <= clubs ? words[static_cast<std::size_t>(club - 1)] : std::string_view{};
}

bool ChangeCpu::valid(int club) {
    if (club < 1 || club > clubs) {
        log().fault("the gallery has no club " + std::to_string(club));
        return false;
    }
    return true;
}

void ChangeCpu::Club(int club) {
    if (valid(club)) {
        store().setInt(key, club);
        playClick(game());
    }
}

void ChangeCpu::Edit(int club) {
    if (valid(club)) {
        const ClubPlayer& player = settings_.players[static_cast<std::size_t>(club - 1)];
        setShown(player.detail, true);
        setShown(player.edit, false);
        setShown(settings_.teamPanel, false);
        playClick(game());
    }
}

void ChangeCpu::Back(int club) {
    if (valid(club)) {
        const ClubPlayer& player = settings_.players[static_cast<std::size_t>(club - 1)];
        setShown(player.detail, false);
        setShown(player.edit, true);
        setShown(settings_.teamPanel, true);
        playClick(game());
    }
}

void ChangeCpu::onStep() {
    const int club = store().getInt(key);
    if (club >= 1 && club <= clubs) {
        show(club);
    }
}

void ChangeCpu::show(int club) {
    const auto chosen = static_cast<std::size_t>(club - 1);
    // The kit list may be shorter than the club list; the dress then keeps its material while the
    // player still changes.
    if (Renderer* dress = settings_.dress.get(); dress && chosen < settings_.kits.size()) {
        dress->setMaterial(settings_.kits[chosen]);
    }
    for (std::size_t i = 0; i < settings_.players.size(); ++i) {
        setShown(settings_.players[i].root, i == chosen);
    }
    for (std::size_t i = 0; i < settings_.players.size(); ++i) {
        setShown(settings_.players[i].parts, i == chosen);
    }
}

} // namespace chaman
