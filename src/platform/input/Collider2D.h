// Collider2D: the shape of an object for touches and trigger contacts.
// A collider takes part while it is enabled and its object is active. When
// two colliders begin to overlap and at least one is a trigger, the trigger
// steps (OnTriggerEnter2D) of both objects' components run once; they run
// again only after the two have separated. Box and circle shapes derive
// from it.
#pragma once

#include "platform/base/Bounds.h"
#include "platform/objects/Component.h"

namespace engine {

class Collider2D : public Component {
public:
    Collider2D() { AddRoles(kRoleCollider); }

    Vec2 offset{0.0f, 0.0f};  // local units from the object's position
    bool isTrigger = false;

    // World axis-aligned extent.
    virtual Bounds bounds() const = 0;
    // Whether a world point lies on the shape.
    virtual bool OverlapPoint(Vec2 world) const = 0;
    // Whether two shapes overlap (touching counts).
    bool Overlaps(const Collider2D& other) const;
    // Whether this shape, swept from `sweep` behind its place up to its place,
    // touches the other anywhere on the way. Only circles sweep; a box is
    // tested where it is.
    bool OverlapsSwept(const Collider2D& other, Vec2 sweep) const;

    // The shape's centre in the world.
    Vec2 worldCenter() const;

protected:
    // A circle's world centre and radius (circles only).
    virtual bool AsCircle(Vec2& center, float& radius) const {
        (void)center;
        (void)radius;
        return false;
    }
};

}  // namespace engine
