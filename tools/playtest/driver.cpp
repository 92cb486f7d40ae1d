#include "playtest/driver.h"

#include "match/game_controller_state.h"
#include "platform/adverts/house_adverts.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/offscreen_painter.h"
#include "platform/graphics/text_mesh.h"
#include "platform/host/host.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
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

/// Rows of text closer than this are one line, read from the right.
constexpr float sameLine = 12;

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

void gatherWorldButtons(Object& object, std::vector<Object*>& found) {
    if (!object.active()) {
        return;
    }
    if (object.find<ui::WorldButton>() != nullptr) {
        found.push_back(&object);
    }
    for (const auto& child : object.children()) {
        gatherWorldButtons(*child, found);
    }
}

} // namespace

Driver::Driver() : Driver(Settings{}) {}

Driver::Driver(Settings settings) : settings_(std::move(settings)) {
    start();
}

Driver::~Driver() = default;

void Driver::start() {
    Game::Settings game{allScenes()};
    game.seed = settings_.seed;
    game.store = settings_.save.empty() ? std::make_unique<Store>() : std::make_unique<Store>(settings_.save);
    game_ = std::make_unique<Game>(std::move(game));
    game_->input().setScreenSize({static_cast<float>(settings_.width), static_cast<float>(settings_.height)});
}

Scene& Driver::scene() {
    if (game_->scene() == nullptr) {
        throw PlaytestError("no scene is running: load one first");
    }
    return *game_->scene();
}

void Driver::load(std::string_view sceneName) {
    if (!game_->hasScene(sceneName)) {
        throw PlaytestError("there is no scene \"" + std::string(sceneName) + "\"");
    }
    game_->requestScene(sceneName);
    game_->changeScene();
    runFrames(1);
}

void Driver::restart() {
    // A store in memory is what this run had saved, so the next run starts from a copy of it.
    std::map<std::string, Store::Value> kept;
    if (settings_.save.empty()) {
        game_->store().commit();
        kept = game_->store().entries();
    }
    painter_.reset();
    game_.reset();
    start();
    for (const auto& [key, value] : kept) {
        if (const int* number = std::get_if<int>(&value)) {
            game_->store().setInt(key, *number);
        } else {
            game_->store().setString(key, std::get<std::string>(value));
        }
    }
}

void Driver::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        game_->runFrame();
    }
}

void Driver::wait(float seconds) {
    if (!(seconds >= 0) || seconds > 24 * 3600) {
        throw PlaytestError("a wait takes a number of seconds from 0 to a day");
    }
    runFrames(static_cast<int>(std::lround(seconds * Clock::framesPerSecond)));
}

std::vector<std::string> Driver::buttons() {
    std::vector<std::string> names;
    for (const ui::Button* button : scene().canvas().reachableButtons()) {
        names.push_back(button->object().name());
    }
    std::vector<Object*> world;
    gatherWorldButtons(scene().root(), world);
    for (const Object* object : world) {
        names.push_back(object->name());
    }
    return names;
}

bool Driver::canPress(std::string_view name) {
    const std::vector<std::string> all = buttons();
    return std::find(all.begin(), all.end(), name) != all.end();
}

void Driver::press(std::string_view name) {
    for (ui::Button* button : scene().canvas().reachableButtons()) {
        if (button->object().name() == name) {
            const std::optional<Vec2> point = scene().canvas().bringWithinReach(*button);
            if (!point) {
                throw PlaytestError("\"" + std::string(name) + "\" cannot be reached");
            }
            tap(scene().canvas().toPixels(*point));
            wait(pressSettling);
            return;
        }
    }
    std::vector<Object*> world;
    gatherWorldButtons(scene().root(), world);
    for (const Object* object : world) {
        const Camera* camera = Camera::main(scene());
        if (object->name() == name && camera != nullptr) {
            const Vec3 pixel = camera->toScreen(object->position());
            tap({pixel.x, pixel.y});
            wait(pressSettling);
            return;
        }
    }
    Object* found = findIn(scene().root(), name, false);
    throw PlaytestError("\"" + std::string(name) + "\" " +
                        (found == nullptr                       ? "does not exist"
                         : !found->active()                     ? "is hidden"
                         : found->find<ui::Button>() == nullptr ? "is not a button"
                                                                : "is covered or disabled"));
}

