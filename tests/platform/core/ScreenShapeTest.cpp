// Screens of every shape: the 16:9 area is always whole and as large as it
// fits, the conversions between screen, world and canvas points agree, and
// anchored interface objects follow their edge or corner while stretched
// layers cover the whole screen.
#include "platform/base/Log.h"
#include "platform/drawing/Canvas.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/ScreenAnchor.h"
#include "platform/input/Button.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using engine::Camera;
using engine::Screen;
using engine::Vec2;

namespace {

// One screen shape with the view it must give. The canvas has 108 units to a world unit, so the
// two halves follow from each other: 2340 x 1080 shows 1170 / 108 = 10.8333 world units to each
// side and 10.8333 * 108 = 1170 canvas units.
struct ShapeCase {
    int w, h;
    // The smaller of width / 17.7778 and height / 10, so that the whole 16:9 area fits: 2560 x
    // 1600 allows 144 by its width and 160 by its height, and 144 counts.
    float ppu;        // pixels per world unit
    Vec2 halfWorld;   // half the visible world
    Vec2 halfCanvas;  // half the visible canvas
};

// GoogleTest finds this by argument type and uses it to name the shape in failure messages.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {
protected:
    // The size is set through a static call and would outlast the test, so the 16:9 size is put
    // back for whatever runs next.
    void TearDown() override { Screen::SetSize(1920, 1080); }
};

TEST_P(ShapeTest, ShowsThe16By9AreaWholeAndTheConversionsAgree) {
    const ShapeCase c = GetParam();
    Screen::SetSize(c.w, c.h);
    EXPECT_NEAR(Camera::PixelsPerUnit(), c.ppu, 1e-3f);
    EXPECT_NEAR(Camera::VisibleHalfSize().x, c.halfWorld.x, 1e-3f);
    EXPECT_NEAR(Camera::VisibleHalfSize().y, c.halfWorld.y, 1e-3f);
    EXPECT_NEAR(Camera::CanvasHalfSize().x, c.halfCanvas.x, 0.05f);
    EXPECT_NEAR(Camera::CanvasHalfSize().y, c.halfCanvas.y, 0.05f);

    // The corners of the 16:9 area are on the screen, and the area touches
    // two opposite edges of it.
    const Vec2 corner = Camera::WorldToScreen({-Camera::kWorldWidth / 2, Camera::kWorldHeight / 2});
    // Screen y grows downwards, so this is the top-left corner. On 2340 x 1080 it lies at (1170 -
    // 960, 0) = (210, 0), on 2048 x 1536 at (0, 768 - 576) = (0, 192): one coordinate is the
    // margin, the other is zero.
    EXPECT_GE(corner.x, -0.01f);
    EXPECT_GE(corner.y, -0.01f);
    EXPECT_TRUE(std::abs(corner.x) < 0.01f || std::abs(corner.y) < 0.01f);

    // There and back again, through every conversion.
    for (const Vec2 p : {Vec2{0, 0}, Vec2{-8.8f, 4.9f}, Vec2{3.25f, -2.5f}, Vec2{11.6f, -6.6f}}) {
        // The last point, (11.6, -6.6), lies outside the 16:9 area, so a conversion that clamped
        // to the area would fail here.
        const Vec2 back = Camera::ScreenToWorld(Camera::WorldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        const Vec2 viaCanvas = Camera::CanvasToWorld(Camera::WorldToCanvas(p));
        EXPECT_NEAR(viaCanvas.x, p.x, 1e-3f);
        EXPECT_NEAR(viaCanvas.y, p.y, 1e-3f);
    }
    // The canvas and the world are one picture: the canvas's reference edge
    // is the 16:9 area's edge.
    const Vec2 canvasCorner = Camera::CanvasToWorld({960, 540});
    // 960 / 108 = 8.8889 and 540 / 108 = 5 on every shape: a wider or taller screen adds canvas
    // around the reference area and does not rescale it.
    EXPECT_NEAR(canvasCorner.x, Camera::kWorldWidth / 2, 1e-3f);
    EXPECT_NEAR(canvasCorner.y, Camera::kWorldHeight / 2, 1e-3f);
    const Vec2 middle = Camera::WorldToScreen({0, 0});
    EXPECT_FLOAT_EQ(middle.x, c.w / 2.0f);
    EXPECT_FLOAT_EQ(middle.y, c.h / 2.0f);
}

// On the two wide shapes the height sets the scale and the width gains room; on 4:3 and 16:10 it
// is the other way round. The two 16:9 sizes differ in scale alone.
INSTANTIATE_TEST_SUITE_P(Screens, ShapeTest,
                         ::testing::Values(ShapeCase{1920, 1080, 108, {8.8889f, 5}, {960, 540}},           // 16:9
                                           ShapeCase{1280, 720, 72, {8.8889f, 5}, {960, 540}},
                                           ShapeCase{2340, 1080, 108, {10.8333f, 5}, {1170, 540}},         // 19.5:9
                                           ShapeCase{2520, 1080, 108, {11.6667f, 5}, {1260, 540}},         // 21:9
                                           ShapeCase{2048, 1536, 115.2f, {8.8889f, 6.6667f}, {960, 720}},  // 4:3
                                           ShapeCase{2560, 1600, 144, {8.8889f, 5.5556f}, {960, 600}}));   // 16:10

// How far an anchored object moves from its 16:9 place, in canvas units. Half the canvas grows
// from 960 to 1260 on the wide screen, hence 300, and from 540 to 720 on the tall one, hence 180.
struct AnchorCase {
    const char* anchor;
    Vec2 moved;  // on a 2520 x 1080 screen, then on a 2048 x 1536 one
    Vec2 movedTall;
};

void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.anchor; }

