// The competitions' buttons on the result panels: what each result records, pays and where it goes on to.
#include "scenes/match/results_wiring.h"

#include "art/theme.h"
#include "cups/cup_in_game.h"
#include "economy/continues.h"
#include "economy/pay.h"
#include "economy/prices.h"
#include "league/big_prize.h"
#include "league/friendly.h"
#include "league/league_in_game.h"
#include "league/statistics.h"
#include "match/game_controller_state.h"
#include "match/pause_manager.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/match/goal_markers.h"
#include "scenes/match/match_adverts.h"
#include "shared/click.h"
#include "shared/keys.h"
#include "shell/adverts.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace chaman {

namespace {

using art::Tone;

constexpr Vec2 buttonSize{232, 80};
/// Four buttons fit on a loss panel: next and the three retries, each saying what it does and for what.
constexpr float retryWidth = 210;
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
    ui::Label& winLine;
    ui::Label& lossLine;
    ui::Label& drawLine;
};

Groups groupsIn(const ResultPanels& panels) {
    return {ui::addFrame(panels.playerWins.buttons, ui::fill(), "finish"),
            ui::addFrame(panels.cpuWins.buttons, ui::fill(), "finish"),
            ui::addFrame(panels.draw.buttons, ui::fill(), "finish"),
            panels.playerWins.line,
            panels.cpuWins.line,
            panels.draw.line};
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

Ticket ticketOf(Competition competition) {
    switch (competition) {
    case Competition::league:
        return Ticket::Winner;
    case Competition::knockoutCup:
        return Ticket::Jamhazfi;
    case Competition::asianClubCup:
        return Ticket::Afc;
    case Competition::nationsCup:
        return Ticket::National;
    case Competition::asianNationsCup:
        return Ticket::AsiaNational;
    default:
        return Ticket::Friendly;
    }
}

/// Whether the ticket in play has paid this round's win already, in a run before a change of team.
bool paidBefore(const Store& store, Competition competition, int round) {
    return store.getInt(ticketRow(ticketOf(competition)).paidRound) >= round;
}

/// A round's win pays once on a ticket: a change of team plays the run again from its first round, and a round that
/// the ticket has paid pays nothing the second time.
Action payRound(Store& store, const Rules& rules, int round, const Grant& grant) {
    return [pay = chaman::pay(rules.keepers, grant), &store, key = ticketRow(ticketOf(rules.competition)).paidRound,
            round] {
        if (store.getInt(key) >= round) {
            return;
        }
        store.setInt(key, round);
        pay();
    };
}

Action openPack(Game& game, int pack) {
    return [&game, pack] { game.store().setInt(key::packPanels[static_cast<std::size_t>(pack - 1)], 1); };
}

ui::Button& next(Row& row, art::ButtonLook look = {.text = "ادامه", .icon = "play", .tone = Tone::main}) {
    // Escape goes on as the panel's way back would: the panel has no other.
    return row.add("result.next", look).setShortcut(Key::enter).alsoOnKey(Key::escape).prefer();
}

/// What the win's button pays, at the left of the panel's buttons, so that the player sees it before pressing.
void showPay(Object& winButtons, const Grant& grant) {
    // Wide enough for "+5000" beside its coin.
    constexpr Vec2 size{168, 56};
    float x = 0;
    for (const auto& [icon, amount] : {std::pair{"coin", grant.coins}, std::pair{"gem", grant.gems}}) {
        if (amount > 0) {
            art::amount(winButtons, ui::left(x, 0, size), icon, "+" + std::to_string(amount));
            x += size.x + buttonGap;
        }
    }
}

/// What a round's win pays, or, where the ticket paid it in a run before a change of team, that it pays nothing more.
void showRoundPay(const Groups& groups, Competition competition, int round, const Grant& grant) {
    if (!paidBefore(groups.win.scene().game().store(), competition, round)) {
        showPay(groups.win, grant);
        return;
    }
    groups.winLine.setText(
        competition == Competition::league
            ? "این هفته را با همین بلیت پیش‌تر برده بودی؛ جایزه‌اش یک بار داده شد."
            : "این مرحله را با همین بلیت پیش‌تر برده بودی؛ جایزه‌اش یک بار داده شد.");
}

/// A loss that ends the run says so, where the league's goes on to the next round.
constexpr art::ButtonLook leavesTheCup{.text = "خروج از جام", .icon = "exit", .tone = Tone::giveUp};
constexpr art::ButtonLook endsTheFriendly{.text = "بازگشت به منو", .icon = "home", .tone = Tone::giveUp};

/// A loss's way out that ends the run asks first, since the retries beside it would keep the run going. Neither
/// Enter nor the keys' first focus is on it: they start on a retry.
ui::Button& askFirst(ui::Button& button, std::string_view title, std::string_view question) {
    return art::askFirst(button.object().scene().screen(), button, title, question);
}

ui::Button& endsTheRun(Row& row, art::ButtonLook look) {
    return row.add("result.next", look).alsoOnKey(Key::escape);
}

/// A coin retry that the wallet cannot pay stands greyed: the line over the buttons says why, and what is left.
class CoinsShort : public Component {
public:
    CoinsShort(Ref<ui::Button> retry, Ref<ui::Label> line, int price)
        : retry_(std::move(retry)), line_(std::move(line)), price_(price) {}

    void onUpdate() override {
        const ui::Button* retry = retry_.get();
        ui::Label* line = line_.get();
        if (retry == nullptr || line == nullptr) {
            return;
        }
        if (!retry->interactable() && !said_) {
            told_ = line->text();
            line->setText(fmt::format(
                "سکه‌هایت برای «دوباره با {}» کافی نیست؛ با ویدیو دوباره بازی کن.",
                price_));
            said_ = true;
        } else if (retry->interactable() && said_) {
            line->setText(told_);
            said_ = false;
        }
    }

private:
    Ref<ui::Button> retry_;
    Ref<ui::Label> line_;
    int price_;
    std::string told_;
    bool said_ = false;
};

/// The retries that a lost match offers: none records a result. Nothing gives tokens, so their continue is only
/// offered while some are held. Each says what it does and what it costs.
ui::Button& addRetries(Row& row, Rules& rules, std::optional<MoneyInGame::Mode> coinMode,
                       ui::Label* lossLine = nullptr) {
    constexpr float width = retryWidth;
    if (coinMode) {
        const int price = MoneyInGame::prices[static_cast<std::size_t>(*coinMode)];
        auto& coins =
            row.add("result.retry.coins", {.text = "دوباره با " + std::to_string(price), .icon = "coin"}, width)
                .then(*rules.coinRetry, &MoneyInGame::GameContinue, *coinMode);
        rules.coinRetry->settings().buttons[static_cast<std::size_t>(*coinMode)] = coins;
        if (lossLine != nullptr) {
            coins.object().add<CoinsShort>(coins, *lossLine, price);
        }
    }
    auto& video = row.add("result.retry.video", {.text = "دوباره با ویدیو", .icon = "video"}, width)
                      .then(*rules.video, &filmjayeze1::Request);
    if (rules.holdsTokens) {
        auto& tokens = row.add("result.retry.tokens",
                               {.text = "دوباره با " + std::to_string(TokenInGame::price), .icon = "token"}, width)
                           .then(*rules.tokens, &TokenInGame::GemGameContinue);
        rules.tokens->settings().continueButton = tokens;
    }
    return video;
}

/// The star of the level bar stands beside the win's next button, which may be pressed at once: the star is a point
/// to take, not a door. Its ten milestones stand on one spot, the lowest untaken on top, so that a press takes the
/// next.
void addStar(Object& winButtons, Rules& rules) {
    Object& stars = ui::addFrame(winButtons, ui::right(buttonSize.x + buttonGap, 0, buttonSize), "ButtonPanel");
    // The point taken stays in sight where the star stood.
    Object& taken = ui::addFrame(winButtons, ui::right(buttonSize.x + buttonGap, 0, {132, 56}), "point taken");
    art::amount(taken, ui::fill(), "star", "+1");
    taken.hide();
    LevUpBar::Settings& bar = rules.bar->settings();
    bar.buttonPanel = stars;
    for (int milestone = LevUpBar::milestones; milestone >= 1; --milestone) {
        auto& star = art::button(stars, "result.star", ui::fill(), {.text = "امتیاز بگیر", .icon = "star"})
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

/// What each result records, pays and where it goes on to: the same steps for the panel's «ادامه», for the way
/// to the menu through the pause (a loss) and for a match whose game was closed before it was settled.
struct Outcomes {
    Action win;
    Action draw;
    Action loss;

    const Action& of(Outcome outcome) const {
        return outcome == Outcome::win ? win : outcome == Outcome::draw ? draw : loss;
    }
};

Action steps(std::vector<Action> all) {
    return [all = std::move(all)] {
        for (const Action& each : all) {
            each();
        }
    };
}

template <class Target, class Handler, class... Args> Action call(Target& target, Handler handler, Args... args) {
    return [&target, handler, args...] { std::invoke(handler, target, args...); };
}

Outcomes leagueOutcomes(Scene& scene, const Rules& rules, GhahremaniInGame& league, int round) {
    const CompetitionPrize& prize = competitionPrize(Competition::league);
    if (round < leagueRounds) {
        const auto ends = [&](Outcome outcome, void (GhahremaniInGame::*recorded)(int)) {
            return steps({stat(rules, outcome), call(league, recorded, round),
                          call(league, &GhahremaniInGame::FinishGame, round),
                          call(league, &GhahremaniInGame::Continue)});
        };
        return {steps({payRound(scene.game().store(), rules, round, *prize.win),
                       ends(Outcome::win, &GhahremaniInGame::WinFinishGame)}),
                ends(Outcome::draw, &GhahremaniInGame::DrawFinishGame),
                ends(Outcome::loss, &GhahremaniInGame::LoseFinishGame)};
    }
    // The last round is won or played again.
    return {steps({stat(rules, Outcome::win), stat(rules, Outcome::title),
                   payRound(scene.game().store(), rules, round, *prize.title), openPack(scene.game(), prize.pack),
                   call(league, &GhahremaniInGame::CupShow), call(league, &GhahremaniInGame::RestartTeamChange),
                   call(league, &GhahremaniInGame::BackToMenu), call(league, &GhahremaniInGame::WinFinishGame, round),
                   call(league, &GhahremaniInGame::FinishGame, round)}),
            steps({stat(rules, Outcome::draw), call(league, &GhahremaniInGame::Continue)}),
            steps({stat(rules, Outcome::loss), call(league, &GhahremaniInGame::Continue)})};
}

Outcomes friendlyOutcomes(const Rules& rules, ReghabatiInGame& friendly) {
    const Grant& prize = *competitionPrize(Competition::friendly).win;
    return {steps({stat(rules, Outcome::win), pay(rules.keepers, prize),
                   call(friendly, &ReghabatiInGame::FriendlyReboot), call(friendly, &ReghabatiInGame::FinishGame)}),
            // A draw leaves the friendly to be played again on the same ticket.
            steps({stat(rules, Outcome::draw), call(friendly, &ReghabatiInGame::Continue)}),
            steps({stat(rules, Outcome::loss), call(friendly, &ReghabatiInGame::FriendlyReboot),
                   call(friendly, &ReghabatiInGame::FinishGame)})};
}

Outcomes cupOutcomes(Scene& scene, const Rules& rules, CupInGameBase& cup, int stage) {
    const CompetitionPrize& prize = competitionPrize(rules.competition);
    Action won =
        stage < cupStages
            ? steps({stat(rules, Outcome::win), payRound(scene.game().store(), rules, stage, *prize.win),
                     call(cup, &CupInGameBase::FinishGame, stage), call(cup, &CupInGameBase::Continue)})
            // No reboot: its empty team would undress the champion.
            : steps({stat(rules, Outcome::win), stat(rules, Outcome::title),
                     payRound(scene.game().store(), rules, stage, *prize.title), openPack(scene.game(), prize.pack),
                     call(cup, &CupInGameBase::CupShow), call(cup, &CupInGameBase::RestartTeamChange),
                     call(cup, &CupInGameBase::BackToMenu), call(cup, &CupInGameBase::FinishGame, stage)});
    // A knockout round needs a winner: the same round is played again from the menu.
    return {std::move(won), steps({stat(rules, Outcome::draw), call(cup, &CupInGameBase::Continue)}),
            steps({stat(rules, Outcome::loss), call(cup, &CupInGameBase::RestartTeamChange),
                   call(cup, &CupInGameBase::Reboot), call(cup, &CupInGameBase::BackToMenu)})};
}

Outcomes bigPrizeOutcomes(JayzeBozorgInGame& prize, int stage) {
    Action won =
        stage < bigPrizeStages
            ? steps({call(prize, &JayzeBozorgInGame::Continue), call(prize, &JayzeBozorgInGame::FinishGame, stage)})
            : steps({call(prize, &JayzeBozorgInGame::CupShow), call(prize, &JayzeBozorgInGame::FinishGame, stage)});
    // A stage not won is played again from the menu, the stages kept.
    Action again = steps({call(prize, &JayzeBozorgInGame::Continue), call(prize, &JayzeBozorgInGame::BackToMenu)});
    return {std::move(won), again, again};
}

MatchStatistics& addStatistics(Object& holder, PlayedFor played) {
    switch (played) {
    case PlayedFor::league:
        return holder.add<GameGhahremaniControlScript>();
    case PlayedFor::jamhazfi:
        return holder.add<GameJamhazfiControlScript>();
    case PlayedFor::afc:
        return holder.add<GameAfcControlScript>();
    case PlayedFor::national:
        return holder.add<GameNationalControlScript>();
    case PlayedFor::asiaNational:
        return holder.add<GameAsiaNationalControlScript>();
    case PlayedFor::bigPrize:
        return holder.add<GameJayzebozorgControlScript>();
    default:
        return holder.add<GameReghabatiControlScript>();
    }
}

/// Each button that settles the match first says so, so that the next start does not settle it again.
Action settling(Game& game, Action outcome) {
    return [&game, outcome = std::move(outcome)] {
        forgetUnsettledMatch(game.store());
        outcome();
    };
}

ui::Button& settles(ui::Button& button, const Action& outcome) {
    return button.then(settling(button.object().scene().game(), outcome));
}

/// Where «ادامه» plays the same round again for nothing, a paid retry would buy nothing: none is offered.
constexpr std::string_view playedAgain =
    "قهرمانی با برد است؛ این هفته دوباره بازی می‌شود.";

Outcomes wireLeague(Scene& scene, Rules& rules, const Groups& groups, int round) {
    Object& holder = groups.win.scene().add("league");
    rules.statistics = &addStatistics(holder, PlayedFor::league);
    auto& league = addSelectors<GhahremaniInGame>(holder, groups, round, leagueRounds);
    Outcomes outcomes = leagueOutcomes(scene, rules, league, round);
    Row win(groups.win);
    Row loss(groups.loss);
    Row draw(groups.draw);
    const CompetitionPrize& prize = competitionPrize(Competition::league);
    showRoundPay(groups, rules.competition, round, round < leagueRounds ? *prize.win : *prize.title);
    settles(next(win), outcomes.win);
    settles(next(draw), outcomes.draw);
    settles(next(loss), outcomes.loss);
    if (round < leagueRounds) {
        addRetries(loss, rules, MoneyInGame::Mode::Ghahremani, &groups.lossLine);
    } else {
        groups.drawLine.setText(playedAgain);
        groups.lossLine.setText(playedAgain);
    }
    return outcomes;
}

Outcomes wireFriendly(Rules& rules, const Groups& groups) {
    Object& holder = groups.win.scene().add("friendly");
    rules.statistics = &addStatistics(holder, PlayedFor::friendly);
    auto& friendly = holder.add<ReghabatiInGame>(ReghabatiInGame::Settings{groups.win});
    holder.addChild("loss panel").add<ReghabatiInGame>(ReghabatiInGame::Settings{groups.loss});
    holder.addChild("draw panel").add<ReghabatiInGame>(ReghabatiInGame::Settings{groups.draw});
    Outcomes outcomes = friendlyOutcomes(rules, friendly);
    Row win(groups.win);
    Row loss(groups.loss);
    Row draw(groups.draw);
    showPay(groups.win, *competitionPrize(Competition::friendly).win);
    settles(next(win), outcomes.win);
    groups.drawLine.setText(
        "دوستانه برنده می‌خواهد؛ با همین بلیت دوباره بازی کن.");
    settles(next(draw), outcomes.draw);
    settles(askFirst(endsTheRun(loss, endsTheFriendly), "بازگشت به منو",
                     "دوستانه تمام می‌شود و بلیتش از دست می‌رود. مطمئنی؟"),
            outcomes.loss);
    // The free retry is where the keys start, never the way out nor one that spends.
    addRetries(loss, rules, MoneyInGame::Mode::Reghabati, &groups.lossLine).prefer();
    return outcomes;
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

PlayedFor playedFor(Cup cup) {
    static constexpr std::array<PlayedFor, cupCount> played{PlayedFor::jamhazfi, PlayedFor::afc, PlayedFor::national,
                                                            PlayedFor::asiaNational};
    return played[static_cast<std::size_t>(cup)];
}

template <Cup C> Outcomes wireCup(Scene& scene, Rules& rules, const Groups& groups, int stage) {
    const CupWiring& wiring = cupWiring(C);
    const CompetitionPrize& prize = competitionPrize(wiring.competition);
    Object& holder = scene.add(std::string(cupOf(C).ticket));
    rules.statistics = &addStatistics(holder, playedFor(C));
    auto& cup = addSelectors<CupInGame<C>>(holder, groups, stage, cupStages);
    Outcomes outcomes = cupOutcomes(scene, rules, cup, stage);
    Row win(groups.win);
    Row loss(groups.loss);
    Row draw(groups.draw);
    settles(next(win), outcomes.win);
    showRoundPay(groups, rules.competition, stage, stage < cupStages ? *prize.win : *prize.title);
    groups.drawLine.setText(
        "مسابقهٔ حذفی برنده می‌خواهد؛ همین مرحله دوباره بازی می‌شود.");
    settles(next(draw), outcomes.draw);
    settles(draw.add("result.replay", {.text = "بازی دوباره", .icon = "restart"}),
            steps({stat(rules, Outcome::draw), call(*rules.tokens, &TokenInGame::AgainGame)}));
    settles(askFirst(endsTheRun(loss, leavesTheCup), "خروج از جام",
                     "جام و بلیتت از دست می‌رود. مطمئنی؟"),
            outcomes.loss);
    addRetries(loss, rules, wiring.coinRetry, &groups.lossLine).prefer();
    if (!wiring.coinRetry) {
        // The coins buy a retry only in the domestic cup: here the video is the way to play again.
        groups.lossLine.setText("این بار نشد؛ با دیدن ویدیو همین مرحله را دوباره بازی کن.");
    }
    return outcomes;
}

Outcomes wireBigPrize(Rules& rules, const Groups& groups, int stage) {
    Object& holder = groups.win.scene().add("jayzebozorg");
    rules.statistics = &addStatistics(holder, PlayedFor::bigPrize);
    auto& prize = holder.add<JayzeBozorgInGame>();
    prize.settings().finishPanels = atStage(groups.win, stage, bigPrizeStages);
    prize.settings().trying = groups.loss;
    prize.settings().mosavi = groups.draw;
    Outcomes outcomes = bigPrizeOutcomes(prize, stage);
    Row win(groups.win);
    Row loss(groups.loss);
    Row draw(groups.draw);
    settles(next(win), outcomes.win);
    groups.drawLine.setText("این مرحله برنده می‌خواهد؛ دوباره بازی می‌شود.");
    groups.lossLine.setText(
        "این مرحله دوباره بازی می‌شود؛ مرحله‌های برده می‌مانند.");
    settles(next(draw), outcomes.draw);
    settles(next(loss), outcomes.loss);
    return outcomes;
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

namespace unsettled {

constexpr std::string_view competition = "UnsettledMatch";
constexpr std::string_view stage = "UnsettledStage";
constexpr std::string_view result = "UnsettledResult";

} // namespace unsettled

/// From the final whistle the match stands as it ended, not as the loss that it counted as while it was played.
class ResultStands : public Component {
public:
    void onUpdate() override {
        const auto& match = game().state<GameControllerState>();
        if (!match.gameIsFinished || std::exchange(written_, true)) {
            return;
        }
        if (store().getInt(unsettled::competition) != 0) {
            const Outcome outcome = match.playerGoals > match.cpuGoals    ? Outcome::win
                                    : match.playerGoals == match.cpuGoals ? Outcome::draw
                                                                          : Outcome::loss;
            store().setInt(unsettled::result, static_cast<int>(outcome));
        }
    }

private:
    bool written_ = false;
};

/// What leaving a match through the pause costs, as its loss panel's way on would.
std::string_view lossMeans(PlayedMatch played) {
    switch (played.competition) {
    case PlayedFor::league:
        return played.stage < leagueRounds
                   ? "این هفته باخت حساب می‌شود و فصل به هفتهٔ بعد می‌رود."
                   : "باخت حساب می‌شود و این هفته دوباره بازی می‌شود.";
    case PlayedFor::friendly:
        return "باخت حساب می‌شود؛ دوستانه تمام می‌شود و بلیتش از دست می‌رود.";
    case PlayedFor::bigPrize:
        return "باخت حساب می‌شود و این مرحله دوباره بازی می‌شود.";
    default:
        return "باخت حساب می‌شود؛ جام و بلیتت از دست می‌رود.";
    }
}

/// The pause's way to the menu asks first, and a yes settles the match as lost.
void askBeforeLeaving(Scene& scene, PlayedMatch played, const Action& loss) {
    auto* pauses = scene.root().findBelow<PauseManager>();
    if (pauses == nullptr) {
        return;
    }
    art::Confirmation asked = art::confirmation(scene.screen(), "ترک مسابقه", lossMeans(played),
                                                {.text = "خروج", .icon = "exit", .tone = Tone::giveUp});
    ui::SlidePanel& panel = asked.dialog.panel;
    pauses->leave = [&panel, &game = scene.game()] {
        panel.open();
        playClick(game);
    };
    pauses->asking = [&panel] { return panel.isOpen(); };
    asked.yes.then([pauses] { pauses->resume(); }).then(settling(scene.game(), loss));
}

Outcomes wireCompetition(Scene& scene, Rules& rules, const Groups& groups, PlayedMatch played) {
    switch (played.competition) {
    case PlayedFor::friendly:
        return wireFriendly(rules, groups);
    case PlayedFor::league:
        return wireLeague(scene, rules, groups, played.stage);
    case PlayedFor::jamhazfi:
        return wireCup<Cup::jamhazfi>(scene, rules, groups, played.stage);
    case PlayedFor::afc:
        return wireCup<Cup::afc>(scene, rules, groups, played.stage);
    case PlayedFor::national:
        return wireCup<Cup::national>(scene, rules, groups, played.stage);
    case PlayedFor::asiaNational:
        return wireCup<Cup::asiaNational>(scene, rules, groups, played.stage);
    default:
        return wireBigPrize(rules, groups, played.stage);
    }
}

/// The same steps, on handlers that show no panel.
Outcomes outcomesOf(Scene& scene, Object& holder, Rules& rules, PlayedMatch played) {
    rules.statistics = &addStatistics(holder, played.competition);
    switch (played.competition) {
    case PlayedFor::friendly:
        return friendlyOutcomes(rules, holder.add<ReghabatiInGame>());
    case PlayedFor::league:
        return leagueOutcomes(scene, rules, holder.add<GhahremaniInGame>(), played.stage);
    case PlayedFor::jamhazfi:
        return cupOutcomes(scene, rules, holder.add<JamHazfiInGame>(), played.stage);
    case PlayedFor::afc:
        return cupOutcomes(scene, rules, holder.add<AfcInGame>(), played.stage);
    case PlayedFor::national:
        return cupOutcomes(scene, rules, holder.add<NationalInGame>(), played.stage);
    case PlayedFor::asiaNational:
        return cupOutcomes(scene, rules, holder.add<AsiaNationalInGame>(), played.stage);
    default:
        return bigPrizeOutcomes(holder.add<JayzeBozorgInGame>(), played.stage);
    }
}

/// Runs the settling steps once its holder's handlers are made, then takes them all away.
class SettleOnce : public Component {
public:
    explicit SettleOnce(Action settle) : settle_(std::move(settle)) {}

    void onCreate() override {
        settle_();
        object().destroy();
    }

private:
    Action settle_;
};

struct SettledAtStart {
    bool done = false;
    /// What the settling of a lost match says to the player, until the player has read it.
    std::string told;
};

/// The competition as its pages name it, so that the word on a settled loss cannot be read as one of another run.
std::string_view competitionName(PlayedFor competition) {
    switch (competition) {
    case PlayedFor::league:
        return "لیگ برتر";
    case PlayedFor::friendly:
        return "بازی دوستانه";
    case PlayedFor::jamhazfi:
        return "جام حذفی";
    case PlayedFor::afc:
        return "جام باشگاه‌های آسیا";
    case PlayedFor::national:
        return "جام جهانی";
    case PlayedFor::asiaNational:
        return "جام ملت‌های آسیا";
    default:
        return "جایزهٔ بزرگ";
    }
}

} // namespace

void forgetUnsettledMatch(Store& store) {
    store.setInt(unsettled::competition, 0);
}

void settleUnsettledMatch(Scene& scene) {
    if (std::exchange(scene.game().state<SettledAtStart>().done, true)) {
        return;
    }
    Store& store = scene.game().store();
    const int competition = store.getInt(unsettled::competition);
    if (competition <= static_cast<int>(PlayedFor::quickMatch) || competition > static_cast<int>(PlayedFor::bigPrize)) {
        return;
    }
    const PlayedMatch played{static_cast<PlayedFor>(competition), store.getInt(unsettled::stage)};
    const int result = store.getInt(unsettled::result);
    const Outcome outcome = result == static_cast<int>(Outcome::win)    ? Outcome::win
                            : result == static_cast<int>(Outcome::draw) ? Outcome::draw
                                                                        : Outcome::loss;
    if (outcome == Outcome::loss) {
        scene.game().state<SettledAtStart>().told = fmt::format("بازی پیش از ثبت نتیجهٔ مسابقهٔ {} بسته شد.\n{}",
                                                                competitionName(played.competition), lossMeans(played));
    }
    Object& holder = scene.add("unsettled match");
    Rules rules = addRules(holder, competitionOf(played.competition));
    const Outcomes outcomes = outcomesOf(scene, holder, rules, played);
    holder.add<SettleOnce>(settling(scene.game(), outcomes.of(outcome)));
}

void addSettledNotice(Scene& scene) {
    std::string& told = scene.game().state<SettledAtStart>().told;
    if (told.empty()) {
        return;
    }
    // Before anything else of the run can be pressed, and until it is read: a notice that came and went over the
    // pages could be taken for one about a ticket bought meanwhile.
    Object& shade = ui::addFrame(scene.screen(), ui::fill(), "settled.notice");
    shade.add<ui::Cover>();
    shade.add<ui::Plate>({.color = art::palette::night.withAlpha(0.8F), .bottomColor = black.withAlpha(0.85F)});
    Object& body = art::card(shade, ui::centre(0, 16, {760, 360}));
    Object& band = art::plate(body, ui::topStrip(-14, 64, 20), art::palette::pomegranate, 18);
    art::label(band, ui::fill(4), "مسابقهٔ نیمه‌کاره", art::sized(art::style::title, 34));
    art::label(body, ui::inset(80, 40, 128, 40), told, art::aligned(art::style::body, Align::centre));
    art::button(body, "settled.ok", ui::bottom(0, 32, {240, 80}),
                {.text = "باشه", .icon = "tick", .tone = art::Tone::main})
        .then([&told, &shade, &game = scene.game()] {
            told.clear();
            shade.hide();
            playClick(game);
        })
        .prefer();
}

bool wireResults(Scene& scene, const ResultPanels& panels) {
    const PlayedMatch played = playedMatch(scene.game().store());
    if (played.competition == PlayedFor::quickMatch) {
        return false;
    }
    // Until a button of its panel settles it, the match counts as lost, and from the whistle as it ended.
    Store& store = scene.game().store();
    store.setInt(unsettled::competition, static_cast<int>(played.competition));
    store.setInt(unsettled::stage, played.stage);
    store.setInt(unsettled::result, static_cast<int>(Outcome::loss));
    Object& holder = scene.add("result rules");
    holder.add<ResultStands>();
    Rules rules = addRules(holder, competitionOf(played.competition));
    const Groups groups = groupsIn(panels);
    rules.video = &addMatchAdverts(scene, holder);
    const Outcomes outcomes = wireCompetition(scene, rules, groups, played);
    askBeforeLeaving(scene, played, outcomes.loss);
    addStar(panels.playerWins.buttons, rules);
    if (const std::optional<Contest> contest = contestOf(played.competition)) {
        addGoalCounters(scene, *contest);
    }
    return true;
}

} // namespace chaman
