#include "platform/input/Collider2D.h"

#include "platform/objects/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float LengthSquared(Vec2 v) { return v.x * v.x + v.y * v.y; }

// The point of the segment from `a` to `b` nearest to `p`.
Vec2 NearestOnSegment(Vec2 a, Vec2 b, Vec2 p) {
    const Vec2 ab = b - a;
    const float length2 = LengthSquared(ab);
    if (length2 <= 0.0f) return a;
    const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.0f, 1.0f);
    return {a.x + ab.x * t, a.y + ab.y * t};
}

bool CircleTouchesBox(Vec2 c, float r, const Bounds& box) {
    const Vec2 lo = box.min(), hi = box.max();
    const Vec2 nearest{std::clamp(c.x, lo.x, hi.x), std::clamp(c.y, lo.y, hi.y)};
    return LengthSquared(c - nearest) <= r * r;
}

}  // namespace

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
        return circle1 ? CircleTouchesBox(c1, r1, other.bounds()) : CircleTouchesBox(c2, r2, bounds());
    }
    return bounds().Intersects(other.bounds());
}

bool Collider2D::OverlapsSwept(const Collider2D& other, Vec2 sweep) const {
    Vec2 c1, c2;
    float r1 = 0.0f, r2 = 0.0f;
    if (LengthSquared(sweep) <= 0.0f || !AsCircle(c1, r1)) return Overlaps(other);
    const Vec2 from = c1 - sweep;
    if (other.AsCircle(c2, r2)) return LengthSquared(c2 - NearestOnSegment(from, c1, c2)) <= (r1 + r2) * (r1 + r2);
    // Against a box: the circle at steps of half its radius along the way, and at its end.
    const Bounds box = other.bounds();
    const float length = std::sqrt(LengthSquared(sweep));
    const int steps = r1 > 0.0f ? static_cast<int>(std::ceil(length / (r1 * 0.5f))) : 1;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        if (CircleTouchesBox({from.x + sweep.x * t, from.y + sweep.y * t}, r1, box)) return true;
    }
    return false;
}

}  // namespace engine
