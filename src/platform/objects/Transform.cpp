/*
 * Derives world values by recursing through parent_ on each call; nothing is cached, so a change
 * to an ancestor shows in the next read. The world setters solve for the local value against the
 * current parent. SetParent updates both sides of the link and refuses cycles, which would make
 * that recursion endless.
 */
#include "platform/objects/Transform.h"

#include "platform/objects/GameObject.h"

#include <algorithm>

namespace engine {
namespace {

// An axis divided by zero gives 0 rather than infinity or NaN, so under a parent scaled to 0 the
// world value set on that axis is lost.
Vec3 SafeDivide(Vec3 a, Vec3 b) {
    auto div = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
    return position() + RotateZ(Scaled(lossyScale(), local), rotation());
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint's steps in reverse order. Unrotated at x 10 with scale 2, local 3 maps
    // to 16, and back as (16 - 10) / 2 = 3.
    return SafeDivide(RotateZ(world - position(), -rotation()), lossyScale());
}

Vec3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation_ = parent_ != nullptr ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
    return parent_ != nullptr ? Scaled(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetLossyScale(Vec3 worldScale) {
    localScale_ = parent_ != nullptr ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent != nullptr && newParent->IsChildOf(*this)) return;  // would make a cycle
    // Read before parent_ changes, because these getters go through it.
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_ != nullptr) parent_->DetachChild(this);
    parent_ = newParent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    if (keepWorld) {
        SetLossyScale(worldScale);
        SetRotation(worldRotation);
        SetPosition(worldPosition);
    }
    owner_.OnParentChanged();
}

// An empty path returns this transform, and among children of the same name the first wins.
// "Panel/Ok" looks for "Panel" here, then "Ok" among its children.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->owner_.name() == head) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::DetachChild(Transform* child) { std::erase(children_, child); }

}  // namespace engine
