/*
 * Converts between screen pixels, world units and canvas units. Both scales come from the screen
 * height alone, so a wider screen shows more at the sides. Screen y grows downwards and the other
 * two grow upwards, hence the swapped subtraction for y.
 */
#include "platform/core/Screen.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    // At least 1, so the scales below cannot become zero through the screen size and be divided
    // by.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

float Camera::PixelsPerUnit() { return static_cast<float>(Screen::height()) / kWorldHeight; }

Vec2 Camera::ScreenToWorld(Vec2 s) {
    const float ppu = PixelsPerUnit();
    // On an 800x600 screen the point (400, 300) maps to the camera's own position.
    return {(s.x - Screen::width() * 0.5f) / ppu + position_.x, (Screen::height() * 0.5f - s.y) / ppu + position_.y};
}

Vec2 Camera::WorldToScreen(Vec2 w) {
    const float ppu = PixelsPerUnit();
    return {(w.x - position_.x) * ppu + Screen::width() * 0.5f, Screen::height() * 0.5f - (w.y - position_.y) * ppu};
}

float Camera::CanvasScale() { return static_cast<float>(Screen::height()) / kCanvasHeight; }

Vec2 Camera::CanvasToScreen(Vec2 c) {
    const float k = CanvasScale();
    return {Screen::width() * 0.5f + c.x * k, Screen::height() * 0.5f - c.y * k};
}

Vec2 Camera::ScreenToCanvas(Vec2 s) {
    const float k = CanvasScale();
    return {(s.x - Screen::width() * 0.5f) / k, (Screen::height() * 0.5f - s.y) / k};
}

}  // namespace engine
