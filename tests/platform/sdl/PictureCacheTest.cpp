// One texture per picture: rasterised at the largest size it is drawn at,
// again only when drawn clearly larger; a frame's new pictures are
// rasterised together (on several threads) with the same result.
#include "platform/base/Log.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/ShotReader.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <string>
#include <utility>
#include <vector>

namespace {

class PictureCacheTest : public ::testing::Test {
protected:
    // The cache's choices do not depend on the renderer: a software one on a plain surface.
    void SetUp() override {
        target_.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(target_);
        renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
        ASSERT_TRUE(renderer_);
        cache_ = std::make_unique<engine::PictureCache>(renderer_.get());
    }
    void TearDown() override {
        cache_.reset();
        renderer_.reset();
    }
    int WidthDrawnAt(const engine::Sprite& sprite, float side) {
        SDL_Texture* t = cache_->Get(sprite, side, side);
        int w = 0;
        if (t != nullptr) SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
        return w;
    }

    engine::SurfacePtr target_;
    engine::RendererPtr renderer_;
    std::unique_ptr<engine::PictureCache> cache_;
};

TEST_F(PictureCacheTest, KeepsOneTextureAtTheLargestSizeDrawn) {
    const engine::Sprite white(test::TestPicture("white.svg"));
    const struct {
        float drawn;
        int textureWidth;
        std::size_t loads;
    } steps[] = {
        {100.0f, 104, 1},  // sides go up in steps of 8 pixels
        {50.0f, 104, 1},   // smaller: the same texture
        {104.0f, 104, 1},
        {110.0f, 136, 2},  // larger: once more, with room to grow (104 x 1.25)
        {130.0f, 136, 2},
        {400.0f, 400, 3},
        {100.0f, 400, 3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.drawn);
        EXPECT_EQ(WidthDrawnAt(white, s.drawn), s.textureWidth);
        EXPECT_EQ(cache_->loads(), s.loads);
        EXPECT_EQ(cache_->size(), 1u);
    }
}

TEST_F(PictureCacheTest, PreparesAFramesPicturesTogetherEachOnceAtItsLargest) {
    std::vector<engine::Sprite> sprites;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_CONTENT_DIR) + "/sprites")) {
        if (entry.path().extension() != ".svg" || sprites.size() == 12) continue;
        sprites.push_back(engine::Sprite::Load(GAME_CONTENT_DIR, entry.path().stem().string()));
    }
    ASSERT_EQ(sprites.size(), 12u);
    engine::DrawList frame;
    // Each picture twice, the second time larger.
    for (int copy = 0; copy < 2; ++copy) {
        for (const auto& sprite : sprites) {
            auto& p = frame.Add(engine::DrawCommand::Kind::Picture).picture;
            p = {};
            p.sprite = sprite;
            p.color = {1, 1, 1, 1};
            p.size = sprite.nativeSize() * (copy == 0 ? 1.2f : 1.5f);
        }
    }
    cache_->Prepare(frame);
    EXPECT_EQ(cache_->loads(), 12u);
    EXPECT_EQ(cache_->size(), 12u);
    for (const auto& sprite : sprites) {
        // Covers the larger draw (the native shape scaled uniformly until
        // both sides reach it), and no more than that.
        const engine::Vec2 drawn = sprite.nativeSize() * 1.5f;
        SDL_Texture* t = cache_->Get(sprite, drawn.x, drawn.y);
        ASSERT_NE(t, nullptr) << sprite.name();
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        EXPECT_GE(w, static_cast<int>(drawn.x) - 1) << sprite.name();
        EXPECT_LE(w, static_cast<int>(drawn.x) + 16) << sprite.name();
        EXPECT_GE(h, static_cast<int>(drawn.y) - 1) << sprite.name();
        EXPECT_LE(h, static_cast<int>(drawn.y) + 16) << sprite.name();
    }
    cache_->Prepare(frame);
    EXPECT_EQ(cache_->loads(), 12u) << "a frame seen before rasterises nothing";
}

