/*
 * Tests two colliders for overlap: two circles by their radii, other pairs with the box extent
 * from bounds(). Touching counts.
 */
#include "platform/core/Collider2D.h"

#include "platform/core/Transform.h"

#include <algorithm>

namespace engine {

Vec2 Collider2D::worldCenter() const { return transform().TransformPoint({offset.x, offset.y, 0.0f}).xy(); }

bool Collider2D::Overlaps(const Collider2D& other) const {
    Vec2 c1, c2;
    float r1 = 0.0f, r2 = 0.0f;
    const bool circle1 = AsCircle(c1, r1);
    const bool circle2 = other.AsCircle(c2, r2);
    if (circle1 && circle2) {
        const Vec2 d = c1 - c2;
        return d.x * d.x + d.y * d.y <= (r1 + r2) * (r1 + r2);
    }
    if (circle1 || circle2) {
        // Circle against a box's extent: the nearest point of the box.
        const Bounds box = circle1 ? other.bounds() : bounds();
        const Vec2 c = circle1 ? c1 : c2;
        const float r = circle1 ? r1 : r2;
        const Vec2 lo = box.min(), hi = box.max();
        // For a box from (0,0) to (2,2) and a circle of radius 1 at (3,1) this is (2,1), at
        // distance 1, so they touch. A centre inside the box is its own nearest point, at distance
        // 0.
        const Vec2 nearest{std::clamp(c.x, lo.x, hi.x), std::clamp(c.y, lo.y, hi.y)};
        const Vec2 d = c - nearest;
        return d.x * d.x + d.y * d.y <= r * r;
    }
    return bounds().Intersects(other.bounds());
}

}  // namespace engine
