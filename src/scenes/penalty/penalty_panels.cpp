#include "scenes/penalty/penalty_panels.h"

#include "art/theme.h"
#include "penalty/drivers.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/panels.h"
#include "penalty/recording.h"
#include "penalty/shoot.h"
#include "penalty/slow_motion.h"
#include "penalty/sound_manager.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/choice.h"
#include "platform/ui/control.h"
#include "platform/ui/slide_panel.h"
#include "platform/ui/slider.h"
#include "scenes/break_advert.h"
#include "scenes/penalty/dressing_content.h"
#include "scenes/penalty/keeper_steps.h"
#include "scenes/penalty/tuning_panel.h"
#include "shared/click.h"
#include "shared/teams.h"
#include "shell/adverts.h"

#include <fmt/format.h>

#include <memory>

namespace chaman::rig {

namespace {
namespace palette = art::palette;

/// Where the tuning card folds out from: under the toggles at the top left.
constexpr Vec2 tuningAt{24, 140};

/// What the player does in this turn of the match: shoot when the computer keeps goal, keep it when it shoots.
Object& matchHint(Scene& scene) {
    Object& plate = art::plate(scene.screen(), ui::bottom(0, 136, {880, 56}), palette::night.withAlpha(0.72F), 28);
    auto& hint = art::label(plate, ui::fill(), "", art::style::heading);
    const auto show = [&hint](bool userShoots) {
        hint.setText(
            userShoots
                ? "نوبت توست: با انگشت یا موس بکش، یا با جهت‌ها نشانه بگیر و کلید فاصله را بزن"
                : "نوبت رایانه است: با دکمه‌ها یا کلیدهای چپ و راست جابه‌جا شو");
    };
    show(true);
    GoalKeeperHorizontalFly::shared(scene.game()).EventChangeIsAIControl.subscribe(hint, show);
    return plate;
}

/// While the result is up, only its panel answers: the hint of the last turn goes, and so do the keeper's buttons,
/// which take the arrow keys with them. The final whistle blows, the crowd cheers a win and groans at the rest, and
/// the result's buttons come once its card has slid into place.
class MatchEnd : public Component {
public:
    struct Settings {
        Ref<Object> hint;
        KeeperButtons keeper;
        Ref<SimpleMatchLogic> logic;
        Ref<Object> buttons;
    };

    explicit MatchEnd(Settings settings) : s(std::move(settings)) {}

    /// A little longer than a card's slide.
    static constexpr float buttonsAfter = 0.35F;

    void onRunningChanged() override {
        if (s.hint) {
            s.hint->setShown(!running());
        }
        for (const Ref<Object>& button : {s.keeper.left, s.keeper.right}) {
            if (button && running()) {
                button->hide();
            }
        }
        if (!running()) {
            return;
        }
        if (s.buttons) {
            s.buttons->hide();
            after(buttonsAfter, [buttons = s.buttons] {
                if (buttons) {
                    buttons->show();
                }
            });
        }
        game().audio().playOnce(Clip{"whistle/end"});
        SoundManager* sound = SoundManager::shared(game()).share.get();
        if (sound && s.logic) {
            const bool won = s.logic->CountGoalMe() > s.logic->CountGoalAi();
            sound->playSoundSFX(won ? SOUND_NAME::Crowd_Goal : SOUND_NAME::Crowd_Out);
        }
    }

private:
    Settings s;
};

/// The replay's buttons offer what they can do now: the replay once a kick was recorded, its stop only while it
/// runs; and while it runs a badge says so, since no swipe kicks the replayed ball.
class ReplayControls : public Component {
public:
    struct Settings {
        Ref<RecordDebug> record;
        Ref<Object> replay, stop, badge;
    };

    explicit ReplayControls(Settings settings) : s(std::move(settings)) {}

    void onUpdate() override {
        if (!s.record) {
            return;
        }
        const bool showing = s.record->showing();
        const auto show = [](const Ref<Object>& object, bool shown) {
            if (object && object->shown() != shown) {
                object->setShown(shown);
            }
        };
        show(s.replay, !showing && s.record->canReplay());
        show(s.stop, showing);
        show(s.badge, showing);
    }

private:
    Settings s;
};

/// Leaving a match under way gives it up, so the exit asks first, and the match stands still while it does. Before
/// the first kick and once the result is up it leaves at once.
class LeaveAsks : public Component {
public:
    struct Settings {
        Ref<SimpleMatchLogic> logic;
        Ref<Object> result;
        Ref<ui::SlidePanel> question;
    };

