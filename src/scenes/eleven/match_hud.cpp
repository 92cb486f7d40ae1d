#include "art/theme.h"
#include "eleven/camera_script.h"
#include "eleven/choose_team.h"
#include "eleven/goalkeeper_script.h"
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/player_script.h"
#include "eleven/score_hud.h"
#include "eleven/sphere.h"
#include "eleven/tags.h"
#include "platform/graphics/letterbox.h"
#include "platform/input/input.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/joystick.h"
#include "scenes/eleven/eleven_teams.h"
#include "scenes/eleven/match_parts.h"
#include "shared/click.h"
#include "shared/scene_names.h"
#include "shell/small_components.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace chaman::eleven_match {
namespace {

using namespace art;
using ui::addScreenPicture;
using ui::PixelRect;

constexpr float knobSize = 150;
constexpr float padSize = 260;
constexpr float actionSize = 140;
constexpr Vec2 padCorner{60, 40};
constexpr float actionMargin = 48;
constexpr float deadZone = 0.15F;
constexpr float boardTop = 12;
constexpr Vec2 boardSize{520, 80};
constexpr Vec2 clockTabSize{156, 50};
constexpr float cardLipSize = 8; // the darker edge under a card's face
constexpr Vec2 promptSize{560, 72};
constexpr float promptLow = 28;
constexpr Vec2 halfTimeSize{420, 96};
constexpr Vec2 goalSize{380, 160};
constexpr Vec2 arrowSize{30, 30};
constexpr float arrowStep = 36;
constexpr float noteWidth = padSize + 40;
constexpr float noteHeight = 78;

Picture disc(std::string key, Color fill, Color ring, float ringWidth) {
    const auto hex = [](Color c) {
        const auto part = [](float v) { return std::lround(v * 255); };
        return fmt::format("#{:02X}{:02X}{:02X}", part(c.r), part(c.g), part(c.b));
    };
    return Picture::svg(std::move(key), [fill = hex(fill), ring = hex(ring), alpha = fill.a, ringWidth] {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)"
                           R"(<circle cx="64" cy="64" r="{2}" fill="{0}" fill-opacity="{3}" stroke="{1}" )"
                           R"(stroke-width="{4}"/></svg>)",
                           fill, ring, 64 - ringWidth / 2, alpha, ringWidth);
    });
}

Picture bar(std::string key, Color color) {
    return Picture::svg(std::move(key), [color] {
        const auto part = [](float v) { return std::lround(v * 255); };
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="10">)"
                           R"(<rect width="64" height="10" rx="3" fill="#{:02X}{:02X}{:02X}"/></svg>)",
                           part(color.r), part(color.g), part(color.b));
    });
}

/// At full time: the final score, and the way out standing out.
class FullTime : public Component {
public:
    Ref<InGameState_Script> referee;
    Ref<ui::SlidePanel> panel;
    Ref<ui::Label> result;
    Ref<ui::Label> outcome; ///< Won, lost or drawn, in words.
    Ref<Object> cornerExit;
    Ref<ui::Button> menu;

    void onStart() override { referee = refereeOf(scene()); }

    void onUpdate() override {
        if (!referee || !referee->finished()) {
            return;
        }
        if (panel->isOpen()) {
            // Return presses the way the keys stand on, at first playing again; Escape, with nothing else to go back
            // to, leaves.
            if (input().pressed(Key::escape)) {
                menu->press();
            }
            return;
        }
        result->setText(fmt::format("{} - {}", referee->score_local, referee->score_visiting));
        const int margin = referee->score_local - referee->score_visiting;
        outcome->setText(margin > 0 ? "بردی!" : margin < 0 ? "باختی" : "مساوی");
        cornerExit->hide();
        // The arrows, which steered a moment ago, now go from one way on to the next.
        scene().canvas().setKeysNavigate(true);
        panel->open();
    }
};

/// On a panel over the match, Z and X, the match's own keys, press as Return does: the way the keys stand on, or
/// else the panel's preferred way, if it has one. Pressed a moment ago to pass or shoot, they wait a moment first (the
/// panel may stand the match's clock still, so the moment is counted in frames).
class MatchKeysPress : public Component {
public:
    Ref<ui::SlidePanel> panel;
    long waitFrames = 60; ///< A second.

