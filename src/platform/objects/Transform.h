// Transform: where a scene object is. Local position, z-rotation (degrees)
// and scale relative to the parent; world values derived through the
// parents; children in order. Every GameObject owns exactly one.
//
// World scale is the product of the scales up the chain and world rotation
// the sum of the rotations (2D, so no shear is kept: a non-uniformly scaled,
// rotated parent scales its children along their own axes).
#pragma once

#include "platform/base/Math.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;  // world units
    void SetPosition(Vec3 world);
    float rotation() const;  // world degrees about z
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;  // world scale
    void SetLossyScale(Vec3 worldScale);

    // A point in this transform's local space to world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    // Re-parents (nullptr: to the root). keepWorld keeps the world position,
    // rotation and scale; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool keepWorld = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    // A descendant by a path of child names ("Panel/Ok"), or nullptr.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class Engine;
    void DetachChild(Transform* child);

    // What moving and drawing read first, so that it shares one cache line
    // with the object's state (GameObject).
    Transform* parent_ = nullptr;
    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    GameObject& owner_;
    std::vector<Transform*> children_;
};

}  // namespace engine