class AnchorTest : public ::testing::TestWithParam<AnchorCase> {
protected:
    // Each case starts at 16:9, where no anchor shifts anything, so the position given in the test
    // is the reference for both later shapes.
    void SetUp() override { Screen::SetSize(1920, 1080); }
    void TearDown() override { Screen::SetSize(1920, 1080); }
    engine::Engine engine{test::TestConfig()};
};

TEST_P(AnchorTest, FollowsItsCornerAndKeepsItsDistanceFromIt) {
    const AnchorCase c = GetParam();
    engine::GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* holder = engine.CreateObject("Holder", canvas);
    holder->transform().SetLocalPosition({100, -50, 0});
    auto* anchor = holder->AddComponent<engine::ScreenAnchor>();
    anchor->anchor = c.anchor;
    // The anchor name is set after the component was added, so Refresh follows the change and
    // comes before the first frame.
    anchor->Refresh();
    engine.RunFrame();
    EXPECT_FLOAT_EQ(holder->transform().localPosition().x, 100.0f) << "16:9 keeps the layout as it is";
    EXPECT_FLOAT_EQ(holder->transform().localPosition().y, -50.0f);

    Screen::SetSize(2520, 1080);
    engine.RunFrame();
    // For TopLeft this is 100 - 300 = -200: the object keeps its distance from the left edge,
    // which moved out by 300.
    EXPECT_NEAR(holder->transform().localPosition().x, 100.0f + c.moved.x, 0.01f);
    EXPECT_NEAR(holder->transform().localPosition().y, -50.0f + c.moved.y, 0.01f);

    Screen::SetSize(2048, 1536);  // and back the other way: no drift from the earlier shape
    engine.RunFrame();
    // The shift must be counted from the 16:9 position and not from the last one: TopLeft returns
    // to x = 100 here, where adding to the earlier result would leave it at -200.
    EXPECT_NEAR(holder->transform().localPosition().x, 100.0f + c.movedTall.x, 0.01f);
    EXPECT_NEAR(holder->transform().localPosition().y, -50.0f + c.movedTall.y, 0.01f);
}

// An edge anchor follows one axis only, so Top stays put on the wide screen and Right on the tall
// one. The anchor strings also become test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Anchors, AnchorTest,
                         ::testing::Values(AnchorCase{"TopLeft", {-300, 0}, {0, 180}},
                                           AnchorCase{"TopRight", {300, 0}, {0, 180}},
                                           AnchorCase{"BottomLeft", {-300, 0}, {0, -180}},
                                           AnchorCase{"BottomRight", {300, 0}, {0, -180}},
                                           AnchorCase{"Top", {0, 0}, {0, 180}},
                                           AnchorCase{"Right", {300, 0}, {0, 0}},
                                           AnchorCase{"Center", {0, 0}, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.anchor); });

TEST(ScreenAnchor, AStretchedLayerCoversTheWholeScreenAndAnUnknownAnchorIsReported) {
    engine::Engine engine{test::TestConfig()};
    // The screen is already 4:3 when the layer is made, so its 1920 x 1080 has to be taken as the
    // 16:9 size, not as the size for the present screen.
    Screen::SetSize(2048, 1536);
    engine::GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* layer = engine.CreateObject("Dim", canvas);
    auto* image = layer->AddComponent<engine::Image>();
    image->size = {1920, 1080};
    auto* button = layer->AddComponent<engine::Button>();
    button->size = {1920, 1080};
    auto* stretch = layer->AddComponent<engine::ScreenAnchor>();
    stretch->stretch = true;
    stretch->Refresh();
    std::vector<std::string> errors;
    {
        const auto sink = engine::Log::AddSink([&](engine::Log::Level level, std::string_view text) {
            // The text arrives as a view, so it is copied into a string that can be read after the
            // call.
            if (level == engine::Log::Level::Error) errors.emplace_back(text);
        });
        engine::GameObject* odd = engine.CreateObject("Odd", canvas);
        auto* upstairs = odd->AddComponent<engine::ScreenAnchor>();
        upstairs->anchor = "Upstairs";
        upstairs->Refresh();
        engine.RunFrame();
    }
    EXPECT_NEAR(image->size.x, 1920.0f, 0.05f);
    EXPECT_NEAR(image->size.y, 1440.0f, 0.05f);
    // The touch area has to grow along with the picture, or the added strips at the top and bottom
    // would show the layer without reacting to touches.
    EXPECT_NEAR(button->touchRect().size.y, 1440.0f, 0.05f);
    // One error in all, though both Refresh and a frame have run; the assertion also guards the
    // access to errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Upstairs"), std::string::npos);
    // Back at 16:9 the layer must shrink from 1440 to 1080 again. There is no fixture here, so
    // this also restores the shared size.
    Screen::SetSize(1920, 1080);
    engine.RunFrame();
    EXPECT_NEAR(image->size.y, 1080.0f, 0.05f);
}

}  // namespace
