// StaticLayer: the parts of a scene that stay the same from frame to frame:
// its back (backgrounds, a car standing still, a dimming layer over them)
// and its front (dimming layers, panels and their texts over a scene that
// moves). It follows how many leading pictures and rectangles, and how many
// trailing pictures, rectangles and texts, of the draw list are the same as
// in the frame before. Once the same ones have led (or trailed) three
// frames in a row, and drawing them blends clearly more than one copy of
// the screen costs, the backend draws them once into a picture of the
// drawing area and then copies that picture in their place each frame
// (the front one see-through: its pixels premultiplied by their alpha),
// until one of them changes (or a picture's texture is replaced, or the
// area's size changes).
//   const StaticLayer::Use use = layer.Next(frame, plan, textureReplacements, textIds);
//   if (use.redraw) { draw commands [0, use.count) into the back picture }
//   if (use.frontRedraw) { draw [use.frontFrom, frame.size()) into the front picture }
//   copy the back, draw [use.count, use.frontFrom), copy the front over it
#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/sdl/FramePlan.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class StaticLayer {
public:
    struct Use {
        std::size_t count = 0;  // leading commands the back picture stands for (0: none)
        bool redraw = false;    // draw them into it first
        std::size_t frontFrom = 0;  // the front picture stands for the commands from here on (the list's size: none)
        bool frontRedraw = false;   // draw them into it first
    };

    // What this frame does; plan is the frame's plan, textureReplacements
    // the picture cache's count of textures replaced so far, and
    // textIds[i] what names the rendered text of command i (its texture).
    Use Next(const DrawList& frame, const FramePlan& plan, std::size_t textureReplacements,
             const std::vector<const void*>& textIds);
    // Forgets a kept picture (it could not be drawn, or the area changed).
    void Drop() { kept_ = 0; }
    void DropFront() { keptFront_ = 0; }

    // The least a layer must save, in pixels blended per pixel of the area,
    // to be kept (its copy costs about one opaque pass).
    static constexpr double kWorthBlending = 0.5;
    // What more settled commands must blend for the kept picture to be
    // drawn anew with them.
    static constexpr double kWorthGrowing = 0.25;
    // The front picture is copied over the whole area, blended: it must
    // save more than that.
    static constexpr double kWorthFront = 1.5;

private:
    // One leading or trailing command as it was last frame (a text by its
    // rendered picture, place and colour).
    struct Seen {
        DrawCommand::Kind kind = DrawCommand::Kind::Picture;
        DrawPicture picture;
        DrawRect rect;
        const void* textId = nullptr;
        Vec2 textCenter;
        Vec2 textBox;
        Color textColor;
    };
    static bool Same(const DrawCommand& command, const void* textId, const Seen& seen);
    Use NextBack(const DrawList& frame, const FramePlan& plan, std::size_t textureReplacements);
    static void Remember(const DrawCommand& command, const void* textId, Seen& seen);
    void NextFront(const DrawList& frame, const FramePlan& plan, std::size_t textureReplacements,
                   const std::vector<const void*>& textIds, std::size_t backCount, Use& use);
    // The pixels commands [first, end) blend as planned.
    static double Blending(const FramePlan& plan, std::size_t first, std::size_t end);

    std::vector<Seen> seen_;      // the leading pictures and rectangles of the last frame
    std::size_t kept_ = 0;        // commands the kept picture stands for
    std::size_t replacementsAtKeep_ = 0;
    std::size_t lastSame_ = 0;    // how many led unchanged into the last frame
    std::vector<Seen> seenFront_;  // the trailing commands of the last frame, the last first
    std::size_t keptFront_ = 0;    // trailing commands the front picture stands for
    std::size_t replacementsAtFront_ = 0;
    std::size_t lastSameFront_ = 0;
};

}  // namespace engine
