/*
 * Turns a presented frame into pixels a test can probe, by way of a PNG in the test temp
 * directory, and supplies the picture and backend options such tests start from. The ShotReader
 * constructor does all the work; the accessors only read the RGBA surface it leaves, and give 0 or
 * -1 when a step failed.
 */
#include "platform/sdl/ShotReader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace test {

ShotReader::ShotReader(engine::SdlBackend& backend, const engine::DrawList& frame, const std::string& name) {
    backend.Present(frame, {});
    // Tests run in parallel processes: the process id keeps their files apart.
    const std::string file = ::testing::TempDir() + "/sdl_shot_" + std::to_string(::getpid()) + "_" + name + ".png";
    if (!backend.Screenshot(file)) return;
    // Screenshots are written on other threads, so the file must be complete before it is loaded
    // and removed.
    backend.FinishScreenshots();
    engine::SurfacePtr loaded(IMG_Load(file.c_str()));
    std::remove(file.c_str());
    // At reads bytes in r, g, b, a order, so whatever layout the PNG loaded with is converted
    // first.
    if (loaded) shot_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

int ShotReader::width() const { return shot_ ? shot_->w : 0; }
int ShotReader::height() const { return shot_ ? shot_->h : 0; }

Rgba ShotReader::At(int x, int y) const {
    if (!shot_ || x < 0 || y < 0 || x >= shot_->w || y >= shot_->h) return {-1, -1, -1, -1};
    // Rows are pitch bytes apart, which can be more than width * 4.
    const auto* p = static_cast<const Uint8*>(shot_->pixels) + y * shot_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

std::shared_ptr<const engine::PictureInfo> TestPicture(const std::string& file) {
    auto info = std::make_shared<engine::PictureInfo>();
    info->name = file;
    info->path = std::string(TEST_CONTENT_DIR) + "/sprites/" + file;
    info->nativeSize = {100.0f, 100.0f};
    return info;
}

engine::SdlOptions OffscreenOptions(int width, int height) {
    engine::SdlOptions options;
    options.offscreen = true;
    options.width = width;
    options.height = height;
    options.contentDir = GAME_CONTENT_DIR;
    options.audio = false;
    // The renderer SDL_RENDER_DRIVER names, else OpenGL: the pixel tests
    // run on both renderers, whichever the machine would choose.
    const char* driver = std::getenv("SDL_RENDER_DRIVER");
    options.renderer = driver != nullptr && *driver != '\0' ? driver : "opengl";
    return options;
}

}  // namespace test
