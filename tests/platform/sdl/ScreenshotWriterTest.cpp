// Screenshots are written on threads of their own, holding two screens'
// pixels at most: the next screen is read back only once fewer than two
// files are being written, and every file comes out whole, with the pixels
// it was given.
#include "platform/sdl/ScreenshotWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A small RGBA screen of one colour, with its red channel set to `red`.
engine::SurfacePtr Screen(Uint8 red) {
    engine::SurfacePtr screen(SDL_CreateRGBSurfaceWithFormat(0, 96, 54, 32, SDL_PIXELFORMAT_RGBA32));
    if (screen) SDL_FillRect(screen.get(), nullptr, SDL_MapRGBA(screen->format, red, 40, 200, 255));
    return screen;
}

// The red channel of the file's first pixel, or -1 when it cannot be read.
int RedOf(const fs::path& file) {
    engine::SurfacePtr read(IMG_Load(file.string().c_str()));
    if (!read || read->w != 96 || read->h != 54) return -1;
    engine::SurfacePtr rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return -1;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(*static_cast<const Uint32*>(rgba->pixels), rgba->format, &r, &g, &b, &a);
    return r;
}

TEST(ScreenshotWriter, HoldsTwoScreensAtMostAndWritesEveryFileWhole) {
    const fs::path dir = fs::temp_directory_path() / ("screenshot_writer_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine::ScreenshotWriter writer;
    ASSERT_EQ(engine::ScreenshotWriter::kMaxHeld, 2u);
    const Uint8 reds[] = {10, 120, 250, 77, 1};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        writer.MakeRoom();
        EXPECT_LT(writer.writing(), engine::ScreenshotWriter::kMaxHeld) << "room for the screen to read back";
        ASSERT_TRUE(writer.Write(Screen(reds[i]), (dir / ("shot" + std::to_string(i) + ".png")).string()));
        EXPECT_LE(writer.writing(), engine::ScreenshotWriter::kMaxHeld);
    }
    writer.Finish();
    EXPECT_EQ(writer.writing(), 0u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(RedOf(dir / ("shot" + std::to_string(i) + ".png")), reds[i]) << "shot " << i;
    fs::remove_all(dir);
}

}  // namespace
