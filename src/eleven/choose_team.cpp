#include "eleven/choose_team.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "platform/ui/graphics.h"
#include "shared/click.h"
#include "shared/scene_names.h"

namespace chaman {
namespace {

constexpr int teamPickerPosition = 1;

} // namespace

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

void main::LoadLevel() {
    game().requestScene(teamPickerPosition);
    playClick(game());
}

void main::BackMenu() {
    game().requestScene(scene_name::menu);
    playClick(game());
}

} // namespace chaman
