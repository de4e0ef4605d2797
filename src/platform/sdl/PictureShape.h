// PictureShape: the geometry of one drawn picture, without SDL. Which part
// of the picture a fill shows, the outline of a radial fill, and where a
// point of the picture lands on screen after size, flips and rotation.
//
// Picture space: x right, y up, the picture spans -0.5..0.5 on both axes.
// Fills are laid out in picture space, so a flipped picture's fill flips too.
#pragma once

#include "platform/base/Math.h"
#include "platform/drawing/DrawList.h"

#include <vector>

namespace engine {

// A part of the picture in fractions of its size (x right, y up, 0..1).
struct PictureRegion {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 1.0f;
    float top = 1.0f;
    bool empty() const { return right <= left || top <= bottom; }
};

class PictureShape {
public:
    // The part a Horizontal or Vertical fill (or no fill) shows.
    static PictureRegion VisibleRegion(FillMethod fill, float amount, int origin);

    // The outline of a Radial360 fill as a fan: the centre first, then the
    // points along the picture's edge from the fill's start to its end.
    // Empty when nothing shows.
    static std::vector<Vec2> RadialFan(float amount, int origin, bool clockwise);

    // A point in picture space to screen pixels for this drawn picture.
    static Vec2 ToScreen(const DrawPicture& picture, Vec2 local);

    // A point in picture space to texture coordinates (0..1, v down).
    static Vec2 ToTexture(Vec2 local) { return {local.x + 0.5f, 0.5f - local.y}; }
};

}  // namespace engine
