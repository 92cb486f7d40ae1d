#pragma once

#include "art/theme.h"
#include "platform/scene/ref.h"
#include "platform/ui/box.h"

#include <string_view>

namespace chaman {

class AutoResetAfterShootFinish;
class DemoShoot;
class Object;
class RecordDebug;
class Scene;

namespace rig {

/// Every button, toggle and choice under it clicks when pressed, as the menu's do.
void addClicks(Object& screen);

/// The instruction at the top, on a dark plate so that it reads over the busy stands.
void heading(Object& screen, std::string_view text);
/// A heading of two lines: what to do, and a word on what more the player can do.
void heading(Object& screen, std::string_view text, std::string_view below);

/// The shooting practice's heading, its new-turn and replay buttons, and the wall and random-spot toggles.
void buildShootingButtons(Scene& scene, DemoShoot& demo, RecordDebug& record, AutoResetAfterShootFinish& autoReset);

/// The shot's and the keeper's tuning, folded away until asked for.
void buildShootingTuning(Scene& scene);

/// The computer's shot, tuned from the keeping practice: its side, bend, difficulty and heights.
void buildComputerShotTuning(Scene& scene);

struct KeeperButtons {
    Ref<Object> left, right;
};

/// The buttons that move the keeper sideways, hidden until a practice shows them.
KeeperButtons buildKeeperButtons(Scene& scene);

/// The match's score, round, hint, the computer's strength and the result panel, with its logic. The panel has its
/// own way out through `exit`.
void buildMatchPanel(Scene& scene, int rounds, const KeeperButtons& keeper, Object& exit);

/// The exit button, which shows a break's advert on the way out; the object returned holds what it calls.
Object& buildExit(Scene& scene);

/// Another button that leaves as the exit does, through the object that `buildExit` returned.
void exitButton(Object& parent, ui::Box box, Object& exit, art::Tone tone = art::Tone::giveUp);

} // namespace rig
} // namespace chaman
