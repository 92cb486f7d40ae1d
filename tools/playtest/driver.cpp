/*
 * Runs a whole Game inside the process, feeding it touches, keys and text through its input and
 * reading the outcome back through a ScreenReader. Game time passes only while a method here runs
 * frames, so input that is reported takes effect in the frames that follow it. Code that reads the
 * screen goes through scene(), which throws until load() has started a scene and again once the
 * game has quit. Pressing goes by the list of usable things on the screen, while find() and
 * place() search the object tree, hidden objects included.
 */
#include "playtest/driver.h"

#include "art/goal_frame.h"
#include "match/game_controller_state.h"
#include "platform/adverts/house_adverts.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/offscreen_painter.h"
#include "platform/graphics/text_mesh.h"
#include "platform/host/host.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "scenes/scenes.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace chaman {

namespace {

constexpr float pressSettling = 0.5F;
constexpr int fingerId = 0;

// Searches depth first, a parent before its children. An inactive object is passed over when
// activeOnly is set, but its children are still searched.
Object* findIn(Object& object, std::string_view nameOrTag, bool activeOnly) {
    if ((object.name() == nameOrTag || object.hasTag(nameOrTag)) && (!activeOnly || object.active())) {
        return &object;
    }
    for (const auto& child : object.children()) {
        if (Object* found = findIn(*child, nameOrTag, activeOnly)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Driver::Driver() : Driver(Settings{}) {}

Driver::Driver(Settings settings) : settings_(std::move(settings)) {
    start();
}

// Defaulted here and not in the header, where OffscreenPainter and TextLayouter are only declared:
// unique_ptr needs the full types to delete them.
Driver::~Driver() = default;

void Driver::start() {
    Game::Settings game{allScenes()};
    game.seed = settings_.seed;
    game.store = settings_.save.empty() ? std::make_unique<Store>() : std::make_unique<Store>(settings_.save);
    game_ = std::make_unique<Game>(std::move(game));
    // The painter is made with the same width and height, so a pixel in a shot and a pixel that is
    // touched mean the same place.
    game_->input().setScreenSize({static_cast<float>(settings_.width), static_cast<float>(settings_.height)});
}

Scene& Driver::scene() {
    if (game_->host().quitRequested()) {
        throw PlaytestError("the game has quit: load a scene to start it again");
    }
    if (game_->scene() == nullptr) {
        throw PlaytestError("no scene is running: load one first");
    }
    return *game_->scene();
}

void Driver::load(std::string_view sceneName) {
    // Checked before anything changes, so an unknown name leaves the running game as it was.
    if (!game_->hasScene(sceneName)) {
        throw PlaytestError("there is no scene \"" + std::string(sceneName) + "\"");
    }
    // A player who quit starts the game again, with what it had saved.
    if (game_->host().quitRequested()) {
        restart();
    }
    game_->requestScene(sceneName);
    game_->changeScene();
    runFrames(1);
    // A scene that loads another in its first frame (a match left unsettled, settled at the start) leaves one that
    // has not run yet, and a window would not show it before it has: it runs a frame of its own, so that what is
    // read of the screen is what a player would see.
    constexpr int mostLoadsInARow = 4;
    // Asks the game for its scene directly, because scene() would throw where this has to answer
    // false.
    const auto unrun = [this] {
        Scene* loaded = game_->scene();
        return !game_->host().quitRequested() && loaded != nullptr && loaded->clock().frames() == 0;
    };
    // The limit ends a chain of scenes that keep loading one another; after it the last one is
    // left as it is, without an error.
    for (int i = 0; i < mostLoadsInARow && unrun(); ++i) {
        game_->runFrame();
    }
}

void Driver::restart() {
    // A store in memory is what this run had saved, so the next run starts from a copy of it.
    std::map<std::string, Store::Value> kept;
    // With a save path nothing is copied, since start() opens a store on the same path again.
    if (settings_.save.empty()) {
        game_->store().commit();
        // A copy by value, because the store goes away with the game below.
        kept = game_->store().entries();
    }
    painter_.reset();
    game_.reset();
    start();
    // Put back while no scene runs yet, so the first one loaded already finds the values.
    for (const auto& [key, value] : kept) {
        game_->store().set(key, value);
    }
}

void Driver::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        game_->runFrame();
    }
}

void Driver::wait(float seconds) {
    // Written as a negation so that NaN, which fails every comparison, is refused too. The upper
    // bound also keeps infinity away from the rounding below.
    if (!(seconds >= 0) || seconds > 24 * 3600) {
        throw PlaytestError("a wait takes a number of seconds from 0 to a day");
    }
    // Rounds to the nearest frame, so a wait of less than half a frame runs none.
    runFrames(static_cast<int>(std::lround(seconds * Clock::framesPerSecond)));
}

ScreenReader Driver::reader() {
    if (!layouter_) {
        layouter_ = std::make_unique<TextLayouter>();
    }
    return ScreenReader(scene(), *layouter_);
}

std::vector<std::string> Driver::buttons() {
    std::vector<std::string> names;
    for (const ScreenReader::Usable& each : reader().usables()) {
        names.push_back(each.name);
    }
    return names;
}

bool Driver::canPress(std::string_view name) {
    const std::vector<std::string> all = buttons();
    return std::find(all.begin(), all.end(), name) != all.end();
}

namespace {

std::string whyNot(Object& root, std::string_view name) {
    // Hidden objects are searched as well, otherwise "is hidden" could not be told from "does not
    // exist".
    Object* found = findIn(root, name, false);
    return "\"" + std::string(name) + "\" " +
           (found == nullptr   ? "does not exist"
            : !found->active() ? "is hidden"
            : found->find<ui::Control>() == nullptr && found->find<ui::WorldButton>() == nullptr
                ? "is not a control"
                : "is covered or disabled");
}

} // namespace

void Driver::press(std::string_view name) {
    for (const ScreenReader::Usable& each : reader().usables()) {
        if (each.name != name) {
            continue;
        }
        if (each.control != nullptr) {
            // This may scroll the control, so the point to tap comes from here and not from the
            // rectangle read before it.
            const std::optional<Vec2> point = scene().canvas().bringWithinReach(*each.control);
            if (!point) {
                throw PlaytestError("\"" + std::string(name) + "\" cannot be reached");
            }
            tap(scene().canvas().toPixels(*point));
        } else {
            // Something without a canvas control is tapped where its object projects to, or at the
            // middle of its listed rectangle if it has no such point.
            tap(screenPoint(find(name)).value_or(each.rect.centre()));
        }
        wait(pressSettling);
        // Only the first of several usables with one name is pressed.
        return;
    }
    throw PlaytestError(whyNot(scene().root(), name));
}

ScreenRect Driver::where(std::string_view name) {
    for (const ScreenReader::Usable& each : reader().usables()) {
        if (each.name != name) {
            continue;
        }
        if (each.control != nullptr) {
            if (!scene().canvas().bringWithinReach(*each.control)) {
                throw PlaytestError("\"" + std::string(name) + "\" cannot be reached");
            }
            // Scrolling may have moved the control, so the screen is read again. It is matched by
            // pointer because a name can occur twice.
            for (const ScreenReader::Usable& moved : reader().usables()) {
                if (moved.control == each.control) {
                    return moved.rect;
                }
            }
        }
        return each.rect;
    }
    throw PlaytestError(whyNot(scene().root(), name));
}

void Driver::tap(Vec2 pixel) {
    // Each phase gets a frame of its own, so the game sees the finger down in one frame and lifted
    // in the next.
    touch(fingerId, Touch::Phase::began, pixel);
    runFrames(1);
    touch(fingerId, Touch::Phase::ended, pixel);
    runFrames(1);
}

std::vector<ShownText> Driver::shownTexts() {
    return reader().texts();
}

std::vector<std::string> Driver::labels() {
    std::vector<std::string> texts;
    for (ShownText& each : shownTexts()) {
        texts.push_back(std::move(each.text));
    }
    return texts;
}

std::optional<Vec2> Driver::screenPoint(const Object& object) {
    return reader().pointOf(object);
}

// Looks inside one text at a time: words split over two labels are not found, and an empty text
// matches as soon as anything is shown.
bool Driver::shows(std::string_view text) {
    const std::vector<std::string> all = labels();
    return std::any_of(all.begin(), all.end(),
                       [text](const std::string& each) { return each.find(text) != std::string::npos; });
}

Object& Driver::find(std::string_view nameOrTag) {
    // Two whole passes, so an active match late in the tree wins over a hidden one that comes
    // earlier.
    Object* found = findIn(scene().root(), nameOrTag, true);
    if (found == nullptr) {
        found = findIn(scene().root(), nameOrTag, false);
    }
    if (found == nullptr) {
        throw PlaytestError("nothing is named or tagged \"" + std::string(nameOrTag) + "\"");
    }
    return *found;
}

void Driver::place(std::string_view nameOrTag, Vec3 position) {
    Object& object = find(nameOrTag);
    object.setPosition(position);
    // Without this a moved body would carry its old speed along from the new place.
    if (Body* body = object.find<Body>()) {
        body->setVelocity(Vec3{0});
        body->setAngularVelocity(Vec3{0});
    }
}

std::string Driver::playMatch(int userGoals, int cpuGoals) {
    constexpr int mostGoals = 99;
    if (userGoals < 0 || cpuGoals < 0 || userGoals > mostGoals || cpuGoals > mostGoals) {
        throw PlaytestError("a match is played to a score from 0 to 99 a side");
    }
    if (scene().findByTag("GameController") == nullptr) {
        throw PlaytestError("no one-against-one match is running");
    }
    // Kept as a reference, since the loop below waits for these goals and flags to change as
    // frames run.
    const auto& match = game_->state<GameControllerState>();
    if (match.playerGoals > userGoals || match.cpuGoals > cpuGoals) {
        throw PlaytestError("the match already stands beyond that score");
    }
    // Touching each goal's "Field" face, moving on into it; and a spot below the ceiling that nobody reaches.
    constexpr Vec3 intoCpuGoal{art::goalBackX - 0.45F, 0.5F, 0};
    constexpr Vec3 intoPlayerGoal{-intoCpuGoal.x, 0.5F, 0};
    constexpr Vec3 parked{0, 5.5F, 0};
    constexpr float shot = 6;
    // Five minutes of play, and then some for the whistles and the panel.
    constexpr int longest = 20 * 60 * Clock::framesPerSecond;
    for (int frame = 0; frame < longest && !match.gameIsFinished; ++frame) {
        Object& ball = find("Ball");
        Body* body = ball.find<Body>();
        // The ball is left alone while a goal is being dealt with, so the same goal is not
        // followed by another shot too early.
        if (body != nullptr && !body->kinematic() && !match.isGoalTransition) {
            // The user's goals come first. From 0 to 0, a call for 2 and 1 shoots right until the
            // player has 2, then left until the computer has 1, then parks the ball until the
            // match finishes.
            if (match.playerGoals < userGoals) {
                place("Ball", intoCpuGoal);
                // Has to follow place(), which sets the velocity to zero.
                body->setVelocity({shot, 0, 0});
            } else if (match.cpuGoals < cpuGoals) {
                place("Ball", intoPlayerGoal);
                body->setVelocity({-shot, 0, 0});
            } else {
                // Repeated in every frame of play, so the ball cannot fall or be carried off.
                place("Ball", parked);
            }
        }
        runFrames(1);
    }
    if (!match.gameIsFinished) {
        throw PlaytestError("the match did not end");
    }
    wait(pressSettling);
    if (match.playerGoals != userGoals || match.cpuGoals != cpuGoals) {
        // Explorer::Walk::play looks for "scored on their own" in this message to tell play from a
        // fault, so the wording has to change in both places.
        throw PlaytestError("the players scored on their own: the match ended " + std::to_string(match.playerGoals) +
                            " to " + std::to_string(match.cpuGoals));
    }
    return match.playerGoals > match.cpuGoals   ? "Player Wins"
           : match.cpuGoals > match.playerGoals ? "CPU Wins"
                                                : "Draw!";
}

void Driver::type(std::string_view text) {
    if (scene().canvas().fieldWithKeyboard() == nullptr) {
        throw PlaytestError("no input field has the keyboard");
    }
    // A keyboard sends the space bar's press along with the space it types.
    const bool spaced = text.find(' ') != std::string_view::npos;
    // The bar goes down once however many spaces the text holds, stays down for the frame that
    // takes the text, and is released after it.
    if (spaced) {
        game_->input().reportKey(Key::space, true);
    }
    game_->input().reportText(text);
    runFrames(1);
    if (spaced) {
        game_->input().reportKey(Key::space, false);
    }
}

// Does not clear the store: type() throws if the menu opens without a field that has the keyboard,
// so this needs a store that still leads to the name question.
void Driver::startAsNewPlayer(std::string_view name) {
    load("Menu");
    type(name);
    press("name.ok");
    press("welcome.collect");
}

std::vector<std::string> Driver::links() {
    // Only a RecordingHost keeps links; with another host the list is empty.
    auto* host = dynamic_cast<RecordingHost*>(&game_->host());
    return host != nullptr ? host->takeLinks() : std::vector<std::string>{};
}

OffscreenPainter& Driver::painter() {
    // Made on first use, so a run that never draws does without one.
    if (!painter_) {
        painter_ = std::make_unique<OffscreenPainter>(settings_.width, settings_.height);
    }
    return *painter_;
}

void Driver::shot(const std::filesystem::path& file) {
    painter().shoot(scene(), file);
}

Driver::Timing Driver::bench(int frames) {
    if (frames <= 0) {
        throw PlaytestError("bench takes a number of frames above 0");
    }
    using Stopwatch = std::chrono::steady_clock;
    // Fetched before the loop, so making the painter is not counted in the first frame's time.
    OffscreenPainter& drawer = painter();
    Timing total;
    for (int i = 0; i < frames; ++i) {
        // Stays 0 if the frame draws nothing, and the whole frame then counts as update.
        double drawing = 0;
        const auto began = Stopwatch::now();
        game_->runFrame([&](Scene& shown) {
            const auto drawBegan = Stopwatch::now();
            total.drawCalls += drawer.draw(shown);
            drawing = std::chrono::duration<double, std::milli>(Stopwatch::now() - drawBegan).count();
        });
        const double whole = std::chrono::duration<double, std::milli>(Stopwatch::now() - began).count();
        total.drawMilliseconds += drawing;
        // Milliseconds to microseconds: a frame of 5 ms with 3 ms of drawing adds 2000.
        total.updateMicroseconds += (whole - drawing) * 1000;
    }
    const double count = frames;
    // Averages per frame, given by position: all three fields are doubles, so reordering them in
    // Timing would mix them up without an error.
    return {total.updateMicroseconds / count, total.drawMilliseconds / count, total.drawCalls / count};
}

} // namespace chaman
