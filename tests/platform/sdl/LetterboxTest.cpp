// Where the drawing area sits in outputs of every shape: the whole output
// from 21:9 to 4:3, centred bars only beyond.
#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct BoxCase {
    int outputWidth, outputHeight;
    int x, y, width, height;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.outputWidth << "x" << c.outputHeight; }

class LetterboxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxTest, FillsEveryShapeFrom21By9To4By3) {
    const BoxCase c = GetParam();
    const engine::Letterbox box(c.outputWidth, c.outputHeight);
    EXPECT_EQ(box.x(), c.x);
    EXPECT_EQ(box.y(), c.y);
    EXPECT_EQ(box.width(), c.width);
    EXPECT_EQ(box.height(), c.height);
    const engine::Vec2 corner = box.ToArea({static_cast<float>(c.x), static_cast<float>(c.y)});
    EXPECT_FLOAT_EQ(corner.x, 0.0f);
    EXPECT_FLOAT_EQ(corner.y, 0.0f);
    EXPECT_TRUE(box.Contains(corner));
    if (c.x > 0) {
        EXPECT_FALSE(box.Contains(box.ToArea({0.0f, static_cast<float>(c.outputHeight / 2)}))) << "the bar";
    }
    if (c.y > 0) {
        EXPECT_FALSE(box.Contains(box.ToArea({static_cast<float>(c.outputWidth / 2), 0.0f}))) << "the bar";
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxTest,
                         ::testing::Values(BoxCase{1280, 720, 0, 0, 1280, 720},      // 16:9
                                           BoxCase{2340, 1080, 0, 0, 2340, 1080},    // 19.5:9 phone
                                           BoxCase{2520, 1080, 0, 0, 2520, 1080},    // exactly 21:9
                                           BoxCase{2048, 1536, 0, 0, 2048, 1536},    // exactly 4:3 tablet
                                           BoxCase{2560, 1600, 0, 0, 2560, 1600},    // 16:10
                                           BoxCase{3000, 1080, 240, 0, 2520, 1080},  // wider than 21:9: bars left and right
                                           BoxCase{1000, 1000, 0, 125, 1000, 750},   // squarer than 4:3: bars top and bottom
                                           BoxCase{1001, 1000, 0, 124, 1001, 751},   // rounds to the nearest pixel
                                           BoxCase{0, 0, 0, 0, 1, 1}));              // never an empty area

TEST(Letterbox, ClampKeepsAPointOnTheArea) {
    const engine::Letterbox box(3000, 1080);
    EXPECT_EQ(box.Clamp({-40, 500}).x, 0.0f);
    EXPECT_EQ(box.Clamp({3000, 500}).x, 2519.0f);
    EXPECT_EQ(box.Clamp({100, 2000}).y, 1079.0f);
    EXPECT_EQ(box.Clamp({100, 200}).x, 100.0f);
}

}  // namespace
