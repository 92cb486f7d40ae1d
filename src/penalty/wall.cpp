/*
 * Lines up a random group of men between ball and goal for each kick, and dresses or fades them.
 * The men move between two lists, the pool _bodiesEditor and the present line-up _bodies, so a man
 * is in one or the other. setWall does nothing but hide them until setIsWall(true) has been
 * called. Fading and dressing go through _renderers instead and reach men whether or not they are
 * lined up.
 */
#include "penalty/wall.h"

#include "penalty/switch_camera.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/scene/random.h"

#include <cmath>

namespace chaman {

Wall::Shared& Wall::shared(Game& game) {
    return game.state<Shared>();
}

Wall::Wall(Settings settings)
    : _bodiesEditor(std::move(settings._bodiesEditor)), _poleLeft(settings._poleLeft), _poleRight(settings._poleRight),
      _renderers(std::move(settings._renderers)), _wardrobe(std::move(settings.wardrobe)) {}

void Wall::onCreate() {
    shared(game()).share = this;
    _bodies.clear();
    _isWall = false;
    SetActiveWall(false);
}

void Wall::setIsWall(bool value) {
    _isWall = value;
    SetActiveWall(value);
}

// Covers both lists, so switching on also shows men who were not drawn; the next setWall hides
// them again.
void Wall::SetActiveWall(bool active) {
    for (auto* list : {&_bodies, &_bodiesEditor}) {
        for (const Ref<Object>& man : *list) {
            if (man && man->active() != active) {
                man->setShown(active);
            }
        }
    }
}

int Wall::menFor(float angle) {
    const float wide = std::abs(angle);
    return wide < 10 ? 6 : (wide < 20 ? 5 : (wide < 30 ? 4 : (wide < 40 ? 3 : 2)));
}

void Wall::setWall(Vec3 b) {
    if (!_isWall) {
        SetActiveWall(false);
        return;
    }
    // The goal's centre is the origin. A ball at x 10, z -22 gives an alpha of about -24, so four
    // men; straight in front alpha is 0, so six.
    const Vec3 d = normalized(-b);
    const float alpha = 90 - glm::degrees(std::atan2(d.z, d.x));
    const int men = menFor(alpha);
    // The last line-up goes back first; otherwise a pool of eight would have two men left after a
    // wall of six.
    for (const Ref<Object>& man : _bodies) {
        _bodiesEditor.push_back(man);
    }
    _bodies.clear();
    // Empty references must go before the loops below, which use each man without a check.
    std::erase_if(_bodiesEditor, [](const Ref<Object>& man) { return !man; });
    for (const Ref<Object>& man : _bodiesEditor) {
        man->hide();
    }
    // A pool that is too small gives a shorter wall.
    for (int i = 0; i < men && !_bodiesEditor.empty(); ++i) {
        // The upper bound is exclusive, and the drawn man leaves the pool, so he can't be drawn
        // twice.
        const auto index = static_cast<std::size_t>(random().integer(0, static_cast<int>(_bodiesEditor.size())));
        _bodies.push_back(_bodiesEditor[index]);
        _bodiesEditor.erase(_bodiesEditor.begin() + static_cast<std::ptrdiff_t>(index));
    }
    const Ref<Object>& post = alpha > 0 ? _poleLeft : _poleRight;
    // Without a post the men drawn stay hidden, though they remain in _bodies.
    if (!post) {
        return;
    }
    const Vec3 p = post->position();
    // The point on the line from ball to post, 11 m on in z. For that ball and a post at x 4, z 0
    // it is x = 10 - 6 * 11 / 22 = 7.
    const Vec3 w{b.x + (p.x - b.x) * wallAhead / (p.z - b.z), 0, b.z + wallAhead};
    const float s = alpha >= 0 ? spacing : -spacing;
    for (std::size_t k = 0; k < _bodies.size(); ++k) {
        Object& man = *_bodies[k];
        // The second man stands on the line and the first one step before him: with s = -0.5 the
        // four are at x 7.5, 7, 6.5 and 6.
        man.setPosition({w.x - s + static_cast<float>(k) * s, 0, w.z});
        man.show();
    }
}

void Wall::setWallAlpha(bool isFront) {
    const float alpha = isFront ? 1 : SwitchCamera::seeThrough;
    for (const Look& look : _renderers) {
        if (Renderer* kit = look.kit.get()) {
            setSeeThrough(kit->ownMaterial(), isFront, alpha);
        }
        for (const Ref<Renderer>* number : {&look.number1, &look.number2}) {
            if (Renderer* renderer = number->get()) {
                setSeeThrough(renderer->ownMaterial(), isFront, alpha);
            }
        }
        for (const MaterialPtr& material : look.materials) {
            if (material) {
                setSeeThrough(*material, isFront, alpha);
            }
        }
    }
}

void Wall::setWallUniform(Country country) {
    const Picture kit = _wardrobe.kitOf(country);
    const auto number = [this] {
        const int drawn = random().integer(firstNumber, numbersEnd);
        return _wardrobe.number ? _wardrobe.number(drawn) : Picture{};
    };
    for (const Look& look : _renderers) {
        // A material in uniform takes precedence, and the kit renderer is then left alone.
        if (look.uniform) {
            look.uniform->texture = kit;
        } else if (Renderer* renderer = look.kit.get()) {
            renderer->ownMaterial().texture = kit;
        }
        // Two draws: his back and his chest may differ.
        for (const Ref<Renderer>* numbers : {&look.number1, &look.number2}) {
            // Drawn before the renderer is looked up, so a man without numbers uses up as many
            // random draws as the others.
            const Picture drawn = number();
            if (Renderer* renderer = numbers->get()) {
                renderer->ownMaterial().texture = drawn;
            }
        }
    }
}

} // namespace chaman
