#pragma once

#include "art/kit.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/object.h"

#include <vector>

namespace chaman {

class Scene;
struct Kit;

/// A team's kit as the trainer's figures wear it.
art::Kit worn(const Kit& kit);

/// The keeping practice's dressing: its cheers, the user's and the computer's team cards, and the table that
/// switches them from the store. The keeper's six kit pieces take the user's club's keeper kit.
void dressKeepingPractice(Scene& scene, const std::vector<Ref<Renderer>>& keeperKit);

/// The shooting practice's dressing: its cheers, a team card for each side and list, and the table. The wall's
/// shirts take the computer's team's kit.
void dressShootingPractice(Scene& scene, const std::vector<Ref<Renderer>>& wallShirts);

/// The watching practice's cards: the shooter's club and the keeper's, each with what it does.
void dressWatching(Scene& scene);

} // namespace chaman
