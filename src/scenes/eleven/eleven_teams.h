#pragma once

#include "art/kit.h"
#include "platform/color.h"
#include "platform/graphics/picture.h"

#include <array>
#include <span>
#include <string_view>

namespace chaman {

/// A colour team of the eleven-a-side match: the name that the store keeps, its Persian label and its kit.
struct ElevenTeam {
    std::string_view name;
    std::string_view label;
    Color shirt;
    Color trim;
    Color shorts;
    art::KitPattern pattern = art::KitPattern::plain;
};

/// What the team's players wear: the shirt in its pattern, the trim as the pattern's colour.
art::Kit elevenKit(const ElevenTeam& team);

/// Whether shirts of these colours would be hard to tell apart on the pitch.
bool shirtsLookAlike(Color a, Color b);
/// Whether the two sides' players would be hard to tell apart on the pitch; a team always looks like itself.
bool kitsLookAlike(const ElevenTeam& one, const ElevenTeam& other);
/// The home and the away keeper's kits for sides in these shirts: each unlike both sides and unlike the other.
std::array<art::Kit, 2> keeperKits(Color home, Color away);

std::span<const ElevenTeam> elevenTeams();
/// Null for a name that is no team's.
const ElevenTeam* elevenTeam(std::string_view name);

/// The team's crest, or none for a name that is no team's.
Picture shieldPicture(std::string_view name);
/// The shirt and shorts of the team's kit, laid out as the figure wears them, or none.
Picture kitPicture(std::string_view name);
/// A small picture of the team's shirt and shorts, for a tile, or none.
Picture shirtIcon(std::string_view name);

} // namespace chaman
