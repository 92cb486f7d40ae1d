/*
 * Keeps one node of the scene's tree: its owner, whether it is active and where it stands. A
 * change of visibility travels down at once, through the components and then the children. A move
 * only marks the matrices below as unknown, and the next read rebuilds them from the topmost
 * unknown parent down. Destruction is queued with the scene.
 */
#include "platform/scene/object.h"

#include "platform/scene/scene.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace chaman {

Object::Object(Scene& scene, Object* parent, std::string name)
    : scene_(&scene), parent_(parent), name_(std::move(name)), active_(parent == nullptr || parent->active_) {}

// Children go first, then components from last to first. Left to the members' own destructors, the
// components would go before the children.
Object::~Object() {
    children_.clear();
    while (!components_.empty()) {
        components_.pop_back();
    }
}

Object& Object::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Object& Object::setTag(std::string_view tag) {
    tag_ = tag;
    return *this;
}

Object& Object::addChild(std::string name, Vec3 localPosition) {
    auto& child = *children_.emplace_back(std::make_unique<Object>(*scene_, this, std::move(name)));
    child.local_.position = localPosition;
    return child;
}

void Object::setParent(Object& parent) {
    // Keeping the same parent, moving under itself or a descendant, and moving the root are all
    // ignored; the second would make a cycle.
    if (&parent == parent_ || parent.isInside(*this) || parent_ == nullptr) {
        return;
    }
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    std::unique_ptr<Object> self = detach();
    parent_ = &parent;
    parent.children_.push_back(std::move(self));
    // Needs the new parent_: at world x 5, under an unturned, unscaled parent at x 2, local x
    // becomes 3. The scale stays local, so the size in the world may change.
    setPosition(worldPosition);
    setRotation(worldRotation);
    refreshActive();
}

std::unique_ptr<Object> Object::detach() {
    auto& siblings = parent_->children_;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& each) { return each.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    return self;
}

Object* Object::findDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    // Direct children win, but after that each branch is searched to the bottom: A/B/x is found
    // before C/x if A precedes C.
    for (const auto& child : children_) {
        if (Object* found = child->findDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Object::isInside(const Object& ancestor) const {
    for (const Object* each = this; each != nullptr; each = each->parent_) {
        if (each == &ancestor) {
            return true;
        }
    }
    return false;
}

void Object::destroy() {
    if (doomed_ || parent_ == nullptr) {
        return;
    }
    // Set before hiding, so a callback that hide() triggers can neither show the object again nor
    // queue it twice.
    doomed_ = true;
    hide();
    scene_->doomed_.emplace_back(*this);
}

Object& Object::setShown(bool shown) {
    if (shown_ != shown && !(shown && doomed_)) {
        shown_ = shown;
        refreshActive();
    }
    return *this;
}

void Object::refreshActive() {
    const bool active = shown_ && (parent_ == nullptr || parent_->active_);
    if (active == active_) {
        return;
    }
    active_ = active;
    if (active) {
        scene_->wakeDue_ = true;
    }
    // A callback may add components or children; those already know whether they are active.
    for (std::size_t i = 0, count = components_.size(); i < count && i < components_.size(); ++i) {
        components_[i]->refreshRunning();
    }
    for (std::size_t i = 0, count = children_.size(); i < count && i < children_.size(); ++i) {
        children_[i]->refreshActive();
    }
}

void Object::attach(std::unique_ptr<Component> component, Callbacks callbacks) {
    Component& added = *component;
    added.object_ = this;
    components_.push_back(std::move(component));
    scene_->enrol(added, callbacks);
    // Needs object_ to be set, and comes before the component can first count as running.
    scene_->call(added, &Component::onAttach);
    added.refreshRunning();
}

// The place.

Object& Object::setLocalPosition(Vec3 position) {
    local_.position = position;
    moved();
    return *this;
}

Object& Object::setLocalRotation(Quat rotation) {
    local_.rotation = glm::normalize(rotation);
    moved();
    return *this;
}

Object& Object::setLocalScale(Vec3 scale) {
    scale_ = scale;
    moved();
    return *this;
}

// Multiplies the rotations rather than reading the matrix, whose axes also carry scale.
Quat Object::rotation() const {
    return parent_ == nullptr ? local_.rotation : parent_->rotation() * local_.rotation;
}

Object& Object::setPosition(Vec3 position) {
    return setLocalPosition(parent_ == nullptr ? position : parent_->toLocal(position));
}

// Takes the parent's turn off first: 120 degrees in the world, under a parent turned 90 about the
// same axis, is 30 locally.
Object& Object::setRotation(Quat rotation) {
    return setLocalRotation(parent_ == nullptr ? rotation : glm::inverse(parent_->rotation()) * rotation);
}

Object& Object::lookAt(Vec3 point) {
    const Vec3 direction = point - position();
    // A point at the object's own position gives no direction, so the rotation stays as it was.
    if (glm::length(direction) > 0) {
        setRotation(lookRotation(direction));
    }
    return *this;
}

Vec3 Object::toWorld(Vec3 localPoint) const {
    return Vec3{matrix() * glm::vec4{localPoint, 1}};
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    return Vec3{glm::inverse(matrix()) * glm::vec4{worldPoint, 1}};
}

// Building a matrix makes the parent's known too, so a known matrix has only known ones above it.
// forgetMatrix relies on that.
const Mat4& Object::matrix() const {
    if (!matrixKnown_) {
        const Mat4 own = transformation(local_.position, local_.rotation, scale_);
        matrix_ = parent_ == nullptr ? own : parent_->matrix() * own;
        matrixKnown_ = true;
    }
    return matrix_;
}

unsigned Object::placeRevision() const {
    // Reading the revision counts as reading the place, so the next move is sure to change it.
    matrix();
    return placeRevision_;
}

Mat4 Object::drawnMatrix() const {
    // A drawn pose is already in the world, so the parent is left out and only the object's own
    // scale is applied. Children without such a pose follow it through the call below.
    if (drawnPose_) {
        return transformation(drawnPose_->position, drawnPose_->rotation, scale_);
    }
    return parent_ == nullptr ? matrix()
                              : parent_->drawnMatrix() * transformation(local_.position, local_.rotation, scale_);
}

void Object::moved() {
    drawnPose_.reset();
    forgetMatrix();
}

void Object::forgetMatrix() {
    // Once a matrix is unknown, so are all below it, and their revisions have already moved on.
    if (!matrixKnown_) {
        return;
    }
    matrixKnown_ = false;
    // Two moves with no read between them raise this only once.
    ++placeRevision_;
    for (const auto& child : children_) {
        child->forgetMatrix();
    }
}

} // namespace chaman
