// SpriteRenderer: draws a picture in the world at its object's position,
// rotation and scale. Renderers are drawn by sorting layer, then sorting
// order, then creation order; disabled renderers draw nothing.
//   {"type": "SpriteRenderer", "sprite": "car_body", "size": [9, 4.5],
//    "color": "#ffffff", "sortingLayer": "Car", "sortingOrder": 2}
// Without a size the picture's native size is used (100 SVG units per world unit).
#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/drawing/Picture.h"
#include "platform/objects/Component.h"
#include "platform/time/Tween.h"

#include <array>
#include <string>

namespace engine {

// The sorting layers, back to front. "Drag_Layer" lies over the car and
// under the tools: a hose lifted onto it while its tool is dragged crosses
// the car without hiding the tool in the hand.
struct SortingLayer {
    static constexpr std::array<const char*, 8> kNames = {"Background", "Default", "Car", "Drag_Layer",
                                                          "Tools", "Foreground", "Effects", "Top"};
    int index = 1;  // "Default"
    const char* name() const { return kNames[static_cast<std::size_t>(index)]; }
    static int IndexOf(std::string_view name);  // -1 when unknown
};

template <>
struct FieldCodec<SortingLayer> {
    static void Read(const nlohmann::json& j, SortingLayer& v, LoadContext& ctx, const std::string& where);
    static nlohmann::json Write(SortingLayer v) { return v.name(); }
};

class SpriteRenderer : public Component, public ColorTarget, public WorldDrawer {
public:
    SpriteRenderer() { AddRoles(kRoleWorldDrawer); }

    Sprite sprite;
    Color color{};
    Vec2 size{0.0f, 0.0f};  // world units; 0 = native size
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    // The size drawn, in world units, before the object's scale.
    Vec2 drawSize() const;

    int drawLayer() const override { return sortingLayer.index; }
    int drawOrder() const override { return sortingOrder; }
    void AppendDraws(DrawList& list) const override;

    ColorTarget* colorTarget() override { return this; }
    const WorldDrawer* worldDrawer() const override { return this; }
    Color tweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }

    static void Describe(ClassBuilder<SpriteRenderer>& c);
};

}  // namespace engine
