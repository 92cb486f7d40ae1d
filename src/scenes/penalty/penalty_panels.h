#pragma once

#include <string_view>

namespace chaman {

class AutoResetAfterShootFinish;
class DemoShoot;
class Object;
class RecordDebug;
class Scene;

namespace rig {

/// The instruction at the top, on a dark plate so that it reads over the busy stands.
void heading(Object& screen, std::string_view text);

/// The shooting practice's heading, its new-turn and replay buttons, and the wall and random-spot toggles.
void buildShootingButtons(Scene& scene, DemoShoot& demo, RecordDebug& record, AutoResetAfterShootFinish& autoReset);

/// The shot's and the keeper's tuning, folded away until asked for.
void buildShootingTuning(Scene& scene);

/// The computer's shot, tuned from the keeping practice: its side, bend, difficulty and heights.
void buildComputerShotTuning(Scene& scene);

/// The match's score, round, hint, the computer's strength and the result panel, with its logic.
void buildMatchPanel(Scene& scene, int rounds);

/// The buttons that move the keeper sideways, hidden until a practice shows them.
void buildKeeperButtons(Scene& scene);

/// The exit button, which shows a break's advert on the way out.
void buildExit(Scene& scene);

} // namespace rig
} // namespace chaman
