/*
 * Writes the referee's score and the match clock to text objects. Both components find the referee
 * once at the start and read it each frame; without one the score text is left alone and the clock
 * stays put, though its text is still written.
 */
#include "eleven/score_hud.h"

#include "eleven/in_game_state.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/text/text.h"

#include <fmt/format.h>

namespace chaman {
namespace {

constexpr int hundredthsPerMinute = 6000;
constexpr int hundredthsPerSecond = 100;

InGameState_Script* onlyReferee(Object& root) {
    return root.findBelow<InGameState_Script>();
}

} // namespace

void ScoreHUD::onStart() {
    inGame = onlyReferee(scene().root());
}

void ScoreHUD::onLateUpdate() {
    Text* text = object().findBelow<Text>();
    if (text && inGame) {
        text->setText(fmt::format("{} - {}", inGame->score_local, inGame->score_visiting));
    }
}

void ScorerTimeHUD::onStart() {
    inGame = onlyReferee(scene().root());
}

void ScorerTimeHUD::onUpdate() {
    // The clock stands with the game's time, so that it stops at full time as everything else does.
    if (inGame && inGame->state == InGameState::PLAYING && clock().scale() > 0) {
        timeMatch += TRANSFORM_TIME * perFrame;
    }
    // One unit of timeMatch shows as one second, and fractions are cut off: 75.5 becomes 7550
    // hundredths, so 1 minute and 1550 / 100 = 15 seconds, shown as 01:15.
    const int hundredths = static_cast<int>(timeMatch * hundredthsPerSecond);
    minutes = hundredths / hundredthsPerMinute;
    seconds = (hundredths % hundredthsPerMinute) / hundredthsPerSecond;
    if (Text* text = object().findBelow<Text>()) {
        text->setText(fmt::format("{:02}:{:02}", minutes, seconds));
    }
}

} // namespace chaman
