// The game on screens of every shape, drawn offscreen by the real program:
// a tall phone and a 4:3 tablet are filled edge to edge, the corner controls
// sit in their corners, a tap where a control is drawn presses it, and a
// 16:9 screen shows the same picture as before screens of other shapes were
// filled (tests/content/reference/).
#include "Picture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

using test::Picture;
using test::Rgba;

bool BarBlack(Rgba c) { return c.r == 0 && c.g == 0 && c.b == 0; }

// The corner controls of the main menu, the corner each belongs in, and
// what a tap on it opens.
struct CornerControl {
    const char* name;
    int sx, sy;  // -1 left / bottom, +1 right / top
    const char* opens;
};
constexpr CornerControl kCorners[] = {
    {"SettingsButton", -1, 1, "SettingsPanel"},
    {"ExitButton", 1, 1, "ExitPopBg"},
    {"PrivacyButton", -1, -1, "GatePanel"},  // the privacy page is behind the gate
    {"RateButton", 1, -1, nullptr},
};

// One run of the program on a screen of that size, from a later run's main menu.
class ScreenShapeTest : public ::testing::Test {
protected:
    json Run(int w, int h, const std::string& script) {
        folder.Write("data/prefs.json", R"({"AdsPopUp": 1, "ConsentSet": 1})");
        folder.Write("script.txt", script);
        const std::string command = std::string(CARMAKEOVER_BIN) + " --offscreen --size " + std::to_string(w) + "x" +
                                    std::to_string(h) + " --content " + GAME_CONTENT_DIR + " --data-dir " +
                                    (folder / "data").string() + " --script " + (folder / "script.txt").string() +
                                    " --trace " + (folder / "trace.jsonl").string() + " >/dev/null 2>" +
                                    (folder / "stderr.txt").string();
        const int status = std::system(command.c_str());
        std::ifstream errors(folder / "stderr.txt");
        const std::string said((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\nit said: " << said.substr(0, 4000);
        json trace = json::array();
        std::ifstream in(folder / "trace.jsonl");
        for (std::string line; std::getline(in, line);) trace.push_back(json::parse(line));
        return trace;
    }
    static std::vector<json> Dumps(const json& trace, const std::string& ref) {
        std::vector<json> out;
        for (const json& e : trace) {
            if (e["kind"] == "dump" && e["ref"] == ref) out.push_back(e);
        }
        return out;
    }
    test::TempFolder folder;
};

// Where a canvas point lands on a w x h screen: the 1920 x 1080 reference,
// scaled to fit whole and centred (the test's own arithmetic, not the game's).
struct Shape {
    int w, h;
    double CanvasScale() const { return std::min(h / 1080.0, w / 1920.0); }
    double PixelsPerUnit() const { return std::min(h / 10.0, w / (10.0 * 16.0 / 9.0)); }
    double ScreenX(double canvasX) const { return w / 2.0 + canvasX * CanvasScale(); }
    double ScreenY(double canvasY) const { return h / 2.0 - canvasY * CanvasScale(); }
    double WorldX(double screenX) const { return (screenX - w / 2.0) / PixelsPerUnit(); }
    double WorldY(double screenY) const { return (h / 2.0 - screenY) / PixelsPerUnit(); }
};

class EveryShape : public ScreenShapeTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(EveryShape, FillsTheScreenWithTheControlsInTheirCorners) {
    const Shape s = GetParam();
    std::string script = "set offline\nwait 3.5\nscreenshot " + (folder / "menu.png").string() + "\n";
    for (const CornerControl& c : kCorners) script += std::string("dump ") + c.name + "\n";
    const json trace = Run(s.w, s.h, script);

    const Picture shot((folder / "menu.png").string());
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), s.w);
    ASSERT_EQ(shot.height(), s.h);
    for (int x = 0; x < s.w; ++x) {
        bool lit = false;
        for (int y = 0; y < s.h && !lit; y += 7) lit = !BarBlack(shot.At(x, y));
        ASSERT_TRUE(lit) << "column " << x << " is a black bar";
    }
    for (int y = 0; y < s.h; ++y) {
        bool lit = false;
        for (int x = 0; x < s.w && !lit; x += 7) lit = !BarBlack(shot.At(x, y));
        ASSERT_TRUE(lit) << "row " << y << " is a black bar";
    }