    void onUpdate() override {
        openFor_ = panel->isOpen() ? openFor_ + 1 : 0;
        if (openFor_ <= waitFrames || !(input().pressed(Key::z) || input().pressed(Key::x))) {
            return;
        }
        const std::vector<ui::Button*> reachable = scene().canvas().reachableButtons();
        ui::Button* focus = scene().canvas().focus();
        const auto chosen = std::ranges::find_if(
            reachable, [focus](const ui::Button* each) { return focus ? each == focus : each->preferred(); });
        if (chosen != reachable.end()) {
            (*chosen)->press();
        }
    }

private:
    long openFor_ = 0;
};

/// Which hands the player plays with: none is known until he touches the screen or presses a key of the match.
enum class Hands { unknown, keys, touch };

/// The texts of the prompt, in the player's hands: what to press where a restart waits for him, what goes on where
/// play waits on the other side or on a keeper, and how a shot is aimed while he winds it up.
struct Said {
    std::string_view now(const InGameState_Script& referee, Hands hands) const {
        if (referee.finished() || referee.atHalfTime() || referee.state == InGameState::GOAL) {
            return "";
        }
        if (referee.waitsForUser()) {
            return forUser(referee, hands);
        }
        if (std::string_view restart = restartNamed(referee.pendingRestart()); !restart.empty()) {
            return restart;
        }
        if (const std::string_view held = keeperHolds(referee); !held.empty()) {
            return held;
        }
        if (referee.state == InGameState::PREPARE_TO_KICK_OFF && referee.passer_oponent &&
            referee.passer_oponent->state == Player_State::KICK_OFFER) {
            return "حریف بازی را از وسط زمین شروع می‌کند";
        }
        return winding(referee) ? pick(hands, "شوت: با دسته گوشهٔ دروازه را نشانه بگیر",
                                       "شوت: با بالا و پایین گوشهٔ دروازه را نشانه بگیر")
                                : "";
    }

    /// Follows the match, to know what the next kick-off starts again.
    void watch(const InGameState_Script& referee) {
        if (referee.state == InGameState::GOAL) {
            afterGoal_ = true;
        } else if (referee.atHalfTime()) {
            afterGoal_ = false;
            secondHalf_ = true;
        } else if (referee.state == InGameState::PLAYING) {
            afterGoal_ = secondHalf_ = false;
        }
    }

private:
    bool afterGoal_ = false; ///< The kick-off that waits is a restart after a goal.
    bool secondHalf_ = false;

    static std::string_view pick(Hands hands, std::string_view byTouch, std::string_view byKeys) {
        return hands == Hands::touch ? byTouch : byKeys;
    }

    std::string_view forUser(const InGameState_Script& referee, Hands hands) const {
        switch (referee.state) {
        case InGameState::PREPARE_TO_KICK_OFF:
            return kickOff(hands);
        case InGameState::THROW_IN_CHASING:
            return pick(hands, "پرتاب اوت: با دسته نشانه بگیر و با «پاس / تکل» پرتاب کن",
                        "پرتاب اوت: با چپ و راست نشانه بگیر و با Z پرتاب کن");
        case InGameState::CORNER_CHASING:
            return pick(hands, "کرنر: با دسته نشانه بگیر و با «پاس / تکل» بزن",
                        "کرنر: با چپ و راست نشانه بگیر و با Z بزن");
        default:
            return "";
        }
    }

    std::string_view kickOff(Hands hands) const {
        // A kick-off after a goal or the break starts nothing new; until the player's hands are known, the first
        // names both the button and the key.
        if (afterGoal_) {
            return pick(hands, "ادامهٔ بازی از وسط زمین: «پاس / تکل» را بزن", "ادامهٔ بازی از وسط زمین: با Z پاس بده");
        }
        if (secondHalf_) {
            return pick(hands, "برای شروع نیمهٔ دوم «پاس / تکل» را بزن", "برای شروع نیمهٔ دوم با Z پاس بده");
        }
        return hands == Hands::unknown
                   ? "برای شروع بازی با «پاس / تکل» یا Z پاس بده"
                   : pick(hands, "برای شروع بازی «پاس / تکل» را بزن", "برای شروع بازی با Z پاس بده");
    }

