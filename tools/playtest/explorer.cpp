#include "playtest/explorer.h"

#include "match/game_controller_state.h"
#include "platform/host/host.h"
#include "platform/scene/clock.h"
#include "platform/store/store.h"
#include "platform/ui/canvas.h"
#include "playtest/monkey.h"
#include "shared/cosmetic_catalogue.h"
#include "shared/counters.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <deque>
#include <set>
#include <sstream>

namespace chaman {

namespace {

constexpr std::array<std::string_view, 3> wallets{"MoneyAmount", "GemAmount", "TokenAmount"};
constexpr float lookAgain = 0.5F;
constexpr std::string_view typedName = "سارا";
/// The match moves, each played on from the score as it stands.
constexpr std::array<std::string_view, 3> results{"win", "draw", "loss"};
/// No figure that a screen shows goes beyond the fullest wallet in play; junk does.
constexpr long long mostBelievable = mostInAWallet;
constexpr std::string_view pressWord = "press ";

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

/// Gives up a run or a ticket.
bool givesUp(std::string_view button) {
    return endsWith(button, ".leave") || endsWith(button, ".change");
}

/// Leaves a page or a question as it was, or gives something up: not a way on.
bool goesBack(std::string_view button) {
    return button == "back" || button == "confirm.no" || button == "continue.dismiss" || givesUp(button);
}

/// The button's name with every number in it made one: "shop.buy.Ball.#".
std::string familyOf(std::string_view button) {
    std::string family;
    for (const char c : button) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            family += c;
        } else if (family.empty() || family.back() != '#') {
            family += '#';
        }
    }
    return family;
}

std::uint64_t fingerprint(std::string_view text) {
    // FNV-1a: cheap, and as good as any for telling states apart.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

void gatherShown(const Object& object, std::string& names) {
    for (const auto& child : object.children()) {
        if (child->active()) {
            names += child->name();
            names += ';';
            gatherShown(*child, names);
        }
    }
}

/// What the screen has open: the names of everything shown on it, pages, panels, tabs and covers alike.
std::string pageOf(Scene& scene) {
    std::string page;
    gatherShown(scene.screen(), page);
    return page;
}

/// Only the whole-screen pages and panels: the shown children of the screen's shown layers.
std::string layersOf(Scene& scene) {
    std::string layers;
    for (const auto& layer : scene.screen().children()) {
        for (const auto& child : layer->children()) {
            if (layer->active() && child->active()) {
                layers += layer->name() + "/" + child->name() + ";";
            }
        }
    }
    return layers;
}

std::string joined(const std::vector<std::string>& moves) {
    std::string text;
    for (const std::string& move : moves) {
        text += (text.empty() ? "" : ", ") + move;
    }
    return text.empty() ? "at the start" : text;
}

/// The wallets and the coin shop's keys: what is worn, what is bought. The club worn stays, since it decides which
/// teams a competition lets the player take.
bool isShopping(std::string_view key) {
    if (std::find(wallets.begin(), wallets.end(), key) != wallets.end() || key == positionKey) {
        return true;
    }
    return std::any_of(catalogue.begin(), catalogue.end(), [key](const CategoryRow& row) {
        const bool ownership = key.starts_with(row.lower) && key.size() > row.lower.size() &&
                               std::isdigit(static_cast<unsigned char>(key[row.lower.size()])) != 0;
        return row.category != Category::team && (key == row.key || ownership);
    });
}

} // namespace

bool isFigureBeyondBelief(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0 ||
            (i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])) != 0)) {
            continue;
        }
        // A minus sign right before the digits, in ASCII or as the sign U+2212.
        const bool negative = (i > 0 && text[i - 1] == '-') || (i >= 3 && text.substr(i - 3, 3) == "\u2212");
        long long value = 0;
        std::size_t end = i;
        for (; end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0; ++end) {
            value = std::min(value * 10 + (text[end] - '0'), mostBelievable + 1);
        }
        while (end < text.size() && (text[end] == '.' || std::isdigit(static_cast<unsigned char>(text[end])) != 0)) {
            ++end;
        }
        // A place in metres lies on either side of its line: the trainer's ball to the left of the goal's middle, or
        // the computer's curve to the left, in "m" or, after a space, the Persian "م".
        const std::string_view unit = text.substr(end);
        const bool metres = unit.starts_with("m") || unit.starts_with(" م");
        if (!metres && (negative || value > mostBelievable)) {
            return true;
        }
    }
    return false;
}

