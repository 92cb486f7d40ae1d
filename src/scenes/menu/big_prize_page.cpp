// The big prize: nine matches in a row, advancing leftwards to the prize. It is free and needs no team.
#include "art/trophies.h"
#include "league/statistics.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "scenes/menu/competition_pages.h"
#include "shared/click.h"

#include <fmt/format.h>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

constexpr int rungs = JayzeBozorgInMenu::rungs;
constexpr Vec2 rungSize{104, 336};

void addRung(MenuContext& context, Object& ladder, ui::Box box, int number, JayzeBozorgInMenu::Settings& view) {
    CompetitionParts& parts = competitionParts(context);
    JayzeBozorgInMenu& prize = *parts.bigPrize;
    const bool last = number == rungs;
    Object& rung = art::card(ladder, box, last ? saffron.darker(0.25F) : lapis.lighter(0.1F));
    if (last) {
        // The prize's own trophy, a gem as it pays in gems, turning where the ladder ends.
        Object& stage = ui::addFrame(rung, ui::top(0, 4, {100, 76}), "trophy");
        stage.add<ui::Stage>({.eye = {0, 1.3F, -9}, .target = {0, 1.25F, 0}, .lens = {.fieldOfView = 19}});
        art::buildTrophy(stage, art::TrophyShape::bigPrize, {0, 0, 0});
    } else {
        art::image(rung, ui::top(0, 16, {56, 56}), art::icon("ball"), saffron);
    }
    art::label(rung, ui::topStrip(78, 44, 2), last ? "جایزه" : fmt::format("مرحله {}", number),
               art::sized(art::style::heading, 26));
    if (last) {
        // What the prize pays, where the ladder ends.
        // Above the prize's button, which stands at the rung's foot.
        const TextStyle figure = art::sized(art::style::heading, 24);
        art::image(rung, ui::top(0, 118, {28, 28}), art::icon("coin"));
        art::label(rung, ui::topStrip(146, 28, 4), std::to_string(JayzeBozorgInMenu::prizeCoins), figure);
        art::image(rung, ui::top(0, 178, {28, 28}), art::icon("gem"));
        art::label(rung, ui::topStrip(206, 28, 4), std::to_string(JayzeBozorgInMenu::prizeGems), figure);
    }

    Object& start = ui::addFrame(rung, ui::bottom(0, 16, {88, 80}), "start");
    if (last) {
        art::button(start, "bigprize.prize", ui::fill(), {.icon = "gift", .tone = Tone::main})
            .then(prize, &JayzeBozorgInMenu::RewardCollectPanel);
    } else {
        art::button(start, "bigprize.play." + std::to_string(number), ui::fill(), {.icon = "play", .tone = Tone::main})
            .then(*parts.teams, &ItemChange::Traning)
            .then(*parts.teams, &ItemChange::AllFriendlyObjectsFalse)
            .then(prize, &JayzeBozorgInMenu::ContinueClose)
            .then(prize, &JayzeBozorgInMenu::Game, number)
            // The open stage is where the keys start, on the page and back from its match.
            .prefer();
    }
    start.hide();
    view.start.push_back(start);

    if (!last) {
        // Below the stage's name, which stays readable over a won stage.
        Object& done = ui::addFrame(rung, ui::inset(128, 0, 0, 0), "complete");
        done.add<ui::Cover>();
        art::plate(done, ui::fill(), turf.darker(0.2F), 16);
        art::image(done, ui::centre(0, 0, {64, 64}), art::icon("tick"));
        done.hide();
        view.complete.push_back(done);
    }

    Object& standby = ui::addFrame(ladder, box, "standby");
    standby.add<ui::Cover>();
    art::plate(standby, ui::fill(), night.withAlpha(0.65F), 16);
    art::image(standby, ui::bottom(0, 40, {40, 40}), art::icon("lock"), mist);
    view.standby.push_back(standby);
}

void addRewardPanel(MenuContext& context, JayzeBozorgInMenu::Settings& view) {
    CompetitionParts& parts = competitionParts(context);
    MenuParts& menu = context.parts;
    JayzeBozorgInMenu& prize = *parts.bigPrize;
    Object& root = ui::addFrame(context.dialogLayer, ui::fill(), "big prize reward");
    root.add<ui::Cover>();
    art::plate(root, ui::fill(), night.withAlpha(0.8F));
    Object& body = art::card(root, ui::centre(0, 0, {640, 400}));
    Object& band = art::plate(body, ui::topStrip(-14, 64, 20), saffron.darker(0.1F), 18);
    art::label(band, ui::fill(4), "جایزهٔ بزرگ مال توست!", art::sized(art::style::title, 34));
    art::amount(body, ui::top(-120, 128, {220, 64}), "coin", std::to_string(JayzeBozorgInMenu::prizeCoins));
    art::amount(body, ui::top(120, 128, {220, 64}), "gem", std::to_string(JayzeBozorgInMenu::prizeGems));
    // PAY: the prize goes into the wallet's counters, which are taken afresh before and stored after.
    art::button(body, "bigprize.collect", ui::bottom(0, 32, {280, 80}),
                {.text = "بگیر", .icon = "gift", .tone = Tone::main})
        .then(context.sync())
        .then(prize, &JayzeBozorgInMenu::RewardCollect)
        .then(*menu.coins, &GameMoneyControlScript::gotoShop)
        .then(*menu.gems, &GameControlScript::gotoShop)
        .then(prize, &JayzeBozorgInMenu::RestartTeamChange)
        .then(prize, &JayzeBozorgInMenu::NoRewardCollectPanel)
        .then(context.reward());
    root.hide();
    view.rewardPanel = root;
}

