#include "platform/drawing/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

Vec2 Screen::Clamp(Vec2 point) {
    // NaN cannot reach here: script points are finite by their caps.
    return {std::clamp(point.x, 0.0f, static_cast<float>(width_ - 1)),
            std::clamp(point.y, 0.0f, static_cast<float>(height_ - 1))};
}

namespace {
// Whether the screen is at least as wide as 16:9 (then its height decides the
// scale), compared in integers so that an exact 16:9 screen scales exactly as
// a height-fitted one (a float quotient would round a hair below).
bool WideAsOrWiderThan16By9() {
    return static_cast<long long>(Screen::width()) * 9 >= static_cast<long long>(Screen::height()) * 16;
}
}  // namespace

// The larger of the two fits would cut the 16:9 area; the smaller shows it whole.
float Camera::PixelsPerUnit() {
    if (WideAsOrWiderThan16By9()) return static_cast<float>(Screen::height()) / kWorldHeight;
    return static_cast<float>(Screen::width()) * 9.0f / (16.0f * kWorldHeight);
}

Vec2 Camera::VisibleHalfSize() {
    const float ppu = PixelsPerUnit();
    return {Screen::width() * 0.5f / ppu, Screen::height() * 0.5f / ppu};
}

Vec2 Camera::CanvasHalfSize() {
    const float k = CanvasScale();
    return {Screen::width() * 0.5f / k, Screen::height() * 0.5f / k};
}

Vec2 Camera::ScreenToWorld(Vec2 s) {
    const float ppu = PixelsPerUnit();
    return {(s.x - Screen::width() * 0.5f) / ppu + position_.x, (Screen::height() * 0.5f - s.y) / ppu + position_.y};
}

Vec2 Camera::WorldToScreen(Vec2 w) {
    const float ppu = PixelsPerUnit();
    return {(w.x - position_.x) * ppu + Screen::width() * 0.5f, Screen::height() * 0.5f - (w.y - position_.y) * ppu};
}

float Camera::CanvasScale() {
    if (WideAsOrWiderThan16By9()) return static_cast<float>(Screen::height()) / kCanvasHeight;
    return static_cast<float>(Screen::width()) / kCanvasWidth;
}

Vec2 Camera::CanvasToScreen(Vec2 c) {
    const float k = CanvasScale();
    return {Screen::width() * 0.5f + c.x * k, Screen::height() * 0.5f - c.y * k};
}

Vec2 Camera::ScreenToCanvas(Vec2 s) {
    const float k = CanvasScale();
    return {(s.x - Screen::width() * 0.5f) / k, (Screen::height() * 0.5f - s.y) / k};
}

}  // namespace engine
