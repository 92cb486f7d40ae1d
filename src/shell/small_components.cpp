/*
 * Each handler passes one request on: open a joined link, load a scene by number, or keep the
 * screen awake.
 */
#include "shell/small_components.h"

#include "platform/host/host.h"
#include "platform/scene/game.h"

namespace chaman {

void Coment::PrimaryStoreComment() {
    game().host().openUrl(settings_.links.commentLink + settings_.links.olderPackage);
}

void main::LoadLevel() {
    game().requestScene(1);
}

void main::BackMenu() {
    game().requestScene(0);
}

void nosleep::onCreate() {
    game().host().keepAwake();
}

} // namespace chaman
