// Where the 16:9 drawing area sits in outputs of other shapes.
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

TEST_P(LetterboxTest, CentresTheLargest16By9Area) {
    const BoxCase c = GetParam();
    const engine::Letterbox box(c.outputWidth, c.outputHeight);
    EXPECT_EQ(box.x(), c.x);
    EXPECT_EQ(box.y(), c.y);
    EXPECT_EQ(box.width(), c.width);
    EXPECT_EQ(box.height(), c.height);
    const engine::Vec2 corner = box.ToArea({static_cast<float>(c.x), static_cast<float>(c.y)});
    EXPECT_FLOAT_EQ(corner.x, 0.0f);
    EXPECT_FLOAT_EQ(corner.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxTest,
                         ::testing::Values(BoxCase{1280, 720, 0, 0, 1280, 720},      // exactly 16:9
                                           BoxCase{2560, 1080, 320, 0, 1920, 1080},  // wide: bars left and right
                                           BoxCase{1024, 768, 0, 96, 1024, 576},     // tablet: bars top and bottom
                                           BoxCase{1000, 720, 0, 78, 1000, 563},     // rounds to the nearest pixel
                                           BoxCase{0, 0, 0, 0, 1, 1}));              // never an empty area

}  // namespace
