// The monkey: presses at random whatever the real game offers and reports every crash, fault, negative balance and
// dead end that it meets; or, with --explore, walks through everything that the game offers, breadth-first.
//
// With --junk it starts from a save whose every key, those of the save's description and those that a first run
// writes, holds that junk. With --memory it writes the resident memory every fifty scene changes; with
// --drawn, the frame after every press is also drawn as the window would draw it, so that the memory counts the
// pictures, meshes and glyphs of every screen met; with --trace, every press. With --rich the wallet starts full, so
// that the monkey can buy its way into every competition.
#include "playtest/monkey.h"
#include "playtest/explorer.h"
#include "playtest/junk_save.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>

namespace chaman {
namespace {

constexpr int discoveryPresses = 1500;
// Counted in scene changes, not presses. The help text spells this number out as fifty, so the two
// have to change together.
constexpr int memoryEvery = 50;

constexpr std::string_view usage =
    "usage: monkey [--seed N] [--presses N] [--junk KIND] [--memory] [--drawn] [--trace] [--rich]\n"
    "       monkey --explore [--seed N] [--depth N] [--states N] [--repeats N] [--from SEED]...\n"
    "\n"
    "Presses at random whatever the game offers, and lists every logged fault, negative balance and screen\n"
    "without a way on. Exits 0 when it found none, 1 when it found some, 2 on a wrong option. Its saves are\n"
    "kept in memory only: nothing is written to the disk.\n"
    "\n"
    "  --seed N       the random numbers of the monkey and of the game (1)\n"
    "  --presses N    how many presses (100000)\n"
    "  --junk KIND    first fills every key of a played save with junk: negative, hugeNegative, huge, text\n"
    "                 or mixed\n"
    "  --memory       writes the resident memory every fifty scene changes\n"
    "  --drawn        draws the frame after every press, so that the memory counts every screen's pictures\n"
    "  --trace        writes every press\n"
    "  --rich         starts with a full wallet\n"
    "  --explore      walks breadth-first over all that the screen offers, from seeded saves, and writes\n"
    "                 each finding with the moves that lead there, and the states, moves and time of each walk\n"
    "  --depth N      moves from a seed to the deepest state whose ways on are tried (6)\n"
    "  --states N     stops a walk at that many states; 0 for none (0)\n"
    "  --repeats N    tries the ways on of one screen from that many saves at most; 0 for all (4)\n"
    "  --from SEED    walks from that seed only; may be given again. Without it, from every seed:\n";

// The help text repeats these defaults in brackets, so one changed here has to be changed there
// too. An empty `from` means every seed.
struct Options {
    bool help = false;
    bool explore = false;
    int depth = 6;
    int states = 0;
    int repeats = 4;
    std::vector<std::string> from;
    std::uint64_t seed = 1;
    int presses = 100000;
    std::optional<Junk> junk;
    bool memory = false;
    bool drawn = false;
    bool trace = false;
    bool rich = false;
};

// The second field of statm counts resident pages, so it is multiplied by the page size in KiB:
// with pages of 4096 bytes, 2500 pages are 2500 * 4 = 10000 KiB. Where the file cannot be opened
// the answer is 0.
long residentKibibytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A minus sign is read only for a signed type, so -1 is refused for the unsigned --seed. A number
// too large for its type is refused with the same message.
template <class Number> Number number(std::string_view word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end has to be checked too, since from_chars stops without an error at the first
    // character that does not belong: "12x" gives 12, with `end` at the x.
    if (error != std::errc{} || end != word.data() + word.size()) {
        throw std::runtime_error("\"" + std::string(word) + "\" is not a whole number");
    }
    return value;
}

Junk junkNamed(std::string_view word) {
    // This list has to name every kind that --junk accepts: a kind left out of it is refused as
    // unknown, even when junkName has a name for it.
    for (const Junk junk : {Junk::negative, Junk::hugeNegative, Junk::huge, Junk::text, Junk::mixed}) {
        if (junkName(junk) == word) {
            return junk;
        }
    }
    throw std::runtime_error("no junk is called \"" + std::string(word) + "\"");
}

// A later option overrides an earlier one of the same name, save --from, which adds up. --help
// does not end the reading, so a wrong word after it still throws.
Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        // Moves `i` itself, through the captured reference, so that the loop does not read the
        // value as an option: in "--seed 7", `i` goes from 1 to 2 here and to 3 at the loop's next
        // turn.
        const auto next = [&]() -> std::string_view {
            if (i + 1 >= argc) {
                throw std::runtime_error(std::string(word) + " needs a value");
            }
            return argv[++i];
        };
        if (word == "--help" || word == "-h") {
            options.help = true;
        } else if (word == "--explore") {
            options.explore = true;
        } else if (word == "--depth") {
            options.depth = number<int>(next());
        } else if (word == "--states") {
            options.states = number<int>(next());
        } else if (word == "--repeats") {
            options.repeats = number<int>(next());
        } else if (word == "--from") {
            options.from.emplace_back(next());
        } else if (word == "--seed") {
            options.seed = number<std::uint64_t>(next());
        } else if (word == "--presses") {
            options.presses = number<int>(next());
        } else if (word == "--junk") {
            options.junk = junkNamed(next());
        } else if (word == "--rich") {
            options.rich = true;
        } else if (word == "--trace") {
            options.trace = true;
        } else if (word == "--memory") {
            options.memory = true;
        } else if (word == "--drawn") {
            options.drawn = true;
        } else {
            throw std::runtime_error("no option \"" + std::string(word) + "\"; see monkey --help");
        }
    }
    return options;
}

