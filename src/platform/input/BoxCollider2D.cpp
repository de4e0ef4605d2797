/*
 * Tests a box that turns and scales with its object, in two ways. The bounds carry the corners
 * into the world and enclose them upright, while OverlapPoint carries the point into local space,
 * so a turned box can have points inside its bounds that it does not overlap.
 */
#include "platform/input/BoxCollider2D.h"

#include "platform/objects/ClassInfo.h"
#include "platform/objects/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Bounds BoxCollider2D::bounds() const {
    const Transform& t = transform();
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    // Starts inside out so that the first corner replaces both limits.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec2 c : corners) {
        const Vec2 w = t.TransformPoint({offset.x + c.x, offset.y + c.y, 0.0f}).xy();
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    // The second pair is half the extent: x from 1 to 5 gives centre 3 and half width 2.
    return {{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f}, {(hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f}};
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    const Vec3 local = transform().InverseTransformPoint({world.x, world.y, 0.0f});
    const float eps = 1e-4f;
    return std::fabs(local.x - offset.x) <= size.x * 0.5f + eps && std::fabs(local.y - offset.y) <= size.y * 0.5f + eps;
}

void BoxCollider2D::Describe(ClassBuilder<BoxCollider2D>& c) {
    c.Field("offset", &BoxCollider2D::offset).Field("isTrigger", &BoxCollider2D::isTrigger).Field("size", &BoxCollider2D::size);
}

}  // namespace engine
