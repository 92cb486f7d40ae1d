#pragma once

#include <span>
#include <string_view>

namespace chaman {

/// A club or a nation. The same team can stand in several lists, at different positions.
struct Team {
    std::string_view id;    ///< Its English name, the same in every list: "Persepolis", "South Korea".
    std::string_view label; ///< Its Persian name, in reading order.
    /// The word in the names of the buttons that choose it from this list, which is not always its name: the
    /// nations' Morocco is chosen by "Hungary".
    std::string_view word;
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
/// The domestic clubs as they were, with four others at 6, 9, 12 and 13. The domestic friendly's and the cups'
/// buttons are still named with those four clubs' words, though they choose the clubs of today.
extern const TeamList TrainerClubNames;
extern const TeamList AsianFriendlyClubNames;
extern const TeamList AsianCupClubNames;
extern const TeamList FriendlyNationNames;
extern const TeamList NationsCupNames;
extern const TeamList AsianFriendlyNationNames;
extern const TeamList AsianCupNationNames;

/// A store key that holds a position in a team list.
struct TeamKey {
    std::string_view key;
    const TeamList* list;

    /// On a 16-team list 17 is the empty slot; on a longer list it is a team like any other.
    bool seventeenIsEmpty() const { return list->size() < noTeam; }
};

/// Every team-choice key, with its list. Null for a key that holds no team.
const TeamKey* teamKey(std::string_view key);
/// The team that `value` on `key` names; null for no team, which is what an unwritten key reads as.
const Team* teamOn(std::string_view key, int value);

/// The four friendly lists are numbered from 1: domestic clubs, Asian clubs, nations, Asian nations.
inline constexpr int friendlyListCount = 4;
/// Null for anything but 1 to 4.
const TeamList* friendlyList(int number);

/// The crowd's cheer for a user's team: the four big domestic clubs, which open both club lists, have their
/// own, 1 to 4; every other team has 5.
int cheerFor(const TeamList& list, int position);

} // namespace chaman
