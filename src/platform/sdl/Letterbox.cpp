#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace engine {

Letterbox::Letterbox(int windowWidth, int windowHeight) {
    const int w = std::max(windowWidth, 1);
    const int h = std::max(windowHeight, 1);
    const std::int64_t w64 = w;
    const std::int64_t h64 = h;
    width_ = w;
    height_ = h;
    // Compare shapes in integers, so a window of exactly a limit's shape has no bar.
    if (w64 * kWidestH > h64 * kWidestW) {
        width_ = std::max(1, static_cast<int>((h64 * kWidestW + kWidestH / 2) / kWidestH));
    } else if (w64 * kTallestH < h64 * kTallestW) {
        height_ = std::max(1, static_cast<int>((w64 * kTallestH + kTallestW / 2) / kTallestW));
    }
    x_ = (w - width_) / 2;
    y_ = (h - height_) / 2;
}

Vec2 Letterbox::Clamp(Vec2 p) const {
    return {std::clamp(p.x, 0.0f, static_cast<float>(width_ - 1)), std::clamp(p.y, 0.0f, static_cast<float>(height_ - 1))};
}

}  // namespace engine
