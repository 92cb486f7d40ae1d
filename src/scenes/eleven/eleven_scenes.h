#pragma once

namespace chaman {

class Scene;

/// Where the user picks the two colour teams of the eleven-a-side match.
void buildTeamPicker(Scene& scene);
/// The eleven-a-side match on a full pitch.
void buildFootballMatch(Scene& scene);

} // namespace chaman
