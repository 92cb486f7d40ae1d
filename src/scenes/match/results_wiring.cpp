// The competitions' buttons on the result panels: what each result records, pays and where it goes on to.
#include "scenes/match/results_wiring.h"

#include "art/theme.h"
#include "cups/cup_in_game.h"
#include "economy/continues.h"
#include "economy/pay.h"
#include "league/big_prize.h"
#include "league/friendly.h"
#include "league/league_in_game.h"
#include "league/statistics.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/match/goal_markers.h"
#include "scenes/match/match_adverts.h"
#include "shared/click.h"
#include "shared/keys.h"
#include "shell/adverts.h"

namespace chaman {

namespace {

using art::Tone;

constexpr Vec2 buttonSize{232, 80};
/// Four buttons fit on a loss panel: next and the three retries, which show their price beside its icon.
constexpr float retryWidth = 140;
constexpr float buttonGap = 8;
constexpr int leagueRounds = 30;

/// The economy's parts that the result buttons pay through, and the retries that they offer.
struct Rules {
    Keepers keepers;
    MoneyInGame* coinRetry = nullptr;
    TokenInGame* tokens = nullptr;
    filmjayeze1* video = nullptr;
    bool holdsTokens = false;
    LevUpBar* bar = nullptr;
    MatchStatistics* statistics = nullptr;
    Competition competition = Competition::friendly;
};

/// A panel's buttons, laid from the right.
class Row {
public:
    explicit Row(Object& group) : group_(group) {}

