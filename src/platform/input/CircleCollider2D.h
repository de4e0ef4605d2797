// CircleCollider2D: a circle of `radius` local units around the offset,
// scaled by the larger of its object's two world scales.
//   {"type": "CircleCollider2D", "radius": 0.5, "isTrigger": true}
#pragma once

#include "platform/input/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    float worldRadius() const;
    Bounds bounds() const override;
    bool OverlapPoint(Vec2 world) const override;

    static void Describe(ClassBuilder<CircleCollider2D>& c);

protected:
    bool AsCircle(Vec2& center, float& r) const override;
};

}  // namespace engine
