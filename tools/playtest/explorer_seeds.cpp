// The moments that the explorer walks from, each reached by playing as a player would, button by button.
#include "playtest/explorer.h"

#include "platform/store/store.h"

#include <algorithm>
#include <array>

namespace chaman {

namespace {

constexpr std::array<std::string_view, 4> cups{"jamhazfi", "afc", "national", "asianational"};
constexpr int cupStages = 4;
constexpr int bigPrizeStages = 9;

/// Past the first visit, with enough to buy a ticket and pay a continue, wearing the first club.
void returning(Driver& driver) {
    Store& store = driver.store();
    store.setInt("CreateClose", 1);
    store.setInt("oncereward", 1);
    store.setInt("MoneyAmount", 20000);
    store.setInt("GemAmount", 5000);
    store.setInt("Team", 1);
    driver.load("Menu");
}

void pressFirst(Driver& driver, std::string_view prefix) {
    const std::vector<std::string> buttons = driver.buttons();
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [prefix](const std::string& button) { return button.starts_with(prefix); });
    if (found == buttons.end()) {
        throw PlaytestError("nothing starting with \"" + std::string(prefix) + "\" to press in " +
                            driver.scene().name());
    }
    driver.press(*found);
}

void pressIfOffered(Driver& driver, std::string_view button) {
    if (driver.canPress(button)) {
        driver.press(button);
    }
}

/// Plays the match to a win and goes on from its result panel, past the trophy if there is one, to the menu.
void winAndGoOn(Driver& driver) {
    driver.playMatch(1, 0);
    pressIfOffered(driver, "result.star");
    driver.press("result.next");
    if (driver.scene().name() == "Cup") {
        driver.wait(2);
        pressIfOffered(driver, "trophy.done");
    }
    driver.wait(1);
    pressIfOffered(driver, "continue.dismiss");
}

/// On the competition's page, with its ticket bought, its first team chosen and the season begun.
void begin(Driver& driver, std::string_view word) {
    driver.press("menu.competitions");
    pressIfOffered(driver, std::string(word) + ".buy");
    pressIfOffered(driver, std::string(word) + ".enter");
    pressFirst(driver, std::string(word) + ".team.");
    driver.press(std::string(word) + ".begin");
}

/// Back on the competition's page from the menu's main page.
void reopen(Driver& driver, std::string_view word) {
    driver.press("menu.competitions");
    driver.press(std::string(word) + ".enter");
}

/// The competition begun and its first rounds won, on the menu's main page.
void won(Driver& driver, std::string_view word, int rounds) {
    returning(driver);
    begin(driver, word);
    for (int round = 1; round <= rounds; ++round) {
        if (round > 1) {
            reopen(driver, word);
        }
        pressFirst(driver, std::string(word) + ".play.");
        winAndGoOn(driver);
    }
}

void bigPrize(Driver& driver, int stages) {
    returning(driver);
    driver.press("menu.bigprize");
    driver.press("bigprize.begin");
    for (int stage = 1; stage <= stages; ++stage) {
        if (stage > 1) {
            driver.press("menu.bigprize");
        }
        pressFirst(driver, "bigprize.play.");
        winAndGoOn(driver);
    }
}

} // namespace

std::vector<ExplorerSeed> explorerSeeds() {
    std::vector<ExplorerSeed> seeds{
        {"new player", [](Driver& driver) { driver.load("Menu"); }},
        {"returning", returning},
        {"league round 1 won", [](Driver& driver) { won(driver, "league", 1); }},
    };
    for (const std::string_view cup : cups) {
        for (int stage = 1; stage <= cupStages; ++stage) {
            seeds.push_back({std::string(cup) + " stage " + std::to_string(stage),
                             [cup, stage](Driver& driver) { won(driver, cup, stage - 1); }});
        }
    }
    seeds.push_back({"big prize last stage", [](Driver& driver) { bigPrize(driver, bigPrizeStages - 1); }});
    seeds.push_back({"just after a title", [](Driver& driver) { won(driver, "jamhazfi", cupStages); }});
    seeds.push_back({"league match to lose", [](Driver& driver) {
                         won(driver, "league", 1);
                         reopen(driver, "league");
                         pressFirst(driver, "league.play.");
                     }});
    return seeds;
}

ExplorerSeed explorerSeed(std::string_view name) {
    for (ExplorerSeed& seed : explorerSeeds()) {
        if (seed.name == name) {
            return seed;
        }
    }
    throw PlaytestError("no seed is called \"" + std::string(name) + "\"");
}

} // namespace chaman