    static std::string_view restartNamed(InGameState_Script::Restart restart) {
        using Kind = InGameState_Script::Restart::Kind;
        switch (restart.kind) {
        case Kind::throwIn:
            return restart.home ? "پرتاب اوت برای تیم تو" : "پرتاب اوت حریف";
        case Kind::corner:
            return restart.home ? "کرنر برای تیم تو" : "کرنر حریف";
        case Kind::goalKick:
            return restart.home ? "ضربهٔ دروازه: دروازه‌بانت توپ را می‌زند"
                                : "ضربهٔ دروازهٔ حریف";
        default:
            return "";
        }
    }

    static std::string_view keeperHolds(const InGameState_Script& referee) {
        const auto holds = [](const Ref<Object>& keeper) {
            const auto* script = keeper ? keeper->find<GoalKeeper_Script>() : nullptr;
            return script && script->holds();
        };
        if (holds(referee.keeper)) {
            return "توپ در دست دروازه‌بان توست؛ چند لحظه دیگر آن را به بازی برمی‌گرداند";
        }
        return holds(referee.keeper_oponent) ? "توپ در دست دروازه‌بان حریف است" : "";
    }

    static bool winding(const InGameState_Script& referee) {
        const Sphere* sphere = referee.sphere.get();
        return sphere && referee.state == InGameState::PLAYING && sphere->inputPlayer &&
               sphere->owner == sphere->inputPlayer && sphere->timeShootButtonPressed > 0;
    }
};

/// While a restart waits for the player it says what to press, naming the key on the keys and the button on a touch
/// screen; while play waits on the other side or on a keeper it says what goes on; at half-time it says so, for the
/// short break, and puts the controls away until play goes on.
class RestartPrompt : public Component {
public:
    Ref<InGameState_Script> referee;
    Ref<Object> prompt;
    Ref<ui::Label> promptText;
    Ref<Object> halfTime;
    Ref<Object> goal;
    Ref<ui::Label> scorer;
    std::vector<Ref<Object>> controls;
    std::vector<Ref<Object>> keyHints; ///< What names a key: none of it is there to press on a touch screen.

    void onStart() override { referee = refereeOf(scene()); }

    void onUpdate() override {
        if (!referee) {
            return;
        }
        watchHands();
        halfTime->setShown(referee->atHalfTime());
        for (const Ref<Object>& control : controls) {
            control->setShown(!referee->atHalfTime() && !referee->finished());
        }
        for (const Ref<Object>& hint : keyHints) {
            hint->setShown(hands_ != Hands::touch);
        }
        const bool scored = referee->state == InGameState::GOAL;
        if (scored && !goal->shown()) {
            const ElevenTeam* team = elevenTeam(store().getString(referee->scoredbylocal ? "Local" : "Visit"));
            scorer->setText(team ? team->label : "");
        }
        goal->setShown(scored);
        said_.watch(*referee);
        const std::string_view text = said_.now(*referee, hands_);
        prompt->setShown(!text.empty());
        if (!text.empty()) {
            promptText->setText(text);
        }
    }

private:
    /// A finger on the screen, or the mouse held on it as a finger, makes it a touch player's match, a key of the
    /// match a keys player's again.
    void watchHands() {
        if (!input().pointers().empty()) {
            hands_ = Hands::touch;
        }
        for (const Key key : {Key::z, Key::x, Key::left, Key::right, Key::up, Key::down}) {
            if (input().pressed(key)) {
                hands_ = Hands::keys;
            }
        }
    }

    Hands hands_ = Hands::unknown;
    Said said_;
};

ControlPlaces controlPlaces(Vec2 window);

