/*
 * Turns a sprite component into one picture command in screen pixels, combining its transform, its
 * drawSize and the camera's scale. Sorting layers are read from JSON by name and kept as an index
 * into kNames, whose order is the drawing order.
 */
#include "platform/drawing/SpriteRenderer.h"

#include "platform/drawing/Screen.h"
#include "platform/objects/Transform.h"

#include <cmath>

namespace engine {

int SortingLayer::IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<int>(i);
    }
    return -1;
}

void FieldCodec<SortingLayer>::Read(const nlohmann::json& j, SortingLayer& v, LoadContext& ctx,
                                    const std::string& where) {
    // A value that is not a string gets the same -1 as an unknown name, so both end in the one
    // error below and v keeps its old layer.
    const int index = j.is_string() ? SortingLayer::IndexOf(j.get<std::string>()) : -1;
    if (index < 0) {
        std::string names;
        for (const char* n : SortingLayer::kNames) names += std::string(names.empty() ? "" : ", ") + n;
        return ctx.Error(where + ": expected a sorting layer (" + names + ")");
    }
    v.index = index;
}

Vec2 SpriteRenderer::drawSize() const {
    // Both sides must be positive: {3, 0} also falls back to the native size.
    if (size.x > 0.0f && size.y > 0.0f) return size;
    const Vec2 native = sprite.nativeSize();
    return {native.x / kPictureUnitsPerWorldUnit, native.y / kPictureUnitsPerWorldUnit};
}

void SpriteRenderer::AppendDraws(DrawList& list) const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    const Vec2 size = drawSize();
    const float ppu = Camera::PixelsPerUnit();
    DrawPicture& p = list.Add(DrawCommand::Kind::Picture).picture;
    p.sprite = sprite;
    p.center = Camera::WorldToScreen(t.position().xy());
    // The size takes only the magnitude of the scale; its sign goes into the flips below.
    p.size = {size.x * std::fabs(s.x) * ppu, size.y * std::fabs(s.y) * ppu};
    p.rotation = t.rotation();
    p.color = color;
    // A negative scale mirrors the picture, so together with flipX it cancels out: true != true
    // gives false.
    p.flipX = flipX != (s.x < 0.0f);
    p.flipY = flipY != (s.y < 0.0f);
    p.fill = FillMethod::None;
    p.fillAmount = 1.0f;
}

void SpriteRenderer::Describe(ClassBuilder<SpriteRenderer>& c) {
    c.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("sortingLayer", &SpriteRenderer::sortingLayer)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace engine
