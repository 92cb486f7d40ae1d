#pragma once

#include "art/kit.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/object.h"

#include <vector>

namespace chaman {

class Scene;
class Store;
struct TrainerFigure;
struct Kit;
struct Team;
struct TeamList;

/// A team's kit as the trainer's figures wear it.
art::Kit worn(const Kit& kit);

/// One side of the practice: the list that the training page chose for it, and its team in that list.
struct TrainerSide {
    const TeamList* list = nullptr;
    const Team* team = nullptr;
    bool nations = false; ///< A list of nations, whose teams show flags.
};

/// The user's side and the computer's, as the practices dress them when the store names no team: the first team of
/// the user's list ("Objects") and the computer's own of its list ("CpuTraningObjects", `computerPosition`).
TrainerSide userSide(Store& store);
TrainerSide computerSide(Store& store);

/// The computer's team in a list: the second, or in a list that opens with the home clubs, its first team from
/// abroad, so that the Asian clubs' tab meets an Asian club.
int computerPosition(const TeamList& list);

/// The keeping practice's dressing: its cheers, the user's and the computer's team cards, built for the two sides,
/// and the table that switches them from the store. The keeper's six kit pieces take the user's club's keeper kit.
void dressKeepingPractice(Scene& scene, const std::vector<Ref<Renderer>>& keeperKit);

/// In the match one keeper stands in both goals: he wears the user's side's keeper kit while the user keeps, and the
/// computer's while it does.
void dressMatchKeeper(Scene& scene, const TrainerFigure& keeper);

/// The shooting practice's dressing: its cheers, a team card for each side and list, and the table. The wall's
/// shirts take the computer's team's kit.
void dressShootingPractice(Scene& scene, const std::vector<Ref<Renderer>>& wallShirts);

/// The watching practice's cards: the shooter's team and the keeper's, each with what it does.
void dressWatching(Scene& scene);

} // namespace chaman
