#pragma once

#include "platform/graphics/mesh.h"
#include "platform/graphics/picture.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/ui/screen_picture.h"

#include <array>
#include <vector>

// The pieces of the eleven-a-side match scene, built by separate files.
namespace chaman::eleven_match {

inline constexpr float halfWidth = 34;
inline constexpr float halfLength = 52;
inline constexpr float goalHalfWidth = 3.66F;
inline constexpr float goalHeight = 2.44F;
inline constexpr float goalDepth = 2;
inline constexpr float boardsX = 39; ///< The advertising boards along the sides, and behind the goals.
inline constexpr float boardsZ = 58;
inline constexpr float boardThickness = 0.3F;
inline constexpr float standX = 52; ///< Where the stands start, kept clear of the corner camera, 15 behind a taker.
inline constexpr float standZ = 70;
/// The underside of the stands' roofs.
inline constexpr float standRoof = 19;
inline constexpr float roofFall = 0.8F; ///< The back of the roof stands at this share of the bar's height.

// Who meets whom: the ball meets everything, the figures only the ball and the triggers that are about them,
// so that standing on the turf or inside a zone costs nothing.
namespace layer {
inline constexpr Layers world = 1U << 0U;
inline constexpr Layers ball = 1U << 1U;
inline constexpr Layers player = 1U << 2U;
inline constexpr Layers keeper = 1U << 3U;
inline constexpr Layers lines = 1U << 4U;
inline constexpr Layers ballOnly = 1U << 5U;
inline constexpr Layers area = 1U << 6U;
inline constexpr Layers keeperFeet = 1U << 7U;
} // namespace layer

/// What the rules of one end of the pitch refer to. Side -1 is the home side's end, +1 the away side's.
struct End {
    Ref<Object> goal; ///< The middle of the goal line: what the other side attacks.
    Ref<Object> goalTrigger;
    Ref<Object> area;
    Ref<Object> cornerDown; ///< At -x.
    Ref<Object> cornerUp;
    Ref<Object> goalKickSpot;
    std::vector<Ref<Object>> endLines;
    MeshPtr net;
    Ref<Object> netObject;
};

struct Pitch {
    Ref<Object> centre;
    std::array<End, 2> ends; ///< Home end first.
};

/// The ground, its walls, the goals and every trigger of the pitch, without their rules.
Pitch buildPitch(Object& root);

/// The score, the clock, the shields, the joystick and the buttons, and the full-time panel.
/// Where the stick, its knob, the note over it, the two ball buttons and the prompt low between them stand, in
/// pixels from the bottom left.
struct ControlPlaces {
    ui::PixelRect base;
    ui::PixelRect knob;
    ui::PixelRect note;
    ui::PixelRect pass;
    ui::PixelRect shoot;
    ui::PixelRect prompt;
};

struct Hud {
    Ref<Object> score;
    Ref<Object> clock;
    Ref<Object> joystick;
    Ref<Object> joystickBase;
    Ref<Object> keysNote; ///< Over the stick: the arrow keys steer too.
    ui::PixelRect keysNoteRect;
    Ref<Object> prompt; ///< Low between the stick and the buttons: what to press, or what goes on.
    ui::PixelRect promptRect;
    std::vector<Ref<Object>> keyHints; ///< The note and the keys' caps on the buttons.
    Ref<Object> pass;
    Ref<Object> shoot;
    /// Where the bars over the men are drawn: its drawing is added once the camera is, so that it draws them from
    /// where the camera stands in the same frame.
    Ref<Object> overlay;
};
Hud buildHud(Scene& scene);

/// The crowd, the referee's whistle and the ball as the match is heard.
void addSounds(Scene& scene, Object& ball);

} // namespace chaman::eleven_match

namespace chaman::eleven_match {

Picture powerBar();
Picture staminaBar();

} // namespace chaman::eleven_match