std::string Explorer::Finding::describe() const {
    return kind + ": " + what + "\n    from " + seed + ": " + joined(moves);
}

/// One walk from one seed: the queue of states still to try, and the game that stands in one of them now.
struct Explorer::Walk {
    struct Queued {
        std::uint64_t key;
        std::vector<std::string> moves;
        /// The state before each of the moves.
        std::vector<std::uint64_t> trail;
    };

    /// What the game shows at a moment, looked at once.
    struct Look {
        std::vector<std::string> buttons;
        bool typing = false;
        bool matchRuns = false;
        std::uint64_t state = 0;
        /// Only what decides where the game can go: see roughly().
        std::uint64_t rough = 0;
        std::string screen;
    };

    Walk(Explorer& explorer, const ExplorerSeed& seed) : owner(explorer), name(seed.name), tally(owner.tallies_[name]) {
        Driver reached(Driver::Settings{.seed = owner.settings_.seed});
        seed.reach(reached);
        reached.store().commit();
        entries = reached.store().entries();
        // A seed that leaves no scene running starts where the game starts.
        startScene = reached.game().scene() != nullptr ? reached.scene().name() : "Menu";
        opening = seed.opening;
    }

    void run() {
        const auto began = std::chrono::steady_clock::now();
        start();
        learn({});
        std::deque<Queued> queue{{now.state, {}, {}}};
        while (!queue.empty() && !full()) {
            Queued state = std::move(queue.front());
            queue.pop_front();
            if (static_cast<int>(state.moves.size()) < owner.settings_.depth) {
                tryWaysOn(state, queue);
            }
        }
        tally.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }

    void tryWaysOn(const Queued& state, std::deque<Queued>& queue) {
        reach(state);
        if (driver->game().host().quitRequested()) {
            return;
        }
        for (const std::string& move : movesHere()) {
            reach(state);
            apply(move);
            std::vector<std::string> moves = state.moves;
            moves.push_back(move);
            if (learn(moves)) {
                std::vector<std::uint64_t> trail = state.trail;
                trail.push_back(state.key);
                queue.push_back({now.state, std::move(moves), std::move(trail)});
            }
            stepBack(state);
            if (full()) {
                return;
            }
        }
    }

    bool full() const { return owner.settings_.mostStates > 0 && tally.states >= owner.settings_.mostStates; }

    void start() {
        driver = std::make_unique<Driver>(Driver::Settings{.seed = owner.settings_.seed});
        for (const auto& [key, value] : entries) {
            driver->store().set(key, value);
        }
        driver->load(startScene);
        for (const std::string& button : opening) {
            driver->press(button);
        }
        faultsSeen = 0;
        at.clear();
        ++tally.replays;
        settle({});
    }

    /// Brings the game to the state: on from where it stands if that is on the way, else from the seed.
    void reach(const Queued& state) {
        if (now.state == state.key) {
            return;
        }
        // A state on the way may look the same and still remember otherwise (which side of the shop was open),
        // so only the state itself says that the way led there.
        const auto onTheWay = std::find(state.trail.rbegin(), state.trail.rend(), now.state);
        if (onTheWay != state.trail.rend()) {
            const auto from = static_cast<std::size_t>(state.trail.rend() - onTheWay) - 1;
            for (std::size_t move = from; move < state.moves.size() && now.state == state.trail[move]; ++move) {
                apply(state.moves[move]);
            }
            if (now.state == state.key) {
                return;
            }
        }
        start();
        for (const std::string& move : state.moves) {
            apply(move);
        }
    }

    /// Goes back to the state the way a player would, where that is quicker than starting again from the seed:
    /// the press that led to it (another tab back to its own), no to a question, or back.
    void stepBack(const Queued& state) {
        std::vector<std::string> ways;
        if (!state.moves.empty() && state.moves.back().starts_with(pressWord)) {
            ways.push_back(state.moves.back().substr(pressWord.size()));
        }
        ways.insert(ways.end(), {"confirm.no", "back"});
        for (const std::string& way : ways) {
            if (now.state == state.key || driver->game().host().quitRequested()) {
                return;
            }
            if (std::find(now.buttons.begin(), now.buttons.end(), way) != now.buttons.end()) {
                apply(std::string(pressWord) + way);
            }
        }
    }