/// The documented keys and all that a clean run of the monkey has the game write.
std::vector<std::string> everyKey(std::uint64_t seed) {
    // The presses are played on a driver local to this function, so the store that is about to be
    // filled with junk takes no part in them.
    Driver driver(Driver::Settings{.seed = seed});
    Monkey monkey(driver, {.seed = seed, .presses = discoveryPresses});
    monkey.run();
    return heldAndDocumentedKeys(driver.store());
}

void printHelp() {
    std::cout << usage;
    for (const ExplorerSeed& seed : explorerSeeds()) {
        std::cout << "                   " << seed.name << "\n";
    }
}

// Of the options, only the seed, the depth, the states, the repeats and --from count here.
// Progress goes to standard error, so that standard output holds the summary alone.
int explore(const Options& options) {
    Explorer explorer(
        {.seed = options.seed, .depth = options.depth, .mostStates = options.states, .screenRepeats = options.repeats});
    explorer.onProgress = [](const std::string& seed, int states) {
        constexpr int reportEvery = 100;
        if (states % reportEvery == 0) {
            std::cerr << seed << ": " << states << " states\r" << std::flush;
        }
    };
    std::vector<ExplorerSeed> seeds;
    for (const std::string& name : options.from) {
        seeds.push_back(explorerSeed(name));
    }
    if (seeds.empty()) {
        seeds = explorerSeeds();
    }
    for (const ExplorerSeed& seed : seeds) {
        explorer.walk(seed);
        // `at` throws when there is no tally under the seed's name, so this counts on `walk`
        // having entered one.
        const Explorer::Tally& tally = explorer.tallies().at(seed.name);
        std::cerr << "\n"
                  << seed.name << ": " << tally.states << " states, " << tally.moves << " moves, "
                  << static_cast<int>(tally.seconds) << " s, " << explorer.findings().size() << " findings so far\n";
    }
    std::cout << explorer.summary();
    return explorer.clean() ? 0 : 1;
}

// Help wins over --explore, and --explore returns before the junk, the wallet, the memory, the
// drawing and the trace are looked at, so those options change nothing in a walk.
int run(const Options& options) {
    if (options.help) {
        printHelp();
        return 0;
    }
    if (options.explore) {
        return explore(options);
    }
    Driver driver(Driver::Settings{.seed = options.seed});
    if (options.junk) {
        const std::vector<std::string> keys = everyKey(options.seed);
        fillWithJunk(driver.store(), keys, *options.junk, options.seed);
        std::cout << "junk (" << junkName(*options.junk) << ") in " << keys.size() << " keys\n";
    }
    // This has to follow the junk: with both options, these three keys end at 1,000,000 instead of
    // holding junk.
    if (options.rich) {
        constexpr int plenty = 1'000'000;
        for (const std::string_view wallet : {"MoneyAmount", "GemAmount", "TokenAmount"}) {
            driver.store().setInt(wallet, plenty);
        }
    }
    Monkey monkey(driver, {.seed = options.seed, .presses = options.presses});
    if (options.memory) {
        // The row for 0 changes is the baseline before the first press. std::endl flushes each
        // row, so the rows already written survive a crash of the game.
        std::cout << "scene changes, resident KiB\n0, " << residentKibibytes() << std::endl;
    }
    monkey.onSceneChange = [&](int changes) {
        if (options.memory && changes % memoryEvery == 0) {
            std::cout << changes << ", " << residentKibibytes() << std::endl;
        }
    };
    if (options.trace) {
        monkey.onPress = [](const std::string& scene, const std::string& pressed) {
            std::cout << scene << ": " << pressed << "\n";
        };
    }
    constexpr int reportEvery = 5000;
    // Steps are taken one at a time here, so that a frame can be drawn after each one. The
    // monkey's own count of presses ends the loop, not the number of steps.
    while (monkey.findings().presses < options.presses) {
        monkey.step();
        if (options.drawn) {
            driver.bench(1);
        }
        // The second test keeps quiet while nothing has been pressed yet, since 0 % 5000 is 0 too.
        if (monkey.findings().presses % reportEvery == 0 && monkey.findings().presses > 0) {
            std::cerr << monkey.findings().presses << " presses\r" << std::flush;
        }
    }
    const Monkey::Findings& found = monkey.run();
    std::cout << found.summary();
    return found.clean() ? 0 : 1;
}

} // namespace
} // namespace chaman

int main(int argc, char** argv) {
    // A std::exception ends here with 2, whether it comes from the options or from the game at
    // play, which keeps 1 for a finished run with findings.
    try {
        return chaman::run(chaman::parse(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "monkey: " << error.what() << "\n";
        return 2;
    }
}