void Driver::tap(Vec2 pixel) {
    touch(fingerId, Touch::Phase::began, pixel);
    runFrames(1);
    touch(fingerId, Touch::Phase::ended, pixel);
    runFrames(1);
}

std::vector<std::string> Driver::labels() {
    struct Seen {
        ui::Rect rect;
        std::string text;
    };
    std::vector<Seen> seen;
    for (const ui::Placed& placed : scene().canvas().layout()) {
        const ui::Rect visible = placed.rect.intersection(placed.clip);
        if (placed.opacity <= 0 || visible.empty()) {
            continue;
        }
        for (const auto& component : placed.object->components()) {
            if (const auto* label = dynamic_cast<const ui::Label*>(component.get());
                label != nullptr && label->running() && !label->text().empty()) {
                seen.push_back({visible, label->text()});
            }
        }
    }
    std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
        const float rowA = a.rect.centre().y;
        const float rowB = b.rect.centre().y;
        if (std::abs(rowA - rowB) > sameLine) {
            return rowA < rowB;
        }
        return a.rect.centre().x > b.rect.centre().x;
    });
    std::vector<std::string> texts;
    texts.reserve(seen.size());
    for (Seen& each : seen) {
        texts.push_back(std::move(each.text));
    }
    return texts;
}

bool Driver::shows(std::string_view text) {
    const std::vector<std::string> all = labels();
    return std::any_of(all.begin(), all.end(),
                       [text](const std::string& each) { return each.find(text) != std::string::npos; });
}

Object& Driver::find(std::string_view nameOrTag) {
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
    const auto& match = game_->state<GameControllerState>();
    if (match.playerGoals > userGoals || match.cpuGoals > cpuGoals) {
        throw PlaytestError("the match already stands beyond that score");
    }
    // Touching each goal's "Field" face, moving on into it; and a spot below the ceiling that nobody reaches.
    constexpr Vec3 intoCpuGoal{7.1F, 0.5F, 0};
    constexpr Vec3 intoPlayerGoal{-7.1F, 0.5F, 0};
    constexpr Vec3 parked{0, 5.5F, 0};
    constexpr float shot = 6;
    // Five minutes of play, and then some for the whistles and the panel.
    constexpr int longest = 20 * 60 * Clock::framesPerSecond;
    for (int frame = 0; frame < longest && !match.gameIsFinished; ++frame) {
        Object& ball = find("Ball");
        Body* body = ball.find<Body>();
        if (body != nullptr && !body->kinematic() && !match.isGoalTransition) {
            if (match.playerGoals < userGoals) {
                place("Ball", intoCpuGoal);
                body->setVelocity({shot, 0, 0});
            } else if (match.cpuGoals < cpuGoals) {
                place("Ball", intoPlayerGoal);
                body->setVelocity({-shot, 0, 0});
            } else {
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
    game_->input().reportText(text);
    runFrames(1);
}

void Driver::startAsNewPlayer(std::string_view name) {
    load("Menu");
    type(name);
    press("name.ok");
    press("welcome.collect");
}

std::vector<std::string> Driver::links() {
    auto* host = dynamic_cast<RecordingHost*>(&game_->host());
    return host != nullptr ? host->takeLinks() : std::vector<std::string>{};
}

OffscreenPainter& Driver::painter() {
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
    OffscreenPainter& drawer = painter();
    Timing total;
    for (int i = 0; i < frames; ++i) {
        double drawing = 0;
        const auto began = Stopwatch::now();
        game_->runFrame([&](Scene& shown) {
            const auto drawBegan = Stopwatch::now();
            total.drawCalls += drawer.draw(shown);
            drawing = std::chrono::duration<double, std::milli>(Stopwatch::now() - drawBegan).count();
        });
        const double whole = std::chrono::duration<double, std::milli>(Stopwatch::now() - began).count();
        total.drawMilliseconds += drawing;
        total.updateMicroseconds += (whole - drawing) * 1000;
    }
    const double count = frames;
    return {total.updateMicroseconds / count, total.drawMilliseconds / count, total.drawCalls / count};
}

} // namespace chaman
