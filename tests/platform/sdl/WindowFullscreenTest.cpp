// A real window asked to go full screen: the drawing area follows the size
// the window really has. Needs a display; CTest runs it on virtual ones of
// its own, without a window manager (which refuses full screen) and with
// one (which carries it out), and says which in WINDOW_MANAGER.
#include "platform/base/Log.h"
#include "platform/drawing/DrawList.h"
#include "platform/drawing/Screen.h"
#include "platform/input/Input.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sound/AudioVoices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <memory>
#include <string>
#include <vector>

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

// "none", "openbox", or empty when not run by CTest's display tests.
std::string WindowManager() {
    const char* manager = std::getenv("WINDOW_MANAGER");
    return manager != nullptr ? manager : "";
}

// Pumps frames until the drawing area is `wanted`, for up to a minute of
// real time: a window manager on a busy machine can take a while.
bool PumpUntil(engine::SdlBackend& backend, const Area& wanted) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until) {
        Pump(backend, 1);
        if (AreaOf(backend) == wanted) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Opens a window, with the reason in the failure when it cannot.
std::unique_ptr<engine::Backend> OpenWindow(const engine::SdlOptions& options) {
    std::string errors;
    const auto sink = engine::Log::AddSink([&](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Error) errors += std::string(text) + "\n";
    });
    auto backend = engine::CreateSdlBackend(options);
    EXPECT_NE(backend, nullptr) << "no window on display " << std::getenv("DISPLAY") << ": " << errors;
    return backend;
}

// Xvfb without a window manager never carries a full-screen request out,
// though SDL reports the display's size at once: the layout must stay the
// window's, or the right and bottom of the game are cut off.
TEST(WindowFullscreen, ASwitchTheDisplayRefusesKeepsTheWindowsLayout) {
    if (!OnADisplay() || WindowManager() != "none") {
        GTEST_SKIP() << "needs a display without a window manager (CTest's sdl_window_fullscreen)";
    }
    const engine::SdlOptions options{.offscreen = false, .width = 1000, .height = 700, .contentDir = "", .audio = false};
    Area fresh{};
    {
        auto backend = OpenWindow(options);
        ASSERT_NE(backend, nullptr);
        auto& sdl = static_cast<engine::SdlBackend&>(*backend);
        Pump(sdl, 10);
        fresh = AreaOf(sdl);
    }
    ASSERT_EQ(fresh.w, 1000);  // the game fills the whole window
    ASSERT_EQ(fresh.h, 700);
    auto backend = OpenWindow(options);
    ASSERT_NE(backend, nullptr);
    auto& sdl = static_cast<engine::SdlBackend&>(*backend);
    Pump(sdl, 10);
    ASSERT_EQ(AreaOf(sdl), fresh);
    std::vector<std::string> lines;
    const auto sink =
        engine::Log::AddSink([&](engine::Log::Level, std::string_view text) { lines.emplace_back(text); });
    for (int round = 0; round < 2; ++round) {
        sdl.SetFullscreen(true);
        EXPECT_EQ(AreaOf(sdl), fresh) << "round " << round << ": the layout took " << AreaOf(sdl).w << "x"
                                      << AreaOf(sdl).h << " inside a window the display kept at 1000 x 700";
        Pump(sdl, 20);
        EXPECT_FALSE(sdl.fullscreen());
        EXPECT_EQ(AreaOf(sdl), fresh) << "round " << round << ", after 20 frames";
        sdl.SetFullscreen(false);
        Pump(sdl, 5);
        EXPECT_EQ(AreaOf(sdl), fresh) << "round " << round << ", after switching back";
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "full screen is not available on this display; the window stays 1000 x 700");
}

// With a window manager the switch happens, and the way back gives the
// layout a fresh window of that size has.
TEST(WindowFullscreen, WithAWindowManagerTheLayoutFollowsFullScreenAndBack) {
    if (!OnADisplay() || WindowManager() != "openbox") {
        GTEST_SKIP() << "needs a display with a window manager (CTest's sdl_window_fullscreen_managed)";
    }
    const engine::SdlOptions options{.offscreen = false, .width = 1000, .height = 700, .contentDir = "", .audio = false};
    auto backend = OpenWindow(options);
    ASSERT_NE(backend, nullptr);
    auto& sdl = static_cast<engine::SdlBackend&>(*backend);
    const Area fresh{0, 0, 1000, 700, 1000, 700};
    ASSERT_TRUE(PumpUntil(sdl, fresh)) << "the window never showed at 1000 x 700; it is " << AreaOf(sdl).w << "x"
                                       << AreaOf(sdl).h;
    const Area full{0, 0, 1920, 1080, 1920, 1080};
    for (int round = 0; round < 2; ++round) {
        sdl.SetFullscreen(true);
        EXPECT_TRUE(PumpUntil(sdl, full)) << "round " << round << ": waited a minute for full screen; the area is "
                                          << AreaOf(sdl).w << "x" << AreaOf(sdl).h;
        EXPECT_TRUE(sdl.fullscreen());
        sdl.SetFullscreen(false);
        EXPECT_TRUE(PumpUntil(sdl, fresh)) << "round " << round << ": waited a minute for the way back; the area is "
                                           << AreaOf(sdl).w << "x" << AreaOf(sdl).h;
        EXPECT_FALSE(sdl.fullscreen());
    }
}

}  // namespace
