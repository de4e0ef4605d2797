/*
 * Gives checked access to the points of a line and registers its fields by name. WorldPosition
 * goes through GetPosition, then applies the object's transform unless the points are already in
 * world space.
 */
#include "platform/core/LineRenderer.h"

#include "platform/core/GameObject.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vec3 p) {
    // The test for a negative index comes before the cast, which would turn -1 into a huge value.
    // A bad index is ignored; the list does not grow.
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vec3{};
}

Vec3 LineRenderer::WorldPosition(int index) const {
    const Vec3 p = GetPosition(index);
    // A bad index yields the zero vector here too, which in local space is then transformed like a
    // real point.
    return useWorldSpace ? p : transform().TransformPoint(p);
}

void LineRenderer::Describe(ClassBuilder<LineRenderer>& c) {
    c.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("material", &LineRenderer::material)
        .Field("sortingLayer", &LineRenderer::sortingLayer)
        .Field("sortingOrder", &LineRenderer::sortingOrder);
}

}  // namespace engine
