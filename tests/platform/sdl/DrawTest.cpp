// What the SDL backend draws, read back from offscreen screenshots.
#include "platform/base/Log.h"
#include "platform/sdl/ShotReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <malloc.h>
#include <functional>
#include <ostream>
#include <vector>

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::FillMethod;
using test::Rgba;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kYellow{255, 255, 0, 255};
constexpr Rgba kMagenta{255, 0, 255, 255};

// A pixel to look at and the colour due there. The tolerance is per channel; a case that leaves it
// out gets 6, and blends with known results set it tighter.
struct Probe {
    int x, y;
    Rgba expected;
    int tolerance = 6;
};

// One picture to draw and the pixels that prove it. The name serves both as test name and as the
// shot's name, so it must be unique and made of letters, digits and underscores.
struct DrawCase {
    const char* name;
    std::function<void(DrawList&)> build;
    std::vector<Probe> probes;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

// Opaque black behind everything, so a pixel that nothing covers reads as kBlack.
DrawList Blank() {
    DrawList list;
    list.clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
    return list;
}

// Adds a 100 x 100 picture, by default over x 270 to 370 and y 130 to 230. The result refers into
// the list, so a case finishes its changes before adding another command.
engine::DrawPicture& AddPicture(DrawList& list, const char* file, float cx = 320.0f, float cy = 180.0f) {
    engine::DrawPicture& p = list.Add(DrawCommand::Kind::Picture).picture;
    p = {};
    p.sprite = engine::Sprite(test::TestPicture(file));
    p.center = {cx, cy};
    p.size = {100.0f, 100.0f};
    return p;
}

// Alpha is left out of the comparison: the probes are about the visible colour.
bool Near(Rgba a, Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Show(Rgba c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The picture is 100 x 100 at (320, 180): its quarters' centres are 25 px from the middle.
const std::vector<DrawCase>& Cases() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<DrawCase> cases = {
        {"red_rect",
         [](DrawList& l) {
             auto& r = l.Add(DrawCommand::Kind::Rect).rect;
             // Centre first, then size: the square spans 75 to 125 both ways, so 80 is inside and
             // 130 outside.
             r = {{100.0f, 100.0f}, {50.0f, 50.0f}, {1.0f, 0.0f, 0.0f, 1.0f}};
         },
         {{100, 100, kRed}, {80, 80, kRed}, {130, 100, kBlack}, {100, 130, kBlack}}},
        {"half_transparent_rect_blends",
         [](DrawList& l) {
             auto& r = l.Add(DrawCommand::Kind::Rect).rect;
             // Half of full blue over black is 255 * 0.5, about 128.
             r = {{320.0f, 180.0f}, {100.0f, 100.0f}, {0.0f, 0.0f, 1.0f, 0.5f}};
         },
         {{320, 180, {0, 0, 128}, 3}}},
        {"clear_colour_behind_everything",
         [](DrawList& l) { l.clearColor = {0.0f, 1.0f, 0.0f, 1.0f}; },
         {{5, 5, kGreen}, {635, 355, kGreen}}},
        {"tinted_picture",
         [](DrawList& l) { AddPicture(l, "white.svg").color = {0.0f, 1.0f, 0.0f, 1.0f}; },
         {{320, 180, kGreen}, {280, 140, kGreen}, {380, 180, kBlack}}},
        {"faded_picture_blends",
         [](DrawList& l) { AddPicture(l, "white.svg").color = {1.0f, 1.0f, 1.0f, 0.5f}; },
         {{320, 180, {128, 128, 128}, 3}}},
        {"later_commands_cover_earlier",
         [](DrawList& l) {
             auto& r = l.Add(DrawCommand::Kind::Rect).rect;
             // The red rectangle spans x 220 to 420 and the picture on top only 270 to 370, so
             // (400, 180) still shows the red one.
             r = {{320.0f, 180.0f}, {200.0f, 100.0f}, {1.0f, 0.0f, 0.0f, 1.0f}};
             AddPicture(l, "white.svg").color = {0.0f, 0.0f, 1.0f, 1.0f};
         },
         {{320, 180, kBlue}, {400, 180, kRed}}},
        {"horizontal_fill_from_left",
         [](DrawList& l) {
             auto& p = AddPicture(l, "white.svg");
             p.fill = FillMethod::Horizontal;
             // With the origin left at its default the left half, x 270 to 320, stays: 295 is in
             // it and 345 is not.
             p.fillAmount = 0.5f;
         },
         {{295, 180, kWhite}, {345, 180, kBlack}}},
        {"horizontal_fill_from_right",
         [](DrawList& l) {
             auto& p = AddPicture(l, "white.svg");
             p.fill = FillMethod::Horizontal;
             p.fillAmount = 0.5f;
             // Origin 1 starts from the right edge, so the same two probes swap colours.
             p.fillOrigin = 1;
         },
         {{295, 180, kBlack}, {345, 180, kWhite}}},
        {"vertical_fill_from_bottom",
         [](DrawList& l) {
             auto& p = AddPicture(l, "white.svg");
             p.fill = FillMethod::Vertical;
             // The default origin is the bottom here. Pixel y grows downwards, so the filled half
             // is the one around y = 205.
             p.fillAmount = 0.5f;
         },
         {{320, 205, kWhite}, {320, 155, kBlack}}},
        {"radial_quarter_from_top_clockwise",
         [](DrawList& l) {
             auto& p = AddPicture(l, "white.svg");
             p.fill = FillMethod::Radial360;
             p.fillAmount = 0.25f;
             // Origin 2 starts at the top. A quarter turn clockwise from there covers the upper
             // right quarter only, with its centre at (345, 155).
             p.fillOrigin = 2;
         },
         {{345, 155, kWhite}, {295, 155, kBlack}, {345, 205, kBlack}, {295, 205, kBlack}}},
        {"radial_three_quarters_from_bottom_anticlockwise",
         [](DrawList& l) {
             auto& p = AddPicture(l, "white.svg");
             p.fill = FillMethod::Radial360;
             p.fillAmount = 0.75f;
             // From the bottom, the default origin, anticlockwise runs through lower right, upper
             // right and upper left; the lower left quarter stays empty.
             p.fillClockwise = false;
         },
         {{345, 205, kWhite}, {345, 155, kWhite}, {295, 155, kWhite}, {295, 205, kBlack}}},
        {"two_tone_as_drawn",
         [](DrawList& l) { AddPicture(l, "two_tone.svg"); },
         {{295, 180, kRed}, {345, 180, kBlue}}},
        {"rotated_a_quarter_turn_anticlockwise",
         [](DrawList& l) { AddPicture(l, "two_tone.svg").rotation = 90.0f; },
         {{320, 205, kRed}, {320, 155, kBlue}}},
        {"rotated_an_eighth_turn_anticlockwise",
         [](DrawList& l) { AddPicture(l, "two_tone.svg").rotation = 45.0f; },
         {{304, 196, kRed}, {336, 164, kBlue}, {320, 115, kBlue}, {265, 130, kBlack}}},
        {"rotated_clockwise",
         [](DrawList& l) { AddPicture(l, "two_tone.svg").rotation = -90.0f; },
         {{320, 155, kRed}, {320, 205, kBlue}}},
        {"radial_fill_turns_with_the_picture",
         [](DrawList& l) {
             auto& p = AddPicture(l, "two_tone.svg");
             p.fill = FillMethod::Radial360;
             // The fill amount is left alone, so the whole picture shows. The result must match
             // the plain quarter turn: red, the left half, ends up at the bottom.
             p.rotation = 90.0f;
         },
         {{320, 205, kRed}, {320, 155, kBlue}, {300, 200, kRed}, {340, 160, kBlue}}},
        {"flipped_horizontally",
         [](DrawList& l) { AddPicture(l, "two_tone.svg").flipX = true; },
         {{295, 180, kBlue}, {345, 180, kRed}}},
        {"flipped_fill_mirrors_too",
         [](DrawList& l) {
             auto& p = AddPicture(l, "two_tone.svg");
             p.flipX = true;
             p.fill = FillMethod::Horizontal;
             // The fill keeps the left half of the unflipped picture, which is red; mirroring then
             // carries that half to the right, so red appears at 345 and nothing at 295.
             p.fillAmount = 0.5f;
         },
         {{295, 180, kBlack}, {345, 180, kRed}}},
        {"strip_with_width",
         [](DrawList& l) {
             auto& s = l.Add(DrawCommand::Kind::Strip).strip;
             // Points, widths and colours run in parallel, one of each per point. A width of 20
             // reaches 10 px to each side of y = 300, so 294 is covered and 316 is not, and the
             // strip does not extend left of x = 100.
             s.points = {{100.0f, 300.0f}, {320.0f, 300.0f}, {540.0f, 300.0f}};
             s.widths = {20.0f, 20.0f, 20.0f};
             s.colors = {{1.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 1.0f}};
         },
         {{320, 300, kYellow}, {320, 294, kYellow}, {320, 316, kBlack}, {90, 300, kBlack}}},
        {"strip_colours_per_point",
         [](DrawList& l) {
             auto& s = l.Add(DrawCommand::Kind::Strip).strip;
             s.points = {{100.0f, 50.0f}, {100.0f, 310.0f}};
             s.widths = {40.0f, 40.0f};
             // The colour runs evenly between the points: y = 180 is half way from 50 to 310, so
             // red and blue are mixed in equal parts. The wider tolerance allows for the probes
             // lying 2 px in from the ends.
             s.colors = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
         },
         {{100, 52, kRed, 12}, {100, 308, kBlue, 12}, {100, 180, {128, 0, 127}, 12}, {125, 180, kBlack}}},
    };
    return cases;
}

class DrawCaseTest : public ::testing::TestWithParam<DrawCase> {};

// Each case has a backend of its own, so nothing loaded or drawn for one case can affect the next.
// All probes are checked even after one has failed, which shows at once whether a shape is
// shifted, turned or absent.
TEST_P(DrawCaseTest, PixelsAreWhereTheDrawListPutsThem) {
    const DrawCase& c = GetParam();
    engine::SdlBackend backend(test::OffscreenOptions());
    ASSERT_TRUE(backend.ok());
    DrawList list = Blank();
    c.build(list);
    const test::ShotReader shot(backend, list, c.name);
    ASSERT_TRUE(shot.ok());
    for (const Probe& p : c.probes) {
        const Rgba seen = shot.At(p.x, p.y);
        EXPECT_TRUE(Near(seen, p.expected, p.tolerance))
            << "at (" << p.x << ", " << p.y << ") saw " << Show(seen) << ", expected " << Show(p.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, DrawCaseTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the given step and returns copies of the error messages logged meanwhile. An ASSERT inside
// the step leaves only that lambda, so the caller still goes on to check the list.
std::vector<std::string> ErrorsWhile(const std::function<void()>& run) {
    std::vector<std::string> errors;
    auto sink = engine::Log::AddSink([&](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Error) errors.emplace_back(text);
    });
    run();
    return errors;
}

TEST(MissingPicture, IsACheckerOfItsSizeAndReportedOnceOverTwoFrames) {
    engine::SdlBackend backend(test::OffscreenOptions());
    ASSERT_TRUE(backend.ok());
    auto info = std::make_shared<engine::PictureInfo>();
    info->name = "no_such_picture";
    // The missing mark is set by hand, so the test needs no failing file load to reach this path.
    info->missing = true;
    DrawList list = Blank();
    auto& p = list.Add(DrawCommand::Kind::Picture).picture;
    p.sprite = engine::Sprite(info);
    p.center = {320.0f, 180.0f};
    p.size = {80.0f, 80.0f};
    p.color = {0.0f, 0.0f, 0.0f, 1.0f};  // a tint must not hide it

    const auto errors = ErrorsWhile([&] {
        // The same list goes to the backend here and again through ShotReader, and the two uses
        // together must give a single error line.
        backend.Present(list, {});
        const test::ShotReader shot(backend, list, "missing");
        ASSERT_TRUE(shot.ok());
        // 8 x 8 cells of 10 px from the top-left corner (280, 140).
        EXPECT_TRUE(Near(shot.At(285, 145), kMagenta, 6)) << Show(shot.At(285, 145));
        // One cell to the right the colour changes, and one cell further down it changes back:
        // cells whose column and row add up to an even number are magenta.
        EXPECT_TRUE(Near(shot.At(295, 145), kWhite, 6)) << Show(shot.At(295, 145));
        EXPECT_TRUE(Near(shot.At(295, 155), kMagenta, 6)) << Show(shot.At(295, 155));
        // 5 px left of the picture's edge at x = 280, so the checker must not spill over its size.
        EXPECT_TRUE(Near(shot.At(275, 145), kBlack, 6));
    });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no_such_picture"), std::string::npos) << errors[0];
}

TEST(Text, ShowsInsideItsBoxInItsColour) {
    engine::SdlBackend backend(test::OffscreenOptions());
    ASSERT_TRUE(backend.ok());
    DrawList list = Blank();
    auto& t = list.Add(DrawCommand::Kind::Text).text;
    t.text = "Hello cars";
    t.font = "ComicNeue-Bold.otf";
    t.pixelSize = 40.0f;
    t.center = {320.0f, 180.0f};
    t.boxSize = {300.0f, 100.0f};
    t.color = {1.0f, 1.0f, 0.0f, 1.0f};
    const auto errors = ErrorsWhile([&] {
        const test::ShotReader shot(backend, list, "text");
        ASSERT_TRUE(shot.ok());
        int inside = 0;
        int outside = 0;
        int wrongColour = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const Rgba c = shot.At(x, y);
                // Tolerance 0 makes even the faintest edge pixel count as drawn, so the check for
                // pixels outside the box is strict.
                if (Near(c, kBlack, 0)) continue;
                // The 300 x 100 box around (320, 180) spans x 170 to 470 and y 130 to 230.
                const bool inBox = x >= 170 && x < 470 && y >= 130 && y < 230;
                ++(inBox ? inside : outside);
                // Yellow blended into black at any strength keeps red equal to green and blue at
                // zero, so smoothed glyph edges pass and any other tint is caught.
                if (c.b > 8 || std::abs(c.r - c.g) > 8) ++wrongColour;
            }
        }
        // A low floor that only shows that glyphs were drawn, without tying the test to the font's
        // exact shapes.
        EXPECT_GT(inside, 300);
        EXPECT_EQ(outside, 0);
        EXPECT_EQ(wrongColour, 0);
    });
    // The message is evaluated only when the check fails, that is when there is a first error to
    // show.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The list is drawn twice to show that the report is not repeated for each frame; the middle of
// the box must stay pure background.
TEST(Text, WithAMissingFontIsReportedOnceAndNotDrawn) {
    engine::SdlBackend backend(test::OffscreenOptions());
    ASSERT_TRUE(backend.ok());
    DrawList list = Blank();
    auto& t = list.Add(DrawCommand::Kind::Text).text;
    t.text = "Hello";
    t.font = "NoSuchFont.otf";
    t.center = {320.0f, 180.0f};
    t.boxSize = {300.0f, 100.0f};
    const auto errors = ErrorsWhile([&] {
        backend.Present(list, {});
        const test::ShotReader shot(backend, list, "nofont");
        EXPECT_TRUE(Near(shot.At(320, 180), kBlack, 0));
    });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoSuchFont.otf"), std::string::npos) << errors[0];
}

// A surface size with the drawing area expected in it. The area follows the surface between 4:3
// and 21:9 and is cut to the nearer limit beyond: 1000 x 360 gives 360 * 21 / 9 = 840 wide, 640 x
// 640 gives 640 * 3 / 4 = 480 high.
struct ShotSize {
    int outputWidth, outputHeight;  // the offscreen surface
    int width, height;              // the drawing area a screenshot holds
};

void PrintTo(const ShotSize& s, std::ostream* os) { *os << s.outputWidth << "x" << s.outputHeight; }

class ScreenshotTest : public ::testing::TestWithParam<ShotSize> {};

TEST_P(ScreenshotTest, HoldsTheDrawingAreaOnly) {
    const ShotSize s = GetParam();
    engine::SdlBackend backend(test::OffscreenOptions(s.outputWidth, s.outputHeight));
    ASSERT_TRUE(backend.ok());
    DrawList list = Blank();
    list.clearColor = {0.0f, 0.0f, 1.0f, 1.0f};
    // A red square in the area's top-left corner must land in the shot's top-left corner.
    auto& r = list.Add(DrawCommand::Kind::Rect).rect;
    // Covers pixels 0 to 20 both ways in the area's own coordinates. If the shot included the bars
    // beside the area, the red would not be at (5, 5).
    r = {{10.0f, 10.0f}, {20.0f, 20.0f}, {1.0f, 0.0f, 0.0f, 1.0f}};
    const test::ShotReader shot(backend, list, "size_" + std::to_string(s.outputWidth));
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), s.width);
    EXPECT_EQ(shot.height(), s.height);
    EXPECT_TRUE(Near(shot.At(5, 5), kRed, 0));
    EXPECT_TRUE(Near(shot.At(s.width - 2, s.height - 2), kBlue, 0));
}

// The first three surfaces are used whole; the last two are too wide and too tall and must be cut.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenshotTest,
                         ::testing::Values(ShotSize{640, 360, 640, 360}, ShotSize{800, 360, 800, 360},
                                           ShotSize{640, 480, 640, 480}, ShotSize{1000, 360, 840, 360},
                                           ShotSize{640, 640, 640, 480}));

