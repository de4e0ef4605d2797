// StaticLayer: the back of a scene that stays the same from frame to frame
// (backgrounds, a car standing still, a dimming layer over them). It
// follows how many leading pictures and rectangles of the draw list are the
// same as in the frame before. Once the same ones have led three frames in
// a row, and drawing them blends clearly more than one copy of the screen costs,
// the backend draws them once into a picture of the drawing area and then
// copies that picture in their place each frame, until one of them changes
// (or a picture's texture is replaced, or the area's size changes).
//   const StaticLayer::Use use = layer.Next(frame, plan, textureReplacements);
//   if (use.redraw) { draw commands [0, use.count) into the kept picture }
//   if (use.count > 0) { copy it, then draw from use.count on }
#pragma once

#include "platform/core/DrawList.h"
#include "platform/sdl/FramePlan.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class StaticLayer {
public:
    struct Use {
        std::size_t count = 0;  // leading commands the kept picture stands for (0: none)
        bool redraw = false;    // draw them into it first
    };

    // What this frame does; plan is the frame's plan, textureReplacements
    // the picture cache's count of textures replaced so far.
    Use Next(const DrawList& frame, const FramePlan& plan, std::size_t textureReplacements);
    // Forgets the kept picture (it could not be drawn, or the area changed).
    void Drop() { kept_ = 0; }

    // The least a layer must save, in pixels blended per pixel of the area,
    // to be kept (its copy costs about one opaque pass).
    static constexpr double kWorthBlending = 0.5;
    // What more settled commands must blend for the kept picture to be
    // drawn anew with them.
    static constexpr double kWorthGrowing = 0.25;

private:
    // One leading command as it was last frame.
    struct Seen {
        DrawCommand::Kind kind = DrawCommand::Kind::Picture;
        DrawPicture picture;
        DrawRect rect;
    };
    static bool Same(const DrawCommand& command, const Seen& seen);
    // The pixels commands [first, end) blend as planned.
    static double Blending(const FramePlan& plan, std::size_t first, std::size_t end);

    std::vector<Seen> seen_;      // the leading pictures and rectangles of the last frame
    std::size_t kept_ = 0;        // commands the kept picture stands for
    std::size_t replacementsAtKeep_ = 0;
    std::size_t lastSame_ = 0;    // how many led unchanged into the last frame
};

}  // namespace engine
