/*
 * Builds the small world that the physics tests share and records what happens in it. addGround()
 * and addBall() put tagged objects into a test game with settings that a test may replace, and the
 * constants let it work out where things should rest. A Diary added to an object notes each
 * callback under the other object's tag, so the tags set by the two builders are the names that
 * tests look for.
 */
#pragma once

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"

#include "support/test_game.h"

#include <string>
#include <vector>

namespace chaman::physics_test {

// The match's world: a ground whose top is at y = -1, and a ball.
inline constexpr float groundTop = -1;
inline constexpr float groundThickness = 4;
inline constexpr float ballRadius = 0.5F;
// The length of one physics step in seconds, for tests that step by hand or allow one step of
// error.
inline constexpr float step = Clock::defaultStep;

inline const Collider::Settings groundCollider{
    .shape = BoxShape{{60, groundThickness, 10}}, .restitution = 0.85F, .friction = 1};
inline const Body::Settings ballBody{.mass = 0.15F, .drag = 0.1F, .continuous = true, .maxSpeed = 15};
inline const Collider::Settings ballCollider{.shape = SphereShape{ballRadius}, .restitution = 1, .friction = 0.4F};

inline Object& addGround(TestGame& game, const Collider::Settings& settings = groundCollider) {
    // The object's position is the box's middle: -1 - 4 / 2 = -3 puts the top at -1.
    Object& ground = game.add("ground", {0, groundTop - groundThickness / 2, 0});
    ground.setTag("jump");
    ground.add<Collider>(settings);
    return ground;
}

inline Object& addBall(TestGame& game, Vec3 at, const Body::Settings& body = ballBody,
                       const Collider::Settings& collider = ballCollider) {
    Object& ball = game.add("ball", at);
    ball.setTag("Ball");
    ball.add<Body>(body);
    ball.add<Collider>(collider);
    return ball;
}

/// Writes down the contacts and trigger calls that its object hears of, and the steps between them.
class Diary : public Component {
public:
    std::vector<std::string> lines;
    // One entry for each "contact" and "touching" line, in the same order; steps and triggers add
    // none. Entries refer to the colliders, so read them while those exist.
    std::vector<Contact> contacts;

    void onStep() override { lines.emplace_back("step"); }
    void onContact(const Contact& contact) override { note("contact", contact); }
    void onContactStay(const Contact& contact) override { note("touching", contact); }
    void onTriggerEnter(Collider& other) override { lines.push_back("enter " + other.object().tag()); }
    void onTriggerStay(Collider& other) override { lines.push_back("stay " + other.object().tag()); }
    void onTriggerExit(Collider& other) override { lines.push_back("exit " + other.object().tag()); }

    /// The lines without the steps.
    std::vector<std::string> calls() const {
        std::vector<std::string> found;
        // Leaves order and repeats as they were, so two diaries can be compared call by call.
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found), [](const auto& l) { return l != "step"; });
        return found;
    }

private:
    void note(const std::string& kind, const Contact& contact) {
        lines.push_back(kind + " " + contact.other.object().tag());
        contacts.push_back(contact);
    }
};

} // namespace chaman::physics_test