    explicit LeaveAsks(Settings settings) : s(std::move(settings)) {}

    /// Whether it asked, rather than let the exit leave.
    bool ask() {
        if (!s.logic || !s.question || s.logic->_count == 0 || (s.result && s.result->shown())) {
            return false;
        }
        if (SlowMotion* slow = SlowMotion::shared(game()).share.get()) {
            slow->pause();
        }
        s.question->open();
        return true;
    }
    void resume() {
        if (SlowMotion* slow = SlowMotion::shared(game()).share.get()) {
            slow->unPause();
        }
        if (s.logic) {
            s.logic->warnAgain();
        }
    }

private:
    Settings s;
};

/// Open, the card would cover the goal's top corner in the keeper's view: it folds while the user keeps and comes back
/// for his kick if it was open.
void foldWhileUserKeeps(Scene& scene, Object& card) {
    struct Fold {
        bool folded = false;
        bool wasOpen = false;
    };
    auto fold = std::make_shared<Fold>();
    GoalKeeperHorizontalFly::shared(scene.game())
        .EventChangeIsAIControl.subscribe(card, [&card, fold](bool userShoots) {
            if (!userShoots) {
                if (!fold->folded) {
                    *fold = {.folded = true, .wasOpen = card.shown()};
                }
                card.hide();
            } else if (fold->folded) {
                card.setShown(fold->wasOpen);
                fold->folded = false;
            }
        });
}

struct MatchScore {
    Ref<Text> user, computer, round;
};

/// The match's goals of each side, named by who plays it and by its team, and the round.
MatchScore matchScore(Scene& scene, int rounds) {
    // The score and the round share one row above the bar, which the keeper's view brings near the screen's top.
    Object& screen = scene.screen();
    Object& scores = art::card(screen, ui::top(0, 10, {520, 76}));
    scores.add<ui::Cover>();
    auto& me = art::label(scores, ui::right(24, 0, {90, 72}), "0", art::style::title);
    art::label(scores, ui::centre(0, 0, {40, 72}), "-", art::style::title);
    auto& ai = art::label(scores, ui::left(24, 0, {90, 72}), "0", art::style::title);
    // Each side by who plays it and by its team.
    Store& store = scene.game().store();
    const TextStyle who = art::sized(art::style::heading, 22);
    const TextStyle team = art::sized(art::style::body, 18);
    art::label(scores, ui::right(110, -14, {130, 34}), "شما", who);
    art::label(scores, ui::right(110, 16, {130, 30}), userSide(store).team->label, team);
    art::label(scores, ui::left(110, -14, {130, 34}), "رایانه", who);
    art::label(scores, ui::left(110, 16, {130, 30}), computerSide(store).team->label, team);
    // The round, beside the tuning's gear: "round 2 of 5".
    Object& pill = art::plate(screen, ui::topLeft(136, 20, {216, 56}), palette::lapis, 28);
    pill.add<ui::Cover>();
    const TextStyle small = art::sized(art::style::heading, 24);
    art::label(pill, ui::right(18, 0, {64, 56}), "دور", small);
    auto& round = art::label(pill, ui::centre(0, 0, {44, 56}), "1", small);
    art::label(pill, ui::left(18, 0, {64, 56}), fmt::format("از {}", rounds), small);
    return {.user = me, .computer = ai, .round = round};
}

/// The advert of a break, then back to the menu.
void leaveBy(Object& exit) {
    exit.get<BannerAni1>().Show();
    exit.get<TamarkozInGame>().FinishGame();
}

} // namespace

void heading(Object& screen, std::string_view text) {
    Object& plate = art::plate(screen, ui::top(0, 20, {700, 60}), palette::night.withAlpha(0.72F), 30);
    plate.add<ui::Cover>();
    art::label(plate, ui::fill(), text, art::style::heading);
}

void heading(Object& screen, std::string_view text, std::string_view below) {
    // Narrow enough to stand clear of the toggles at the top left and the exit at the top right.
    Object& plate = art::plate(screen, ui::top(0, 16, {620, 88}), palette::night.withAlpha(0.72F), 24);
    plate.add<ui::Cover>();
    art::label(plate, ui::top(0, 8, {596, 40}), text, art::sized(art::style::body, 22));
    art::label(plate, ui::top(0, 44, {596, 36}), below, art::sized(art::style::body, 20));
}

void buildShootingButtons(Scene& scene, DemoShoot& demo, RecordDebug& record, AutoResetAfterShootFinish& autoReset) {
    Object& screen = scene.screen();
    heading(
        screen,
        "با انگشت یا موس از توپ تا دروازه بکش، یا با جهت‌ها نشانه بگیر و کلید فاصله را بزن",
        "تا توپ در راه است، انگشت را به کنار بکش تا پیچ بخورد");
    // A pair in each bottom corner, so that the ball on the spot between them stays in sight and the tuning card
    // above the left pair folds out clear of it.
    constexpr Vec2 size{176, 80};
    constexpr float bottom = 24;
    constexpr float inner = 24 + size.x + 12;
    art::button(screen, "shoot.new", ui::bottomRight(24, bottom, size), {"جای تازه", "restart", art::Tone::main})
        .then([&demo] { demo.OnClick_NewTurnRandomPosition(); });
    art::button(screen, "shoot.same", ui::bottomRight(inner, bottom, size),
                {"همین‌جا", "ball", art::Tone::normal})
        .then([&demo] { demo.OnClick_NewTurnSamePosition(); });
    Object& replay =
        art::button(screen, "shoot.replay", ui::bottomLeft(24, bottom, size), {"تکرار", "video", art::Tone::normal})
            .then([&record] { record.Replay(); })
            .object();
    Object& stop =
        art::button(screen, "shoot.stop", ui::bottomLeft(24, bottom, size), {"توقف", "close", art::Tone::quiet})
            .then([&record] { record.StopReplay(); })
            .object();
    Object& badge = art::plate(screen, ui::top(0, 92, {360, 56}), palette::pomegranate, 28);
    art::label(badge, ui::fill(), "بازپخش شوت قبلی", art::style::heading);
    replay.hide();
    stop.hide();
    badge.hide();
    scene.add("ReplayControls").add<ReplayControls>({.record = record, .replay = replay, .stop = stop, .badge = badge});
    const TextStyle caption = art::sized(art::style::body, 22);
    // A touch that misses a toggle by a little lands on their plate, and must not kick the ball.
    art::plate(screen, ui::topLeft(12, 16, {264, 116}), palette::night.withAlpha(0.6F), 20).add<ui::Cover>();
    art::label(screen, ui::topLeft(12, 20, {120, 36}), "دیوار", caption);
    art::Toggle& wall = art::toggle(screen, "shoot.wall", ui::topLeft(24, 64, {96, 56}), false);
    wall.button().then([&demo, &wall] { demo.setIsWallKick(wall.on()); });
    art::label(screen, ui::topLeft(140, 20, {136, 36}), "جای تصادفی", caption);
    art::Toggle& random = art::toggle(screen, "shoot.random", ui::topLeft(160, 64, {96, 56}), true);
    random.button().then([&autoReset, &random] { autoReset.RandomNewPos = random.on(); });
}

void buildShootingTuning(Scene& scene) {
    TuningPanel panel(scene.screen(), "tuning", tuningAt, 6);
    const auto speed = panel.slider("tuning.speed", "سرعت شوت", 0.5F);
    const auto depth = panel.slider("tuning.distance", "فاصله تا دروازه", 0.5F);
    const auto side = panel.slider("tuning.side", "جای توپ از کنار", 0.5F);
    const auto control = panel.slider("tuning.control", "پیچ با انگشت تا", 0.5F);
    const auto predict = panel.slider("tuning.predict", "پیش‌بینی دروازه‌بان", 0);
    const auto level = panel.slider("tuning.level", "سطح دروازه‌بان", 0);
    auto& shot = scene.add("ShootDebug")
                     .add<ShootDebug>(ShootDebug::Settings{._sliderVelocityZ = speed.slider,
                                                           ._labelSpeedZ = speed.value,
                                                           ._sliderBallZ = depth.slider,
                                                           ._labelBallZ = depth.value,
                                                           ._sliderBallX = side.slider,
                                                           ._labelBallX = side.value,
                                                           ._sliderBallControlLimit = control.slider,
                                                           ._labelBallControlLimit = control.value});
    speed.slider.changed.subscribe(shot, [&shot](float val) { shot.OnChange_SlideSpeedZ(val); });
    depth.slider.changed.subscribe(shot, [&shot](float val) { shot.OnChange_SliderBallZ(val); });
    side.slider.changed.subscribe(shot, [&shot](float val) { shot.OnChange_SliderBallX(val); });
    control.slider.changed.subscribe(shot, [&shot](float val) { shot.OnChange_SliderBallControlLimit(val); });
    auto& keeper = scene.add("GKDebug").add<GKDebug>(GKDebug::Settings{._labelPredictFactor = predict.value,
                                                                       ._sliderPredictFactor = predict.slider,
                                                                       ._labelLevelGK = level.value,
                                                                       ._sliderLevelGK = level.slider});
    predict.slider.changed.subscribe(keeper, [&keeper](float val) { keeper.onValueChange_PredictFactor(val); });
    level.slider.changed.subscribe(keeper, [&keeper](float val) { keeper.onValueChanged_LevelGK(val); });
}

void buildComputerShotTuning(Scene& scene) {
    TuningPanel panel(scene.screen(), "tuning", {24, 24}, 7);
    auto& direction = panel.choice("tuning.direction", "سمت شوت", {"چپ", "راست", "هر دو"}, 2);
    // Each shot bends at least this share of its most, and may bend more.
    const auto curve = panel.slider("tuning.curve", "کمترین پیچ", 0);
    const auto difficulty = panel.slider("tuning.difficulty", "سختی شوت", 0.5F);
    // The computer draws each shot's heights and bend afresh: these rows show the last shot's as it flew, and a
    // finger has nothing to move.
    Text& middle = panel.reading("ارتفاع نیمهٔ راه");
    Text& end = panel.reading("ارتفاع روی خط");
    Text& range = panel.reading("پیچ شوت آخر");
    panel.note("تا این کارت باز است، رایانه شوت نمی‌زند");
    auto& ai = scene.add("ShootAIDebug")
                   .add<ShootAIDebug>(
                       ShootAIDebug::Settings{._labelCurve = range, ._labelYMiddle = middle, ._labelYEnd = end});
    // The words name the sides that the player sees. The goal's +x is the rules' right, and the keeper's view
    // looks along the other way, where it stands on the screen's left.
    direction.changed.subscribe(ai, [&ai, &scene](int val) {
        const Camera* camera = Camera::main(scene);
        const bool mirrored = camera && camera->object().right().x < 0;
        ai.onValueChanged_PopupShootDirection(mirrored && val < 2 ? 1 - val : val);
    });
    curve.slider.changed.subscribe(ai, [&ai](float val) { ai.onChange_CurveLevel(val); });
    difficulty.slider.changed.subscribe(ai, [&ai](float val) { ai.onChange_Difficulty(val); });
    // The bend and the difficulty are shares of their most, in hundredths; each row shows its figure from the start.
    for (const TuningPanel::Row& row : {curve, difficulty}) {
        const auto show = [&value = row.value](float val) { value.setText(fmt::format("{:.0f}٪", val * 100)); };
        show(row.slider.value());
        row.slider.changed.subscribe(row.value, show);
    }
}

void buildMatchPanel(Scene& scene, int rounds, const KeeperButtons& keeper, Object& exit) {
    Object& screen = scene.screen();
    const MatchScore score = matchScore(scene, rounds);
    Text& me = *score.user;
    Text& ai = *score.computer;
    Text& round = *score.round;
    Object& hint = matchHint(scene);
    // The computer's strength, open from the start: it is the match's one setting. Narrow, beside the goal.
    TuningPanel strength(screen, "level", {24, 24}, 1, 424);
    const auto level = strength.slider("match.level", "سطح رایانه", 0.5F);
    strength.card().show();
    foldWhileUserKeeps(scene, strength.card());
    // The strength is chosen before the match: from its first kick the row shows the level alone, until a new match.
    const auto settle = [slider = Ref<ui::Slider>(level.slider)](bool open) {
        if (slider) {
            slider->setEnabled(open);
            slider->object().setShown(open);
        }
    };
    Shoot::shared(scene.game()).EventShoot.subscribe(level.value, [settle] { settle(false); });
    Object& result = ui::addFrame(screen, ui::fill(), "Result");
    art::plate(result, ui::fill(), palette::night.withAlpha(0.6F), 0).add<ui::Cover>();
    // Each result says it in its own card; the loss and the draw open over the first, which opens every time.
    const auto panel = [&](const char* name, Color color, std::string_view title, std::string_view line) -> Object& {
        Object& body = art::card(result, ui::centre(0, 0, {520, 300}), color);
        body.setName(name);
        body.add<ui::SlidePanel>({.body = body.get<ui::Frame>()});
        art::label(body, ui::top(0, 28, {440, 72}), title, art::style::title);
        art::label(body, ui::top(0, 104, {460, 48}), line, art::sized(art::style::body, 24));
        return body;
    };
    Object& first = panel("ResultFrame", palette::lapis, "بردی!",
                          "با ضربه‌های آزاد از رایانه بیشتر گل زدی");
    Object& lost = panel("ResultLost", palette::pomegranate, "باختی", "رایانه بیشتر گل زد؛ دوباره امتحان کن");
    Object& draw = panel("ResultDraw", palette::azure, "مساوی", "گل‌های دو طرف برابر شد");
    // The logic writes its own words for the result; they stay off the screen, where the cards say it in Persian.
    Object& verdict = ui::addFrame(result, ui::centre(0, 0, {480, 80}), "Verdict");
    auto& text = art::label(verdict, ui::fill(), "", art::style::title);
    verdict.hide();
    Object& logicObject = scene.add("Match");
    auto& logic = logicObject.add<SimpleMatchLogic>({.textCountGoalMe = me,
                                                     .textCountGoalAI = ai,
                                                     .textLevelShootAI = level.value,
                                                     .textCountTurn = round,
                                                     .textResult = text,
                                                     .panelResult = result,
                                                     .child1 = first,
                                                     .child2 = lost,
                                                     .child3 = draw});
    level.slider.changed.subscribe(logic, [&logic](float val) { logic.OnChange_ShootAILevel(val); });
    Object& buttons = ui::addFrame(result, ui::fill(), "ResultButtons");
    art::button(buttons, "match.restart", ui::centre(70, 80, {260, 88}), {"دوباره", "restart", art::Tone::main})
        .then([&logic, settle] {
            settle(true);
            logic.OnClick_RestartGame();
        })
        .prefer();
    // Not in the exit's red, which the loss's card is.
    exitButton(buttons, ui::centre(-150, 80, {120, 88}), exit, art::Tone::normal);
    // Hidden before its ending is added, which would otherwise end the match as the scene is built.
    result.hide();
    result.add<MatchEnd>({.hint = hint, .keeper = keeper, .logic = logic, .buttons = buttons});
    art::Confirmation asked =
        art::confirmation(screen, "ترک بازی", "بازی را نیمه‌کاره رها می‌کنی؟");
    auto& asks = exit.add<LeaveAsks>({.logic = logic, .result = result, .question = asked.dialog.panel});
    asked.yes.then([&exit] { leaveBy(exit); });
    asked.no.then([&asks] { asks.resume(); });
    if (Object* panel = scene.root().findDescendant("KeeperPanel")) {
        panel->get<KeeperSteps>().setMenu(result);
    }
}

KeeperButtons buildKeeperButtons(Scene& scene) {
    Object& screen = scene.screen();
    Object& keeperPanelObject = scene.add("KeeperPanel");
    // Each in the corner that its arrow points to; which way the keeper then goes depends on the view.
    Object& leftButton =
        art::button(screen, "keeper.left", ui::bottomLeft(32, 32, {120, 96}), {"", "arrow_left", art::Tone::normal})
            .actOnPressDown()
            .object();
    Object& rightButton =
        art::button(screen, "keeper.right", ui::bottomRight(32, 32, {120, 96}), {"", "arrow_right", art::Tone::normal})
            .actOnPressDown()
            .object();
    auto& steps = keeperPanelObject.add<KeeperSteps>({.leftButton = leftButton, .rightButton = rightButton});
    leftButton.get<ui::Button>().then([&steps] { steps.tap(-1); });
    rightButton.get<ui::Button>().then([&steps] { steps.tap(1); });
    // The panel shows them while the user keeps and hides them while the computer does.
    keeperPanelObject.add<GKHorizontalFlyDebug>({._buttonGKLeft = leftButton, ._buttonGKRight = rightButton});
    leftButton.hide();
    rightButton.hide();
    return {.left = leftButton, .right = rightButton};
}

Object& buildExit(Scene& scene) {
    Object& exitObject = scene.add("Exit");
    exitObject.add<TamarkozInGame>();
    addBreakAdvert(exitObject);
    exitButton(scene.screen(), ui::topRight(24, 24, {96, 72}), exitObject);
    return exitObject;
}

void addClicks(Object& screen) {
    if (auto* button = screen.find<ui::Button>()) {
        button->then(click(screen.scene()));
    }
    if (auto* choice = screen.find<ui::Choice>()) {
        choice->changed.subscribe(*choice, [&game = screen.scene().game()](int) { playClick(game); });
    }
    for (const auto& child : screen.children()) {
        addClicks(*child);
    }
}

void exitButton(Object& parent, ui::Box box, Object& exit, art::Tone tone) {
    art::button(parent, "exit", box, {"", "exit", tone}).setShortcut(Key::escape).then([&exit] {
        auto* asks = exit.find<LeaveAsks>();
        if (!asks || !asks->ask()) {
            leaveBy(exit);
        }
    });
}

} // namespace chaman::rig
