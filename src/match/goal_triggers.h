#pragma once

#include "platform/scene/object.h"

// Three small triggers that switch scenery as things pass through them.
namespace chaman {

/// Hides `tr1` when the ball enters.
class Goal : public Component {
public:
    Ref<Object> tr1;
    void onTriggerEnter(Collider& other) override;
};

/// Hides `tr1` and shows `tr2` when the ball enters.
class Goal2 : public Component {
public:
    Ref<Object> tr1;
    Ref<Object> tr2;
    void onTriggerEnter(Collider& other) override;
};

/// Shows `tr1` and hides `fa1` when anything enters.
class Obj : public Component {
public:
    Ref<Object> tr1;
    Ref<Object> fa1;
    void onTriggerEnter(Collider& other) override;
};

/// Whether the collider is the ball's, or belongs to the ball's body.
bool isBall(Collider& collider);

} // namespace chaman