    bool matchRuns() {
        return driver->scene().findByTag("GameController") != nullptr && playGoesOn(*driver) &&
               driver->scene().clock().scale() != 0;
    }

    std::vector<std::string> movesHere() {
        std::vector<std::string> moves;
        if (now.typing) {
            moves.emplace_back("type");
        }
        if (now.matchRuns) {
            moves.insert(moves.end(), results.begin(), results.end());
        }
        std::map<std::string, std::vector<std::string>> families;
        for (const std::string& button : now.buttons) {
            families[familyOf(button)].push_back(button);
        }
        const auto sample = static_cast<std::size_t>(owner.settings_.familySample);
        for (const std::string& button : now.buttons) {
            const std::vector<std::string>& family = families[familyOf(button)];
            const auto at = static_cast<std::size_t>(std::find(family.begin(), family.end(), button) - family.begin());
            const bool sampled = family.size() <= sample + 1 || at < sample || at + 1 == family.size();
            if (pressedOnScreen.insert(now.screen + "|" + button).second || sampled) {
                moves.push_back(std::string(pressWord) + button);
            }
        }
        return moves;
    }

    void apply(const std::string& move) {
        ++tally.moves;
        at.push_back(move);
        try {
            if (move.starts_with(pressWord)) {
                press(move.substr(pressWord.size()));
            } else if (move == "type") {
                driver->type(typedName);
            } else {
                play(move);
            }
        } catch (const PlaytestError& error) {
            note("driver error", std::string(error.what()) + " in " + scene(), at);
        }
        settle(at);
    }

    void press(const std::string& button) {
        try {
            driver->press(button);
        } catch (const PlaytestError& error) {
            note("cannot reach", "\"" + button + "\" is offered but " + error.what() + " in " + scene(), at);
        }
    }

    void play(const std::string& result) {
        const auto& match = driver->game().state<GameControllerState>();
        const int lead = std::max(match.playerGoals, match.cpuGoals);
        const int user = result == "win" ? lead + 1 : result == "draw" ? lead : match.playerGoals;
        const int cpu = result == "loss" ? lead + 1 : result == "draw" ? lead : match.cpuGoals;
        try {
            driver->playMatch(user, cpu);
        } catch (const PlaytestError& error) {
            // The players may score on their own on the way; that is play, not a fault.
            if (std::string_view(error.what()).find("scored on their own") == std::string_view::npos) {
                throw;
            }
        }
    }

    bool quit() const { return driver->game().host().quitRequested(); }
    /// A game that has quit shows no scene: that is where its way out leads.
    std::string scene() { return quit() ? std::string("the quit game") : driver->scene().name(); }

    /// Waits, as a player would, for something to press, a field to type into or a match to play, and looks.
    void settle(const std::vector<std::string>& moves) {
        float waited = 0;
        look();
        while (!driver->game().host().quitRequested() && now.buttons.empty() && !now.typing && !now.matchRuns) {
            const bool playing = playGoesOn(*driver);
            if (waited >= (playing ? Monkey::longestPlay : owner.settings_.deadEndSeconds)) {
                note("no way on", (playing ? "play never ends in " : "nothing to press in ") + scene(), moves);
                return;
            }
            driver->wait(lookAgain);
            waited += lookAgain;
            look();
        }
    }

    void look() {
        if (quit()) {
            now.buttons.clear();
            now.typing = now.matchRuns = false;
            now.screen = scene();
            now.state = now.rough = fingerprint(now.screen);
            return;
        }
        now.buttons = driver->buttons();
        now.typing = driver->scene().canvas().fieldWithKeyboard() != nullptr;
        now.matchRuns = matchRuns();
        std::set<std::string> kinds;
        for (const std::string& button : now.buttons) {
            kinds.insert(familyOf(button));
        }
        std::ostringstream screen;
        screen << scene() << '|' << layersOf(driver->scene()) << '|' << now.typing << now.matchRuns << '|';
        for (const std::string& kind : kinds) {
            screen << kind << ';';
        }
        now.screen = screen.str();
        std::vector<std::string> buttons = now.buttons;
        std::sort(buttons.begin(), buttons.end());
        std::ostringstream state;
        std::ostringstream rough;
        state << now.screen << pageOf(driver->scene()) << '|';
        rough << now.screen;
        for (const std::string& button : buttons) {
            state << button << ';';
        }
        for (const auto& [key, value] : driver->store().entries()) {
            std::ostringstream entry;
            entry << key << '=';
            std::visit([&entry](const auto& held) { entry << held; }, value);
            entry << ';';
            state << entry.str();
            if (!isShopping(key)) {
                rough << entry.str();
            }
        }
        now.state = fingerprint(state.str());
        now.rough = fingerprint(rough.str());
    }