/// On the main page's tile, while the prize waits to be collected.
void addWaitingMark(MenuContext& context) {
    ui::Button* tile = context.pages.bigPrizeTile.get();
    if (tile == nullptr) {
        return;
    }
    Object& mark = ui::addFrame(tile->object(), ui::topStrip(-18, 40, 8), "prize waits");
    Object& pill = art::plate(mark, ui::fill(), pomegranate, 20);
    art::label(pill, ui::fill(4), "جایزه منتظر توست", art::sized(art::style::heading, 20));
    competitionParts(context).watch->showWhile(mark, &JayzeBozorgInMenu::prizeWaits);
}

} // namespace

void addBigPrizePage(MenuContext& context) {
    CompetitionParts& parts = competitionParts(context);
    JayzeBozorgInMenu& prize = *parts.bigPrize;
    JayzeBozorgInMenu::Settings& view = prize.settings();
    Page page = context.addPage("big prize", "جایزهٔ بزرگ");
    context.pages.bigPrize = page.root;
    page.back->then(MenuContext::show(page.root, false)).then(context.click());

    auto& heading =
        art::label(page.content, ui::topStrip(16, 48, 48), "", art::aligned(art::style::body, Align::right));
    parts.watch->add([&heading](const Store& store) {
        heading.setText(
            JayzeBozorgInMenu::prizeWaits(store)
                ? "هر 9 مرحله را بردی! جایزه‌ات را با دکمهٔ هدیه بگیر."
                : fmt::format("9 مرحله را یکی‌یکی ببر و {} سکه و {} الماس بگیر.",
                              JayzeBozorgInMenu::prizeCoins, JayzeBozorgInMenu::prizeGems));
    });
    // How often the prize has been won, as the store holds it in every frame.
    Object& count = art::well(page.content, ui::topLeft(32, 12, {300, 64}));
    art::label(count, ui::right(16, 0, {150, 48}), "قهرمانی‌ها",
               art::aligned(art::style::heading, Align::right));
    StatisticsPanel::Settings shown;
    shown.labels[static_cast<std::size_t>(Tally::titles)] =
        art::amount(count, ui::left(12, 0, {120, 48}), "trophy", "0");
    context.parts.rules->add<StatisticsPanel>(Contest::bigPrize, std::move(shown));
    Object& ladder = ui::addFrame(page.content, ui::inset(88, 32, 120, 32), "ladder");
    const ui::Grid row{.columns = rungs, .cell = rungSize, .gap = {16, 0}, .top = 24};
    // The path from the first stage on the right to the prize, showing between the rungs.
    art::plate(ladder, ui::topStrip(row.top + rungSize.y / 2 - 6, 12, 48), saffron.withAlpha(0.6F), 6);
    for (int number = 1; number <= rungs; ++number) {
        addRung(context, ladder, row.at(number - 1), number, view);
    }
    Object& cuplock = ui::addFrame(ladder, ui::fill(), "cuplock");
    cuplock.add<ui::Cover>();
    art::plate(cuplock, ui::fill(), night.withAlpha(0.35F), 16);
    view.cuplock = cuplock;
    Object& begin = ui::addFrame(page.content, ui::bottom(0, 24, {280, 80}), "arrowicon");
    art::button(begin, "bigprize.begin", ui::fill(), {.text = "شروع", .icon = "play", .tone = Tone::main})
        .then(prize, &JayzeBozorgInMenu::Arrow);
    view.arrowicon = begin;

    // It leaves the whole run, not the stage: it says so as the league's and the cups' do.
    Object& leaving = ui::addFrame(page.content, ui::bottomLeft(32, 24, {300, 80}), "teamlock");
    auto& leave = art::button(leaving, "bigprize.leave", ui::fill(),
                              {.text = "ترک جایزهٔ بزرگ", .icon = "exit", .tone = Tone::giveUp});
    art::Confirmation asked = art::confirmation(context.dialogLayer, "ترک جایزهٔ بزرگ", "");
    leave.then([&panel = asked.dialog.panel, &game = context.scene.game()] {
        panel.open();
        playClick(game);
    });
    parts.watch->add([&question = asked.question](const Store& store) {
        question.setText(
            JayzeBozorgInMenu::prizeWaits(store)
                ? "جایزه‌ای که هنوز نگرفته‌ای از دست می‌رود. مطمئنی؟"
                : "همهٔ مرحله‌هایی که بردی از دست می‌رود. مطمئنی؟");
    });
    asked.yes.then(prize, &JayzeBozorgInMenu::CupExit).then(prize, &JayzeBozorgInMenu::NoCupExit);
    leaving.hide();
    view.teamlock = leaving;
    addRewardPanel(context, view);
    addWaitingMark(context);

    // A quick match is set up as training, like a stage; without a stage in the key it shows none of the big
    // prize's buttons, and a run left open stays where it was.
    if (ui::Button* quick = context.pages.quickMatch.get()) {
        quick->then(prize, &JayzeBozorgInMenu::RestartTeamChange);
    }
}

} // namespace chaman::menu
