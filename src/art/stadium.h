#pragma once

#include "platform/graphics/renderer.h"

#include <vector>

namespace chaman::art {

/// What the stadium is dressed in. Later looks (pitches, stadiums, weather) change these.
struct StadiumLook {
    /// The left stands, behind the player. None leaves them empty, for fans that the match seats itself.
    std::vector<Color> homeFans{Color::hex(0xD7263D), white};
    std::vector<Color> awayFans{Color::hex(0x14407A), Color::hex(0xFFB81C)};
    /// What the rival fans' great flag carries: a nation's own flag, or else a club's crest on a cloth in the first
    /// two colours of `awayFans`. Neither leaves the cloth plain.
    Picture awayFlag;
    Picture awayCrest;
    Color grass = Color::hex(0x2FA84F);
    Color grassShade = Color::hex(0x279245);
    Color skyTop = Color::hex(0x06122A);
    Color skyHorizon = Color::hex(0x1F5A9A);
    unsigned crowdSeed = 7;
};

/// The pieces that later issues dress.
struct Stadium {
    Object& root;
    Renderer& pitch;
    Object& crowd; ///< Its renderers hold one instance a fan.
    Renderer& stands;
    Renderer& boards;
};

/// The pitch in the plane y = -1 running along x, with its front edge at z = -1.6, then boards, tiered stands full of
/// fans, floodlights and the sky. Play happens in z = 0; all the scenery lies behind it.
Stadium buildStadium(Object& parent, const StadiumLook& look = {});

/// Seats of the stands: the tiers from `firstTier` up to `endTier`, along x from `fromX` up to `toX`.
struct FanSection {
    float fromX;
    float toX;
    int firstTier = 0;
    int endTier = 9;
};

/// A fan's place and hop for each seat of the section, with an empty seat now and then; the colour is left white.
std::vector<Renderer::Instance> fanSeats(const FanSection& section, unsigned seed);

/// Makes the pitch's turf grey, for a picture to colour, laid once over the whole pitch, and puts the markings on a
/// child of its own so that the picture leaves them white.
void layTurf(Object& pitch);

/// The near tiers' risers and steps in other colours, a hair in front of the stadium's own, for a ground that
/// repaints its stands.
Geometry standFacesGeometry(Color riser, Color step);

/// The stands' roof: its front edge, its underside's height and the back wall behind it.
inline constexpr float standRoofFront = 26.5F;
inline constexpr float standRoofY = 18.2F;
inline constexpr float standBack = 33.5F;

inline constexpr float pitchTop = -1;
inline constexpr float pitchFront = -1.6F;

} // namespace chaman::art
