// ShotReader: presents a draw list on an offscreen SDL backend, takes a
// screenshot and reads it back, so tests can look at the pixels that a
// player would see.
#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlHandles.h"

#include <memory>
#include <string>

namespace test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
};

class ShotReader {
public:
    // The screenshot of what backend shows after presenting frame; an empty
    // reader when the screenshot could not be written or read.
    ShotReader(engine::SdlBackend& backend, const engine::DrawList& frame, const std::string& name);

    bool ok() const { return shot_ != nullptr; }
    int width() const;
    int height() const;
    Rgba At(int x, int y) const;

private:
    engine::SurfacePtr shot_;
};

// A picture of the test content by file name ("white.svg"), 100 x 100 native.
std::shared_ptr<const engine::PictureInfo> TestPicture(const std::string& file);

// An offscreen backend on the game's content (for its fonts), silent.
engine::SdlOptions OffscreenOptions(int width = 640, int height = 360);

}  // namespace test
