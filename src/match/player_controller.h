#pragma once

#include "match/match_player.h"

namespace chaman {

/// The user's player: moved by the arrows and the on-screen buttons, lifted by a jump, pushing whatever it touches.
/// It wears the face chosen in the start menu. Its object is tagged "PlayerHead".
class PlayerController : public MatchPlayer {
public:
    /// Starts from x = -5 (-7 to -3). Its avatars are in the order of the start menu's.
    PlayerController() : MatchPlayer(-5, true) {}

    /// Back to the start, at rest.
    void resetPosition() { placeAtStart(); }

    bool canJump() const { return canJump_; }
    /// The moves of the latest physics step added up: below 0 to the left, above 0 to the right, 0 for none.
    float moving() const { return moving_; }

    void onCreate() override;
    void onUpdate() override;
    void onStep() override;
    void onContact(const Contact& contact) override;

    static constexpr float moveSpeed = 7;
    static constexpr float jumpSpeed = 300;
    static constexpr float contactPush = 0.15F;
    static constexpr float shoeTurnSpeed = 0.1F;

private:
    void readKeys();
    void readButtons();
    void pressButton(std::string_view name);
    void move(float direction);
    void jump();
    void tiltHead(float degrees);
    void shoot();
    /// The avatar that "selectedAvatar" names, or the first if it names none.
    const StatusImage* avatar() const override;

    bool canJump_ = true;
    float moving_ = 0;
};

} // namespace chaman
