#pragma once

#include "platform/scene/object.h"

#include "platform/ui/screen_picture.h"

#include <optional>
#include <vector>

namespace chaman {

/// On the match camera, beside the referee: a smoothed follow in play, and views from behind a throw-in's and a
/// corner's taker.
class Camera_Script : public Component {
public:
    static constexpr float closing = 0.05F;
    static constexpr float breakClosing = 0.2F; ///< At half-time the view comes to the middle within a second.
    static constexpr float cornerBehind = 15;
    static constexpr float cornerAbove = 6; ///< High enough to see where the corner will land over the taker.
    static constexpr float throwInBehind = 10;
    static constexpr float throwInAbove = 6;
    static constexpr float throwInLook = 8; ///< How far before the taker the view looks: about where he throws.
    static constexpr float throwInClosing = 0.15F;

    static constexpr float clearMargin = 24; ///< Pixels kept free around a control.
    static constexpr float clearRelax = 0.03F;
    /// A goalmouth is kept clear only while the ball is this near it: the view is there for the ball, not the goal.
    static constexpr float goalReach = 30;
    /// The men this near the ball are part of the play that the player must see; the rest may pass under a control.
    static constexpr float figureReach = 15;
    static constexpr float figureHeight = 1.8F;
    static constexpr float shotAimHalf = 1.4F; ///< Of the aim's ring along the pitch, with a little room.
    static constexpr float backStep = 1.5F;    ///< When no slide aside clears the play, the view stands back by steps.
    static constexpr int backSteps = 20;
    /// The view eases this share of the way to where it must stand each frame, and never more than `easeStep`.
    static constexpr float easing = 0.2F;
    static constexpr float easeStep = 0.6F;
    static constexpr int mustWeight = 1000;    ///< What must show counts for more than all the rest together.
    static constexpr float boardInset = 0.22F; ///< At the top, the score board and the clock under it.
    static constexpr float ballInset =
        0.12F; ///< The share of the screen at each edge that a slide keeps the ball out of.

    /// A part of the screen that the controls cover while its object shows: a control, or a note beside one.
    struct Cover {
        Ref<Object> shown;
        ui::PixelRect rect;
    };

    Ref<Object> target;
    Vec3 targetOffsetPos{0};
    Vec3 oldPos{0};
    /// The controls drawn over the picture, and what must never lie under them: the ball, the goalmouths near it, the
    /// man the player steers and the men near the ball, keepers too.
    std::vector<Ref<ui::ScreenPicture>> controls;
    std::vector<Cover> notes;
    Ref<Object> ball;
    std::vector<Vec3> goalPoints;
    std::vector<Ref<Object>> figures;
    std::vector<Ref<Object>> keepers;
    /// Where the player's shot will go, while he winds it up: kept within the picture, however far out he is.
    Ref<Object> shotAim;
    /// Over the pitch, within this far of its middle along x and z, the view stands back as high as it must to keep
    /// the play clear; out over the stands it stays under their roofs, no higher than `ceiling`.
    Vec2 openSky{1e9F};
    float ceiling = 1e9F;

    void onLateUpdate() override;

private:
    /// Follows the target, standing aside as far as the controls need, eased.
    void follow();
    void keepClearOfControls();
    /// How much of what the view watches shows clear of the controls where it stands, what must show counting most.
    int showing() const;
    /// What must not lie under the controls, the most needed first: the ball, then the man the player steers, the
    /// goalmouth near the ball, the men near it, and last the keepers and the goal of the ball's half.
    std::vector<Vec3> watched() const;
    /// The ends of the aim's ring while a shot is wound up, and the frames of the goals near the ball or aimed at.
    void addShotAndGoals(std::vector<Vec3>& points, Vec3 at) const;
    /// A point that must not be hidden; `whole` when it must lie within the picture as well.
    struct Seen {
        Vec3 at;
        bool whole;
        bool mayLeave; ///< Whether it may as well be put off the picture, if it cannot be cleared otherwise.
    };
    /// Whether the point, with the view slid so far, would lie under a control or within the margin around one, or,
    /// when it must be seen whole, off the picture.
    bool under(Vec3 point, Vec3 slide, bool whole, bool bare = false) const;
    /// The shortest slide of the view, sideways or up, that takes the point from under the controls and puts none of
    /// those already clear under them, if there is one.
    std::optional<Vec3> slideFor(const Seen& point, const std::vector<Seen>& clear, bool isBall) const;
    /// How far the view must slide along one way to take a point past the edge of the cover it lies under, if any:
    /// the edge towards the middle of the screen or the cover's top, or, `outward`, the other two.
    std::optional<Vec3> pastCover(Vec3 point, Vec3 slide, bool sideways, bool outward) const;
    /// How far the view must slide along one way to bring a point that lies off the picture well inside it, if it can.
    std::optional<Vec3> intoPicture(Vec3 point, bool sideways) const;
    /// Whether the view standing there would be clear of the stands' roofs.
    bool underTheRoofs(Vec3 at) const;
    /// Whether the ball would still lie well inside the picture with the view slid so far.
    bool ballKeptInView(Vec3 slide) const;
    void slide(Vec3 by);

    mutable std::size_t goalsFrom_ = 0; ///< The points watched from this one up to `mustShow_` are a goalmouth's.
    mutable std::size_t mustShow_ = 0;
    mutable std::size_t farFrom_ = 0;  ///< The points watched from this one on are the far keepers and goal.
    Vec3 clear_{0};                    ///< How far the view must stand aside to keep the play clear of the controls.
    Vec3 shownClear_{0};               ///< How far it stands aside now, on its way there.
    Vec3 follow_{0};                   ///< Where the follow puts it, before it stands aside.
    Vec3 placed_{0};                   ///< Where it put itself last.
    std::vector<ui::PixelRect> shown_; ///< The covers shown in this frame, with the margin around them.
};

/// Holds a player's shadow flat on the ground however he turns.
class Sombra_Script : public Component {
public:
    void onLateUpdate() override;
};

} // namespace chaman