void addPrompts(Object& screen, Hud& hud) {
    Object& prompt = card(screen, ui::bottom(0, promptLow, promptSize), palette::night);
    hud.prompt = prompt;
    hud.promptRect = controlPlaces(screen.scene().game().input().screenSize()).prompt;
    auto& text = label(prompt, ui::inset(16, 6, 16, cardLipSize + 6), "", sized(style::heading, 26));
    Object& halfTime = card(screen, ui::centre(0, -60, halfTimeSize), palette::night);
    label(halfTime, ui::inset(16, 8, 16, cardLipSize + 8), "پایان نیمهٔ اول",
          colored(sized(style::title, 44), palette::saffron));
    // A goal stops play for some seconds: the screen says whose it is all the while, low between the stick and the
    // buttons, where the prompts stand, so that the goal mouth and the ball in the net above it stay in sight.
    Object& goal = card(screen, ui::bottom(0, promptLow, goalSize), palette::night);
    label(goal, ui::top(0, 10, {goalSize.x - 32, 84}), "گل!", colored(sized(style::title, 72), palette::saffron));
    auto& scorer = label(goal, ui::bottom(0, cardLipSize + 10, {goalSize.x - 32, 40}), "", sized(style::heading, 30));
    prompt.hide();
    halfTime.hide();
    goal.hide();
    auto& shown = screen.add<RestartPrompt>();
    shown.prompt = prompt;
    shown.promptText = text;
    shown.halfTime = halfTime;
    shown.goal = goal;
    shown.scorer = scorer;
    shown.controls = {hud.joystickBase, hud.joystick, hud.pass, hud.shoot};
    shown.keyHints = hud.keyHints;
}

void addScoreBoard(Object& screen, Hud& hud) {
    Object& board = card(screen, ui::top(0, boardTop, boardSize), palette::night);
    Object& score = addFrame(board, ui::centre(0, -2, {170, 60}), "score");
    label(score, ui::fill(), "0 - 0", sized(style::title, 40));
    hud.score = score;
    // The clock hangs in a tab under the board, large enough to read at a glance.
    Object& tab = card(screen, ui::top(0, boardTop + boardSize.y - cardLipSize, clockTabSize), palette::night);
    Object& clock = addFrame(tab, ui::inset(2, 0, cardLipSize + 2, 0), "clock");
    label(clock, ui::fill(), "00:00", colored(sized(style::heading, 30), palette::saffron));
    hud.clock = clock;
    // Read from the right: the home side first.
    for (const auto& [key, x] : {std::pair{ChooseTeam::homeKey, 16.0F}, std::pair{ChooseTeam::awayKey, -16.0F}}) {
        Object& shield = addFrame(board, x > 0 ? ui::right(x, 0, {56, 66}) : ui::left(-x, 0, {56, 66}), "shield");
        shield.add<ui::Image>(Picture{});
        auto& shown = shield.add<SetShield>();
        shown.localOrVisiting = std::string(key);
        shown.shieldPictures = shieldPicture;
        Object& name = addFrame(board, x > 0 ? ui::right(80, 0, {110, 40}) : ui::left(80, 0, {110, 40}), "team");
        const ElevenTeam* team = elevenTeam(board.scene().game().store().getString(key));
        name.add<ui::Label>(team ? team->label : "", sized(style::heading, 24));
    }
}

/// Where the controls stand in a window of this size: in the corners of the picture, which keeps to 16:9 in a window
/// of any other shape, and as large as the rest of the screen is drawn.
ControlPlaces controlPlaces(Vec2 window) {
    const Letterbox picture = Letterbox::in(window);
    const float unit = picture.size.y / ui::screenSize.y;
    const float pad = padSize * unit;
    const float knob = knobSize * unit;
    const Vec2 padAt = picture.origin + padCorner * unit;
    const float action = actionSize * unit;
    const float margin = actionMargin * unit;
    const Vec2 corner = picture.origin + Vec2{picture.size.x, 0};
    const PixelRect shoot{{corner.x - margin - action, corner.y + margin + action * 0.35F}, {action, action}};
    return {.base = {padAt, {pad, pad}},
            .knob = {padAt + Vec2{(pad - knob) / 2}, {knob, knob}},
            .note = {{padAt.x + (pad - noteWidth * unit) / 2, padAt.y + pad}, Vec2{noteWidth, noteHeight} * unit},
            .pass = {{shoot.corner.x - action * 1.15F, corner.y + margin}, {action, action}},
            .shoot = shoot,
            .prompt = {picture.origin + Vec2{(picture.size.x - promptSize.x * unit) / 2, promptLow * unit},
                       promptSize * unit}};
}

/// A window made larger or smaller, or of another shape, during the match takes the controls with it, where they
/// are pressed and where the view keeps the play clear of them.
class ControlsFitTheWindow : public Component {
public:
    Ref<ui::ScreenPicture> base;
    Ref<ui::ScreenPicture> pass;
    Ref<ui::ScreenPicture> shoot;
    Ref<ui::Joystick> knob;
    Ref<Camera_Script> view;
    Vec2 window{0};