// Made without a renderer, the cache rasterises a frame's pictures while
// the task it was given makes one, and their textures once it is there;
// with nothing to rasterise the task waits for RunPending.
TEST(PictureCacheWithoutRenderer, RunsItsTaskWhileRasterisingAndMakesTexturesAfterIt) {
    const engine::Sprite white(test::TestPicture("white.svg"));
    const engine::Sprite twoTone(test::TestPicture("two_tone.svg"));
    engine::DrawList frame;
    const std::pair<const engine::Sprite*, float> drawn[] = {{&white, 120.0f}, {&twoTone, 600.0f}};  // the large one in bands
    for (const auto& [sprite, side] : drawn) {
        auto& p = frame.Add(engine::DrawCommand::Kind::Picture).picture;
        p = {};
        p.sprite = *sprite;
        p.color = {1, 1, 1, 1};
        p.size = {side, side};
    }
    for (const bool withPictures : {false, true}) {
        const engine::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(target);
        engine::RendererPtr renderer;  // goes after the cache
        engine::PictureCache cache(nullptr);
        int runs = 0;
        std::size_t loadsWhenRun = 99;
        std::size_t rasterisingWhenRun = 99;
        cache.RunWhileRasterising([&] {
            ++runs;
            loadsWhenRun = cache.loads();
            rasterisingWhenRun = cache.rasterisersStarted();
            renderer.reset(SDL_CreateSoftwareRenderer(target.get()));
            cache.Attach(renderer.get());
        });
        cache.Prepare(withPictures ? frame : engine::DrawList{});
        EXPECT_EQ(runs, withPictures ? 1 : 0) << withPictures;
        cache.RunPending();
        cache.RunPending();
        EXPECT_EQ(runs, 1) << "a task runs once";
        EXPECT_NE(cache.Placeholder(), nullptr);
        if (!withPictures) continue;
        EXPECT_EQ(loadsWhenRun, 0u) << "the task runs before any texture is made";
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        EXPECT_LE(rasterisingWhenRun, std::max<std::size_t>(1, cores / 4)) << "a quarter of the cores while the task runs";
        EXPECT_EQ(cache.rasterisersStarted(), cache.rasterisers()) << "all of them after it";
        EXPECT_EQ(cache.loads(), 2u);
        EXPECT_NE(cache.Get(white, 120.0f, 120.0f), nullptr);
        EXPECT_NE(cache.Get(twoTone, 600.0f, 600.0f), nullptr);
        EXPECT_EQ(cache.loads(), 2u) << "the textures were made with the frame";
    }
}

TEST_F(PictureCacheTest, PicturesPutAsideAreRasterisedAShareAtATimeInTheirOrder) {
    const engine::Sprite white(test::TestPicture("white.svg"));
    const engine::Sprite twoTone(test::TestPicture("two_tone.svg"));
    engine::DrawList scene;
    for (const auto& [sprite, side] : {std::pair{white, 200.0f}, std::pair{twoTone, 100.0f}, std::pair{white, 300.0f}}) {
        auto& p = scene.Add(engine::DrawCommand::Kind::Picture).picture;
        p = {};
        p.sprite = sprite;
        p.size = {side, side};
    }
    cache_->Defer(scene);
    EXPECT_EQ(cache_->loads(), 0u) << "put aside, not rasterised";
    EXPECT_TRUE(cache_->deferred());
    cache_->PrepareDeferred(1);  // the first one only
    EXPECT_EQ(cache_->loads(), 1u);
    EXPECT_EQ(WidthDrawnAt(white, 200.0f), 200);
    cache_->PrepareDeferred(1000000);  // the rest: the white one again, larger
    EXPECT_FALSE(cache_->deferred());
    EXPECT_EQ(cache_->loads(), 3u);
    EXPECT_EQ(cache_->replacements(), 1u);
    EXPECT_EQ(WidthDrawnAt(twoTone, 100.0f), 104);
    EXPECT_EQ(WidthDrawnAt(white, 300.0f), 304);
    EXPECT_EQ(cache_->loads(), 3u);
}

TEST_F(PictureCacheTest, KnowsWhetherEveryPixelIsOpaqueWholeOrInBands) {
    // Large ones are drawn in bands on several threads: one clear band
    // (the bottom rows here) makes the whole picture see-through.
    const struct {
        const char* file;
        float side;
        bool opaque;
    } cases[] = {
        {"white.svg", 100.0f, true},
        {"white.svg", 1000.0f, true},
        {"clear_bottom.svg", 100.0f, false},
        {"clear_bottom.svg", 1000.0f, false},
    };
    for (const auto& c : cases) {
        cache_ = std::make_unique<engine::PictureCache>(renderer_.get());
        const engine::Sprite sprite(test::TestPicture(c.file));
        engine::DrawList frame;
        auto& p = frame.Add(engine::DrawCommand::Kind::Picture).picture;
        p = {};
        p.sprite = sprite;
        p.color = {1, 1, 1, 1};
        p.size = {c.side, c.side};
        cache_->Prepare(frame);
        EXPECT_EQ(cache_->loads(), 1u) << c.file << " at " << c.side;
        EXPECT_EQ(cache_->Opaque(sprite), c.opaque) << c.file << " at " << c.side;
    }
}

