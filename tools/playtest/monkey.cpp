/*
 * Steps a running game with random choices until enough presses are made, gathering what goes
 * wrong on the way. A step restarts the game, plays a match to a random score, or presses one of
 * the buttons that the driver offers; check() then takes in the log, the wallets and any new
 * scene. Only a press moves the count that run() waits for, so a step may leave it as it was. The
 * last press is remembered so that a finding can say where and after what it was met.
 */
#include "playtest/monkey.h"

#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "match/game_controller_state.h"
#include "platform/host/host.h"
#include "platform/scene/clock.h"
#include "platform/store/store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "shared/scene_names.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

namespace chaman {

namespace {

/// Kept in each scene's own state, so that a new scene is told from the old even at the same address.
struct SeenByMonkey {
    // False in every fresh state and set by the first check(), so a scene counts once however
    // often it is checked.
    bool seen = false;
};

constexpr std::array<std::string_view, 3> wallets{"MoneyAmount", "GemAmount", "TokenAmount"};
constexpr float lookAgain = 0.5F;
constexpr int mostGoals = 6;
constexpr std::array<std::string_view, 4> names{"سارا", "Ali", "", "نام خیلی خیلی خیلی خیلی بلند برای یک بازیکن"};

bool isPlayScene(std::string_view name) {
    using namespace scene_name;
    // For a scene not listed here playGoesOn() is false, so waiting there is measured against
    // deadEndSeconds.
    return name == match || name == competitionMatch || name == continuedMatch || name == shootingPractice ||
           name == keepingPractice || name == penaltyMatch || name == watchPractice || name == elevenMatch;
}

void list(std::ostringstream& out, const char* title, const std::vector<std::string>& items) {
    out << title << ": " << items.size() << "\n";
    // The title and count are already out, so a run without findings still shows four lines with
    // zero.
    for (const std::string& item : items) {
        out << "  " << item << "\n";
    }
}

} // namespace

std::string Monkey::Findings::summary() const {
    std::ostringstream out;
    out << "presses: " << presses << ", restarts: " << restarts << ", matches played: " << matches
        << ", scene changes: " << sceneChanges << "\nscenes:";
    for (const auto& [name, count] : scenesSeen) {
        out << " " << name << " " << count;
    }
    out << "\n";
    list(out, "faults", faults);
    list(out, "negative balances", negativeBalances);
    list(out, "dead ends", deadEnds);
    list(out, "driver errors", errors);
    return out.str();
}

Monkey::Monkey(Driver& driver, Settings settings) : driver_(driver), settings_(settings), random_(settings.seed) {}

const Monkey::Findings& Monkey::run() {
    while (findings_.presses < settings_.presses) {
        step();
    }
    // With no presses asked for, no step runs and this is the only check.
    check();
    return findings_;
}

void Monkey::note(std::vector<std::string>& list, const std::string& what) {
    // Whole strings are compared, so the same error in another scene or after another press is a
    // finding of its own.
    if (std::find(list.begin(), list.end(), what) == list.end()) {
        list.push_back(what);
    }
}

std::string Monkey::where() {
    const Scene* scene = driver_.game().scene();
    return "in " + (scene != nullptr ? scene->name() : std::string("no scene")) +
           (lastPress_.empty() ? "" : " after " + lastPress_);
}

void Monkey::check() {
    // Reading the same fault again on a later check adds nothing, since note() drops what is
    // already listed.
    for (const std::string& fault : driver_.game().log().faults()) {
        note(findings_.faults, fault);
    }
    Scene* now = driver_.game().scene();
    // Before the first scene the save is as it was found; the game answers for it from then on.
    for (const std::string_view key : wallets) {
        // The amount is part of the finding, so a balance that sinks from -5 to -10 is written
        // down twice.
        if (const int value = driver_.store().getInt(key); value < 0 && now != nullptr) {
            note(findings_.negativeBalances, std::string(key) + " " + std::to_string(value) + " " + where());
        }
    }
    if (now != nullptr && !std::exchange(now->state<SeenByMonkey>().seen, true)) {
        ++findings_.sceneChanges;
        ++findings_.scenesSeen[now->name()];
        if (onSceneChange) {
            // Runs after both counts are raised, so the callback sees the new scene included.
            onSceneChange(findings_.sceneChanges);
        }
    }
}

// A GameController in the scene decides first, by its finished flag; an eleven-a-side match
// without one asks its referee, and no referee means no play. The other play scenes count as going
// on for as long as they are up.
bool playGoesOn(Driver& driver) {
    Scene& scene = driver.scene();
    if (!isPlayScene(scene.name())) {
        return false;
    }
    if (scene.findByTag("GameController") != nullptr) {
        return !driver.game().state<GameControllerState>().gameIsFinished;
    }
    if (scene.name() == scene_name::elevenMatch) {
        const InGameState_Script* referee = refereeOf(scene);
        return referee != nullptr && !referee->finished();
    }
    return true;
}

// Returns with buttons to press, or with the list still empty when the game wants to quit or was
// restarted; step() then ends without a press.
void Monkey::waitForButtons(std::vector<std::string>& buttons) {
    float waited = 0;
    while (buttons.empty()) {
        if (driver_.game().host().quitRequested()) {
            return;
        }
        if (driver_.scene().canvas().fieldWithKeyboard() != nullptr) {
            driver_.type(random_.pick(names));
        }
        const bool playing = playGoesOn(driver_);
        // Chosen afresh on each look, because play may end while waiting. With the default 8
        // seconds and a look every half second, a menu is given up after 16 waits.
        const float limit = playing ? settings_.playPatience : settings_.deadEndSeconds;
        if (waited >= limit) {
            // Giving up on play with a patience below longestPlay is only boredom: the game
            // restarts, but no dead end is noted.
            if (!playing || limit >= longestPlay) {
                note(findings_.deadEnds, (playing ? "play never ends " : "nothing to press ") + where());
            }
            restart();
            return;
        }
        driver_.wait(lookAgain);
        waited += lookAgain;
        check();
        buttons = driver_.buttons();
    }
}

void Monkey::playOneAgainstOne() {
    const auto& match = driver_.game().state<GameControllerState>();
    // The draw is added to the goals already scored, so the target is never below the present
    // score: 2 goals and a draw of 3 make 5.
    const int user = match.playerGoals + random_.integer(0, mostGoals);
    const int cpu = match.cpuGoals + random_.integer(0, mostGoals);
    // Set before the match is played, so that an error thrown on the way is reported as coming
    // after this match.
    lastPress_ = "a match played to " + std::to_string(user) + "-" + std::to_string(cpu);
    try {
        driver_.playMatch(user, cpu);
        // Reached only if playMatch() did not throw, so a match broken off is not counted.
        ++findings_.matches;
    } catch (const PlaytestError& error) {
        // The players may score on their own on the way; that is play, not a fault.
        if (std::string(error.what()).find("scored on their own") == std::string::npos) {
            note(findings_.errors, std::string(error.what()) + " " + where());
        }
    }
}

void Monkey::restart() {
    // Findings of the run that is ending must be taken while lastPress_ still names its last
    // press; the check at the end takes in the menu.
    check();
    driver_.restart();
    ++findings_.restarts;
    lastPress_ = "a restart";
    driver_.load(scene_name::menu);
    check();
}

void Monkey::step() {
    // Must come first: the lines below use the driver's scene as a reference, which needs one to
    // exist.
    if (driver_.game().scene() == nullptr || driver_.game().host().quitRequested()) {
        restart();
        return;
    }
    if (random_.chance(settings_.restartChance)) {
        restart();
        return;
    }
    // A paused match is left to the buttons, which can resume it.
    const bool paused = driver_.scene().clock().scale() == 0;
    // The tag is asked for as well because playGoesOn() is also true in scenes without a
    // GameController, while playOneAgainstOne() reads its score from GameControllerState.
    if (driver_.scene().findByTag("GameController") != nullptr && playGoesOn(driver_) && !paused &&
        random_.chance(settings_.playChance)) {
        playOneAgainstOne();
        check();
        return;
    }
    // A field waiting for a name gets one, as a player would type before pressing on.
    if (const ui::InputField* field = driver_.scene().canvas().fieldWithKeyboard(); field && field->text().empty()) {
        driver_.type(random_.pick(names));
    }
    std::vector<std::string> buttons = driver_.buttons();
    waitForButtons(buttons);
    if (buttons.empty()) {
        return;
    }
    const std::string pressed = random_.pick(buttons);
    // Counts repeats, not presses: the first press of a lone button gives 0 and the second 1. With
    // trapPresses at 50, the fifty-first pick in a row is noted and never pressed.
    onlyChoice_ = buttons.size() == 1 && pressed == lastPress_ ? onlyChoice_ + 1 : 0;
    if (onlyChoice_ >= settings_.trapPresses) {
        note(findings_.deadEnds, "only ever " + pressed + " " + where());
        restart();
        return;
    }
    lastPress_ = pressed;
    if (onPress) {
        onPress(driver_.scene().name(), pressed);
    }
    try {
        driver_.press(pressed);
    } catch (const PlaytestError& error) {
        note(findings_.errors, std::string(error.what()) + " " + where());
    }
    // A press that threw counts too, so run() comes to an end even if every press fails.
    ++findings_.presses;
    check();
}

} // namespace chaman
