// Speed, measured where it matters: what one frame costs in each scene, drawn or not; how long the game takes to
// show its menu and to change scenes; and how much memory it holds. Run build/benchmark, or pick a part with
// --benchmark_filter, such as `frame/` or `startup/`.
//
// The game is measured as a player meets it: a new player past the name prompt, at 1280 x 720. Startup, first
// visits and the memory of a whole tour are measured in a fresh process each, which this program starts from
// itself; startup in a real window when there is a display, and in an offscreen one otherwise.
#include "benchmark_support.h"
#include "platform/audio/audio.h"
#include "platform/host/bare_window.h"
#include "platform/host/window.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "platform/text/text_layout.h"
#include "scenes/scenes.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace chaman {
namespace {

using bench::Arrive;

/// Frames of play after which a match is loaded again, before its clock can run out.
constexpr int framesBeforeTheEnd = 280 * Clock::framesPerSecond;

/// The main page of the menu, or the page that a button of it opens.
Arrive menuPage(std::string_view button) {
    return [button = std::string(button)](Driver& driver) {
        driver.load("Menu");
        driver.wait(0.5F);
        if (!button.empty()) {
            driver.press(button);
        }
    };
}

Arrive dressedMatch(std::string_view scene) {
    return [scene = std::string(scene)](Driver& driver) {
        bench::dressAsClubCup(driver.store());
        driver.load(scene);
        driver.wait(3);
    };
}

struct Screen {
    std::string_view name;
    Arrive arrive;
    int framesBeforeArrivingAgain = 1 << 30;
    /// Met before the name prompt has been answered.
    bool newPlayer = false;
};

/// Every screen of the menu, the one-against-one match and the trophy that a player can reach.
const std::vector<Screen>& screens() {
    static const std::vector<Screen> all{
        {"Menu/first_run", menuPage(""), 1 << 30, true},
        {"Menu/main", menuPage("")},
        {"Menu/competitions", menuPage("menu.competitions")},
        {"Menu/bigprize", menuPage("menu.bigprize")},
        {"Menu/training", menuPage("menu.training")},
        {"Menu/shop", menuPage("menu.shop")},
        {"Menu/bags", menuPage("menu.bags")},
        {"Menu/cards", menuPage("menu.cards")},
        {"Menu/statistics", menuPage("menu.statistics")},
        {"Menu/settings", menuPage("menu.settings")},
        {"Menu/showcase", menuPage("menu.showcase")},
        {"StartMenu", bench::loading("StartMenu", 1)},
        {"Game", bench::loading("Game", 3), framesBeforeTheEnd},
        {"GameFWJANAN/dressed", dressedMatch("GameFWJANAN"), framesBeforeTheEnd},
        {"GameFWJA/dressed", dressedMatch("GameFWJA"), framesBeforeTheEnd},
        {"Cup", bench::loading("Cup", 1)},
    };
    return all;
}

// ---- Updates alone, as the rules cost them.

/// One frame of a scene of the real game, with no drawing.
void sceneUpdate(benchmark::State& state, std::string_view scene) {
    Driver driver;
    driver.load(scene);
    driver.wait(1);
    for (auto _ : state) {
        driver.runFrames(1);
    }
}

BENCHMARK_CAPTURE(sceneUpdate, menu, "Menu")->Unit(benchmark::kMicrosecond);

/// One frame of the one-against-one match in play, physics included: both players chase the ball, and the scene is
/// loaded again before its clock can run out.
void matchUpdate(benchmark::State& state, std::string_view scene, bool dressed) {
    Driver driver;
    if (dressed) {
        bench::dressAsClubCup(driver.store());
    }
    driver.load(scene);
    driver.wait(3);
    int frames = 0;
    for (auto _ : state) {
        driver.runFrames(1);
        if (++frames == framesBeforeTheEnd) {
            state.PauseTiming();
            driver.load(scene);
            driver.wait(3);
            frames = 0;
            state.ResumeTiming();
        }
    }
}

BENCHMARK_CAPTURE(matchUpdate, quick, "Game", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(matchUpdate, dressed, "GameFWJANAN", true)->Unit(benchmark::kMicrosecond);

/// The glyphs of a menu page's worth of new text, each drawn into the atlas with its distance field: what a page
/// that shows text never shown before pays on its first frame: one at a time as each is laid out, or prepared
/// together as the painter does for a new scene.
void newGlyphs(benchmark::State& state, bool prepared) {
    // Every letter of the alphabet in its joining forms, and the digits.
    const std::string text = "ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی ببپپتتثثججچچححخخسسششصصضضططظظععغغففققککگگللممننهههیی "
                             "۰۱۲۳۴۵۶۷۸۹";
    std::size_t drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TextLayouter layouter;
        state.ResumeTiming();
        if (prepared) {
            layouter.prepare({{text, Weight::bold}});
        }
        const auto layout = layouter.layout(text, TextStyle{}, {0, 0});
        state.PauseTiming();
        std::set<std::pair<float, float>> places;
        for (const GlyphQuad& glyph : layout->glyphs) {
            places.emplace(glyph.atlasTopLeft.x, glyph.atlasTopLeft.y);
        }
        drawn = places.size();
        state.ResumeTiming();
    }
    state.counters["glyphs"] = static_cast<double>(drawn);
    state.counters["ms_a_glyph"] = benchmark::Counter(
        static_cast<double>(drawn) / 1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(newGlyphs, one_at_a_time, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(newGlyphs, prepared, true)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Whole frames, drawn.

void registerFrames() {
    for (const Screen& screen : screens()) {
        benchmark::RegisterBenchmark(("frame/" + std::string(screen.name)).c_str(),
                                     [&screen](benchmark::State& state) {
                                         Driver driver;
                                         if (!screen.newPlayer) {
                                             driver.startAsNewPlayer();
                                         }
                                         bench::drawnFrames(state, driver, screen.arrive,
                                                            screen.framesBeforeArrivingAgain);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

// ---- Scene changes, with every picture already made.

struct Change {
    std::string_view from;
    std::string_view to;
    bool dressed = false;
};

/// The changes that a player makes, each into a scene that has been seen before.
constexpr std::array changes{
    Change{"Menu", "StartMenu"},         Change{"StartMenu", "Game"},        Change{"Game", "Menu"},
    Change{"Menu", "GameFWJANAN", true}, Change{"GameFWJANAN", "Cup", true}, Change{"Cup", "Menu", true},
    Change{"Menu", "GameFWJA", true},
};

void cachedChange(benchmark::State& state, Change change) {
    Driver driver;
    driver.startAsNewPlayer();
    if (change.dressed) {
        bench::dressAsClubCup(driver.store());
    }
    constexpr int settleFrames = 30;
    for (const std::string_view scene : {change.to, change.from}) {
        bench::changeAndDraw(driver, scene);
        driver.bench(settleFrames);
    }
    for (auto _ : state) {
        state.SetIterationTime(bench::changeAndDraw(driver, change.to) / 1000);
        state.PauseTiming();
        driver.bench(1);
        bench::changeAndDraw(driver, change.from);
        driver.bench(1);
        state.ResumeTiming();
    }
}

void registerChanges() {
    for (const Change& change : changes) {
        const std::string name = "sceneChange/" + std::string(change.from) + "->" + std::string(change.to);
        benchmark::RegisterBenchmark(name.c_str(), cachedChange, change)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
}

// ---- Fresh processes: startup, first visits, a whole tour.

using Report = std::map<std::string, double, std::less<>>;

/// Prints one `key value` line for the parent to read.
void tell(std::string_view key, double value) {
    std::cout << key << ' ' << value << '\n' << std::flush;
}

double nowNanoseconds() {
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

/// Runs this program again with `arguments` and reads what it tells. The steady clock is the machine's monotonic
/// one, the same in both processes, so `started` and the child's times can be subtracted.
Report runChild(const std::vector<std::string>& arguments, double& started) {
    std::vector<std::string> environment;
    for (char** each = environ; *each != nullptr; ++each) {
        environment.emplace_back(*each);
    }
    // No sound card is needed, and with no display the window is an offscreen one.
    environment.emplace_back("SDL_AUDIODRIVER=dummy");
    if (!hasDisplay()) {
        environment.emplace_back("SDL_VIDEODRIVER=offscreen");
    }
    std::vector<std::string> argv{"/proc/self/exe"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> result;
        result.reserve(strings.size() + 1);
        for (std::string& each : strings) {
            result.push_back(each.data());
        }
        result.push_back(nullptr);
        return result;
    };
    std::vector<char*> argvPointers = pointers(argv);
    std::vector<char*> environmentPointers = pointers(environment);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("no pipe to a child");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t child = 0;
    started = nowNanoseconds();
    const int spawned =
        posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argvPointers.data(), environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start a child");
    }
    std::string output;
    char buffer[4096];
    for (ssize_t got = 0; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("a child failed: " + output);
    }
    Report report;
    std::istringstream lines(output);
    for (std::string key; lines >> key;) {
        double value = 0;
        lines >> value;
        report[key] = value;
    }
    return report;
}

double mustHave(const Report& report, std::string_view key) {
    const auto found = report.find(key);
    if (found == report.end()) {
        throw std::runtime_error("a child did not tell " + std::string(key));
    }
    return found->second;
}

/// A fresh process each time, from its start to the first picture on the screen, with the memory it then holds.
void startup(benchmark::State& state, std::string_view child) {
    const std::filesystem::path save = std::filesystem::temp_directory_path() / "chaman-benchmark-save.db";
    const bool returning = child == "returning";
    if (returning) {
        std::filesystem::remove(save);
        Driver driver(Driver::Settings{.save = save});
        driver.startAsNewPlayer();
    }
    double resident = 0;
    for (auto _ : state) {
        if (!returning) {
            std::filesystem::remove(save);
        }
        double started = 0;
        const Report report = runChild({"--child=" + std::string(child == "bare" ? "bare" : "window"), save}, started);
        state.SetIterationTime((mustHave(report, "shown_ns") - started) / 1e9);
        resident = mustHave(report, "resident_MiB");
    }
    std::filesystem::remove(save);
    state.counters["resident_MiB"] = resident;
    state.SetLabel(hasDisplay() ? "in a window" : "offscreen");
}

BENCHMARK_CAPTURE(startup, bare_gl_window, "bare")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(startup, menu_first_run, "first")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(startup, menu_returning, "returning")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

/// The first visit of a scene or a menu page in a game that has shown its menu: what is drawn for the first time
/// costs most here, pictures, glyphs and meshes alike.
void firstVisit(benchmark::State& state, std::string_view where) {
    for (auto _ : state) {
        double started = 0;
        const Report report = runChild({"--child=first", std::string(where)}, started);
        state.SetIterationTime(mustHave(report, "ms") / 1000);
    }
}

void registerFirstVisits() {
    for (const std::string_view where :
         {"StartMenu", "Game", "GameFWJANAN", "GameFWJA", "Cup", "menu.competitions", "menu.bigprize", "menu.training",
          "menu.shop", "menu.bags", "menu.cards", "menu.statistics", "menu.settings", "menu.showcase"}) {
        benchmark::RegisterBenchmark(("firstVisit/" + std::string(where)).c_str(), firstVisit, where)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
    }
}

/// Resident memory in a fresh process that has drawn every scene and every page of the menu.
void memoryAfterEveryScene(benchmark::State& state) {
    Report report;
    for (auto _ : state) {
        double started = 0;
        report = runChild({"--child=tour"}, started);
        state.SetIterationTime((nowNanoseconds() - started) / 1e9);
    }
    state.counters["resident_MiB"] = mustHave(report, "resident_MiB");
    state.counters["peak_MiB"] = mustHave(report, "peak_MiB");
    state.counters["scenes"] = mustHave(report, "scenes");
}

BENCHMARK(memoryAfterEveryScene)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// ---- What the children do.

/// As the game's own program starts, up to its first picture in the window.
void childWindow(const std::filesystem::path& save) {
    Window window(Window::Settings{.title = "چمن", .width = 1280, .height = 720});
    Game::Settings settings{allScenes()};
    settings.store = std::make_unique<Store>(save);
    settings.host = Window::makeHost();
    Game game(std::move(settings));
    game.audio().openDevice();
    game.requestScene(0);
    game.changeScene();
    window.run(game, [&game] {
        tell("shown_ns", nowNanoseconds());
        tell("resident_MiB", bench::statusMiB("VmRSS"));
        game.host().quit();
    });
}

void childBare() {
    constexpr int width = 1280;
    constexpr int height = 720;
    const BareWindow window(width, height);
    tell("shown_ns", nowNanoseconds());
    tell("resident_MiB", bench::statusMiB("VmRSS"));
}

void childFirst(std::string_view where) {
    Driver driver;
    driver.startAsNewPlayer();
    // Two seconds on the menu, as a player takes at the least, in which the painter prepares its pages' glyphs.
    constexpr int menuFrames = 2 * 60;
    driver.bench(menuFrames);
    if (where.starts_with("menu.")) {
        // The press's frames are not drawn, so the first drawn frame of the page makes all that it shows.
        driver.press(where);
        const auto began = std::chrono::steady_clock::now();
        driver.bench(1);
        tell("ms", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        return;
    }
    if (where == "GameFWJANAN" || where == "GameFWJA" || where == "Cup") {
        bench::dressAsClubCup(driver.store());
    }
    tell("ms", bench::changeAndDraw(driver, where));
}

void childTour() {
    Driver driver;
    driver.startAsNewPlayer();
    constexpr int framesEach = 60;
    int scenes = 0;
    for (const Screen& screen : screens()) {
        screen.arrive(driver);
        driver.bench(framesEach);
        ++scenes;
    }
    // And the scenes that have benchmarks of their own, as they are loaded.
    for (const SceneRecipe& recipe : allScenes()) {
        driver.load(recipe.name);
        driver.bench(framesEach);
        ++scenes;
    }
    driver.load("Menu");
    driver.bench(framesEach);
    tell("resident_MiB", bench::statusMiB("VmRSS"));
    tell("peak_MiB", bench::statusMiB("VmHWM"));
    tell("scenes", scenes);
}

/// Runs a child's part if this process is one. Returns whether it was.
bool runAsChild(int argc, char** argv) {
    if (argc < 2 || !std::string_view(argv[1]).starts_with("--child=")) {
        return false;
    }
    const std::string_view part = std::string_view(argv[1]).substr(std::string_view("--child=").size());
    const std::string argument = argc > 2 ? argv[2] : "";
    if (part == "window") {
        childWindow(argument);
    } else if (part == "bare") {
        childBare();
    } else if (part == "first") {
        childFirst(argument);
    } else if (part == "tour") {
        childTour();
    } else {
        throw std::invalid_argument("no such child part: " + std::string(part));
    }
    return true;
}

} // namespace
} // namespace chaman

int main(int argc, char** argv) {
    try {
        if (chaman::runAsChild(argc, argv)) {
            return 0;
        }
    } catch (const std::exception& error) {
        std::cerr << "benchmark child: " << error.what() << '\n';
        return 1;
    }
    chaman::registerFrames();
    chaman::registerChanges();
    chaman::registerFirstVisits();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
