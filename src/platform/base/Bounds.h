// Bounds: a world-space axis-aligned box (a collider's extent). Points and
// boxes on the edge count as inside and as touching.
#pragma once

#include "platform/base/Math.h"

namespace engine {

struct Bounds {
    Vec2 center;
    Vec2 extents;  // half the size

    Vec2 min() const { return {center.x - extents.x, center.y - extents.y}; }
    Vec2 max() const { return {center.x + extents.x, center.y + extents.y}; }
    Vec2 size() const { return {extents.x * 2.0f, extents.y * 2.0f}; }

    bool Contains(Vec2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
    bool Contains(Vec3 p) const { return Contains(p.xy()); }
    bool Intersects(const Bounds& o) const {
        return std::fabs(center.x - o.center.x) <= extents.x + o.extents.x &&
               std::fabs(center.y - o.center.y) <= extents.y + o.extents.y;
    }
};

}  // namespace engine
