// Which of SDL's video drivers a window run asks for, from the environment.
#include "platform/sdl/WindowDisplay.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Lookup is a plain function and can capture nothing, so the case under test reaches it through
// this map, which has to be filled before ChooseWindowDrivers runs.
std::map<std::string, std::string> shownEnvironment;

// Like getenv, gives null for an unset name but a pointer to "" for one set empty. The pointer
// lasts only until the map is next assigned.
const char* Lookup(const char* name) {
    const auto at = shownEnvironment.find(name);
    return at == shownEnvironment.end() ? nullptr : at->second.c_str();
}

}  // namespace

// An empty display variable counts as unset. One display names its driver; with both, found is
// true but drivers stays empty, as it does when SDL_VIDEODRIVER is set, even beside DISPLAY.
TEST(WindowDisplay, TheEnvironmentDecidesWhichDriversAreProbed) {
    const struct {
        std::map<std::string, std::string> environment;
        bool found;
        bool playerChose;
        const char* drivers;
    } cases[] = {
        {{}, false, false, ""},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false, false, ""},
        {{{"DISPLAY", ":0"}}, true, false, "x11"},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true, false, "wayland"},
        {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, true, false, ""},
        {{{"SDL_VIDEODRIVER", "offscreen"}}, true, true, ""},
        {{{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ":1"}}, true, true, ""},
    };
    for (const auto& c : cases) {
        shownEnvironment = c.environment;
        const engine::WindowDrivers choice = engine::ChooseWindowDrivers(Lookup);
        SCOPED_TRACE(std::string("drivers ") + c.drivers);
        EXPECT_EQ(choice.found, c.found);
        EXPECT_EQ(choice.playerChose, c.playerChose);
        EXPECT_EQ(choice.drivers, c.drivers);
    }
}

TEST(WindowDisplay, DriversThatShowNothingAreNoWindow) {
    EXPECT_TRUE(engine::ShowsNothing("offscreen"));
    EXPECT_TRUE(engine::ShowsNothing("dummy"));
    // SDL_GetCurrentVideoDriver returns null while no video driver is initialised, so null has to
    // count as no window.
    EXPECT_TRUE(engine::ShowsNothing(nullptr));
    EXPECT_FALSE(engine::ShowsNothing("x11"));
    EXPECT_FALSE(engine::ShowsNothing("wayland"));
}
