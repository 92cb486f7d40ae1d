#pragma once

#include "art/goal_frame.h"
#include "platform/math.h"
#include "platform/physics/collider.h"

namespace chaman {
class Object;
class Scene;
} // namespace chaman

// Where things stand in the one-against-one match, and which physical layers meet.
namespace chaman::match_layout {

namespace layer {
inline constexpr Layers world = 1U << 0;
inline constexpr Layers ball = 1U << 1;
inline constexpr Layers player = 1U << 2;
inline constexpr Layers pole = 1U << 3;
inline constexpr Layers button = 1U << 4;
inline constexpr Layers mascot = 1U << 5;
inline constexpr Layers trigger = 1U << 6;
inline constexpr Layers goal = 1U << 7;
inline constexpr Layers boot = 1U << 8;     ///< The kicking boots, which strike only the ball.
inline constexpr Layers goalLine = 1U << 9; ///< Keeps the players, and only them, out of the goals.
/// What the two players meet each other with: square-sided, so that walking into the other pushes him along the turf
/// and never up his round head.
inline constexpr Layers bumper = 1U << 10;
} // namespace layer

/// The computer plays while the ball's middle is within seven of the pitch's. A ball on the turf past 6.95 is wholly
/// over the goal line, which is a goal, and one in the air past seven is on its way into the net: no ball can lie in a
/// goal's mouth out of the computer's reach.
inline constexpr float goalMouth = art::goalMouthX;
inline constexpr float fieldFace = art::goalBackX;
inline constexpr float groundTop = -1;
/// Low enough that the ball flies below the scoreboard all the way.
inline constexpr float ceilingY = art::pitchCeilingY;

/// The camera sees the play plane z = 0 from x = -10 to 10 and from y = -3 to 8.25: both goals whole, and the turf
/// low enough to leave room for the controls.
inline constexpr Vec3 cameraAt{0, 2.62F, -9.743F};
inline constexpr float fieldOfView = 60;

/// The screen's furniture is laid out in picture units: where it would stand for a camera at `pictureCamera`, which
/// sees the plane z = 0 from -12.44 to 12.44 across and from -3.5 to 10.5 up. Built under `screenLayer`, it shows
/// the same whatever the real camera does.
inline constexpr Vec3 pictureCamera{0, 3.5F, -12.12F};
/// The screen layer is the picture shrunk about the camera by this, so that it shows the same from nearer.
inline constexpr float pictureShrink = cameraAt.z / pictureCamera.z;

/// The point `z` deep, in picture units, that shows where the point (x, y) of the play plane shows in them.
constexpr Vec3 onPicture(float x, float y, float z) {
    const float f = (z - pictureCamera.z) / -pictureCamera.z;
    return {x * f, pictureCamera.y + (y - pictureCamera.y) * f, z};
}

/// Picture units for each of the play plane's, `z` deep in picture units.
constexpr float pictureScale(float z) {
    return (z - pictureCamera.z) / -pictureCamera.z;
}

/// The object under which the screen's furniture goes, made the first time it is asked for.
Object& screenLayer(Scene& scene);

/// What the duel's pace is made of, beyond the rules: the goals' height and depth, the kick, the ball, a pinned
/// ball's release and the computer's top speed. Each match is built from it; the defaults are the game's, and only
/// the balance tool ever tries others, to weigh them against each other.
struct Feel {
    float crossbar = art::crossbarY;
    float goalMouth = art::goalMouthX;
    float goalBack = art::goalBackX;
    /// Above 0: each goal's floor rises from the mouth to this much above the turf at the back of the net.
    float goalRise = 0;
    /// What a kick gives the ball: forwards, and rising off the turf but no higher than the bar, past a player who
    /// is not standing in its way.
    float shotForward = 8;
    float shotRise = 7;
    float ballBounce = 0.72F;
    float ballMass = 0.45F;
    float ballDrag = 0.1F;
    /// How long a ball may stay wedged between the two at their feet before it is lifted clear: soon, for nothing
    /// but the referee frees it there.
    float unpinAfter = 0.8F;
    /// How far over the heads it is lifted, and how fast it is then sent towards the middle of the pitch.
    float unpinLift = 0.2F;
    float unpinToss = 1.5F;
    /// Above 0: instead, dropped again from this high over the centre spot.
    float unpinDrop = 0;
    /// The computer's top speed along the pitch, a second: a little faster than the player runs, so that the level
    /// that closes in fastest is a quick rival and not a bulldozer that fires the ball at whatever it meets.
    float cpuTopSpeed = 8;
    /// Where each player starts, and stands again after a goal, this far from the centre spot.
    float startX = 5;
    /// After a goal the ball drops from this high, this far from the centre spot towards the side that conceded. Low
    /// onto the stud on the centre spot, it hops to one side or the other: neither side has it at its feet, and a
    /// player who is slow off his line is not left standing under a ball that falls into his own net.
    float dropX = 0;
    float dropY = 1;
    /// How much of its speed the ball keeps off a head or a body.
    float headBounce = 0.6F;
    float ballTopSpeed = 15;
    /// Heavier than the feel of the world: a jump and a lob are over in under a second, as in an arcade duel.
    float gravity = 16;
};

/// Where the ball waits before it drops: for the side that conceded, -1 the player's and +1 the computer's.
inline Vec3 restartSpot(const Feel& feel, float side) {
    return {side * feel.dropX, feel.dropY, 0};
}

/// The feel that the next match is built with.
Feel& feel();

} // namespace chaman::match_layout
