#include "eleven/choose_team.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "platform/ui/graphics.h"
#include "shared/scene_names.h"

namespace chaman {
void ChooseTeam::onStart() {
    Selected = localOrVisit == homeKey ? "Blue" : "Green";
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
