// BoxCollider2D: a rectangle of `size` local units around the offset,
// turned and scaled with its object.
//   {"type": "BoxCollider2D", "size": [2, 1], "isTrigger": true}
#pragma once

#include "platform/input/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1.0f, 1.0f};

    Bounds bounds() const override;
    bool OverlapPoint(Vec2 world) const override;

    static void Describe(ClassBuilder<BoxCollider2D>& c);
};

}  // namespace engine
