/*
 * Gives a circle its world-space shape: the point test, the bounds and the AsCircle hook used by
 * the base overlap tests all take the same centre and radius, so they agree.
 */
#include "platform/input/CircleCollider2D.h"

#include "platform/objects/ClassInfo.h"
#include "platform/objects/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CircleCollider2D::worldRadius() const {
    // Absolute values keep the radius positive on a mirrored object: radius 0.5 at scale (-2, 1)
    // gives 1.
    const Vec3 s = transform().lossyScale();
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

Bounds CircleCollider2D::bounds() const {
    const float r = worldRadius();
    return {worldCenter(), {r, r}};
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
    const Vec2 d = world - worldCenter();
    const float r = worldRadius();
    return d.x * d.x + d.y * d.y <= r * r;
}

bool CircleCollider2D::AsCircle(Vec2& center, float& r) const {
    center = worldCenter();
    r = worldRadius();
    return true;
}

void CircleCollider2D::Describe(ClassBuilder<CircleCollider2D>& c) {
    c.Field("offset", &CircleCollider2D::offset)
        .Field("isTrigger", &CircleCollider2D::isTrigger)
        .Field("radius", &CircleCollider2D::radius);
}

}  // namespace engine
