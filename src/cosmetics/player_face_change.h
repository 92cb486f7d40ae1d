#pragma once

#include "platform/graphics/renderer.h"
#include "shared/show.h"
#include "shared/store_display.h"

#include <array>
#include <vector>

namespace chaman {

/// The player in the cosmetics menu, always in the worn ball, beard, head, hair, moustache and boots.
/// Its look follows the selection keys alone and it writes nothing.
class PlayerFaceChange : public StoreDisplay {
public:
    struct Settings {
        Ref<Object> ball; ///< Balls[0]: its renderer takes the ball's material.
        std::vector<MaterialPtr> ballMaterials;
        Objects beards; ///< Entry i is beard i + 1: 0 wears none.
        Objects heads;  ///< Entry i is head i: 0 is the default head.
        Objects hares;  ///< Entry i is hair style i + 1.
        Objects mustaches;
        std::array<Ref<Object>, 2> shoes; ///< Both boots take the one material.
        std::vector<MaterialPtr> shoeMaterials;
    };

    PlayerFaceChange() = default;
    explicit PlayerFaceChange(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

protected:
    void refresh() override;

private:
    Settings settings_;
};

} // namespace chaman