TEST_F(PictureCacheTest, AMissingPictureIsReportedOnceAndNotRetried) {
    auto info = std::make_shared<engine::PictureInfo>();
    info->name = "nowhere";
    info->path = "/nonexistent/nowhere.svg";
    const engine::Sprite sprite(info);
    std::vector<std::string> errors;
    auto sink = engine::Log::AddSink([&](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Error) errors.emplace_back(text);
    });
    engine::DrawList frame;
    auto& p = frame.Add(engine::DrawCommand::Kind::Picture).picture;
    p = {};
    p.sprite = sprite;
    p.color = {1, 1, 1, 1};
    p.size = {50, 50};
    cache_->Prepare(frame);
    cache_->Prepare(frame);
    EXPECT_EQ(cache_->Get(sprite, 50, 50), nullptr);
    EXPECT_EQ(cache_->loads(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nowhere"), std::string::npos);
}

// A frame that draws each picture at its side, as the backend does.
std::size_t TexturesAfterFrame(engine::PictureCache& cache, const std::vector<std::pair<engine::Sprite, float>>& drawn) {
    engine::DrawList frame;
    for (const auto& [sprite, side] : drawn) {
        auto& p = frame.Add(engine::DrawCommand::Kind::Picture).picture;
        p = {};
        p.sprite = sprite;
        p.size = {side, side};
    }
    cache.BeginFrame(frame);
    for (const auto& [sprite, side] : drawn) EXPECT_NE(cache.Get(sprite, side, side), nullptr);
    return cache.size();
}

engine::DrawList ScenePictures(const std::vector<engine::Sprite>& sprites) {
    engine::DrawList scene;
    for (const auto& sprite : sprites) {
        auto& p = scene.Add(engine::DrawCommand::Kind::Picture).picture;
        p = {};
        p.sprite = sprite;
        p.size = {64.0f, 64.0f};
    }
    return scene;
}

// When a new scene's first frame begins the textures of pictures it
// neither has nor draws go; what it has (not drawn yet) and what it draws (the
// interface, shown in every scene) stay.
TEST_F(PictureCacheTest, ASceneThatUnloadsTakesItsPicturesAlong) {
    const engine::Sprite white(test::TestPicture("white.svg"));
    const engine::Sprite twoTone(test::TestPicture("two_tone.svg"));
    const engine::Sprite clear(test::TestPicture("clear_bottom.svg"));
    cache_->Defer(ScenePictures({white, twoTone, clear}));
    EXPECT_EQ(TexturesAfterFrame(*cache_, {{white, 64.0f}, {twoTone, 64.0f}, {clear, 64.0f}}), 3u);
    EXPECT_EQ(TexturesAfterFrame(*cache_, {{white, 64.0f}}), 3u) << "no new scene: nothing goes";

    cache_->Defer(ScenePictures({clear}));  // the next scene has one of them, not drawn in its first frame
    EXPECT_EQ(TexturesAfterFrame(*cache_, {{white, 64.0f}}), 2u) << "white is drawn, clear is the scene's";
    EXPECT_FALSE(cache_->Holds(twoTone));
    EXPECT_TRUE(cache_->Holds(clear));
    EXPECT_EQ(TexturesAfterFrame(*cache_, {}), 2u) << "only a scene's first frame lets pictures go";

    cache_->Defer(ScenePictures({}));
    EXPECT_EQ(TexturesAfterFrame(*cache_, {}), 0u);
    EXPECT_EQ(cache_->loads(), 3u) << "nothing was rasterised again";
}

// The bound is 64 MiB of pixels: beyond it the least recently drawn
// texture goes, never one the frame draws.
TEST_F(PictureCacheTest, BeyondItsBoundDropsTheLeastRecentlyDrawnNeverThisFrames) {
    const engine::Sprite white(test::TestPicture("white.svg"));
    const engine::Sprite twoTone(test::TestPicture("two_tone.svg"));
    const float full = static_cast<float>(engine::PictureCache::kMaxSide);  // 4096 x 4096: the bound alone
    ASSERT_EQ(std::size_t{4096} * 4096 * 4, 64u * 1024u * 1024u);
    EXPECT_EQ(TexturesAfterFrame(*cache_, {{white, full}}), 1u);
    EXPECT_EQ(TexturesAfterFrame(*cache_, {{twoTone, 512.0f}}), 1u) << "white was drawn last a frame before";
    EXPECT_FALSE(cache_->Holds(white));
    EXPECT_EQ(TexturesAfterFrame(*cache_, {{twoTone, 512.0f}, {white, full}}), 2u) << "both drawn in one frame stay";
    EXPECT_EQ(TexturesAfterFrame(*cache_, {{twoTone, 512.0f}, {white, full}}), 2u);
    EXPECT_EQ(cache_->loads(), 3u) << "a frame over the bound does not rasterise its pictures again";
}

// Pictures put aside are rasterised ahead only while the textures are
// within their bound; past it, each waits until it is shown.
TEST_F(PictureCacheTest, PicturesPutAsideWaitWhenTheBoundIsReached) {
    const engine::Sprite white(test::TestPicture("white.svg"));
    const engine::Sprite twoTone(test::TestPicture("two_tone.svg"));
    const engine::Sprite clear(test::TestPicture("clear_bottom.svg"));
    const float full = static_cast<float>(engine::PictureCache::kMaxSide);
    engine::DrawList scene = ScenePictures({twoTone, clear});
    scene.Add(engine::DrawCommand::Kind::Picture).picture = {};
    scene[2].picture.sprite = white;
    scene[2].picture.size = {full, full};
    cache_->Defer(scene);
    EXPECT_EQ(TexturesAfterFrame(*cache_, {{white, full}}), 1u);  // the bound, drawn
    cache_->PrepareDeferred(1000000);
    EXPECT_FALSE(cache_->deferred());
    EXPECT_EQ(cache_->loads(), 1u) << "nothing rasterised ahead";
    EXPECT_EQ(TexturesAfterFrame(*cache_, {{white, full}, {twoTone, 64.0f}}), 2u) << "once shown, it is";
}

}  // namespace
