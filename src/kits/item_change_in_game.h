#pragma once

#include "kits/kit_sets.h"
#include "platform/text/text.h"
#include "shared/store_display.h"
#include "shared/wear.h"

namespace chaman {

/// What one team-choice key dresses: a side's keeper and ten outfield players, its flag and its name.
struct KitSet {
    Ref<Text> label;
    Objects outfield; ///< The first ten are dressed; the first of them is the body that plays.
    Objects keeper;   ///< The first is dressed.
    Materials outfieldMaterials;
    Materials keeperMaterials;
    Ref<Object> flag;
    Materials flagMaterials;
    /// The computer's sets only: worn instead of the outfield materials when its kit would look like the user's.
    Materials changeMaterials;
};

/// Dresses both sides of the match as the teams that the menu chose, every kit set from its own key, and shows the
/// chant of the user's team.
class ItemChangeInGame : public StoreDisplay {
public:
    static constexpr int outfieldDressed = 10;
    static constexpr int chants = 5;

    /// In the order of `kitSetKeys`.
    std::array<KitSet, kitSetCount> sets;
    /// The five chants, chosen by "Tashvigh".
    Objects Tashvigh;

    KitSet& set(std::string_view key);

protected:
    void refresh() override;

private:
    void dress(int index);
    bool wearsChange(int index, const Team& team) const;
};

} // namespace chaman
