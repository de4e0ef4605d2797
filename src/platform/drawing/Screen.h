// Screen and Camera: the size of the drawing area in pixels, the main
// camera (orthographic, landscape) and the interface canvas.
//
// The game is laid out in a 16:9 area: 17.78 x 10 world units centred on the
// camera, and a 1920 x 1080 reference canvas. Both are always shown whole and
// as large as the screen allows; a screen of another shape shows more around
// them (wider on tall phones, higher on tablets), never less. The backend
// keeps the drawing area between 21:9 and 4:3 (black bars only beyond).
//
// Screen points are pixels from the top-left corner, y down.
// World points: y up, the camera's centre at the middle of the screen.
// Canvas points: reference pixels from the middle of the screen, y up.
#pragma once

#include "platform/base/Math.h"

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // The backend sets the drawing area (kept between 21:9 and 4:3).
    static void SetSize(int width, int height);
    // The nearest screen point on the drawing area, as a touch screen or a
    // window holds a finger or the mouse to its edge.
    static Vec2 Clamp(Vec2 point);

private:
    static inline int width_ = 1920;
    static inline int height_ = 1080;
};

class Camera {
public:
    // The 16:9 area the game is laid out in, always fully visible.
    static constexpr float kWorldHeight = 10.0f;  // world units from bottom to top
    static constexpr float kWorldWidth = kWorldHeight * 16.0f / 9.0f;
    static constexpr float kCanvasWidth = 1920.0f;
    static constexpr float kCanvasHeight = 1080.0f;

    // Pixels per world unit at the current screen size.
    static float PixelsPerUnit();
    // Half the visible width and height, in world units (at least 8.89 x 5).
    static Vec2 VisibleHalfSize();
    // Half the visible canvas, in canvas units (at least 960 x 540).
    static Vec2 CanvasHalfSize();
    static Vec2 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(Vec2 world);
    // Screen pixels per canvas unit.
    static float CanvasScale();
    static Vec2 CanvasToScreen(Vec2 canvas);
    static Vec2 ScreenToCanvas(Vec2 screen);
    // The world point under a canvas point, and back.
    static Vec2 CanvasToWorld(Vec2 canvas) { return ScreenToWorld(CanvasToScreen(canvas)); }
    static Vec2 WorldToCanvas(Vec2 world) { return ScreenToCanvas(WorldToScreen(world)); }

    // Where the camera looks (world units); the origin unless a scene moves it.
    static Vec2 position() { return position_; }
    static void SetPosition(Vec2 p) { position_ = p; }

private:
    static inline Vec2 position_{};
};

}  // namespace engine
