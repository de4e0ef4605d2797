// What a child sees, read from the pixels: the wash bay half-way through
// the wash drawn offscreen by the real program (the car stays a solid car
// with foam on it), and pictures of the game that once showed a fault.
#include "GameRun.h"
#include "Picture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using test::Picture;
using test::Rgba;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr double kPixelsPerUnit = kHeight / 10.0;

bool Ink(Rgba c) { return c.luma() < 90; }
int Distance(Rgba a, Rgba b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }
bool Changed(Rgba a, Rgba b) { return Distance(a, b) > 40; }

json DumpOf(const test::AutoplayRun& run, const std::string& ref, std::size_t nth) {
    std::vector<json> dumps;
    for (const json& e : run.Of("dump")) {
        if (e["ref"] == ref) dumps.push_back(e);
    }
    return nth < dumps.size() ? dumps[nth] : json();
}

// A box of the screen and which of its pixels lie outside the car: those
// reached from the box's edge without crossing the car's dark outline.
class CarOutside {
public:
    CarOutside(const Picture& shot, int left, int top, int right, int bottom)
        : left_(left), top_(top), w_(right - left), h_(bottom - top), outside_(static_cast<std::size_t>(w_ * h_), false) {
        std::vector<int> todo;
        auto reach = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= w_ || y >= h_ || outside_[Index(x, y)] || Ink(shot.At(left_ + x, top_ + y))) return;
            outside_[Index(x, y)] = true;
            todo.push_back(y * w_ + x);
        };
        for (int x = 0; x < w_; ++x) {
            reach(x, 0);
            reach(x, h_ - 1);
        }
        for (int y = 0; y < h_; ++y) {
            reach(0, y);
            reach(w_ - 1, y);
        }
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            const int x = at % w_, y = at / w_;
            reach(x + 1, y);
            reach(x - 1, y);
            reach(x, y + 1);
            reach(x, y - 1);
        }
    }
    bool Outside(int x, int y) const {
        x -= left_, y -= top_;
        return x < 0 || y < 0 || x >= w_ || y >= h_ || outside_[Index(x, y)];
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * w_ + x); }
    int left_, top_, w_, h_;
    std::vector<bool> outside_;
};

TEST(WashBayLook, HalfWayTheCarIsSolidWithTheFoamOnIt) {
    test::TempFolder folder;
    const std::string before = (folder / "before.png").string(), halfWay = (folder / "half_way.png").string();
    const test::AutoplayRun run = test::LaunchGame(folder.path(),
                                                   "--size " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                                                       " --scene 4",
                                                   "wait 2.2\n"  // the car is up, the foam gun in
                                                   "dump Car\nscreenshot " + before + "\n"
                                                   "down @Gun\nmove 1 -0.8\nhold 7.3\nup\n"  // seven patches of foam
                                                   "wait 2\n"  // the gun gone, its bubbles burst
                                                   "dump Gun\ndump Car\nscreenshot " + halfWay + "\n",
                                                   "--offscreen");
    ASSERT_EQ(run.code, 0);
    const json gun = DumpOf(run, "Gun", 0);
    ASSERT_TRUE(gun.is_object());
    ASSERT_FALSE(gun["active"].get<bool>()) << "the foam gun's work is not done";
    const json car = DumpOf(run, "Car", 0);
    ASSERT_EQ(car["position"], DumpOf(run, "Car", 1)["position"]) << "the car moved";
    const Picture a(before), b(halfWay);
    ASSERT_TRUE(a.ok() && b.ok());

    // The car's picture is 9 x 4.5 units at its scale; a margin around it.
    const double cx = kWidth / 2.0 + car["position"][0].get<double>() * kPixelsPerUnit;
    const double cy = kHeight / 2.0 - car["position"][1].get<double>() * kPixelsPerUnit;
    const double halfW = (4.5 * car["scale"][0].get<double>() + 0.3) * kPixelsPerUnit;
    const double halfH = (2.25 * car["scale"][1].get<double>() + 0.3) * kPixelsPerUnit;
    const int left = static_cast<int>(cx - halfW), right = static_cast<int>(cx + halfW);
    const int top = static_cast<int>(cy - halfH), bottom = static_cast<int>(cy + halfH);
    ASSERT_TRUE(left >= 0 && top >= 0 && right <= kWidth && bottom <= kHeight);
    const CarOutside outside(a, left, top, right, bottom);
    // The car's upper body: above its wheels (the top 55 % of its picture),
    // where the car is painted (a veil of foam changes a light window little).
    const int wheelTops = static_cast<int>(cy + 0.1 * 2.25 * car["scale"][1].get<double>() * kPixelsPerUnit);

    long wallPixels = 0, foamOverTheWall = 0, outline = 0, outlineCovered = 0, upperBody = 0, paintShowing = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Rgba was = a.At(x, y), now = b.At(x, y);
            if (outside.Outside(x, y)) {
                ++wallPixels;
                foamOverTheWall += Changed(was, now);
            } else if (Ink(was) && (outside.Outside(x + 1, y) || outside.Outside(x - 1, y) || outside.Outside(x, y + 1) ||
                                    outside.Outside(x, y - 1))) {
                ++outline;
                outlineCovered += !Ink(now);
            } else if (y < wheelTops && !Ink(was) && was.luma() < 200) {  // paint and dirt, not lines or light glass
                ++upperBody;
                paintShowing += !Changed(was, now);
            }
        }
    }
    ASSERT_GT(upperBody, 50000) << "the car was not found on the screen";
    EXPECT_LT(paintShowing, upperBody * 9 / 10) << "no foam on the car";
    EXPECT_LT(foamOverTheWall, wallPixels / 500) << "the wall shows through foam beyond the car's outline";
    EXPECT_LT(outlineCovered, outline / 20) << "the foam hides the car's outline (" << outline << " outline pixels)";
    EXPECT_GT(paintShowing, upperBody / 10) << "the foam veils the whole car: its own paint shows nowhere";
}