    void onStart() override {
        if (Object* camera = scene().findByTag("MainCamera")) {
            view = camera->find<Camera_Script>();
        }
    }

    void onUpdate() override {
        const Vec2 now = input().screenSize();
        if (now == window || !base || !pass || !shoot || !knob) {
            return;
        }
        window = now;
        const ControlPlaces places = controlPlaces(now);
        base->rect = places.base;
        pass->rect = places.pass;
        shoot->rect = places.shoot;
        knob->placeAt(places.knob);
        knob->setReach(places.base);
        if (view && view->notes.size() == 2) {
            view->notes[0].rect = places.note;
            view->notes[1].rect = places.prompt;
        }
    }
};

void addControls(Scene& scene, Object& screen, Hud& hud) {
    const Vec2 window = scene.game().input().screenSize();
    const ControlPlaces places = controlPlaces(window);
    auto& base = addScreenPicture(screen, "joystick base", disc("eleven-pad", palette::night, palette::cream, 6),
                                  places.base, white.withAlpha(0.55F));
    // The arrow keys steer as the knob does. A plain note above it says so: flat arrows, not keys to press.
    Object& note = addFrame(base.object(), ui::top(0, -noteHeight, {noteWidth, noteHeight}), "keys note");
    note.get<ui::Frame>().pressable = false;
    label(note, ui::top(0, 0, {noteWidth, 34}), "یا کلیدهای جهت‌نما", sized(style::heading, 22));
    constexpr std::array arrows{"arrow_left", "arrow_down", "arrow_up", "arrow_right"};
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        const float x = (static_cast<float>(i) - 1.5F) * arrowStep;
        image(note, ui::bottom(x, 8, arrowSize), icon(arrows[i]), palette::cream);
    }
    hud.keysNote = note;
    hud.keyHints.emplace_back(note);
    hud.keysNoteRect = places.note;
    auto& knobPicture = addScreenPicture(
        screen, "joystick", disc("eleven-knob", palette::cream.withAlpha(0.9F), palette::azure, 10), places.knob);
    knobPicture.object().setTag(eleven_tag::joystick);
    auto& joystick = knobPicture.object().add<ui::Joystick>(ui::Joystick::Settings{.deadZone = Vec2{deadZone}});
    // The whole drawn stick takes the thumb: the knob comes to it wherever on the base it lands.
    joystick.setReach(places.base);
    hud.joystick = knobPicture.object();
    hud.joystickBase = base.object();

    const PixelRect shootAt = places.shoot;
    const PixelRect passAt = places.pass;
    // Each button says what it does in a word over its key: Z also tackles when the other side has the ball.
    const auto face = [](ui::ScreenPicture& picture, std::string_view iconName, std::string_view caption,
                         std::string_view key) {
        image(picture.object(), ui::top(0, 18, {62, 62}), icon(iconName));
        label(picture.object(), ui::top(0, 80, {118, 32}), caption, sized(style::heading, 24));
        return Ref<Object>(keyCap(picture.object(), ui::bottom(0, -22, {54, 46}), key));
    };
    auto& shoot =
        addScreenPicture(screen, "shoot", disc("eleven-shoot", palette::pomegranate, palette::cream, 8), shootAt);
    hud.keyHints.push_back(face(shoot, "shoot", "شوت", "X"));
    auto& pass = addScreenPicture(screen, "pass", disc("eleven-pass", palette::turquoise, palette::cream, 8), passAt);
    hud.keyHints.push_back(face(pass, "ball", "پاس / تکل", "Z"));
    shoot.object().add<ui::PictureButton>();
    pass.object().add<ui::PictureButton>();
    hud.pass = pass.object();
    hud.shoot = shoot.object();
    auto& fit = screen.add<ControlsFitTheWindow>();
    fit.base = base;
    fit.pass = pass;
    fit.shoot = shoot;
    fit.knob = joystick;
    fit.window = window;
}

