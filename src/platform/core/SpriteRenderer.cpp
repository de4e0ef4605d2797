/*
 * Resolves sorting layer names, works out the size of a sprite in the world and registers the
 * renderer's fields. A layer is held as its index in SortingLayer::kNames, which IndexOf finds by
 * an exact, case-sensitive match.
 */
#include "platform/core/SpriteRenderer.h"

namespace engine {

int SortingLayer::IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<int>(i);
    }
    return -1;
}

void FieldCodec<SortingLayer>::Read(const nlohmann::json& j, SortingLayer& v, LoadContext& ctx,
                                    const std::string& where) {
    // A value that is not a string shares the -1 of an unknown name, so one error covers both and
    // v stays unchanged.
    const int index = j.is_string() ? SortingLayer::IndexOf(j.get<std::string>()) : -1;
    if (index < 0) {
        std::string names;
        for (const char* n : SortingLayer::kNames) names += std::string(names.empty() ? "" : ", ") + n;
        return ctx.Error(where + ": expected a sorting layer (" + names + ")");
    }
    v.index = index;
}

Vec2 SpriteRenderer::drawSize() const {
    // Both sides must be positive; with a size of (2, 0) the 2 is ignored and the native size is
    // used, converted from picture units to world units.
    if (size.x > 0.0f && size.y > 0.0f) return size;
    const Vec2 native = sprite.nativeSize();
    return {native.x / kPictureUnitsPerWorldUnit, native.y / kPictureUnitsPerWorldUnit};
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
