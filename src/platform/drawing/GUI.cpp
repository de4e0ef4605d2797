/*
 * Queues texture draws with the current colour, depth and call order.
 */
#include "platform/drawing/GUI.h"

namespace engine {

void GUI::DrawTexture(ScreenRect rect, const Sprite& texture) {
    pending_.push_back({rect, texture, color, depth, pending_.size()});
}

}  // namespace engine
