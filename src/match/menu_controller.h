#pragma once

#include "platform/audio/clip.h"
#include "platform/graphics/picture.h"
#include "platform/scene/object.h"

#include <vector>

namespace chaman {

/// The match's own start menu: a carousel of avatars whose choice goes to "selectedAvatar", and a start button.
/// Its buttons are 3D objects recognised by name.
class MenuController : public Component {
public:
    Ref<Object> PlayerAvatar; ///< Its renderer shows the chosen avatar.
    Clip tapSfx;
    /// In the order of the player's avatars.
    std::vector<Picture> availableAvatars;

    int selectedAvatarIndex() const { return selectedAvatarIndex_; }
    bool canTap() const { return canTap_; }

    void onCreate() override;
    void onUpdate() override;

    static constexpr float buttonAnimationSpeed = 9;
    static constexpr float pressGrowth = 1.1F;
    static constexpr float carouselPause = 0.25F;
    static constexpr float startPause = 1;

private:
    void checkTap();
    void actOn(Object& button);
    void changeAvatar(int by);
    Sequence animateButton(Ref<Object> button);

    bool canTap_ = true;
    int selectedAvatarIndex_ = 0;
};

} // namespace chaman
