#include "platform/sdl/PictureShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from the centre at this angle (degrees, counter-clockwise
// from +x) leaves the picture's square.
Vec2 EdgePoint(float degrees) {
    const float r = degrees * kPi / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    const float k = 0.5f / std::max(std::abs(c), std::abs(s));
    return {c * k, s * k};
}

}  // namespace

PictureRegion PictureShape::VisibleRegion(FillMethod fill, float amount, int origin) {
    const float a = std::clamp(amount, 0.0f, 1.0f);
    PictureRegion r;
    if (fill == FillMethod::Horizontal) {
        if (origin == 1) r.left = 1.0f - a;
        else r.right = a;
    } else if (fill == FillMethod::Vertical) {
        if (origin == 1) r.bottom = 1.0f - a;
        else r.top = a;
    }
    return r;
}

std::vector<Vec2> PictureShape::RadialFan(float amount, int origin, bool clockwise) {
    const float a = std::clamp(amount, 0.0f, 1.0f);
    if (a <= 0.0f) return {};
    // The fill starts at the middle of an edge: bottom, right, top, left.
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = a * 360.0f;
    const float dir = clockwise ? -1.0f : 1.0f;

    std::vector<Vec2> fan;
    fan.reserve(7);
    fan.push_back({0.0f, 0.0f});
    fan.push_back(EdgePoint(start));
    // Starting at an edge's middle, the corners come after 45, 135, 225 and 315 degrees.
    for (float corner = 45.0f; corner < sweep; corner += 90.0f) fan.push_back(EdgePoint(start + dir * corner));
    fan.push_back(EdgePoint(start + dir * sweep));
    return fan;
}

Vec2 PictureShape::ToScreen(const DrawPicture& p, Vec2 local) {
    float x = local.x * p.size.x;
    float y = local.y * p.size.y;
    if (p.flipX) x = -x;
    if (p.flipY) y = -y;
    const float r = p.rotation * kPi / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    // Counter-clockwise with y up, then to screen pixels with y down.
    const float rx = x * c - y * s;
    const float ry = x * s + y * c;
    return {p.center.x + rx, p.center.y - ry};
}

}  // namespace engine
