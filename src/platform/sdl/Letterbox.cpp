#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace engine {

Letterbox::Letterbox(int windowWidth, int windowHeight) {
    const int w = std::max(windowWidth, 1);
    const int h = std::max(windowHeight, 1);
    // Compare w/h with 16/9 in integers, so an exact 16:9 window has no bar.
    if (static_cast<std::int64_t>(w) * 9 > static_cast<std::int64_t>(h) * 16) {
        height_ = h;
        width_ = std::max(1, static_cast<int>((static_cast<std::int64_t>(h) * 16 + 4) / 9));
    } else {
        width_ = w;
        height_ = std::max(1, static_cast<int>((static_cast<std::int64_t>(w) * 9 + 8) / 16));
    }
    x_ = (w - width_) / 2;
    y_ = (h - height_) / 2;
}

}  // namespace engine
