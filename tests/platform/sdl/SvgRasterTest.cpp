// A picture rasterised in bands (on several threads) is the picture that
// SDL_image draws whole: the same size, the same pixels, no seams.
#include "platform/sdl/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Difference {
    int clearlyOff = 0;  // channel values more than a tolerance apart
    double mean = 0.0;   // per channel
};

// Antialiased edges may round a little differently.
constexpr int kTolerance = 24;

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    long long total = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; ++x) {
            const int diff = std::abs(pa[x] - pb[x]);
            d.clearlyOff += diff > kTolerance;
            total += diff;
        }
    }
    d.mean = static_cast<double>(total) / (static_cast<double>(a->w) * a->h * 4);
    return d;
}

struct BandCase {
    const char* picture;
    int width, height, bands;
};

class SvgRasterTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(SvgRasterTest, BandsMakeTheSamePictureAsOneWholeRaster) {
    const BandCase c = GetParam();
    const std::string path = std::string(GAME_CONTENT_DIR) + "/sprites/" + c.picture + ".svg";
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    engine::SurfacePtr whole(IMG_LoadSizedSVG_RW(file, c.width, c.height));
    SDL_RWclose(file);
    ASSERT_TRUE(whole);

    engine::SvgRaster raster;
    ASSERT_TRUE(raster.Open(ReadFile(path), c.width, c.height));
    engine::SurfacePtr banded = raster.MakeTarget();
    ASSERT_TRUE(banded);
    // Compared in the target's own pixel format, which the bands convert to.
    engine::SurfacePtr expected(SDL_ConvertSurfaceFormat(whole.get(), banded->format->format, 0));
    ASSERT_TRUE(expected);
    ASSERT_EQ(raster.width(), expected->w);
    ASSERT_EQ(raster.height(), expected->h);
    std::vector<std::thread> threads;
    std::vector<std::string> errors(static_cast<std::size_t>(c.bands));
    for (int i = 0; i < c.bands; ++i) {
        threads.emplace_back([&, i] {
            const int h = raster.height();
            raster.DrawRows(h * i / c.bands, h * (i + 1) / c.bands, banded.get(), errors[static_cast<std::size_t>(i)]);
        });
    }
    for (auto& t : threads) t.join();
    for (const auto& e : errors) EXPECT_TRUE(e.empty()) << e;

    const Difference d = Compare(expected.get(), banded.get());
    // The shifted view box moves the rasteriser's sample rows by a float's
    // rounding: an edge pixel here and there, never a shape or a seam.
    EXPECT_LE(d.clearlyOff, expected->w * expected->h / 5000);
    EXPECT_LT(d.mean, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Pictures, SvgRasterTest,
                         ::testing::Values(BandCase{"bg_menu", 1288, 728, 1}, BandCase{"bg_menu", 1288, 728, 7},
                                           BandCase{"bg_menu", 1920, 1080, 16}, BandCase{"car_body", 392, 200, 3}),
                         [](const auto& info) {
                             return std::string(info.param.picture) + "_" + std::to_string(info.param.width) + "_" +
                                    std::to_string(info.param.bands);
                         });

TEST(SvgRaster, TextWithoutAViewBoxIsLeftToTheWholeRasteriser) {
    engine::SvgRaster raster;
    EXPECT_FALSE(raster.Open(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"></svg>)", 10, 10));
    EXPECT_FALSE(raster.Open("not a picture", 10, 10));
}

}  // namespace
