// A real window asked to go full screen: the drawing area follows the size
// the window really has. Needs a display; CTest runs it on a virtual one of
// its own (Xvfb, no window manager, which refuses full screen).
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/AudioVoices.h"
#include "platform/core/DrawList.h"
#include "platform/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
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
    if (!OnADisplay()) GTEST_SKIP() << "needs a display (CTest runs it under Xvfb as sdl_window_fullscreen)";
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

}  // namespace
