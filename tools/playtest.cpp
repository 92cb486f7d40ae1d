// The playtest tool: the real game with no display, driven one command a line. See the design notes for the commands.
#include "playtest/driver.h"
#include "playtest/key_bot.h"

#include "match/match_setup.h"
#include "platform/audio/audio.h"
#include "platform/physics/body.h"
#include "platform/scene/clock.h"
#include "scenes/match/match_layout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace chaman {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

// The whole word has to be the number: from_chars stops at the first character that does not
// belong, so "12a" would pass as 12 without the test of `end`. An empty word, a leading plus sign
// and a number too large for an int are refused as well.
int toInt(const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) {
        throw PlaytestError("\"" + word + "\" is not a whole number");
    }
    return value;
}

// stof reads "1.5x" as 1.5 and sets `used` to 3, hence the comparison with the word's length; it
// also reads "nan" and "inf", which isfinite turns away. What stof throws is swallowed, so that
// every bad word ends at the one error below.
float toFloat(const std::string& word) {
    try {
        std::size_t used = 0;
        const float value = std::stof(word, &used);
        if (used == word.size() && std::isfinite(value)) {
            return value;
        }
    } catch (const std::exception&) {
    }
    throw PlaytestError("\"" + word + "\" is not a number");
}

// `count` leaves out the command itself, which is words[0]: "key Left down" has three words and is
// checked with 2.
void expectWords(const Words& words, std::size_t count, const char* usage) {
    if (words.size() != count + 1) {
        throw PlaytestError(std::string("usage: ") + usage);
    }
}

/// The words from `first` on, with one space between each two.
std::string joinedFrom(const Words& words, std::size_t first) {
    std::string joined = words[first];
    for (std::size_t i = first + 1; i < words.size(); ++i) {
        joined += " " + words[i];
    }
    return joined;
}

// The visit passes on whichever type the entry holds, so a stored number comes out as a JSON
// number and a stored text as a JSON string.
Json valueOf(const Store::Value& value) {
    return std::visit([](const auto& each) { return Json(each); }, value);
}

Touch::Phase phaseNamed(const std::string& word) {
    static const std::map<std::string, Touch::Phase, std::less<>> phases{
        {"down", Touch::Phase::began}, {"move", Touch::Phase::moved}, {"up", Touch::Phase::ended}};
    const auto found = phases.find(word);
    if (found == phases.end()) {
        throw PlaytestError("a touch goes down, move or up");
    }
    return found->second;
}

// One driver serves the whole session, so each command finds the game as the ones before it left
// it. The methods report bad input by throwing, which answerCommands turns into an answer; a
// command with nothing to tell returns nullptr, which is null in JSON.
class Tool {
public:
    explicit Tool(Driver::Settings settings) : driver_(std::move(settings)) {}

    Json run(const Words& words) {
        // `words` must not be empty here; answerCommands sees to that. The method gets the
        // command's name along with the rest, so its arguments start at words[1].
        const auto command = commands().find(words.front());
        if (command == commands().end()) {
            throw PlaytestError("unknown command \"" + words.front() + "\"");
        }
        return command->second(*this, words);
    }

private:
    using Command = std::function<Json(Tool&, const Words&)>;

    // A new command needs its entry here beside its method. The member pointers fit Command
    // because std::function calls them on the Tool that is its first argument. The table is built
    // once, at the first call.
    static const std::map<std::string, Command, std::less<>>& commands() {
        static const std::map<std::string, Command, std::less<>> all{
            {"set", &Tool::set},         {"get", &Tool::get},     {"keys", &Tool::keys},
            {"load", &Tool::load},       {"scene", &Tool::scene}, {"wait", &Tool::wait},
            {"buttons", &Tool::buttons}, {"press", &Tool::press}, {"labels", &Tool::labels},
            {"find", &Tool::find},       {"place", &Tool::place}, {"key", &Tool::key},
            {"touch", &Tool::touch},     {"type", &Tool::type},   {"log", &Tool::log},
            {"sounds", &Tool::sounds},   {"links", &Tool::links}, {"time", &Tool::time},
            {"shot", &Tool::shot},       {"bench", &Tool::bench}, {"match", &Tool::match},
            {"balance", &Tool::balance}, {"where", &Tool::where},
        };
        return all;
    }

