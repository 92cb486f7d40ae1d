#include "art/palette.h"
#include "art/theme.h"
#include "match/game_controller_state.h"
#include "match/pause_manager.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/text/text.h"
#include "scenes/match/match_parts.h"
#include "shared/click.h"
#include "shared/scene_names.h"

#include <fmt/format.h>

namespace chaman::match_parts {

namespace {

namespace palette = art::palette;

/// Wide enough for a lost match's way on and its three retries in one row.
constexpr Vec2 cardSize{960, 300};
constexpr float cardDrop = 130;
constexpr float ribbonHeight = 64;
constexpr Vec2 buttonSize{260, 80};
constexpr float margin = 28;
/// Room for a team's name beside the score; a long one shrinks.
constexpr float sideWidth = 220;

/// Shows the final score as it stands when the panel is drawn.
class FinalScore : public Component {
public:
    FinalScore(Ref<Text> player, Ref<Text> cpu) : player_(std::move(player)), cpu_(std::move(cpu)) {}

    void onUpdate() override {
        const auto& match = game().state<GameControllerState>();
        if (Text* shown = player_.get()) {
            shown->setNumber(match.playerGoals);
        }
        if (Text* shown = cpu_.get()) {
            shown->setNumber(match.cpuGoals);
        }
    }

private:
    Ref<Text> player_;
    Ref<Text> cpu_;
};

constexpr std::string_view winLine = "آفرین! حریف را شکست دادی.";

/// The panel names both sides under the score as the scoreboard does, in every mode: two teams, the worn club, the
/// player's own name or "you", the big prize's stage.
class TeamNames : public Component {
public:
    TeamNames(Ref<Text> player, Ref<Text> cpu, Ref<Text> line)
        : player_(std::move(player)), cpu_(std::move(cpu)), line_(std::move(line)) {}

    void onUpdate() override {
        copy("PlayerBadge", "PlayerName", player_);
        const std::string_view beaten = copy("CpuBadge", "CpuName", cpu_);
        // A win's praise names the team beaten, unless the competition has said something else there.
        if (Text* line = line_.get(); line != nullptr && !beaten.empty() && line->text() == winLine) {
            line->setText(fmt::format("آفرین! {} را شکست دادی.", beaten));
        }
    }

private:
    /// The side's name as the scoreboard shows it, beside its badge or on a line of its own; nothing where the
    /// scoreboard names none.
    std::string_view copy(std::string_view badge, std::string_view line, const Ref<Text>& shown) {
        const Object* board = scene().root().findDescendant(badge);
        const Object* name = board != nullptr ? board->findDescendant("name") : nullptr;
        const Text* team = name != nullptr ? name->find<Text>() : nullptr;
        if (team == nullptr || team->text().empty()) {
            const Object* own = scene().root().findDescendant(line);
            team = own != nullptr ? own->find<Text>() : nullptr;
        }
        if (team == nullptr || team->text().empty()) {
            return {};
        }
        if (Text* label = shown.get(); label != nullptr && team->text() != label->text()) {
            label->setText(team->text());
        }
        return team->text();
    }

    Ref<Text> player_;
    Ref<Text> cpu_;
    Ref<Text> line_;
};

ResultPanel panel(Scene& scene, std::string name, std::string_view title, std::string_view line, Color ribbon) {
    Object& root = ui::addFrame(scene.screen(), ui::fill(), std::move(name));
    Object& body = art::card(root, ui::centre(0, cardDrop, cardSize));
    Object& band = art::plate(body, ui::topStrip(-ribbonHeight / 3, ribbonHeight, 24), ribbon, 18);
    art::label(band, ui::fill(4), title, art::sized(art::style::title, 36));
    // The player's goals stand on the left, under "you", as on the scoreboard and the pitch, where he plays from
    // the left.
    Object& score = ui::addFrame(body, ui::topStrip(ribbonHeight, 70, margin), "score");
    const TextStyle big = art::sized(art::style::title, 52);
    auto& mine = art::label(score, ui::centre(-70, 0, {90, 70}), "0", big);
    art::label(score, ui::centre(0, 0, {50, 70}), "-", big);
    auto& theirs = art::label(score, ui::centre(70, 0, {90, 70}), "0", big);
    auto& you =
        art::label(score, ui::left(8, 0, {sideWidth, 40}), "شما", art::colored(art::style::heading, palette::saffron));
    auto& them =
        art::label(score, ui::right(8, 0, {sideWidth, 40}), "حریف", art::colored(art::style::heading, palette::mist));
    score.add<FinalScore>(mine, theirs);
    auto& said = art::label(body, ui::topStrip(ribbonHeight + 76, 36, margin), line,
                            art::aligned(art::style::caption, Align::centre));
    score.add<TeamNames>(you, them, line == winLine ? Ref<Text>(said) : Ref<Text>{});
    Object& buttons = ui::addFrame(body, ui::bottomStrip(margin + 8, buttonSize.y, margin), "buttons");
    auto& slide = root.add<ui::SlidePanel>({.body = body.get<ui::Frame>()});
    return {slide, body, buttons, said};
}

/// A quick match costs nothing, so its panel offers the next one at once, as its main action, beside the way home.
void playAgainOrLeave(Scene& scene, const ResultPanel& result) {
    constexpr float apart = (buttonSize.x + margin) / 2;
    art::button(result.buttons, "result.again", ui::centre(apart, 0, buttonSize),
                {.text = "بازی دوباره", .icon = "restart", .tone = art::Tone::main})
        .then([&scene] {
            scene.game().requestScene(scene.name());
            playClick(scene.game());
        })
        .setShortcut(Key::enter)
        .prefer();
    art::button(result.buttons, "result.next", ui::centre(-apart, 0, buttonSize),
                {.text = "بازگشت به منو", .icon = "home", .tone = art::Tone::quiet})
        .then([&game = scene.game()] {
            game.requestScene(scene_name::menu);
            playClick(game);
        })
        .setShortcut(Key::escape);
}

/// The pause's way to the menu asks first once the match is under way, for the score would be lost with it.
void askBeforeLeaving(Scene& scene) {
    auto* pauses = scene.root().findBelow<PauseManager>();
    if (pauses == nullptr) {
        return;
    }
    art::Confirmation asked = art::confirmation(scene.screen(), "ترک مسابقه",
                                                "این بازی و نتیجه‌اش از دست می‌رود.",
                                                {.text = "خروج", .icon = "exit", .tone = art::Tone::giveUp});
    ui::SlidePanel& panel = asked.dialog.panel;
    pauses->leave = [&panel, &game = scene.game()] {
        panel.open();
        playClick(game);
    };
    pauses->asking = [&panel] { return panel.isOpen(); };
    asked.yes.then([pauses, &game = scene.game()] {
        pauses->resume();
        game.requestScene(scene_name::menu);
    });
}

} // namespace

ResultPanels buildResults(Scene& scene, const MatchSetup& /*setup*/) {
    ResultPanels panels{
        panel(scene, "WinPanel", "بردی!", winLine, palette::saffron.darker(0.1F)),
        panel(scene, "LosePanel", "باختی", "این بار نشد؛ دوباره تلاش کن.", palette::pomegranate),
        panel(scene, "DrawPanel", "مساوی", "هیچ‌کدام برنده نشد.", palette::turquoise),
    };
    return panels;
}

void addQuickMatchWays(Scene& scene, const ResultPanels& panels) {
    for (const ResultPanel* each : {&panels.playerWins, &panels.cpuWins, &panels.draw}) {
        playAgainOrLeave(scene, *each);
    }
    askBeforeLeaving(scene);
}

} // namespace chaman::match_parts
