// Letterbox: where the 16:9 drawing area sits inside a window of any
// shape (centred, black bars on the long sides), and how a window point
// maps to the area's pixels. Pure arithmetic, no SDL.
#pragma once

#include "platform/core/Math.h"

namespace engine {

class Letterbox {
public:
    Letterbox() = default;
    // A window (or offscreen surface) of that many pixels.
    Letterbox(int windowWidth, int windowHeight);

    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // A point in window pixels to the drawing area's pixels (may lie outside
    // the area when it is on a bar).
    Vec2 ToArea(Vec2 windowPixels) const { return {windowPixels.x - x_, windowPixels.y - y_}; }

private:
    int x_ = 0;
    int y_ = 0;
    int width_ = 1;
    int height_ = 1;
};

}  // namespace engine
