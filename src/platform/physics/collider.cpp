/*
 * Hands the events of a collider's life and changes to its shape on to its scene's physical world,
 * while the collider itself holds just its settings.
 */
#include "platform/physics/collider.h"

#include "platform/physics/body.h"
#include "platform/physics/shapes.h"
#include "platform/physics/world.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

#include <utility>

namespace chaman {

Collider::Collider(Settings settings) : settings_(std::move(settings)) {}

Collider::~Collider() {
    scene().physics().world_->detach(*this);
}

void Collider::onAttach() {
    scene().physics().world_->attach(*this);
}

void Collider::onRunningChanged() {
    scene().physics().world_->refresh(*this);
}

void Collider::setShape(Shape shape) {
    settings_.shape = std::move(shape);
    // The setting is stored first, since reshape is given only the collider to read it from.
    scene().physics().world_->reshape(*this);
}

void Collider::setCentre(Vec3 centre) {
    settings_.centre = centre;
    scene().physics().world_->reshape(*this);
}

Body* Collider::body() const {
    return object().findAbove<Body>();
}

Bounds Collider::bounds() const {
    // Worked out afresh from the settings and the object's matrix.
    return bullet::boundsOf(settings_.shape, settings_.centre, object().matrix());
}

} // namespace chaman
