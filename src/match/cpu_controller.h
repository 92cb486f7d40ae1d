#pragma once

#include "match/match_player.h"

#include <array>

namespace chaman {

class Body;

/// The computer's levels. `normal` is, oddly, the strongest: it closes in on the ball five times faster.
enum class cpuLevels { easy = 0, normal = 1, hard = 2 };

struct CpuLevel {
    float moveSpeed = 0;
    float jumpSpeed = 0;
    float minJumpDistance = 0;
    float accuracy = 0;
    float jumpDelay = 0;
};

// clang-format off
inline constexpr std::array<CpuLevel, 3> cpuLevelTable{{
    //     moveSpeed  jumpSpeed  minJumpDistance  accuracy  jumpDelay
    CpuLevel{3,       220,       3,               0.35F,    0.1F},  // easy
    CpuLevel{16,      275,       3.4F,            0.4F,     0.2F},  // normal
    CpuLevel{3,       220,       3.75F,           0.35F,    0},     // hard
}};
// clang-format on

/// The row of a level; all zeros for a value that is no level, which leaves the player standing.
CpuLevel levelOf(cpuLevels level);

/// The computer's player. While the ball is within its reach it slides towards a point just on its own goal's side
/// of the ball, turns towards it and jumps when it comes close. Held up at the user's player with the ball beyond him,
/// it leaps over him. Its object is tagged "CpuHead".
class CpuController : public MatchPlayer {
public:
    cpuLevels cpuLevel = cpuLevels::easy;
    int selectedCpuAvatar = 0;
    Ref<Object> target; ///< The point whose distance to the ball starts the kick.
    /// How close it comes to the user's player, centre to centre, while they stand level: it is set straight to its
    /// place, so without this it would step through him. 0 lets it.
    float keepApart = 0;
    /// A height difference at which one goes over the other: the leap over the user's player clears him by a little
    /// more than this. 0 leaves it held up at him.
    float clearance = 0;
    /// How far from the centre spot it can stand: it leaps over the user's player only where it can come down beyond
    /// him. 0 sets no limit.
    float landsWithin = 0;
    /// The farthest it is set along the pitch in a second, whatever its level; 0 sets no limit.
    float topSpeed = 0;

    /// Starts from x = 5 (3 to 7), and does not turn its head unless told to.
    CpuController() : MatchPlayer(5, false) {}

    /// Back to the start, frozen for a moment; a new offset from the ball is drawn.
    Sequence resetPosition();

    const CpuLevel& level() const { return level_; }
    bool canMove() const { return canMove_; }
    bool canJump() const { return canJump_; }
    float adjustingPosition() const { return adjustingPosition_; }
    /// In the air on its way over the user's player.
    bool vaulting() const { return vaulting_; }

    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onContact(const Contact& contact) override;

    static constexpr float contactPush = 0.5F;
    static constexpr float freezeSeconds = 0.75F;
    static constexpr float kickReach = 2;
    static constexpr int jumpSpread = 50;
    static constexpr Vec2 cpuFieldLimits{-7, 7};
    /// How long it stands held up at the user's player, with the ball beyond him, before it leaps; its level's jump
    /// delay is added, so that the level that is slowest to jump again is also slowest to go over.
    static constexpr float vaultPatience = 0.2F;
    /// How much higher than the user's player its soles go at the top of the leap.
    static constexpr float vaultMargin = 0.5F;
    /// How fast it goes along the pitch on the way over, whatever its level: fast enough to be past him before it
    /// comes down.
    static constexpr float vaultSpeed = 8;

private:
    const StatusImage* avatar() const override;
    void play(float bx);
    void face(float direction);
    float stopAtPlayer(const Vec3& at, float newX) const;
    void watchForVault(const Vec3& at, float aim);
    void vault(const Object& other);
    void vaultStep();
    void endVault();
    Sequence rearmJump(float delay);

    bool canMove_ = true;
    CpuLevel level_;
    bool canJump_ = true;
    bool preventDoubleJump_ = true;
    float adjustingPosition_ = 0;
    float heldFor_ = 0;
    bool vaulting_ = false;
    float vaultSide_ = 0;
    float vaultTime_ = 0;
    float dragOnTurf_ = 0;
    Ref<Object> ball_;
    Ref<Object> player_;
};

} // namespace chaman
