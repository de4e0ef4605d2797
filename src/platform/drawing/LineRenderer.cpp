/*
 * Turns a list of vertices into one thick strip in screen pixels, with width and colour blended
 * from start to end. AppendDraws reads each vertex through WorldPosition, which applies the
 * object's transform when the vertices are local.
 */
#include "platform/drawing/LineRenderer.h"

#include "platform/drawing/Screen.h"
#include "platform/objects/GameObject.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    // An index out of range gives the zero vector here, while SetPosition ignores it.
    return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vec3{};
}

Vec3 LineRenderer::WorldPosition(int index) const {
    const Vec3 p = GetPosition(index);
    return useWorldSpace ? p : transform().TransformPoint(p);
}

void LineRenderer::AppendDraws(DrawList& list) const {
    const int count = positionCount();
    // A single point has no length to draw, and count - 1 below would divide by zero.
    if (count < 2) return;
    const float ppu = Camera::PixelsPerUnit();
    DrawStrip& strip = list.Add(DrawCommand::Kind::Strip).strip;
    // The slot may be reused and still hold an earlier strip, so all three lists are resized and
    // each element is overwritten below.
    strip.points.resize(static_cast<std::size_t>(count));
    strip.widths.resize(static_cast<std::size_t>(count));
    strip.colors.resize(static_cast<std::size_t>(count));
    strip.material = material;
    for (int i = 0; i < count; ++i) {
        // Goes by index, not by distance: with 5 points the third is at 0.5 however far apart they
        // lie, so widths 0.1 to 0.3 give 0.2 there.
        const float along = static_cast<float>(i) / static_cast<float>(count - 1);
        const auto at = static_cast<std::size_t>(i);
        strip.points[at] = Camera::WorldToScreen(WorldPosition(i).xy());
        strip.widths[at] = Lerp(startWidth, endWidth, along) * ppu;
        strip.colors[at] = Lerp(startColor, endColor, along);
    }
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
