// Which SDL renderer draws offscreen: OpenGL on a graphics device, the
// software renderer where OpenGL is a software driver (Mesa's llvmpipe),
// unless SDL's render-driver hint or the options ask for another; one that cannot start gives one info line and the software
// renderer, whose screenshots are as correct as OpenGL's. Made with the
// first frame instead of with the backend, it draws the same pixels.
#include "platform/base/Log.h"
#include "platform/sdl/ShotReader.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Lines {
    std::vector<std::string> info;
    std::vector<std::string> errors;
};

// The backend made under a render-driver hint (empty: none), with the log lines it wrote.
struct Made {
    std::unique_ptr<engine::SdlBackend> backend;
    Lines lines;
};

Made MakeUnderHint(const std::string& hint, const std::string& asked = {}, bool withFirstFrame = false) {
    Made made;
    auto sink = engine::Log::AddSink([&made](engine::Log::Level level, std::string_view text) {
        (level == engine::Log::Level::Info ? made.lines.info : made.lines.errors).emplace_back(text);
    });
    if (!hint.empty()) SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, hint.c_str(), SDL_HINT_OVERRIDE);
    engine::SdlOptions options = test::OffscreenOptions(320, 180);
    options.renderer = asked;
    options.rendererWithFirstFrame = withFirstFrame;
    made.backend = std::make_unique<engine::SdlBackend>(options);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    return made;
}

int Count(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

// A frame whose pixels are known: blue everywhere, a red square at the top left,
// a half-transparent white square in the middle.
void ExpectKnownPicture(engine::SdlBackend& backend) {
    engine::DrawList list;
    list.clearColor = {0.0f, 0.0f, 1.0f, 1.0f};
    list.Add(engine::DrawCommand::Kind::Rect).rect = {{20.0f, 20.0f}, {40.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 1.0f}};
    list.Add(engine::DrawCommand::Kind::Rect).rect = {{160.0f, 90.0f}, {40.0f, 40.0f}, {1.0f, 1.0f, 1.0f, 0.5f}};
    const test::ShotReader shot(backend, list, "renderer_" + backend.rendererName());
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), 320);
    const struct {
        int x, y;
        test::Rgba expected;
    } probes[] = {{10, 10, {255, 0, 0}}, {300, 170, {0, 0, 255}}, {160, 90, {128, 128, 255}}, {60, 90, {0, 0, 255}}};
    for (const auto& p : probes) {
        const test::Rgba seen = shot.At(p.x, p.y);
        EXPECT_NEAR(seen.r, p.expected.r, 3) << p.x << "," << p.y;
        EXPECT_NEAR(seen.g, p.expected.g, 3) << p.x << "," << p.y;
        EXPECT_NEAR(seen.b, p.expected.b, 3) << p.x << "," << p.y;
    }
}

// Nothing asked for: OpenGL where it runs on a graphics device, the
// software renderer where OpenGL here is a software driver; one info line
// says which and why.
TEST(Renderer, OffscreenDrawsWithTheFastestRendererHereByDefault) {
    if (std::getenv("SDL_RENDER_DRIVER") != nullptr) GTEST_SKIP() << "the environment chooses the renderer";
    Made openGl = MakeUnderHint("", "opengl");
    ASSERT_EQ(openGl.backend->rendererName(), "opengl") << "Mesa's OpenGL drivers (libgl1-mesa-dri, libegl-mesa0) missing?";
    SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext());
    const auto getString = reinterpret_cast<const unsigned char* (*)(unsigned int)>(SDL_GL_GetProcAddress("glGetString"));
    ASSERT_NE(getString, nullptr);
    const std::string driver = reinterpret_cast<const char*>(getString(0x1F01));  // GL_RENDERER
    EXPECT_EQ(Count(openGl.lines.info, "drawing with the opengl renderer"), 1) << "asked for: no other";
    openGl.backend.reset();

    Made made = MakeUnderHint("");
    ASSERT_TRUE(made.backend->ok());
    const bool software = engine::IsSoftwareOpenGl(driver);
    EXPECT_EQ(made.backend->rendererName(), software ? "software" : "opengl") << driver;
    EXPECT_EQ(Count(made.lines.info, "drawing with the"), 1);
    EXPECT_EQ(Count(made.lines.info, software ? "drawing with the software renderer (" : "drawing with the opengl renderer (OpenGL on "), 1)
        << ::testing::PrintToString(made.lines.info);
    EXPECT_EQ(Count(made.lines.info, "cannot start"), 0);
    ExpectKnownPicture(*made.backend);
}

