#pragma once

#include "dsp.h"
#include "noise.h"

#include <string>
#include <string_view>

// Every sound of the game, each made from nothing but arithmetic and a seed.
namespace chaman::sounds {

/// A referee's pea whistle: one blast to start, short and long for a goal, three to end.
Samples whistleStart(Noise& noise);
Samples whistleGoal(Noise& noise);
Samples whistleEnd(Noise& noise);

/// Leather on boot, head, grass, metal and net. `variant` picks one of three kicks.
Samples kick(int variant, Noise& noise);
Samples header(Noise& noise);
Samples catchBall(Noise& noise);
Samples bounce(Noise& noise);
Samples post(Noise& noise);
Samples net(Noise& noise);

/// The stands: a seamless murmur, the swells after a goal, a miss and a near miss, and the applause of a draw.
Samples crowdBed(Noise& noise);
Samples cheer(Noise& noise);
Samples groan(Noise& noise);
Samples ooh(Noise& noise);
Samples applause(Noise& noise);
/// Five seamless chants, numbered from 1.
Samples chant(int number, Noise& noise);

Samples click(Noise& noise);
Samples coin(Noise& noise);
Samples buy(Noise& noise);
Samples error(Noise& noise);
Samples whoosh(Noise& noise);
Samples countdown(Noise& noise);
Samples go(Noise& noise);

/// Three seamless tunes in Persian modes.
Samples menuMusic(Noise& noise);
Samples matchMusic(Noise& noise);
Samples trophyMusic(Noise& noise);

/// The weather: seamless rain, lighter and heavier, the soft wind of a snowfall, and a clap of thunder that rolls
/// away.
Samples rain(Noise& noise);
Samples snow(Noise& noise);
Samples heavyRain(Noise& noise);
Samples thunder(Noise& noise);

/// A crowd's roar without voices, `length` seconds long and seamless.
Samples roarLoop(double length, Noise& noise);

} // namespace chaman::sounds