    // Each corner control: its gap to both of its screen edges is at least the
    // margin for rounded corners (3 % of the short side) and small enough that
    // it is plainly in that corner (under 12 %).
    const double shortSide = std::min(s.w, s.h);
    for (const CornerControl& c : kCorners) {
        const auto dumps = Dumps(trace, c.name);
        ASSERT_EQ(dumps.size(), 1u) << c.name;
        const double cx = s.ScreenX(dumps[0]["position"][0].get<double>());
        const double cy = s.ScreenY(dumps[0]["position"][1].get<double>());
        const double half = 85.0 * s.CanvasScale();  // the corner buttons are 150 to 170 across
        const double gapX = c.sx < 0 ? cx - half : s.w - (cx + half);
        const double gapY = c.sy > 0 ? cy - half : s.h - (cy + half);
        EXPECT_GE(std::min(gapX, gapY), 0.03 * shortSide - 12.0 * s.CanvasScale()) << c.name;
        EXPECT_LE(std::max(gapX, gapY), 0.12 * shortSide) << c.name << " is not in its corner";
    }
}

TEST_P(EveryShape, ATapWhereAControlIsDrawnPressesIt) {
    const Shape s = GetParam();
    // First find where each control is drawn, from its dump; then tap there,
    // at the world point under that screen pixel, one control per run.
    std::string script = "set offline\nwait 3.5\n";
    for (const CornerControl& c : kCorners) script += std::string("dump ") + c.name + "\n";
    script += "screenshot " + (folder / "menu.png").string() + "\n";
    const json where = Run(s.w, s.h, script);
    const Picture shot((folder / "menu.png").string());
    ASSERT_TRUE(shot.ok());

    for (const CornerControl& c : kCorners) {
        if (c.opens == nullptr) continue;
        const auto dumps = Dumps(where, c.name);
        ASSERT_EQ(dumps.size(), 1u);
        const double px = s.ScreenX(dumps[0]["position"][0].get<double>());
        const double py = s.ScreenY(dumps[0]["position"][1].get<double>());
        // The control's picture is drawn there: going out from that point in
        // each direction, its dark outline comes within the button's radius.
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            bool ink = false;
            for (double r = 50 * s.CanvasScale(); r <= 95 * s.CanvasScale() && !ink; r += 1.0) {
                const Rgba c2 = shot.At(static_cast<int>(px + dx * r), static_cast<int>(py + dy * r));
                ink = c2.r + c2.g + c2.b < 200;
            }
            EXPECT_TRUE(ink) << c.name << " is not drawn around " << px << "," << py << " (direction " << dx << "," << dy << ")";
        }

        std::ostringstream tap;
        tap << "set offline\nwait 3.5\ndump " << c.opens << "\ntap " << s.WorldX(px) << " " << s.WorldY(py)
            << "\nwait 0.2\ndump " << c.opens << "\n";
        const json trace = Run(s.w, s.h, tap.str());
        const auto opened = Dumps(trace, c.opens);
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_FALSE(opened[0]["active"].get<bool>()) << c.opens << " was open before the tap";
        EXPECT_TRUE(opened[1]["active"].get<bool>()) << "a tap on " << c.name << " at " << px << "," << py;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryShape, ::testing::Values(Shape{2340, 1080}, Shape{2048, 1536}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

TEST_F(ScreenShapeTest, A16By9ScreenShowsTheSamePictureAsBefore) {
    Run(1920, 1080, "set offline\nwait 3.5\nscreenshot " + (folder / "menu.png").string() + "\n");
    const Picture now((folder / "menu.png").string());
    const Picture before(std::string(TEST_CONTENT_DIR) + "/reference/main_menu_1920x1080.png");
    ASSERT_TRUE(now.ok());
    ASSERT_TRUE(before.ok());
    ASSERT_EQ(now.width(), before.width());
    ASSERT_EQ(now.height(), before.height());
    // Within the reference pictures' tolerance (Picture.h). The outermost
    // pixels are left out: the 16:9 backgrounds closed their hills with an
    // outline along the screen's edge, which the wider backgrounds continue
    // past instead.
    const test::PictureDifference d = test::Compare(now, before);
    EXPECT_LT(d.share, 0.001) << d.differing << " pixels differ clearly";
    EXPECT_LT(d.mean, 1.0) << "mean difference per pixel";
}

}  // namespace