/// The corner arrow and Escape give up the match, so they ask first; the match stands still while they do.
ui::Button& addLeaving(Scene& scene, Object& screen, main& leave) {
    ui::Button& exit = backButton(screen, "exit");
    Confirmation asked = confirmation(screen, "ترک بازی", "بازی را نیمه‌کاره رها می‌کنی؟");
    ui::SlidePanel& panel = asked.dialog.panel;
    Clock& clock = scene.clock();
    asked.yes.then(leave, &main::BackMenu).then(click(scene));
    // While it asks, the arrows and Return answer it, as they do at full time, and then steer again.
    ui::Canvas& canvas = scene.canvas();
    asked.no
        .then([&clock, &canvas] {
            clock.setScale(1);
            canvas.setKeysNavigate(false);
        })
        .then(click(scene));
    screen.add<MatchKeysPress>().panel = panel;
    return exit
        .then([&clock, &panel, &canvas] {
            clock.setScale(0);
            canvas.setKeysNavigate(true);
            panel.open();
        })
        .then(click(scene));
}

void addFullTime(Object& screen, ui::Button& cornerExit, main& leave) {
    Dialog ending = dialog(screen, "پایان بازی", {720, 372}, palette::saffron);
    auto& result = label(ending.body, ui::top(0, 84, {260, 96}), "0 - 0", sized(style::title, 72));
    auto& outcome =
        label(ending.body, ui::top(0, 184, {240, 40}), "", colored(sized(style::heading, 30), palette::saffron));
    // Read from the right, as on the board: the home side first.
    for (const auto& [key, home] : {std::pair{ChooseTeam::homeKey, true}, std::pair{ChooseTeam::awayKey, false}}) {
        Object& shield = addFrame(ending.body, home ? ui::topRight(40, 80, {88, 104}) : ui::topLeft(40, 80, {88, 104}));
        shield.add<ui::Image>(Picture{});
        auto& shown = shield.add<SetShield>();
        shown.localOrVisiting = std::string(key);
        shown.shieldPictures = shieldPicture;
        const ElevenTeam* team = elevenTeam(screen.scene().game().store().getString(key));
        label(ending.body, home ? ui::topRight(20, 186, {128, 34}) : ui::topLeft(20, 186, {128, 34}),
              team ? team->label : "", sized(style::heading, 24));
    }
    // From the right, as the other results read: the same two sides again, where the keys start, two
    // others from the picker, or the menu, which Escape takes too.
    Game& game = screen.scene().game();
    button(ending.body, "eleven.again", ui::bottom(225, 32, {220, 88}), {"بازی دوباره", "restart", Tone::main})
        .then([&game] { game.requestScene(scene_name::elevenMatch); })
        .then(click(screen.scene()))
        .prefer();
    button(ending.body, "eleven.teams", ui::bottom(0, 32, {200, 88}), {"تیم‌های دیگر", "shirt"})
        .then([&game] { game.requestScene(scene_name::teamPicker); })
        .then(click(screen.scene()));
    ui::Button& menu = button(ending.body, "exit", ui::bottom(-225, 32, {200, 88}), {"منو", "home"})
                           .then(leave, &main::BackMenu)
                           .then(click(screen.scene()));
    // Pressed again and again through the whistle, they wait two seconds, so that the result is read before a new
    // match starts.
    auto& keys = screen.add<MatchKeysPress>();
    keys.panel = ending.panel;
    keys.waitFrames = 120;
    auto& fullTime = screen.add<FullTime>();
    fullTime.menu = menu;
    fullTime.panel = ending.panel;
    fullTime.result = result;
    fullTime.outcome = outcome;
    fullTime.cornerExit = cornerExit.object();
}

} // namespace

Hud buildHud(Scene& scene) {
    Object& screen = scene.screen();
    scene.canvas().setKeysNavigate(false);
    Hud hud;
    Object& overlay = addFrame(screen, ui::fill(), "overlay");
    overlay.get<ui::Frame>().pressable = false;
    hud.overlay = overlay;
    addScoreBoard(screen, hud);
    addControls(scene, screen, hud);
    addPrompts(screen, hud);
    auto& leave = screen.add<main>();
    ui::Button& cornerExit = addLeaving(scene, screen, leave);
    addFullTime(screen, cornerExit, leave);
    return hud;
}

Picture powerBar() {
    return bar("eleven-power", palette::saffron);
}

Picture staminaBar() {
    return bar("eleven-stamina", palette::turquoise);
}

} // namespace chaman::eleven_match
