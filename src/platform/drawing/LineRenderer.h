// LineRenderer: a thick strip through its vertices, in world units, with a
// colour gradient from start to end and a width from start to end.
//   {"type": "LineRenderer", "positions": [[0,0],[1,1]], "startWidth": 0.3,
//    "endWidth": 0.3, "startColor": "#333333", "endColor": "#333333",
//    "material": "hose", "sortingLayer": "Tools"}
#pragma once

#include "platform/drawing/SpriteRenderer.h"
#include "platform/objects/Component.h"

#include <string>
#include <vector>

namespace engine {

class LineRenderer : public Component, public WorldDrawer {
public:
    LineRenderer() { AddRoles(kRoleWorldDrawer); }

    std::vector<Vec3> positions;
    bool useWorldSpace = true;  // false: positions are local to the object
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{};
    Color endColor{};
    std::string material;  // a look the renderer knows ("hose", "trail"); empty = plain
    SortingLayer sortingLayer;
    int sortingOrder = 0;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    // A vertex in world units.
    Vec3 WorldPosition(int index) const;

    int drawLayer() const override { return sortingLayer.index; }
    int drawOrder() const override { return sortingOrder; }
    const WorldDrawer* worldDrawer() const override { return this; }
    void AppendDraws(DrawList& list) const override;

    static void Describe(ClassBuilder<LineRenderer>& c);
};

}  // namespace engine
