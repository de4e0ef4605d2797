// When the back of a scene is kept as one picture, for how many commands,
// when it is given up; and that frames shown through it look the same.
#include "platform/sdl/FramePlan.h"
#include "platform/sdl/ShotReader.h"
#include "platform/sdl/StaticLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::FramePlan;
using engine::StaticLayer;

constexpr float kW = 640.0f;
constexpr float kH = 360.0f;

// A background, a dimming layer over all of it, a card, a moving ball and
// a text: the first three stay, the ball moves by `ballX`.
DrawList Scene(float ballX, float dim = 0.5f) {
    // The same picture records from frame to frame, as the game's.
    static const engine::Sprite twoTone(test::TestPicture("two_tone.svg"));
    static const engine::Sprite white(test::TestPicture("white.svg"));
    DrawList list;
    list.clearColor = {0.1f, 0.2f, 0.3f, 1.0f};
    engine::DrawPicture back{};
    back.sprite = twoTone;
    back.center = {kW / 2, kH / 2};
    back.size = {kW, kH};
    back.color = {1.0f, 1.0f, 1.0f, 0.8f};
    list.Add(DrawCommand::Kind::Picture).picture = back;
    list.Add(DrawCommand::Kind::Rect).rect = {{kW / 2, kH / 2}, {kW, kH}, {0.0f, 0.0f, 0.0f, dim}};
    list.Add(DrawCommand::Kind::Rect).rect = {{200.0f, 150.0f}, {200.0f, 120.0f}, {1.0f, 0.9f, 0.7f, 0.9f}};
    engine::DrawPicture& ball = list.Add(DrawCommand::Kind::Picture).picture;
    ball = {};
    ball.sprite = white;
    ball.center = {ballX, 250.0f};
    ball.size = {60.0f, 60.0f};
    ball.color = {0.2f, 0.9f, 0.2f, 1.0f};
    engine::DrawText& t = list.Add(DrawCommand::Kind::Text).text;
    t = {};
    t.text = "hi";
    t.center = {300.0f, 100.0f};
    t.boxSize = {100.0f, 40.0f};
    t.color = {1.0f, 1.0f, 1.0f, 1.0f};
    return list;
}

struct Step {
    float ballX;
    std::size_t replaced;  // the picture cache's count of textures replaced
    float dim;
    std::size_t count;  // expected: commands the kept picture stands for
    bool redraw;        // expected: drawn into it this frame
};

StaticLayer::Use Advance(StaticLayer& layer, const Step& s) {
    const DrawList list = Scene(s.ballX, s.dim);
    FramePlan plan;
    plan.Build(list, kW, kH, [](const engine::DrawPicture&) { return false; });
    return layer.Next(list, plan, s.replaced, std::vector<const void*>(list.size(), nullptr));
}

TEST(StaticLayer, KeepsTheSettledBackAndGivesItUpWhenItChanges) {
    const std::vector<Step> steps = {
        {100, 5, 0.5f, 0, false},  // nothing seen before
        {110, 5, 0.5f, 0, false},  // three lead unchanged once
        {120, 5, 0.5f, 3, true},   // ... twice: kept, drawn into the picture
        {130, 5, 0.5f, 3, false},  // copied
        {130, 5, 0.5f, 3, false},  // the ball stops: still the same picture
        {130, 5, 0.5f, 3, false},  // ... the ball settles too, but is not worth growing for
        {140, 5, 0.6f, 0, false},  // the dimming layer changes: given up
        {150, 5, 0.6f, 0, false},
        {160, 5, 0.6f, 3, true},   // settled again
        {170, 6, 0.6f, 3, true},   // a texture was replaced: drawn anew
    };
    StaticLayer layer;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const StaticLayer::Use use = Advance(layer, steps[i]);
        EXPECT_EQ(use.count, steps[i].count) << "frame " << i;
        EXPECT_EQ(use.redraw, steps[i].redraw) << "frame " << i;
    }
}

TEST(StaticLayer, IsNotKeptWhenItBlendsTooLittle) {
    // Only an opaque background leads: a copy would cost as much as it.
    StaticLayer layer;
    for (int frame = 0; frame < 6; ++frame) {
        DrawList list;
        list.Add(DrawCommand::Kind::Rect).rect = {{kW / 2, kH / 2}, {kW, kH}, {0.3f, 0.3f, 0.3f, 1.0f}};
        list.Add(DrawCommand::Kind::Rect).rect = {{100.0f, 100.0f}, {50.0f, 50.0f}, {1.0f, 0.0f, 0.0f, 0.5f}};
        list.Add(DrawCommand::Kind::Rect).rect = {{100.0f + frame, 200.0f}, {50.0f, 50.0f}, {1.0f, 0.0f, 0.0f, 0.5f}};
        FramePlan plan;
        plan.Build(list, kW, kH, [](const engine::DrawPicture&) { return false; });
        const StaticLayer::Use use = layer.Next(list, plan, 0, std::vector<const void*>(list.size(), nullptr));
        EXPECT_EQ(use.count, 0u) << "frame " << frame;
        EXPECT_EQ(use.frontFrom, list.size()) << "frame " << frame;
    }
}