    ui::Button& add(std::string name, art::ButtonLook look, float width = buttonSize.x) {
        const float x = used_;
        used_ += width + buttonGap;
        return art::button(group_, std::move(name), ui::right(x, 0, {width, buttonSize.y}), look);
    }

private:
    Object& group_;
    float used_ = 0;
};

struct Groups {
    Object& win;
    Object& loss;
    Object& draw;
    ui::Label& lossLine;
    ui::Label& drawLine;
};

Groups groupsIn(const ResultPanels& panels) {
    return {ui::addFrame(panels.playerWins.buttons, ui::fill(), "finish"),
            ui::addFrame(panels.cpuWins.buttons, ui::fill(), "finish"),
            ui::addFrame(panels.draw.buttons, ui::fill(), "finish"), panels.cpuWins.line, panels.draw.line};
}

/// A selector's groups: only the one of the stage in play is built.
Objects atStage(Object& group, int stage, int stages) {
    Objects objects(static_cast<std::size_t>(stages));
    if (stage >= 1 && stage <= stages) {
        objects[static_cast<std::size_t>(stage - 1)] = group;
    }
    return objects;
}

/// STAT(r): the result's grant, then its save.
Action stat(const Rules& rules, Outcome outcome) {
    return [pay = chaman::pay(rules.keepers, resultGrant(rules.competition, outcome)), &stats = *rules.statistics,
            outcome] {
        pay();
        stats.Save(static_cast<Tally>(outcome));
    };
}

Action openPack(Game& game, int pack) {
    return [&game, pack] { game.store().setInt(key::packPanels[static_cast<std::size_t>(pack - 1)], 1); };
}

ui::Button& next(Row& row, art::ButtonLook look = {.text = "ادامه", .icon = "play", .tone = Tone::main}) {
    return row.add("result.next", look).setShortcut(Key::enter).prefer();
}

/// What the win's button pays, at the left of the panel's buttons, so that the player sees it before pressing.
void showPay(Object& winButtons, const Grant& grant) {
    constexpr Vec2 size{132, 56};
    float x = 0;
    for (const auto& [icon, amount] : {std::pair{"coin", grant.coins}, std::pair{"gem", grant.gems}}) {
        if (amount > 0) {
            art::amount(winButtons, ui::left(x, 0, size), icon, "+" + std::to_string(amount));
            x += size.x + buttonGap;
        }
    }
}

/// A loss that ends the run says so, where the league's goes on to the next round.
constexpr art::ButtonLook leavesTheCup{.text = "خروج از جام", .icon = "exit", .tone = Tone::giveUp};
constexpr art::ButtonLook endsTheFriendly{.text = "بازگشت به منو", .icon = "home", .tone = Tone::giveUp};

/// A loss's way out that ends the run asks first, since the retries beside it would keep the run going.
ui::Button& askFirst(ui::Button& button, std::string_view title, std::string_view question) {
    Scene& scene = button.object().scene();
    art::Confirmation asked = art::confirmation(scene.screen(), title, question);
    button.then([&panel = asked.dialog.panel, &game = scene.game()] {
        panel.open();
        playClick(game);
    });
    return asked.yes;
}

/// The retries that a lost match offers: none records a result. Nothing gives tokens, so their continue is only
/// offered while some are held.
void addRetries(Row& row, Rules& rules, std::optional<MoneyInGame::Mode> coinMode) {
    if (coinMode) {
        const int price = MoneyInGame::prices[static_cast<std::size_t>(*coinMode)];
        auto& coins = row.add("result.retry.coins", {.text = std::to_string(price), .icon = "coin"}, retryWidth)
                          .then(*rules.coinRetry, &MoneyInGame::GameContinue, *coinMode);
        rules.coinRetry->settings().buttons[static_cast<std::size_t>(*coinMode)] = coins;
    }
    row.add("result.retry.video", {.text = "ویدیو", .icon = "video"}, retryWidth)
        .then(*rules.video, &filmjayeze1::Request);
    if (rules.holdsTokens) {
        auto& tokens =
            row.add("result.retry.tokens", {.text = std::to_string(TokenInGame::price), .icon = "token"}, retryWidth)
                .then(*rules.tokens, &TokenInGame::GemGameContinue);
        rules.tokens->settings().continueButton = tokens;
    }
}

/// The star of the level bar lies over the win's next button until it is taken. Its ten milestones stand on one
/// spot, the lowest untaken on top, so that a press takes the next.
void addStar(Object& winButtons, Rules& rules) {
    Object& stars = ui::addFrame(winButtons, ui::right(0, 0, buttonSize), "ButtonPanel");
    // The point taken stays in sight beside the button that the star uncovers.
    Object& taken = ui::addFrame(winButtons, ui::right(buttonSize.x + buttonGap, 0, {100, 56}), "point taken");
    art::amount(taken, ui::fill(), "star", "+1");
    taken.hide();
    LevUpBar::Settings& bar = rules.bar->settings();
    bar.buttonPanel = stars;
    for (int milestone = LevUpBar::milestones; milestone >= 1; --milestone) {
        auto& star =
            art::button(stars, "result.star", ui::fill(), {.text = "امتیاز بگیر", .icon = "star", .tone = Tone::main})
                .then(*rules.bar, &LevUpBar::LevUpBars, milestone)
                .then(pay(rules.keepers, grants::AddLevUp))
                .then(pay(rules.keepers, grants::AddLevUpUpdate))
                .then(*rules.bar, &LevUpBar::CloseButtonPanel)
                .then([&game = winButtons.scene().game(), &taken] {
                    taken.show();
                    playClick(game);
                });
        bar.buttons[static_cast<std::size_t>(milestone - 1)] = star.object();
    }
}

Rules addRules(Object& holder, Competition competition) {
    Rules rules;
    rules.keepers = {.coins = holder.add<GameMoneyControlScript>(),
                     .gems = holder.add<GameControlScript>(),
                     .cards = {},
                     .levelPoints = holder.add<GameLevUpControlScript>(),
                     .levelUpdates = holder.add<GameLevUpUpdateControlScript>(),
                     .coinScript = holder.add<CoinScript>()};
    rules.coinRetry = &holder.add<MoneyInGame>();
    rules.tokens = &holder.add<TokenInGame>();
    rules.bar = &holder.add<LevUpBar>();
    rules.competition = competition;
    rules.holdsTokens = holder.scene().game().store().getInt(key::tokens) > 0;
    return rules;
}

template <class Selector> Selector& addSelectors(Object& holder, const Groups& groups, int stage, int stages) {
    auto& handlers = holder.add<Selector>();
    handlers.settings().finishPanels = atStage(groups.win, stage, stages);
    holder.addChild("loss panels").add<Selector>().settings().finishPanels = atStage(groups.loss, stage, stages);
    holder.addChild("draw panels").add<Selector>().settings().finishPanels = atStage(groups.draw, stage, stages);
    return handlers;
}

void wireLeague(Scene& scene, Rules& rules, const Groups& groups, int round) {
    Object& holder = groups.win.scene().add("league");
    rules.statistics = &holder.add<GameGhahremaniControlScript>();
    auto& league = addSelectors<GhahremaniInGame>(holder, groups, round, leagueRounds);
    Row win(groups.win);
    Row loss(groups.loss);
    Row draw(groups.draw);
    const CompetitionPrize& prize = competitionPrize(Competition::league);
    showPay(groups.win, round < leagueRounds ? *prize.win : *prize.title);
    if (round < leagueRounds) {
        next(win)
            .then(stat(rules, Outcome::win))
            .then(pay(rules.keepers, *prize.win))
            .then(league, &GhahremaniInGame::WinFinishGame, round)
            .then(league, &GhahremaniInGame::FinishGame, round)
            .then(league, &GhahremaniInGame::Continue);
        next(draw)
            .then(stat(rules, Outcome::draw))
            .then(league, &GhahremaniInGame::DrawFinishGame, round)
            .then(league, &GhahremaniInGame::FinishGame, round)
            .then(league, &GhahremaniInGame::Continue);
        next(loss)
            .then(stat(rules, Outcome::loss))
            .then(league, &GhahremaniInGame::LoseFinishGame, round)
            .then(league, &GhahremaniInGame::FinishGame, round)
            .then(league, &GhahremaniInGame::Continue);
    } else {
        next(win)
            .then(stat(rules, Outcome::win))
            .then(stat(rules, Outcome::title))
            .then(pay(rules.keepers, *prize.title))
            .then(openPack(scene.game(), prize.pack))
            .then(league, &GhahremaniInGame::CupShow)
            .then(league, &GhahremaniInGame::RestartTeamChange)
            .then(league, &GhahremaniInGame::BackToMenu)
            .then(league, &GhahremaniInGame::WinFinishGame, round)
            .then(league, &GhahremaniInGame::FinishGame, round);
        // The last round is won or played again.
        groups.drawLine.setText(
            "قهرمانی با برد است؛ این هفته دوباره بازی می‌شود.");
        groups.lossLine.setText(
            "قهرمانی با برد است؛ این هفته دوباره بازی می‌شود.");
        next(draw).then(stat(rules, Outcome::draw)).then(league, &GhahremaniInGame::Continue);
        next(loss).then(stat(rules, Outcome::loss)).then(league, &GhahremaniInGame::Continue);
    }
    addRetries(loss, rules, MoneyInGame::Mode::Ghahremani);
}

void wireFriendly(Rules& rules, const Groups& groups) {
    Object& holder = groups.win.scene().add("friendly");
    rules.statistics = &holder.add<GameReghabatiControlScript>();
    auto& friendly = holder.add<ReghabatiInGame>(ReghabatiInGame::Settings{groups.win});
    holder.addChild("loss panel").add<ReghabatiInGame>(ReghabatiInGame::Settings{groups.loss});
    holder.addChild("draw panel").add<ReghabatiInGame>(ReghabatiInGame::Settings{groups.draw});
    Row win(groups.win);
    Row loss(groups.loss);
    Row draw(groups.draw);
    const Grant& prize = *competitionPrize(Competition::friendly).win;
    showPay(groups.win, prize);
    next(win)
        .then(stat(rules, Outcome::win))
        .then(pay(rules.keepers, prize))
        .then(friendly, &ReghabatiInGame::FriendlyReboot)
        .then(friendly, &ReghabatiInGame::FinishGame);
    // A draw leaves the friendly to be played again on the same ticket.
    groups.drawLine.setText(
        "دوستانه برنده می‌خواهد؛ با همین بلیت دوباره بازی کن.");
    next(draw).then(stat(rules, Outcome::draw)).then(friendly, &ReghabatiInGame::Continue);
    askFirst(next(loss, endsTheFriendly), "بازگشت به منو",
             "دوستانه تمام می‌شود و بلیتش از دست می‌رود. مطمئنی؟")
        .then(stat(rules, Outcome::loss))
        .then(friendly, &ReghabatiInGame::FriendlyReboot)
        .then(friendly, &ReghabatiInGame::FinishGame);
    addRetries(loss, rules, MoneyInGame::Mode::Reghabati);
}

struct CupWiring {
    Cup cup;
    Competition competition;
    std::optional<MoneyInGame::Mode> coinRetry;
};

const CupWiring& cupWiring(Cup cup) {
    static const std::array<CupWiring, cupCount> table{{
        {Cup::jamhazfi, Competition::knockoutCup, MoneyInGame::Mode::JamHazfi},
        {Cup::afc, Competition::asianClubCup, std::nullopt},
        {Cup::national, Competition::nationsCup, std::nullopt},
        {Cup::asiaNational, Competition::asianNationsCup, std::nullopt},
    }};
    return table[static_cast<std::size_t>(cup)];
}

template <Cup C> void wireCup(Scene& scene, Rules& rules, const Groups& groups, int stage) {
    const CupWiring& wiring = cupWiring(C);
    const CompetitionPrize& prize = competitionPrize(wiring.competition);
    Object& holder = scene.add(std::string(cupOf(C).ticket));
    switch (C) {
    case Cup::jamhazfi:
        rules.statistics = &holder.add<GameJamhazfiControlScript>();
        break;
    case Cup::afc:
        rules.statistics = &holder.add<GameAfcControlScript>();
        break;
    case Cup::national:
        rules.statistics = &holder.add<GameNationalControlScript>();
        break;
    case Cup::asiaNational:
        rules.statistics = &holder.add<GameAsiaNationalControlScript>();
        break;
    }
    auto& cup = addSelectors<CupInGame<C>>(holder, groups, stage, cupStages);
    Row win(groups.win);
    Row loss(groups.loss);
    Row draw(groups.draw);
    auto& won = next(win).then(stat(rules, Outcome::win));
    showPay(groups.win, stage < cupStages ? *prize.win : *prize.title);
    if (stage < cupStages) {
        won.then(pay(rules.keepers, *prize.win))
            .then(cup, &CupInGameBase::FinishGame, stage)
            .then(cup, &CupInGameBase::Continue);
    } else {
        // No reboot: its empty team would undress the champion.
        won.then(stat(rules, Outcome::title))
            .then(pay(rules.keepers, *prize.title))
            .then(openPack(scene.game(), prize.pack))
            .then(cup, &CupInGameBase::CupShow)
            .then(cup, &CupInGameBase::RestartTeamChange)
            .then(cup, &CupInGameBase::BackToMenu)
            .then(cup, &CupInGameBase::FinishGame, stage);
    }
    // A knockout round needs a winner: the same round is played again, now or from the menu.
    groups.drawLine.setText(
        "مسابقهٔ حذفی برنده می‌خواهد؛ همین مرحله دوباره بازی می‌شود.");
    next(draw).then(stat(rules, Outcome::draw)).then(cup, &CupInGameBase::Continue);
    draw.add("result.replay", {.text = "بازی دوباره", .icon = "restart"})
        .then(stat(rules, Outcome::draw))
        .then(*rules.tokens, &TokenInGame::AgainGame);
    askFirst(next(loss, leavesTheCup), "خروج از جام", "جام و بلیتت از دست می‌رود. مطمئنی؟")
        .then(stat(rules, Outcome::loss))
        .then(cup, &CupInGameBase::RestartTeamChange)
        .then(cup, &CupInGameBase::Reboot)
        .then(cup, &CupInGameBase::BackToMenu);
    addRetries(loss, rules, wiring.coinRetry);
}

void wireBigPrize(Rules& rules, const Groups& groups, int stage) {
    Object& holder = groups.win.scene().add("jayzebozorg");
    rules.statistics = &holder.add<GameJayzebozorgControlScript>();
    auto& prize = holder.add<JayzeBozorgInGame>();
    prize.settings().finishPanels = atStage(groups.win, stage, bigPrizeStages);
    prize.settings().trying = groups.loss;
    prize.settings().mosavi = groups.draw;
    Row win(groups.win);
    Row loss(groups.loss);
    Row draw(groups.draw);
    auto& won = next(win);
    if (stage < bigPrizeStages) {
        won.then(prize, &JayzeBozorgInGame::Continue).then(prize, &JayzeBozorgInGame::FinishGame, stage);
    } else {
        won.then(prize, &JayzeBozorgInGame::CupShow).then(prize, &JayzeBozorgInGame::FinishGame, stage);
    }
    groups.drawLine.setText("این مرحله برنده می‌خواهد؛ دوباره بازی می‌شود.");
    for (Row* row : {&draw, &loss}) {
        next(*row).then(prize, &JayzeBozorgInGame::Continue).then(prize, &JayzeBozorgInGame::BackToMenu);
    }
    addRetries(loss, rules, MoneyInGame::Mode::JayzeBozorg);
}

Competition competitionOf(PlayedFor played) {
    switch (played) {
    case PlayedFor::league:
        return Competition::league;
    case PlayedFor::jamhazfi:
        return Competition::knockoutCup;
    case PlayedFor::afc:
        return Competition::asianClubCup;
    case PlayedFor::national:
        return Competition::nationsCup;
    case PlayedFor::asiaNational:
        return Competition::asianNationsCup;
    default:
        return Competition::friendly;
    }
}

std::optional<Contest> contestOf(PlayedFor played) {
    switch (played) {
    case PlayedFor::friendly:
        return Contest::friendly;
    case PlayedFor::league:
        return Contest::league;
    case PlayedFor::jamhazfi:
        return Contest::knockoutCup;
    case PlayedFor::afc:
        return Contest::asianClubCup;
    case PlayedFor::national:
        return Contest::nationsCup;
    case PlayedFor::asiaNational:
        return Contest::asianNationsCup;
    default:
        return std::nullopt;
    }
}

} // namespace

bool wireResults(Scene& scene, const ResultPanels& panels) {
    const PlayedMatch played = playedMatch(scene.game().store());
    if (played.competition == PlayedFor::quickMatch) {
        return false;
    }
    Object& holder = scene.add("result rules");
    Rules rules = addRules(holder, competitionOf(played.competition));
    const Groups groups = groupsIn(panels);
    rules.video = &addMatchAdverts(scene, holder);
    switch (played.competition) {
    case PlayedFor::friendly:
        wireFriendly(rules, groups);
        break;
    case PlayedFor::league:
        wireLeague(scene, rules, groups, played.stage);
        break;
    case PlayedFor::jamhazfi:
        wireCup<Cup::jamhazfi>(scene, rules, groups, played.stage);
        break;
    case PlayedFor::afc:
        wireCup<Cup::afc>(scene, rules, groups, played.stage);
        break;
    case PlayedFor::national:
        wireCup<Cup::national>(scene, rules, groups, played.stage);
        break;
    case PlayedFor::asiaNational:
        wireCup<Cup::asiaNational>(scene, rules, groups, played.stage);
        break;
    case PlayedFor::bigPrize:
        wireBigPrize(rules, groups, played.stage);
        break;
    case PlayedFor::quickMatch:
        break;
    }
    addStar(panels.playerWins.buttons, rules);
    if (const std::optional<Contest> contest = contestOf(played.competition)) {
        addGoalCounters(scene, *contest);
    }
    return true;
}

} // namespace chaman
