#pragma once

#include "platform/graphics/mesh.h"
#include "platform/scene/object.h"

#include <vector>

namespace chaman {

class InGameState_Script;
class Sphere;

/// Inside a goal: a ball in play that has crossed the line between the posts and under the bar is a goal for the
/// side that attacks it; it bulges the net while inside, and the net holds it through the pause that follows.
class Goal_Script : public Component {
public:
    static constexpr float bulgeReach = 3;
    static constexpr float netHold =
        0.8F; ///< The share of its speed along the turf that a ball in the net keeps a frame.

    Ref<Sphere> sphere;
    Ref<Object> goalKeeper;
    Ref<InGameState_Script> ingame;
    MeshPtr red;
    Ref<Object> net; ///< Whose place carries the net's vertices into the world.
    std::vector<Vec3> arrayOriginalVertices;
    Ref<Object> goalLine; ///< The middle of the goal line; none takes every ball that enters.
    Vec2 mouth{0};        ///< Half the width between the posts, and the height of the bar.

    /// Whether a ball at this point has wholly crossed the line between the posts and under the bar.
    bool inMouth(Vec3 ball) const;

    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void consider(Object& ball);
    void bulge();
    void score(InGameState_Script& scorer);

    bool counted_ = false; ///< The ball in the trigger has been given as a goal, or as a second entry in the pause.
    bool holding_ = false; ///< The ball of the latest goal is in this net.
};

/// Along an end line: a ball that crosses it in play brings a corner or a goal kick at this end.
class Corner_Script : public Component {
public:
    Ref<Object> downPosition;
    Ref<Object> upPosition;
    Ref<Object> area;
    Ref<Object> point_goalkick;
    Ref<Object> goalKeeper;
    Ref<Sphere> sphere;

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    /// A ball that is still out when play resumes counts as crossing now.
    void onTriggerStay(Collider& other) override;
    /// The ball that went out stays out until the restart: it does not roll back onto the pitch off the boards.
    void onTriggerExit(Collider& other) override;

private:
    void crossed(Collider& other);
};

/// Along a sideline: a ball that crosses it in play brings a throw-in.
class Banda_Script : public Component {
public:
    Ref<Sphere> sphere;

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    /// The ball that went out stays out until the throw-in: it does not roll back onto the pitch off the boards.
    void onTriggerExit(Collider& other) override;

private:
    void crossed(Collider& other);
};

/// Over a penalty area: a keeper who leaves it goes back to his spot, and takes the ball in his hands only inside it.
class Area_Script : public Component {
public:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// The referee on the scene's main camera, or null.
InGameState_Script* refereeOf(Scene& scene);

} // namespace chaman
