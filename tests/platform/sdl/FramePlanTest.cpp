// What a frame's plan leaves out and how much it blends, from draw lists
// alone, and that a planned frame shows the same pixels as an unplanned one.
#include "platform/sdl/FramePlan.h"
#include "platform/sdl/ShotReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <vector>

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::FramePlan;

constexpr float kW = 640.0f;
constexpr float kH = 360.0f;

void AddRect(DrawList& list, float cx, float cy, float w, float h, Color color) {
    list.Add(DrawCommand::Kind::Rect).rect = {{cx, cy}, {w, h}, color};
}

// The plans below are told a picture is opaque when its file is
// "opaque.svg" (as its texture would say).
engine::DrawPicture& AddPicture(DrawList& list, const char* file, float cx, float cy, float w, float h) {
    engine::DrawPicture& p = list.Add(DrawCommand::Kind::Picture).picture;
    p = {};
    p.sprite = engine::Sprite(test::TestPicture(file));
    p.center = {cx, cy};
    p.size = {w, h};
    p.color = {1.0f, 1.0f, 1.0f, 1.0f};
    return p;
}

void AddText(DrawList& list, float cx, float cy) {
    engine::DrawText& t = list.Add(DrawCommand::Kind::Text).text;
    t = {};
    t.text = "hello";
    t.center = {cx, cy};
    t.boxSize = {100.0f, 40.0f};
    t.color = {1.0f, 1.0f, 1.0f, 1.0f};
}

constexpr Color kOpaque{0.2f, 0.3f, 0.4f, 1.0f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.5f};

struct PlanCase {
    const char* name;
    std::function<void(DrawList&)> build;
    std::vector<bool> hidden;  // per command
    bool clearHidden;
    double blended;  // pixels blended per pixel of the area
    double opaque;   // pixels written opaquely per pixel (the clear included)
};

void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

const std::vector<PlanCase>& PlanCases() {
    static const std::vector<PlanCase> cases = {
        {"a_dimming_layer_hides_nothing_and_blends_once",
         [](DrawList& l) {
             AddRect(l, 100, 100, 50, 50, kDim);
             AddRect(l, kW / 2, kH / 2, kW, kH, kDim);
         },
         {false, false}, false, 1.0 + 2500.0 / (kW * kH), 1.0},
        {"an_opaque_cover_hides_all_behind_it_and_the_clear",
         [](DrawList& l) {
             AddPicture(l, "two_tone.svg", 320, 180, 200, 200).rotation = 30.0f;
             AddText(l, 320, 180);
             AddRect(l, kW / 2, kH / 2, kW + 40, kH + 40, kOpaque);
             AddRect(l, 100, 100, 20, 10, kDim);
         },
         {true, true, false, false}, true, 200.0 / (kW * kH), 1.0},
        {"a_panel_hides_what_lies_wholly_inside_it_only",
         [](DrawList& l) {
             AddRect(l, 320, 180, 50, 50, kDim);    // inside the panel
             AddRect(l, 220, 180, 100, 50, kDim);   // across its left edge
             AddText(l, 320, 180);                  // a text may overflow: kept
             AddRect(l, 320, 180, 200, 100, kOpaque);
         },
         {true, false, false, false}, false, 5000.0 / (kW * kH), 1.0 + 20000.0 / (kW * kH)},
        {"an_opaque_picture_covers_but_not_turned_faded_or_filled",
         [](DrawList& l) {
             AddRect(l, 320, 180, 20, 20, kDim);
             AddPicture(l, "opaque.svg", 320, 180, 100, 100).rotation = 45.0f;
             AddPicture(l, "opaque.svg", 320, 180, 100, 100).color.a = 0.5f;
             auto& filled = AddPicture(l, "opaque.svg", 320, 180, 100, 100);
             filled.fill = engine::FillMethod::Horizontal;
             filled.fillAmount = 0.5f;
             AddPicture(l, "two_tone.svg", 320, 180, 100, 100);  // not opaque
         },
         {false, false, false, false, false}, false, (400.0 + 10000.0 + 10000.0 + 5000.0 + 10000.0) / (kW * kH), 1.0},
        {"an_opaque_background_picture_hides_the_clear_and_is_not_blended",
         [](DrawList& l) {
             AddRect(l, 320, 180, 20, 20, kOpaque);
             AddPicture(l, "opaque.svg", kW / 2, kH / 2, kW, kH);
             AddRect(l, 320, 180, 20, 20, kDim);
         },
         {true, false, false}, true, 400.0 / (kW * kH), 1.0},
        {"what_lies_off_the_area_costs_nothing",
         [](DrawList& l) { AddRect(l, -100, -100, 50, 50, kOpaque); },
         {false}, false, 0.0, 1.0},
    };
    return cases;
}

class FramePlanCase : public ::testing::TestWithParam<PlanCase> {};