// --- pictures that once showed a fault ----------------------------------------

std::string Sprite(const std::string& name) { return std::string(GAME_CONTENT_DIR) + "/sprites/" + name + ".svg"; }

// The effect of that name in a scene file of the game.
json EffectIn(const std::string& sceneFile, const std::string& objectName) {
    std::ifstream in(std::string(GAME_CONTENT_DIR) + "/scenes/" + sceneFile);
    const json scene = json::parse(in);
    for (const json& object : scene["objects"]) {
        if (object.value("name", "") != objectName) continue;
        for (const json& c : object["components"]) {
            if (c.value("type", "") == "ParticleSystem") return c;
        }
    }
    return json();
}

Rgba Hex(const std::string& colour) {
    const auto channel = [&](std::size_t at) { return std::stoi(colour.substr(at, 2), nullptr, 16); };
    return {channel(1), channel(3), channel(5), 255};
}

// What the child would see wrong; an empty string when the picture is right.
using Look = std::string (*)();

// A placed sticker's twinkles: light in every pixel, whatever the car's
// paint, at the start and the end of their life (dark edges tinted by the
// effect read as burrs on a yellow car).
std::string TwinklesAreLight() {
    const json effect = EffectIn("decoration.json", "Sparkles");
    if (effect.is_null()) return "no Sparkles effect in the sticker stage";
    const Picture p(Sprite(effect["sprite"].get<std::string>()), 64, 64);
    if (!p.ok()) return "its picture cannot be read";
    for (const char* end : {"startColor", "endColor"}) {
        const Rgba tint = Hex(effect[end].get<std::string>());
        for (int y = 0; y < p.height(); ++y) {
            for (int x = 0; x < p.width(); ++x) {
                const Rgba c = p.At(x, y);
                const Rgba seen{c.r * tint.r / 255, c.g * tint.g / 255, c.b * tint.b / 255, c.a};
                if (c.a > 64 && seen.luma() < 170) return std::string("a dark pixel at its ") + end + ": luma " + std::to_string(seen.luma());
            }
        }
    }
    return "";
}

// The sticker trays: one plain colour along the top between the rounded
// corners, above the slots (no light streak across the tray).
std::string TrayTopsArePlain() {
    for (int set = 1; set <= 3; ++set) {
        const Picture p(Sprite("sticker_tray_" + std::to_string(set)), 760, 210);
        if (!p.ok()) return "tray " + std::to_string(set) + " cannot be read";
        const Rgba plain = p.At(380, 16);
        for (int y = 16; y <= 26; ++y) {
            for (int x = 60; x < 700; ++x) {
                if (Distance(p.At(x, y), plain) > 8) {
                    return "tray " + std::to_string(set) + " has a streak at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
    }
    return "";
}

// The workshop's floor, from the wall to the painted band: lighter lines
// only, no darker spot (a stain beside the car reads as its shadow apart).
std::string WorkshopFloorHasNoStain() {
    const Picture p(Sprite("bg_workshop"), 1170, 670);  // half size
    if (!p.ok()) return "the workshop cannot be read";
    for (int y = 445; y < 600; ++y) {
        std::vector<int> row;
        for (int x = 0; x < p.width(); ++x) row.push_back(p.At(x, y).luma());
        std::vector<int> sorted = row;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        const int floor = sorted[sorted.size() / 2];
        for (int x = 0; x < p.width(); ++x) {
            if (row[static_cast<std::size_t>(x)] < floor - 8) {
                return "a dark spot at (" + std::to_string(2 * x) + ", " + std::to_string(2 * y) + ")";
            }
        }
    }
    return "";
}

struct LookCase {
    const char* what;
    Look look;
};

TEST(PictureLook, PicturesThatOnceShowedAFaultShowItNoMore) {
    const LookCase cases[] = {
        {"a placed sticker's twinkles", TwinklesAreLight},
        {"the sticker trays", TrayTopsArePlain},
        {"the workshop's floor", WorkshopFloorHasNoStain},
    };
    for (const LookCase& c : cases) EXPECT_EQ(c.look(), "") << c.what;
}

}  // namespace
