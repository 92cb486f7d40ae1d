#pragma once

#include "platform/color.h"
#include "platform/graphics/picture.h"

namespace chaman::art {

/// What each competition's emblem shows.
enum class CompetitionEmblem { friendly, league, domesticCup, asianClubCup, worldCup, asianCup };

/// A competition's emblem, our own, a round badge in its two colours, so that boards, banner and turf say at once
/// what is being played.
Picture competitionEmblem(CompetitionEmblem emblem, Color main, Color second);

} // namespace chaman::art