TEST_P(FramePlanCase, LeavesOutWhatIsHiddenAndCountsWhatIsBlended) {
    const PlanCase& c = GetParam();
    DrawList list;
    c.build(list);
    FramePlan plan;
    plan.Build(list, kW, kH, [](const engine::DrawPicture& p) { return p.sprite.info()->path.find("opaque.svg") != std::string::npos; });
    ASSERT_EQ(c.hidden.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(plan.step(i).hidden, c.hidden[i]) << "command " << i;
    EXPECT_EQ(plan.clearHidden(), c.clearHidden);
    EXPECT_NEAR(plan.cost().blended, c.blended, 1e-6);
    EXPECT_NEAR(plan.cost().opaque, c.opaque, 1e-6);

    // Switched off, everything is drawn and blended.
    FramePlan off;
    off.SetEnabled(false);
    off.Build(list, kW, kH, [](const engine::DrawPicture&) { return true; });
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_FALSE(off.step(i).hidden);
        EXPECT_FALSE(off.step(i).opaque);
    }
    EXPECT_FALSE(off.clearHidden());
}

TEST(FramePlan, FindsTheFrontmostPictureThatMayCoverTheArea) {
    DrawList list;
    AddPicture(list, "a.svg", kW / 2, kH / 2, kW + 100, kH + 100);    // 0: covers
    AddPicture(list, "b.svg", kW / 2, kH / 2, kW + 100, kH + 100);    // 1: covers, in front of 0
    AddPicture(list, "c.svg", kW / 2, kH / 2, kW, kH - 10);           // 2: too short
    AddPicture(list, "d.svg", kW / 2, kH / 2, kW + 100, kH + 100).color.a = 0.5f;  // 3: see-through
    AddPicture(list, "e.svg", kW / 2, kH / 2, kW + 100, kH + 100).rotation = 10.0f;  // 4: turned
    EXPECT_EQ(FramePlan::FrontCover(list, kW, kH), 1);
    list.Clear();
    AddRect(list, kW / 2, kH / 2, kW, kH, kOpaque);
    EXPECT_EQ(FramePlan::FrontCover(list, kW, kH), -1) << "rectangles need no texture to be known";
}

INSTANTIATE_TEST_SUITE_P(Frames, FramePlanCase, ::testing::ValuesIn(PlanCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A layered frame: a background picture, things behind a panel, a dimming
// layer, a panel with a text, a picture in front.
DrawList Layered() {
    DrawList list;
    list.clearColor = {0.1f, 0.2f, 0.3f, 1.0f};
    engine::DrawPicture back{};
    back.sprite = engine::Sprite(test::TestPicture("white.svg"));
    back.center = {320.0f, 180.0f};
    back.size = {640.0f, 360.0f};
    back.color = {0.9f, 0.8f, 0.3f, 1.0f};
    engine::DrawPicture turned = back;
    turned.sprite = engine::Sprite(test::TestPicture("two_tone.svg"));
    turned.size = {120.0f, 80.0f};
    turned.rotation = 20.0f;
    turned.color = {1.0f, 1.0f, 1.0f, 1.0f};
    engine::DrawPicture front = turned;
    front.center = {500.0f, 300.0f};
    // (Commands are added last: a reference into the list lasts only until the next Add.)
    list.Add(DrawCommand::Kind::Picture).picture = back;
    list.Add(DrawCommand::Kind::Picture).picture = turned;
    AddRect(list, 320, 180, 640, 360, {0.0f, 0.0f, 0.0f, 0.6f});
    AddRect(list, 320, 180, 300, 200, {0.95f, 0.95f, 1.0f, 1.0f});
    AddText(list, 320, 180);
    list.Add(DrawCommand::Kind::Picture).picture = front;
    return list;
}

// The screenshot's pixels and the frame's cost, from a backend of its own
// (one SDL backend at a time in a process).
struct Drawn {
    std::vector<test::Rgba> pixels;
    engine::FrameCost cost;
};

Drawn DrawOnce(const DrawList& list, bool planned) {
    engine::SdlOptions options = test::OffscreenOptions();
    options.planFrames = planned;
    engine::SdlBackend backend(options);
    Drawn drawn;
    if (!backend.ok()) return drawn;
    const test::ShotReader shot(backend, list, planned ? "planned" : "unplanned");
    if (!shot.ok()) return drawn;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) drawn.pixels.push_back(shot.At(x, y));
    }
    drawn.cost = backend.lastFrameCost();
    return drawn;
}

TEST(PlannedFrame, ShowsTheSamePixelsAsEverythingDrawnAndBlended) {
    const DrawList list = Layered();
    const Drawn planned = DrawOnce(list, true);
    const Drawn unplanned = DrawOnce(list, false);
    ASSERT_FALSE(planned.pixels.empty());
    ASSERT_EQ(planned.pixels.size(), unplanned.pixels.size());
    int worst = 0;
    for (std::size_t i = 0; i < planned.pixels.size(); ++i) {
        const test::Rgba p = planned.pixels[i];
        const test::Rgba q = unplanned.pixels[i];
        worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    EXPECT_LE(worst, 2);

    // The background picture is opaque: drawn unblended, it hides the
    // clear; the turned picture lies wholly behind the panel.
    EXPECT_EQ(planned.cost.hidden, 1u);
    EXPECT_NEAR(planned.cost.opaque, 1.0 + 300.0 * 200.0 / (640.0 * 360.0), 1e-6);
    EXPECT_EQ(unplanned.cost.hidden, 0u);
    EXPECT_GT(unplanned.cost.blended, planned.cost.blended + 1.0);
}

}  // namespace
