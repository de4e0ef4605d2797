// The showcase scene, loaded as the game loads scenes, drawn offscreen by
// the SDL backend: chosen pixels show that every kind of drawing lands
// where and how the scene says.
#include "ShotReader.h"
#include "platform/drawing/RenderSystem.h"
#include "platform/objects/Engine.h"
#include "platform/objects/EngineComponents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Compares each channel on its own, bounds included, and ignores alpha: with the default 12, a red
// of 128 matches 140 but 127 does not.
bool Near(test::Rgba got, test::Rgba want, int tolerance = 12) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

std::string Show(test::Rgba c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

TEST(ShowcaseTest, EveryKindOfDrawingLandsWhereTheSceneSays) {
    engine::RegisterEngineComponents();
    engine::SdlBackend backend(test::OffscreenOptions(640, 360));
    ASSERT_TRUE(backend.ok());
    engine::EngineConfig config;
    config.contentDir = TEST_CONTENT_DIR;
    config.dataDir = (std::filesystem::temp_directory_path() / "showcase-test").string();
    engine::Engine engine(config);
    ASSERT_TRUE(engine.LoadSceneFile("scenes/showcase.json"));
    auto* render = engine.FindSystem<engine::RenderSystem>();
    // Asked for before the frames run, because the list is read from render->frame() afterwards.
    render->KeepDrawList();
    engine.RunFrames(2);

    // The engine is not given the backend, so its draw list is handed over here.
    test::ShotReader shot(backend, render->frame(), "showcase.png");
    ASSERT_TRUE(shot.ok());
    // ShotReader has already removed its own file, so keeping a copy takes a second screenshot.
    if (const char* keep = std::getenv("SHOWCASE_PNG")) {
        backend.Screenshot(keep);  // for the docs
    }

    const test::Rgba sky{140, 204, 242};  // the clear colour
    struct Probe {
        const char* what;
        int x, y;
        test::Rgba want;
    };
    // Positions are pixels of the 640 x 360 screen. The unturned corner is 61 right of and 31
    // below the sprite's centre. The faded value is the mean of the sky and (32, 80, 254): red
    // (140 + 32) / 2 = 86.
    const Probe probes[] = {
        {"turned sprite, centre", 140, 108, {230, 57, 70}},
        {"turned sprite, a corner only an unturned box would cover", 201, 139, sky},
        {"faded sprite blends half over the sky", 320, 108, {86, 142, 248}},
        {"line", 140, 270, {255, 210, 63}},
        {"particle burst", 500, 90, {255, 0, 255}},
        {"image filled to one half: the left", 245, 280, {42, 157, 143}},
        {"image filled to one half: the right stays empty", 395, 280, sky},
        {"button picture", 553, 280, {244, 162, 97}},
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(Near(shot.At(p.x, p.y), p.want)) << p.what << ": " << Show(shot.At(p.x, p.y));
    }
    // The text: dark strokes somewhere in its box.
    int ink = 0;
    // Glyph edges blend into what is behind them, so the tolerance is 40; plain sky still never
    // counts, its red being 97 away. More than 20 of the 3000 pixels must match, which leaves the
    // exact glyph shapes open.
    for (int y = 45; y < 95; ++y) {
        for (int x = 290; x < 350; ++x) ink += Near(shot.At(x, y), {43, 45, 66}, 40);
    }
    EXPECT_GT(ink, 20) << "no text drawn";
}

}  // namespace