    Json set(const Words& words) {
        if (words.size() < 3) {
            throw PlaytestError("usage: set KEY VALUE");
        }
        // The value decides the type stored: "7" and "007" go in as the number 7, while "7 up",
        // "+7" and a number too large for an int go in as text. The words are joined first, so
        // that "7 up" is judged as a whole.
        const std::string value = joinedFrom(words, 2);
        int number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error == std::errc{} && end == value.data() + value.size()) {
            driver_.store().setInt(words[1], number);
        } else {
            driver_.store().setString(words[1], value);
        }
        return nullptr;
    }

    Json get(const Words& words) {
        expectWords(words, 1, "get KEY");
        // The entries are kept in a local, because `found` points into them until valueOf has read
        // it. A key that is not in the store answers 0, the same as a key that holds 0; `keys`
        // tells the two apart.
        const auto entries = driver_.store().entries();
        const auto found = entries.find(words[1]);
        return found == entries.end() ? Json(0) : valueOf(found->second);
    }

    Json keys(const Words& words) {
        expectWords(words, 0, "keys");
        // Starting from an object makes an empty store answer {} rather than null. The ordered
        // JSON type keeps the keys in the order in which the store lists them.
        Json all = Json::object();
        for (const auto& [key, value] : driver_.store().entries()) {
            all[key] = valueOf(value);
        }
        return all;
    }

    Json load(const Words& words) {
        expectWords(words, 1, "load SCENE");
        driver_.load(words[1]);
        return nullptr;
    }

    Json scene(const Words& words) {
        expectWords(words, 0, "scene");
        return driver_.scene().name();
    }

    Json wait(const Words& words) {
        expectWords(words, 1, "wait SECONDS");
        driver_.wait(toFloat(words[1]));
        return nullptr;
    }

    Json buttons(const Words& words) {
        expectWords(words, 0, "buttons");
        return driver_.buttons();
    }

    Json press(const Words& words) {
        if (words.size() < 2) {
            throw PlaytestError("usage: press NAME");
        }
        driver_.press(joinedFrom(words, 1));
        return nullptr;
    }

    Json labels(const Words& words) {
        expectWords(words, 0, "labels");
        return driver_.labels();
    }

    Json find(const Words& words) {
        if (words.size() < 2) {
            throw PlaytestError("usage: find NAME");
        }
        const Object& object = driver_.find(joinedFrom(words, 1));
        const Vec3 at = object.position();
        // This is empty when the driver has no screen point for the object, and `screen` is then
        // null in the answer. `visible` comes from the object's active flag alone, so it does not
        // tell whether there is a point.
        const std::optional<Vec2> screen = driver_.screenPoint(object);
        return {{"visible", object.active()},
                {"position", {at.x, at.y, at.z}},
                {"screen", screen ? Json{screen->x, screen->y} : Json(nullptr)}};
    }

    Json where(const Words& words) {
        if (words.size() < 2) {
            throw PlaytestError("usage: where NAME");
        }
        const ScreenRect rect = driver_.where(joinedFrom(words, 1));
        return {rect.x, rect.y, rect.width, rect.height};
    }

    Json place(const Words& words) {
        // The name may have spaces ("home 5"): the place is the last three words.
        if (words.size() < 5) {
            throw PlaytestError("usage: place NAME X Y Z");
        }
        // For "place home 5 1 2 0" there are six words, so x is 3: `name` holds words 0 to 2, and
        // joinedFrom skips the command and gives "home 5".
        const std::size_t x = words.size() - 3;
        const Words name(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(x));
        driver_.place(joinedFrom(name, 1), {toFloat(words[x]), toFloat(words[x + 1]), toFloat(words[x + 2])});
        return nullptr;
    }

    Json key(const Words& words) {
        expectWords(words, 2, "key NAME down|up");
        const std::optional<Key> named = keyNamed(words[1]);
        if (!named || (words[2] != "down" && words[2] != "up")) {
            throw PlaytestError("usage: key NAME down|up, with an SDL key name such as Left, Space or P");
        }
        driver_.key(*named, words[2] == "down");
        return nullptr;
    }

    Json touch(const Words& words) {
        expectWords(words, 4, "touch ID down|move|up X Y");
        // Every word is converted before the driver is called, so a bad one throws without any
        // touch having been made.
        driver_.touch(toInt(words[1]), phaseNamed(words[2]), {toFloat(words[3]), toFloat(words[4])});
        return nullptr;
    }

    Json type(const Words& words) {
        if (words.size() < 2) {
            throw PlaytestError("usage: type TEXT");
        }
        driver_.type(joinedFrom(words, 1));
        return nullptr;
    }

    Json log(const Words& words) {
        expectWords(words, 0, "log");
        return driver_.game().log().take();
    }

    Json sounds(const Words& words) {
        expectWords(words, 0, "sounds");
        return driver_.game().audio().takeStarted();
    }

    Json links(const Words& words) {
        expectWords(words, 0, "links");
        return driver_.links();
    }

    Json time(const Words& words) {
        expectWords(words, 0, "time");
        Clock& clock = driver_.scene().clock();
        return {{"scale", clock.scale()}, {"step", clock.step()}};
    }

    Json shot(const Words& words) {
        expectWords(words, 1, "shot FILE");
        driver_.shot(words[1]);
        return nullptr;
    }

    Json match(const Words& words) {
        expectWords(words, 2, "match USER CPU");
        return driver_.playMatch(toInt(words[1]), toInt(words[2]));
    }

    static constexpr const char* balanceUsage = "usage: balance easy|normal|hard MATCHES [idle] [NAME=VALUE]...";

    /// What a word NAME=VALUE of the balance sets: the bot's skill, or a part of the match's feel.
    static float* balanceSetting(const std::string& name, BotSkill& skill, match_layout::Feel& feel) {
        // The map is built anew at each call, as it holds pointers into the caller's `skill` and
        // `feel`; made static, it would keep those of an earlier call. The pointer returned
        // outlives the map and stays valid for as long as the caller's two objects.
        const std::map<std::string, float*, std::less<>> settings{{"late", &skill.lateBy},
                                                                  {"shooting", &skill.shooting},
                                                                  {"crossbar", &feel.crossbar},
                                                                  {"goal_back", &feel.goalBack},
                                                                  {"goal_rise", &feel.goalRise},
                                                                  {"shot_forward", &feel.shotForward},
                                                                  {"shot_rise", &feel.shotRise},
                                                                  {"ball_bounce", &feel.ballBounce},
                                                                  {"ball_mass", &feel.ballMass},
                                                                  {"ball_drag", &feel.ballDrag},
                                                                  {"unpin_after", &feel.unpinAfter},
                                                                  {"unpin_lift", &feel.unpinLift},
                                                                  {"unpin_drop", &feel.unpinDrop},
                                                                  {"goal_mouth", &feel.goalMouth},
                                                                  {"unpin_toss", &feel.unpinToss},
                                                                  {"cpu_top_speed", &feel.cpuTopSpeed},
                                                                  {"start_x", &feel.startX},
                                                                  {"drop_x", &feel.dropX},
                                                                  {"drop_y", &feel.dropY},
                                                                  {"head_bounce", &feel.headBounce},
                                                                  {"ball_top_speed", &feel.ballTopSpeed},
                                                                  {"gravity", &feel.gravity}};
        const auto found = settings.find(name);
        if (found == settings.end()) {
            throw PlaytestError("balance has no setting \"" + name + "\"");
        }
        return found->second;
    }

    /// Whole matches of a seeded bot, or of an idle player, against one level of the computer, each in a game of
    /// its own: the tool's own game, and the feel of its next match, are left as they were. Words NAME=VALUE set
    /// the bot's skill (`late`, `shooting`) or try the match with another feel than the game's.
    Json balance(const Words& words) {
        if (words.size() < 3) {
            throw PlaytestError(balanceUsage);
        }
        static const std::map<std::string, cpuLevels, std::less<>> levelOf{
            {"easy", cpuLevels::easy}, {"hard", cpuLevels::hard}, {"normal", cpuLevels::normal}};
        const auto level = levelOf.find(words[1]);
        const int matches = toInt(words[2]);
        // `matches` is at least 1 from here on, which the averages at the end count on when they
        // divide by it.
        if (level == levelOf.end() || matches < 1 || matches > 1000) {
            throw PlaytestError(std::string(balanceUsage) + ", from 1 to 1000 matches");
        }
        bool idle = false;
        BotSkill skill;
        // A copy of the feel in force, so a setting that is not named keeps its present value.
        match_layout::Feel tried = match_layout::feel();
        for (std::size_t i = 3; i < words.size(); ++i) {
            // "late=0.2" has its sign at 4: the name is the first four characters and the value
            // starts at 5. A word without the sign is an error, unless it is "idle".
            const auto equals = words[i].find('=');
            if (words[i] == "idle") {
                idle = true;
            } else if (equals == std::string::npos) {
                throw PlaytestError(balanceUsage);
            } else {
                *balanceSetting(words[i].substr(0, equals), skill, tried) = toFloat(words[i].substr(equals + 1));
            }
        }
        // All the words have been read by now, so an unknown setting or a bad number has thrown
        // before the shared feel is touched. feel() gives a reference, which is how the exchange
        // puts the tried one in place for the matches below.
        const match_layout::Feel own = std::exchange(match_layout::feel(), tried);
        // The big prize's stage where the computer plays at that level: its first meets the weakest, its fifth the
        // middle one and its last the strongest.
        constexpr std::array stageAt{1, 5, 9};
        // The level's position in levelsByStrength is the index into stageAt, so the two have to
        // keep the same order: a level found second has strength 1 and takes stage 5.
        const auto strength = std::ranges::find(levelsByStrength, level->second) - levelsByStrength.begin();
        const int stage = stageAt[static_cast<std::size_t>(strength)];
        MatchTally tally;
        // The seeds are 1 to `matches` at every call, so two settings are compared on the same
        // seeds, and 20 matches begin with the same ten seeds as 10 matches.
        for (int seed = 1; seed <= matches; ++seed) {
            Driver each({.seed = static_cast<std::uint64_t>(seed)});
            // The stage goes into the store before the scene is loaded, so that it is there when
            // the scene is built.
            each.store().setInt("jayzebozorgingame", stage);
            each.load("Game");
            KeyBot bot(each, skill);
            playOut(each, idle ? nullptr : &bot, tally);
        }
        match_layout::feel() = own;
        // The goals for and against and the two times in seconds are averages for one match; the
        // rest are totals. The cast keeps the fraction: 7 goals in 2 matches give 3.5.
        return {{"wins", tally.wins},
                {"draws", tally.draws},
                {"losses", tally.losses},
                {"goals_for", static_cast<double>(tally.goalsFor) / matches},
                {"goals_against", static_cast<double>(tally.goalsAgainst) / matches},
                {"stranded_seconds", tally.strandedSeconds / matches},
                {"stuck_seconds", tally.stuckSeconds / matches},
                {"own_goals", tally.ownGoals},
                {"kicked_goals", tally.kickedGoals},
                {"headed_goals", tally.headedGoals},
                {"body_goals", tally.bodyGoals},
                {"quick_goals", tally.quickGoals},
                {"untouched_quick_goals", tally.untouchedGoals}};
    }

    Json bench(const Words& words) {
        expectWords(words, 1, "bench FRAMES");
        const Driver::Timing timing = driver_.bench(toInt(words[1]));
        // The two times have different units: 500 in `update_us` is as long as 0.5 in `draw_ms`.
        return {{"update_us", timing.updateMicroseconds},
                {"draw_ms", timing.drawMilliseconds},
                {"draw_calls", timing.drawCalls}};
    }

    Driver driver_;
};

