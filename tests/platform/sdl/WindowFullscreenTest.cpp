// A real window going full screen and back: the drawing area follows every
// size the window takes, and after the way back it is what a fresh window of
// that size has. Needs a display; CTest runs it on a virtual one (Xvfb, no
// window manager, where SDL's own full-screen bookkeeping goes wrong).
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/AudioVoices.h"
#include "platform/core/DrawList.h"
#include "platform/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

struct Area {
    int x, y, w, h, screenW, screenH;
    bool operator==(const Area&) const = default;
};

Area AreaOf(const engine::SdlBackend& b) {
    const auto& box = b.space().letterbox;
    return {box.x(), box.y(), box.width(), box.height(), engine::Screen::width(), engine::Screen::height()};
}

void Pump(engine::SdlBackend& backend, int frames) {
    engine::InputSystem input;
    for (int i = 0; i < frames; ++i) {
        backend.PumpEvents(input);
        backend.Present(engine::DrawList{}, engine::VoiceList{});
    }
}

bool OnADisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return std::getenv("DISPLAY") != nullptr && (driver == nullptr || std::strcmp(driver, "offscreen") != 0);
}

TEST(WindowFullscreen, BackFromFullScreenMatchesAFreshWindow) {
    if (!OnADisplay()) GTEST_SKIP() << "needs a display (CTest runs it under Xvfb as sdl_window_fullscreen)";
    const engine::SdlOptions options{.offscreen = false, .width = 1000, .height = 700, .contentDir = "", .audio = false};
    Area fresh{};
    {
        auto backend = engine::CreateSdlBackend(options);
        ASSERT_NE(backend, nullptr);
        auto& sdl = static_cast<engine::SdlBackend&>(*backend);
        Pump(sdl, 10);
        fresh = AreaOf(sdl);
    }
    auto backend = engine::CreateSdlBackend(options);
    ASSERT_NE(backend, nullptr);
    auto& sdl = static_cast<engine::SdlBackend&>(*backend);
    Pump(sdl, 10);
    ASSERT_EQ(AreaOf(sdl), fresh);
    for (int round = 0; round < 2; ++round) {
        sdl.SetFullscreen(true);
        Pump(sdl, 20);
        EXPECT_TRUE(sdl.fullscreen());
        sdl.SetFullscreen(false);
        Pump(sdl, 20);
        EXPECT_FALSE(sdl.fullscreen());
        EXPECT_EQ(AreaOf(sdl), fresh) << "round " << round << ": the area after full screen and back is "
                                      << AreaOf(sdl).w << "x" << AreaOf(sdl).h << ", a fresh window's "
                                      << fresh.w << "x" << fresh.h;
    }
}

}  // namespace
