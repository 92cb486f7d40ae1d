#include "eleven/choose_team.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "platform/ui/graphics.h"
#include "shared/scene_names.h"

#include <algorithm>

namespace chaman {
void ChooseTeam::onStart() {
    // The picker comes back with the side picked last, while one of its shields still names it.
    const std::string last = store().getString(localOrVisit);
    const bool offered = std::ranges::any_of(
        shields, [&last](const Ref<ShieldMenu>& shield) { return shield && shield->nameTeam == last; });
    Selected = offered ? last : localOrVisit == homeKey ? "Blue" : "Green";
}

void ChooseTeam::pick(ShieldMenu& shield) {
    for (const Ref<ShieldMenu>& each : shields) {
        if (each && each->rim) {
            each->rim->look.borderColor = normalMaterial.color;
        }
    }
    if (shield.rim) {
        shield.rim->look.borderColor = selectMaterial.color;
    }
    Selected = shield.nameTeam;
    // Kept at once, so that a picker left by the way back comes back as the player left it, not as last played.
    store().setString(localOrVisit, Selected);
}

void ChooseTeam::play() {
    store().setString(localOrVisit, Selected);
    game().requestScene(scene_name::elevenMatch);
}

void SetShield::onStart() {
    auto* image = object().find<ui::Image>();
    if (image) {
        image->picture = shieldPictures ? shieldPictures(store().getString(localOrVisiting)) : Picture{};
    }
}

} // namespace chaman
