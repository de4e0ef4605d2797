// Canvas: the root of an interface layout on the 1920 x 1080 reference
// canvas. Objects below it place themselves in canvas units (origin at the
// middle of the screen, y up); images and texts below it are drawn over the
// world, canvases by sorting order, their objects in hierarchy order.
//   {"name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 1}],
//    "children": [...]}
#pragma once

#include "platform/objects/Component.h"

#include <vector>

namespace engine {

class Canvas : public Component {
public:
    Canvas() { AddRoles(kRoleCanvas); }

    int sortingOrder = 0;

    // Every active object on every canvas, in drawing order (canvases by
    // sorting order, then creation; objects depth-first in child order).
    // A canvas below another canvas is part of the outer one.
    static void CollectDrawOrder(std::vector<GameObject*>& out);

    // The canvas an object is laid out on (its own or its nearest ancestor's), or nullptr.
    static Canvas* Of(const GameObject& object);
    // The world point under an object, whether it lives in the world or on a canvas.
    static Vec3 WorldPointOf(const GameObject& object);

    static void Describe(ClassBuilder<Canvas>& c);
};

}  // namespace engine