    /// Whether the screen has been tried from fewer saves than the settings allow.
    bool screenIsFresh() {
        return owner.settings_.screenRepeats == 0 || ++screensTried[now.screen] <= owner.settings_.screenRepeats;
    }

    /// Writes the state down if it is new, and everything wrong with it; true if its ways on are still to try: not
    /// when it differs from a state already tried only in which buttons of a family it offers, the wallets' amounts
    /// and which of the shop's items are bought and worn, which only pay for and dress where the same buttons lead.
    bool learn(const std::vector<std::string>& moves) {
        if (!known.insert(now.state).second) {
            return false;
        }
        ++tally.states;
        owner.states_.push_back({scene(), now.buttons, moves});
        if (owner.onProgress) {
            owner.onProgress(name, tally.states);
        }
        check(moves);
        const bool unlike = knownRoughly.insert(now.rough).second && screenIsFresh();
        return unlike && !driver->game().host().quitRequested();
    }

    void check(const std::vector<std::string>& moves) {
        const std::vector<std::string>& faults = driver->game().log().faults();
        for (; faultsSeen < faults.size(); ++faultsSeen) {
            note("fault", faults[faultsSeen] + " in " + scene(), moves);
        }
        for (const std::string_view wallet : wallets) {
            if (const int value = driver->store().getInt(wallet); value < 0) {
                note("negative balance", std::string(wallet) + " " + std::to_string(value), moves);
            }
        }
        for (const std::string& label : quit() ? std::vector<std::string>{} : driver->labels()) {
            if (isFigureBeyondBelief(label)) {
                note("figure", "\"" + label + "\" in " + scene(), moves);
            }
        }
        const std::vector<std::string>& buttons = now.buttons;
        if (!buttons.empty() && std::all_of(buttons.begin(), buttons.end(), goesBack) &&
            std::any_of(buttons.begin(), buttons.end(), givesUp)) {
            std::string offered;
            for (const std::string& button : buttons) {
                offered += " " + button;
            }
            note("no way on", "only going back or giving up:" + offered + " in " + scene(), moves);
        }
    }

    void note(const std::string& kind, const std::string& what, const std::vector<std::string>& moves) {
        if (noted.insert(kind + "|" + what).second) {
            owner.findings_.push_back({kind, what, name, moves});
        }
    }

    Explorer& owner;
    std::string name;
    Tally& tally;
    std::map<std::string, Store::Value> entries;
    std::string startScene;
    std::vector<std::string> opening;
    std::unique_ptr<Driver> driver;
    Look now;
    /// The moves since the game last started from the seed.
    std::vector<std::string> at;
    std::size_t faultsSeen = 0;
    std::set<std::uint64_t> known;
    std::set<std::uint64_t> knownRoughly;
    std::map<std::string, int> screensTried;
    std::set<std::string> pressedOnScreen;
    std::set<std::string> noted;
};

Explorer::Explorer(Settings settings) : settings_(settings) {}

Explorer::~Explorer() = default;

void Explorer::walk(const ExplorerSeed& seed) {
    Walk walk(*this, seed);
    walk.run();
}

std::string Explorer::summary() const {
    std::ostringstream out;
    Tally total;
    for (const auto& [seed, tally] : tallies_) {
        out << seed << ": " << tally.states << " states, " << tally.moves << " moves, " << tally.replays << " replays, "
            << std::lround(tally.seconds) << " s\n";
        total.states += tally.states;
        total.moves += tally.moves;
        total.replays += tally.replays;
        total.seconds += tally.seconds;
    }
    out << "all: " << total.states << " states, " << total.moves << " moves, " << total.replays << " replays, "
        << std::lround(total.seconds) << " s\nfindings: " << findings_.size() << "\n";
    for (const Finding& finding : findings_) {
        out << "  " << finding.describe() << "\n";
    }
    return out.str();
}

} // namespace chaman