Words split(const std::string& line) {
    Words words;
    // White space of every kind separates words, so tabs, spaces at the ends and a carriage return
    // before the line's end leave no trace, and a blank line gives no words. Quotes have no
    // meaning and stay in the word.
    std::istringstream stream(line);
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

constexpr std::string_view usage =
    "usage: playtest [--save FILE] [--seed N] [--size 1280x720]\n"
    "\n"
    "Runs the real game with no display and answers each command of standard input, one a line, with a line of\n"
    "JSON: {\"ok\": true, \"value\": ...} or {\"ok\": false, \"error\": \"...\"}.\n"
    "\n"
    "  --save FILE    keeps the save in FILE, with its backup beside it in FILE.backup. Without it the save is\n"
    "                 kept in memory only, and nothing is written to the disk\n"
    "  --seed N       the game's random numbers (1)\n"
    "  --size WxH     the screen's size in pixels (1280x720)\n"
    "  --help         writes this and leaves\n";

/// Nothing when the tool is only asked how to use it.
std::optional<Driver::Settings> parseArguments(int count, char** arguments) {
    Driver::Settings settings;
    for (int i = 1; i < count; ++i) {
        const std::string flag = arguments[i];
        // Help ends the reading at once: words after it are not looked at, while a wrong option
        // before it has already thrown.
        if (flag == "--help" || flag == "-h") {
            return std::nullopt;
        }
        if (flag != "--save" && flag != "--seed" && flag != "--size") {
            throw PlaytestError("no option \"" + flag + "\"; see playtest --help");
        }
        if (i + 1 >= count) {
            throw PlaytestError(flag + " needs a value");
        }
        const std::string value = arguments[++i];
        if (flag == "--save") {
            settings.save = value;
        } else if (flag == "--seed") {
            settings.seed = static_cast<std::uint64_t>(std::stoull(value));
        } else if (flag == "--size") {
            const auto x = value.find('x');
            if (x == std::string::npos) {
                throw PlaytestError("--size takes WIDTHxHEIGHT, such as 1280x720");
            }
            // For "1280x720" the x is at 4, so the width is read from "1280" and the height from
            // "720". In "800x600x2" the height would be "600x2", which toInt refuses.
            settings.width = toInt(value.substr(0, x));
            settings.height = toInt(value.substr(x + 1));
            if (settings.width < 16 || settings.height < 16 || settings.width > 8192 || settings.height > 8192) {
                throw PlaytestError("--size must be between 16x16 and 8192x8192");
            }
        }
    }
    return settings;
}

/// Answers each command of standard input with a line of JSON, until the input ends.
void answerCommands(Tool& tool) {
    for (std::string line; std::getline(std::cin, line);) {
        const Words words = split(line);
        Json answer;
        // The try is inside the loop, so a command that fails is answered with its error and the
        // next line is still read.
        try {
            if (words.empty()) {
                throw PlaytestError("an empty line is no command");
            }
            answer = {{"ok", true}, {"value", tool.run(words)}};
        } catch (const std::exception& error) {
            answer = {{"ok", false}, {"error", error.what()}};
        }
        // An indent of -1 keeps the answer on one line. The handler puts a replacement character
        // for bytes that are not valid UTF-8; by default dump would throw, and out here, past the
        // try, that would end the session. std::endl flushes, so a program that waits for the
        // answer gets it before it sends its next command.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

} // namespace
} // namespace chaman

int main(int count, char** arguments) {
    using namespace chaman;
    // Declared outside the first try because the second uses it. The two give different exit
    // codes: 2 when the options or the making of the tool fail, 1 when the session does. A command
    // answered with "ok": false does not count: the end of the input still gives 0.
    std::unique_ptr<Tool> tool;
    try {
        std::optional<Driver::Settings> settings = parseArguments(count, arguments);
        if (!settings) {
            std::cout << usage;
            return 0;
        }
        tool = std::make_unique<Tool>(std::move(*settings));
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 2;
    }
    try {
        answerCommands(*tool);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
