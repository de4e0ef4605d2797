// SvgRaster: rasterises an SVG picture band by band, so that one large
// picture (a full-screen background) can be rasterised on several threads
// at once instead of holding up a scene's first frame on one. Each band is
// the same picture with its view box narrowed to the band's rows, drawn by
// SDL_image at the same scale, so the bands join without a seam.
//   SvgRaster raster;
//   if (raster.Open(text, 1288, 728)) { surface = raster.MakeTarget(); raster.DrawRows(0, 364, surface, err); ... }
// Open reads the picture's outer tag once; DrawRows may then run on
// several threads at once for rows that do not overlap.
#pragma once

#include "platform/sdl/SdlHandles.h"

#include <string>

namespace engine {

class SvgRaster {
public:
    // Scales the picture uniformly until it covers width x height (as
    // SDL_image does); false when its outer tag has no usable view box.
    bool Open(std::string text, int width, int height);

    int width() const { return width_; }    // pixels of the whole raster
    int height() const { return height_; }
    // An empty ARGB8888 surface of the whole raster's size (the pixels
    // the renderers draw fastest).
    SurfacePtr MakeTarget() const;
    // Rasterises rows [row0, row1) into target (any 32-bit surface of the
    // raster's size, MakeTarget's by default); false with the reason.
    bool DrawRows(int row0, int row1, SDL_Surface* target, std::string& error) const;

private:
    std::string head_;  // the outer tag before its size and view box attributes
    std::string rest_;  // everything after the outer tag's name
    float viewX_ = 0.0f, viewY_ = 0.0f, viewW_ = 0.0f, viewH_ = 0.0f;
    float scale_ = 1.0f;  // pixels per view box unit
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
