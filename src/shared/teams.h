#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace chaman {

/// A club or a nation. The same team can stand in several lists, at different positions.
struct Team {
    std::string_view id;    ///< Its English name, the same in every list: "Persepolis", "South Korea".
    std::string_view label; ///< Its Persian name.
};

/// An ordered list of teams. The store holds a chosen team as its position, which counts from 1.
struct TeamList {
    std::span<const Team> teams;

    int size() const { return static_cast<int>(teams.size()); }
    /// Null for anything but a position in the list.
    const Team* at(int position) const;
};

/// Seventeen marks an empty slot in the 16-team lists.
inline constexpr int noTeam = 17;

extern const TeamList DomesticClubNames;
extern const TeamList TrainerClubNames;
extern const TeamList AsianFriendlyClubNames;
extern const TeamList AsianCupClubNames;
extern const TeamList FriendlyNationNames;
extern const TeamList NationsCupNames;
extern const TeamList AsianFriendlyNationNames;
extern const TeamList AsianCupNationNames;

} // namespace chaman