TEST(Screenshot, ToAnUnwritablePlaceFailsWithOneErrorLine) {
    engine::SdlBackend backend(test::OffscreenOptions());
    ASSERT_TRUE(backend.ok());
    // A frame is presented first, so that the place to write to is the only reason for the
    // failure.
    backend.Present(Blank(), {});
    // Starts as true, so that the false checked below can only come from the call.
    bool written = true;
    const auto errors = ErrorsWhile([&] { written = backend.Screenshot("/nonexistent_dir/shot.png"); });
    EXPECT_FALSE(written);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace

namespace {

TEST(ScenePictures, TheFirstFrameRasterisesWhatItShowsAndTheRestComeAfterIt) {
    engine::SdlBackend backend(test::OffscreenOptions());
    ASSERT_TRUE(backend.ok());
    DrawList scene = Blank();
    AddPicture(scene, "white.svg").color = {1, 1, 1, 1};
    AddPicture(scene, "two_tone.svg").color = {1, 1, 1, 1};
    DrawList first = Blank();
    // The first frame shows just the second of the scene's two pictures, which tells loading on
    // demand apart from loading in scene order.
    first.Add(DrawCommand::Kind::Picture).picture = scene[1].picture;
    // Prepare only takes note of the scene: the count must still be 0 until a frame is presented.
    backend.Prepare(scene);
    EXPECT_EQ(backend.pictureLoads(), 0u);
    backend.Present(first, {});
    EXPECT_EQ(backend.pictureLoads(), 1u) << "the first frame rasterises only what it shows";
    // The same frame again needs nothing new, so the second load is the scene's other picture,
    // fetched ahead of its use.
    backend.Present(first, {});
    EXPECT_EQ(backend.pictureLoads(), 2u) << "the rest while the scene runs";
    backend.Present(first, {});
    EXPECT_EQ(backend.pictureLoads(), 2u) << "each picture once";
}

// A large picture mirrored and slightly turned (the accident's damaged
// door) is drawn by triangles on the software renderer; their texture
// coordinates must not reach outside its pixels. With pixels that end at
// a page (allocated by mmap), such a read stops the program.
TEST(TurnedPicture, MirroredAndLargeIsDrawnWithinItsTexture) {
    // Set before the backend exists, so that its large pixel buffers are allocated under it. A
    // fixed value also stops glibc from raising the threshold by itself, which could move later
    // buffers back to the heap, where a read past the end may go unnoticed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    {
        engine::SdlBackend backend(test::OffscreenOptions(1920, 1080));
        ASSERT_TRUE(backend.ok());
        engine::DrawList list;
        list.clearColor = {0.2f, 0.6f, 0.9f, 1.0f};
        // Small turns both ways and a larger one; only the negative turn is mirrored, through
        // flipX below.
        for (const float turn : {-1.755f, 1.755f, 7.0f}) {
            auto& p = list.Add(engine::DrawCommand::Kind::Picture).picture;
            p = {};
            p.sprite = engine::Sprite::Load(GAME_CONTENT_DIR, "car_door_damaged");
            p.center = {742.3f, 642.5f};
            p.size = {1283.04f, 641.52f};
            p.rotation = turn;
            p.color = {1.0f, 1.0f, 1.0f, 1.0f};
            p.flipX = turn < 0.0f;
        }
        const test::ShotReader shot(backend, list, "turned_door");
        ASSERT_TRUE(shot.ok());
        // The door reaches furthest at 7 degrees, to about x = 1418 and up to about y = 246, so
        // this pixel is clear of all three. Blue there is 0.9 * 255, rounded to 230.
        const test::Rgba outside = shot.At(1900, 20);
        EXPECT_EQ(outside.b, 230) << "the clear colour beside the door";
    }
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);  // glibc's default again
}

}  // namespace
