// GUI: the immediate-mode interface pass. Components draw from their
// drawing step (OnGUI), in screen pixels from the top-left corner, with the
// current colour and depth; lower depths are drawn in front of higher ones,
// and the whole pass lies over the world and the canvases.
//   void OnGUI() override { GUI::color = {0, 0, 0, alpha}; GUI::depth = -1000;
//                           GUI::DrawTexture({0, 0, Screen::width(), Screen::height()}, fadeTexture); }
#pragma once

#include "platform/base/Math.h"
#include "platform/drawing/Picture.h"

#include <vector>

namespace engine {

struct ScreenRect {
    float x = 0.0f;  // left, pixels
    float y = 0.0f;  // top, pixels
    float width = 0.0f;
    float height = 0.0f;
};

struct GuiDraw {
    ScreenRect rect;
    Sprite texture;  // empty = a plain white texture
    Color color{};
    int depth = 0;
    std::size_t order = 0;
};

class GUI {
public:
    static inline Color color{};
    static inline int depth = 0;
    static void DrawTexture(ScreenRect rect, const Sprite& texture);

    // The pass's draws since the last frame, for the render step.
    static std::vector<GuiDraw>& pending() { return pending_; }

private:
    static inline std::vector<GuiDraw> pending_;
};

}  // namespace engine