TEST(Renderer, KnowsTheSoftwareOpenGlDrivers) {
    const struct {
        const char* driver;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::IsSoftwareOpenGl(c.driver), c.software) << c.driver;
}

struct FallbackCase {
    const char* name;
    std::string hint;
    std::string asked;
    int cannotStartLines;  // a renderer asked for that is not there is said once
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

class RendererFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(RendererFallback, DrawsTheSamePictureWithTheSoftwareRenderer) {
    const FallbackCase& c = GetParam();
    Made made = MakeUnderHint(c.hint, c.asked);
    ASSERT_TRUE(made.backend->ok());
    EXPECT_EQ(made.backend->rendererName(), "software");
    EXPECT_EQ(Count(made.lines.info, "cannot start"), c.cannotStartLines);
    EXPECT_EQ(Count(made.lines.info, "drawing with the software renderer"), 1);
    EXPECT_TRUE(made.lines.errors.empty());
    ExpectKnownPicture(*made.backend);
}

// Pictures (one large enough for bands), a text and a translucent
// rectangle, drawn by a renderer made with the backend and by one made
// with the first frame, under each render-driver hint.
TEST(Renderer, MadeWithTheFirstFrameItDrawsTheSamePixels) {
    const engine::Sprite white(test::TestPicture("white.svg"));
    const engine::Sprite twoTone(test::TestPicture("two_tone.svg"));
    engine::DrawList list;
    list.clearColor = {0.2f, 0.3f, 0.4f, 1.0f};
    const struct {
        const engine::Sprite* sprite;
        engine::Vec2 center, size;
    } pictures[] = {{&twoTone, {160.0f, 90.0f}, {400.0f, 400.0f}}, {&white, {60.0f, 50.0f}, {50.0f, 30.0f}}};
    for (const auto& p : pictures) {
        auto& picture = list.Add(engine::DrawCommand::Kind::Picture).picture;
        picture = {};
        picture.sprite = *p.sprite;
        picture.center = p.center;
        picture.size = p.size;
        picture.color = {1.0f, 1.0f, 1.0f, 1.0f};
    }
    auto& text = list.Add(engine::DrawCommand::Kind::Text).text;
    text.text = "Hello";
    text.font = "ComicNeue-Bold.otf";
    text.center = {160.0f, 150.0f};
    text.boxSize = {200.0f, 40.0f};
    text.pixelSize = 24.0f;
    text.color = {0.0f, 0.0f, 0.0f, 1.0f};
    list.Add(engine::DrawCommand::Kind::Rect).rect = {{250.0f, 20.0f}, {60.0f, 60.0f}, {1.0f, 0.0f, 0.0f, 0.5f}};
    for (const std::string hint : {"", "software"}) {
        // One backend at a time: each starts and stops SDL.
        Made eager = MakeUnderHint(hint);
        const test::ShotReader expected(*eager.backend, list, "eager" + hint);
        const std::string eagerName = eager.backend->rendererName();
        eager.backend.reset();
        Made late = MakeUnderHint(hint, {}, true);
        ASSERT_TRUE(late.backend->ok()) << hint;
        EXPECT_EQ(late.backend->rendererName(), "") << "made with the first frame, not before";
        Lines lines;
        auto sink = engine::Log::AddSink([&lines](engine::Log::Level level, std::string_view text) {
            (level == engine::Log::Level::Info ? lines.info : lines.errors).emplace_back(text);
        });
        const test::ShotReader seen(*late.backend, list, "late" + hint);
        EXPECT_EQ(Count(lines.info, "drawing with the"), 1) << hint;
        EXPECT_TRUE(lines.errors.empty()) << hint;
        ASSERT_TRUE(expected.ok() && seen.ok()) << hint;
        EXPECT_EQ(late.backend->rendererName(), eagerName);
        int differing = 0;
        for (int y = 0; y < 180; ++y) {
            for (int x = 0; x < 320; ++x) {
                const test::Rgba a = expected.At(x, y);
                const test::Rgba b = seen.At(x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        }
        EXPECT_EQ(differing, 0) << hint;
    }
}

INSTANTIATE_TEST_SUITE_P(Hints, RendererFallback,
                         ::testing::Values(FallbackCase{"hint_software", "software", "", 0},
                                           FallbackCase{"hint_unknown", "no_such_renderer", "", 1},
                                           FallbackCase{"asked_software", "", "software", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
