// Image: a picture on a canvas, with a colour, a fill amount in a fill
// direction (loading bars, timers) and a size in canvas units. An image with
// raycastTarget takes touches: it blocks what lies behind it, and a button
// on the same object uses it as its touch area.
//   {"type": "Image", "sprite": "loading_bar", "size": [800, 60],
//    "fillMethod": "Horizontal", "fillAmount": 0}
#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/drawing/Picture.h"
#include "platform/objects/Component.h"
#include "platform/time/Tween.h"

namespace engine {

template <>
struct FieldCodec<FillMethod> {
    static void Read(const nlohmann::json& j, FillMethod& v, LoadContext& ctx, const std::string& where);
    static nlohmann::json Write(FillMethod v);
};

// A rectangle on the canvas: centre and size in canvas units.
struct CanvasRect {
    Vec2 center;
    Vec2 size;
    bool Contains(Vec2 p) const {
        return p.x >= center.x - size.x * 0.5f && p.x <= center.x + size.x * 0.5f &&
               p.y >= center.y - size.y * 0.5f && p.y <= center.y + size.y * 0.5f;
    }
};

class Image : public Component, public ColorTarget, public FillTarget {
public:
    Sprite sprite;
    Color color{};
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    Vec2 size{0.0f, 0.0f};  // canvas units; 0 = the picture's native size
    bool raycastTarget = true;
    bool preserveAspect = false;

    // Sets the size to the picture's native size.
    void SetNativeSize();
    void SetFillAmount(float amount);
    // The size drawn before the object's scale.
    Vec2 drawSize() const;
    // Where it lies on the canvas, scale included.
    CanvasRect canvasRect() const;

    ColorTarget* colorTarget() override { return this; }
    FillTarget* fillTarget() override { return this; }
    Color tweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }
    float tweenFill() const override { return fillAmount; }
    void SetTweenFill(float f) override { SetFillAmount(f); }

    static void Describe(ClassBuilder<Image>& c);
};

}  // namespace engine
