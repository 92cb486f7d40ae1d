#pragma once

#include "platform/color.h"
#include "platform/graphics/picture.h"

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
};

std::span<const ElevenTeam> elevenTeams();
/// Null for a name that is no team's.
const ElevenTeam* elevenTeam(std::string_view name);

/// The team's crest, or none for a name that is no team's.
Picture shieldPicture(std::string_view name);
/// The shirt and shorts of the team's kit, or none.
Picture kitPicture(std::string_view name);

} // namespace chaman
