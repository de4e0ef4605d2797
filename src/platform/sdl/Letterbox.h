// Letterbox: where the drawing area sits inside a window of any shape. The
// game fills every shape from 21:9 (wide phones) to 4:3 (tablets); only a
// window wider or taller than that gets black bars on its long sides, with
// the area centred. Also how a window point maps to the area's pixels.
// Pure arithmetic, no SDL.
#pragma once

#include "platform/base/Math.h"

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
    // Whether a point in the area's pixels lies on the area (not on a bar).
    bool Contains(Vec2 areaPixels) const {
        return areaPixels.x >= 0 && areaPixels.y >= 0 && areaPixels.x < width_ && areaPixels.y < height_;
    }
    // The nearest point of the area.
    Vec2 Clamp(Vec2 areaPixels) const;

    // The widest and the tallest shapes the game fills, as width : height.
    static constexpr int kWidestW = 21, kWidestH = 9;
    static constexpr int kTallestW = 4, kTallestH = 3;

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