// A moving ball under two dimming layers, a card and a text: the front
// stays while the ball moves under it.
DrawList Overlaid(float ballX, const char* words = "hi") {
    static const engine::Sprite white(test::TestPicture("white.svg"));
    DrawList list;
    list.clearColor = {0.1f, 0.2f, 0.3f, 1.0f};
    engine::DrawPicture& ball = list.Add(DrawCommand::Kind::Picture).picture;
    ball = {};
    ball.sprite = white;
    ball.center = {ballX, 250.0f};
    ball.size = {60.0f, 60.0f};
    ball.color = {0.2f, 0.9f, 0.2f, 1.0f};
    list.Add(DrawCommand::Kind::Rect).rect = {{kW / 2, kH / 2}, {kW, kH}, {0.0f, 0.0f, 0.0f, 0.6f}};
    list.Add(DrawCommand::Kind::Rect).rect = {{200.0f, 150.0f}, {200.0f, 120.0f}, {1.0f, 0.9f, 0.7f, 0.8f}};
    engine::DrawText& t = list.Add(DrawCommand::Kind::Text).text;
    t = {};
    t.text = words;
    t.font = "ComicNeue-Bold.otf";
    t.pixelSize = 40.0f;
    t.center = {200.0f, 150.0f};
    t.boxSize = {180.0f, 60.0f};
    t.color = {0.1f, 0.1f, 0.6f, 1.0f};
    list.Add(DrawCommand::Kind::Rect).rect = {{kW / 2, kH / 2}, {kW, kH}, {0.2f, 0.0f, 0.1f, 0.5f}};
    return list;
}

TEST(StaticLayer, KeepsTheSettledFrontWhileWhatIsUnderItMoves) {
    // Texts are told apart by their rendered pictures.
    const int hi = 0;
    const int bye = 0;
    struct Front {
        float ballX;
        const void* text;
        std::size_t frontFrom;  // expected; 5: none
        bool redraw;
    };
    const std::vector<Front> frames = {
        {100, &hi, 5, false}, {110, &hi, 5, false}, {120, &hi, 1, true}, {130, &hi, 1, false},
        {140, &bye, 5, false},  // the text changed: given up
        {150, &bye, 5, false}, {160, &bye, 1, true},
    };
    StaticLayer layer;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const DrawList list = Overlaid(frames[i].ballX);
        FramePlan plan;
        plan.Build(list, kW, kH, [](const engine::DrawPicture&) { return false; });
        std::vector<const void*> ids(list.size(), nullptr);
        ids[3] = frames[i].text;
        const StaticLayer::Use use = layer.Next(list, plan, 0, ids);
        EXPECT_EQ(use.count, 0u) << "frame " << i;
        EXPECT_EQ(use.frontFrom, frames[i].frontFrom) << "frame " << i;
        EXPECT_EQ(use.frontRedraw, frames[i].redraw) << "frame " << i;
    }
}

// The screenshot's pixels and the frame's cost after a run of frames, from
// a backend of its own (one SDL backend at a time in a process).
struct Shown {
    std::vector<test::Rgba> pixels;
    engine::FrameCost cost;
};

Shown ShowFrames(bool planned, const std::vector<DrawList>& frames) {
    engine::SdlOptions options = test::OffscreenOptions();
    options.planFrames = planned;
    engine::SdlBackend backend(options);
    Shown shown;
    if (!backend.ok()) return shown;
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) backend.Present(frames[i], {});
    const test::ShotReader shot(backend, frames.back(), planned ? "layered" : "unlayered");
    if (!shot.ok()) return shown;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) shown.pixels.push_back(shot.At(x, y));
    }
    shown.cost = backend.lastFrameCost();
    return shown;
}

int WorstDifference(const Shown& a, const Shown& b) {
    int worst = a.pixels.size() == b.pixels.size() ? 0 : 255;
    for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
        const test::Rgba p = a.pixels[i];
        const test::Rgba q = b.pixels[i];
        worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    return worst;
}

TEST(StaticLayerFrames, LookTheSameAsFramesDrawnWhole) {
    const std::vector<float> moves = {100, 140, 180, 220, 260, 300};
    // Shown through the kept picture, and once more right after the dimming
    // layer changed (the kept picture given up).
    for (const float lastDim : {0.5f, 0.7f}) {
        std::vector<DrawList> frames;
        for (const float x : moves) frames.push_back(Scene(x));
        frames.back() = Scene(moves.back(), lastDim);
        const Shown layered = ShowFrames(true, frames);
        const Shown whole = ShowFrames(false, frames);
        ASSERT_FALSE(layered.pixels.empty());
        EXPECT_LE(WorstDifference(layered, whole), 2) << "dim " << lastDim;
        if (lastDim == 0.5f) {
            // Through the kept picture: only the ball and the text blend.
            EXPECT_LT(layered.cost.blended, 0.1);
            EXPECT_GT(whole.cost.blended, 1.8);
        }
    }
}

TEST(StaticLayerFrames, AKeptFrontLooksTheSameOverWhatMoves) {
    // Kept (on the software renderer in straight alpha, as it cannot blend
    // premultiplied pictures), then given up when its text changes.
    for (const char* lastWords : {"hi", "bye"}) {
        std::vector<DrawList> frames;
        for (const float x : {100.0f, 140.0f, 180.0f, 220.0f, 260.0f}) frames.push_back(Overlaid(x));
        frames.back() = Overlaid(260.0f, lastWords);
        const Shown layered = ShowFrames(true, frames);
        const Shown whole = ShowFrames(false, frames);
        ASSERT_FALSE(layered.pixels.empty());
        EXPECT_LE(WorstDifference(layered, whole), 2) << lastWords;
        if (std::string(lastWords) == "hi") {
            // Through the front picture, on either renderer: the ball and one copy of the area.
            EXPECT_LT(layered.cost.blended, 1.1);
            EXPECT_GT(whole.cost.blended, 2.0);
        }
    }
}

}  // namespace
