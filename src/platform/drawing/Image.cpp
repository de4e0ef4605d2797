/*
 * Works out how large an image is drawn and which rectangle it covers on its canvas, and converts
 * fill methods to and from their names.
 */
#include "platform/drawing/Image.h"

#include "platform/objects/ClassInfo.h"
#include "platform/objects/GameObject.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
// The names must stay in the order of the enum, because Write uses the enum's value as the index.
constexpr NamedValues<FillMethod, 4> kFills{"a fill method", {"None", "Horizontal", "Vertical", "Radial360"}};
}

void FieldCodec<FillMethod>::Read(const nlohmann::json& j, FillMethod& v, LoadContext& ctx,
                                  const std::string& where) {
    ReadNamedValue(j, v, ctx, where, kFills);
}

nlohmann::json FieldCodec<FillMethod>::Write(FillMethod v) { return kFills.names[static_cast<std::size_t>(v)]; }

void Image::SetNativeSize() { size = sprite.nativeSize(); }

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

Vec2 Image::drawSize() const {
    // Both sides must be positive to count; a size of 800 x 0 falls back to the picture's native
    // size.
    if (size.x > 0.0f && size.y > 0.0f) {
        if (!preserveAspect || !sprite) return size;
        const Vec2 native = sprite.nativeSize();
        // The smaller ratio fits the picture inside the size: a 100 x 20 picture in 800 x 60 has
        // ratios 8 and 3, so it is drawn at 300 x 60.
        const float k = std::min(size.x / native.x, size.y / native.y);
        return {native.x * k, native.y * k};
    }
    return sprite.nativeSize();
}

CanvasRect Image::canvasRect() const {
    const Vec3 p = transform().position();
    const Vec3 s = transform().lossyScale();
    const Vec2 d = drawSize();
    // A negative scale mirrors the object; without fabs the size would turn negative and
    // CanvasRect::Contains would reject every point.
    return {{p.x, p.y}, {d.x * std::fabs(s.x), d.y * std::fabs(s.y)}};
}

void Image::Describe(ClassBuilder<Image>& c) {
    c.Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("size", &Image::size)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("preserveAspect", &Image::preserveAspect)
        .Method("SetNativeSize", &Image::SetNativeSize)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

}  // namespace engine
