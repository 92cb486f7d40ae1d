#pragma once

#include "penalty/country.h"
#include "platform/graphics/renderer.h"
#include "platform/math.h"
#include "platform/scene/component.h"

#include <vector>

namespace chaman {

/// The defenders of a free kick: from a pool of men set up in the scene it lines up two to six, fewer the wider the
/// ball stands, across the line from the ball to a post, 11 m nearer the goal than the ball.
class Wall : public Component {
public:
    struct Shared {
        Ref<Wall> share;
    };
    static Shared& shared(Game& game);

    /// The surfaces of a man: two shirt numbers and the kit, each of which may be left out, and the materials that
    /// the rest of him wears, which may be shared between men.
    struct Look {
        Ref<Renderer> number1;
        Ref<Renderer> number2;
        Ref<Renderer> kit;
        std::vector<MaterialPtr> materials;
        /// The kit picture of this man alone, on every piece of his kit; where `setWallUniform` dresses him.
        MaterialPtr uniform;
    };

    struct Settings {
        std::vector<Ref<Object>> _bodiesEditor;
        Ref<Object> _poleLeft;
        Ref<Object> _poleRight;
        std::vector<Look> _renderers;
        Wardrobe wardrobe;
    };

    explicit Wall(Settings settings);

    static constexpr float wallAhead = 11;
    static constexpr float spacing = 0.5F;
    /// Shirt numbers are drawn from this one up to, and not including, `numbersEnd`.
    static constexpr int firstNumber = 2;
    static constexpr int numbersEnd = 22;

    std::vector<Ref<Object>> _bodiesEditor;
    std::vector<Ref<Object>> _bodies;
    Ref<Object> _poleLeft;
    Ref<Object> _poleRight;
    bool _isWall = false;
    std::vector<Look> _renderers;
    Wardrobe _wardrobe;

    bool IsWall() const { return _isWall; }
    void setIsWall(bool value);
    void setWall(Vec3 ballPosition);
    void SetActiveWall(bool active);
    void OnToggle_Wall(bool val) { SetActiveWall(val); }
    void setWallAlpha(bool isFront);
    /// Every man in that nation's kit, with two shirt numbers drawn for each; a nation that we have no colours for
    /// leaves the kits blank.
    void setWallUniform(Country country);

    /// How many men stand for a kick from that angle, in degrees, off the goal's axis.
    static int menFor(float angle);

    void onCreate() override;
};

} // namespace chaman
