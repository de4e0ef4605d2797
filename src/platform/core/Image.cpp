/*
 * Implements the canvas picture component: its size rules, its fill setting and the names under
 * which its members are registered. canvasRect builds on drawSize, which picks between the
 * explicit size and the sprite's native size, and then applies the object's position and scale.
 * The codec for FillMethod translates between the enum and its names by position in one table.
 */
#include "platform/core/Image.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
// The order must match the FillMethod enumerators, because Read casts the index to the enum and
// Write indexes with it.
constexpr std::array<const char*, 4> kFillNames = {"None", "Horizontal", "Vertical", "Radial360"};
}

void FieldCodec<FillMethod>::Read(const nlohmann::json& j, FillMethod& v, LoadContext& ctx,
                                  const std::string& where) {
    if (j.is_string()) {
        for (std::size_t i = 0; i < kFillNames.size(); ++i) {
            if (j.get<std::string>() == kFillNames[i]) {
                v = static_cast<FillMethod>(i);
                return;
            }
        }
    }
    // Reached for a non-string as well as for an unknown name; v is left unchanged in both cases.
    ctx.Error(where + ": expected a fill method (None, Horizontal, Vertical, Radial360)");
}

nlohmann::json FieldCodec<FillMethod>::Write(FillMethod v) { return kFillNames[static_cast<std::size_t>(v)]; }

void Image::SetNativeSize() { size = sprite.nativeSize(); }

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

// An explicit size counts only when both sides are positive; otherwise the native size is used for
// both.
Vec2 Image::drawSize() const {
    if (size.x > 0.0f && size.y > 0.0f) {
        if (!preserveAspect || !sprite) return size;
        const Vec2 native = sprite.nativeSize();
        // The smaller ratio makes the picture fit inside size. A 50x50 sprite in a size of 200x100
        // gets k = min(4, 2) = 2 and is drawn 100x100.
        const float k = std::min(size.x / native.x, size.y / native.y);
        return {native.x * k, native.y * k};
    }
    return sprite.nativeSize();
}

CanvasRect Image::canvasRect() const {
    const Vec3 p = transform().position();
    const Vec3 s = transform().lossyScale();
    const Vec2 d = drawSize();
    // A negative scale mirrors the object, so fabs keeps the width and height from turning
    // negative.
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
