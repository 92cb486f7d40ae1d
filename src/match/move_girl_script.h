#pragma once

#include "platform/scene/object.h"

namespace chaman {

class Body;

/// Walks its body sideways with the horizontal input axis: the mascot on the touchline runs along with the player.
class MoveGirlScript : public Component {
public:
    static constexpr float speed = 5;

    float dirX() const { return dirX_; }

    void onStart() override;
    void onUpdate() override;
    void onStep() override;

private:
    float dirX_ = 0;
    Ref<Body> rb_;
};

} // namespace chaman
