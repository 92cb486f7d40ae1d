#pragma once

#include "penalty/area.h"
#include "platform/audio/clip.h"
#include "platform/scene/component.h"

#include <array>
#include <string>

namespace chaman {

class Text;
namespace ui {
class SlidePanel;
}

/// The practice's new turn: the ball on a new or the same spot, then the slow motion, the keeper, the goal
/// decision, the wall and the cameras made ready for it.
class DemoShoot : public Component {
public:
    struct Shared {
        Ref<DemoShoot> share;
    };
    static Shared& shared(Game& game);

    explicit DemoShoot(int initialLevel = 0) : initialGKLevel(initialLevel) {}

    bool _isWallKick = false;
    int initialGKLevel;

    bool IsWallKick() const { return _isWallKick; }
    void setIsWallKick(bool value);
    void Reset(bool shouldRandomNewPos);
    void OnClick_NewTurnRandomPosition() { Reset(true); }
    void OnClick_NewTurnSamePosition() { Reset(false); }

    void onCreate() override;
    void onStart() override;
};

/// Starts the next turn by itself a while after each verdict. A turn started by hand cancels it.
class AutoResetAfterShootFinish : public Component {
public:
    float resetAfter = 1.5F;
    bool RandomNewPos = true;

    void OnShootFinished(bool isGoal, Area area);
    void OnNewTurn();

    void onStart() override;
};

/// Lets the computer shoot every turn while it also keeps goal.
class DemoShootAI : public Component {
public:
    bool forceShootByAI = true;
    float shootAfter = 1.5F;
    bool _autoShoot = true;

    void OnNewTurn();

    void onCreate() override;
    void onStart() override;
};

/// Hands the keeper to the user and lets the computer shoot every turn.
class DemoGoalKeeper : public Component {
public:
    float shootAfter = 1.5F;
    bool forceGKAtInit = true;
    bool _autoShoot = true;
    /// While this is shown, such as the tuning card over the goal, the computer waits with its kick.
    Ref<Object> holdWhileShown;

    void OnNewTurn();

    void onCreate() override;
    void onStart() override;

    /// After the card folds, the kick still gives the word that it comes this long, in seconds.
    static constexpr float warnAfterHold = 1;

private:
    static constexpr float holdStep = 0.25F;
    void shootWhenFree(float after);
    bool held_ = false;
};

/// A five-round penalty match: the user and the computer shoot in turn, each keeping against the other, and a result
/// panel shows who won.
class SimpleMatchLogic : public Component {
public:
    struct Settings {
        Ref<Text> textCountGoalMe, textCountGoalAI, textLevelShootAI, textCountTurn, textResult;
        Ref<Object> panelResult;
        Ref<Object> child1, child2, child3;
        int maxTurn = 5;
    };

    explicit SimpleMatchLogic(Settings settings) : s(std::move(settings)) {}

    static constexpr float pause = 2;
    /// After a question closes, the computer's kick still gives the word that it comes this long, in seconds.
    static constexpr float warnAfterHold = 1;

    Settings s;
    Ref<ui::SlidePanel> anim1, anim2, anim3;
    int _count = 0;
    int _countGoalMe = 0;
    int _countGoalAI = 0;
    static constexpr std::array<float, 4> _curveLevels{0, 0.4F, 0.8F, 1.0F};
    static constexpr std::array<float, 4> _difficultyShootLevels{0, 0.4F, 0.8F, 1.0F};
    float _curveLevel = 0;
    float _difficultyShootLevel = 0;
    int level = 0;
    bool kickWaits_ = false; ///< The computer's kick of this turn is on its way.

    int CountGoalMe() const { return _countGoalMe; }
    void setCountGoalMe(int goals);
    int CountGoalAi() const { return _countGoalAI; }
    void setCountGoalAi(int goals);

    void OnClick_RestartGame();
    void OnChange_ShootAILevel(float val);
    void NextTurn();
    void Reset();
    void DoShootAI();
    /// The match goes on after a question: a kick of the computer's that waits gets its whole warning again.
    void warnAgain();
    void Finalize();
    void EventShootFinish(bool isGoal, Area area);

    void onStart() override;
};

/// The exit of the practice scenes, and the menu's way in.
class TamarkozInGame : public Component {
public:
    void FinishGame();
};

class TamarkozInMenu : public Component {
public:
    void TraningStartGameShoot();
    void TraningStartGameGoaler();
    void TraningStartPenaltyMatch();
    void TraningStartWatch();
};

} // namespace chaman
