// The decoration stage on its real scene: the car in the painted colour,
// the first tray, the sets one after the other, the finale and Next.
#include "game/audio/SettingsPanel.h"
#include "game/flow/GameFixture.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/SceneTable.h"
#include "game/stages/DraggableItem.h"
#include "game/stages/paint/PaintManager.h"
#include "game/stages/stickers/DecorationManager.h"
#include "game/stages/stickers/StickerPlace.h"
#include "platform/drawing/Screen.h"
#include "platform/input/Collider2D.h"

#include <array>
#include <utility>
#include <cmath>
#include <string>
#include <vector>

using engine::Vec2;

namespace {

// The cars in the paint booth's colour order.
const std::array<const char*, 6> kCars = {"CarYellow", "CarGreen", "CarOrange", "CarRed", "CarBlue", "CarPurple"};

// Plays the real scene through pointer input and takes its waits from the scene's own components,
// so a changed duration in the content moves the tests along with it. The order is Launch, then
// Open, then a wait until a tray is ready, then Place. Several helpers look their object up by
// name on each call, because every Open loads the scene anew and pointers from the visit before
// must not be kept.
class DecorationTest : public test::GameTest {
protected:
    // Opens the stage as the paint booth's hand-off would, with that colour chosen.
    void Open(int colour) {
        // A static that outlives scene loads, so it has to be set before the load for the starting
        // stage to find it.
        PaintManager::chosenColorIndex = colour;
        // Cleared before the load, not after it, so that what the stage reports and logs while
        // starting is still there for Analytics() and Errors().
        ClearTrace();
        // A failed assertion here returns from Open only; the calling test runs on.
        ASSERT_TRUE(engine->LoadSceneNow(6));
        Frames(1);
    }
    // Drags a sticker to its place in 22 frames: one for the press, twenty for the way and one for
    // the release. It does not wait for the snap that follows, so a test that needs the landed
    // sticker adds Snap().
    void Place(const std::string& sticker) {
        // Both ends are read before the press, since the sticker's own position changes once it is
        // dragged.
        const Vec2 from = Object(sticker + "Sticker")->transform().position().xy();
        const Vec2 to = Object(sticker + "Place")->transform().position().xy();
        input->SetPointer(true, engine::Camera::WorldToScreen(from));
        Frames(1);
        for (int step = 1; step <= 20; ++step) {
            // Runs from 0.05 to 1.0: step 10 is half way, and step 20 holds the pointer exactly on
            // the place for a frame before it is let go.
            const float k = static_cast<float>(step) / 20.0f;
            input->SetPointer(true, engine::Camera::WorldToScreen(from + (to - from) * k));
            Frames(1);
        }
        input->SetPointer(false, engine::Camera::WorldToScreen(to));
        Frames(1);
    }
    // A sticker without a collider counts as not touchable instead of failing here.
    bool Touchable(const std::string& sticker) const {
        const auto* c = Object(sticker + "Sticker")->GetComponent<engine::Collider2D>();
        return c != nullptr && c->enabled();
    }
    DecorationManager* Manager() const { return Object("Manager")->GetComponent<DecorationManager>(); }
    // From the stage's start until the first tray's stickers can be taken, as the scene times it.
    double FirstTrayReady() const { return static_cast<double>(Manager()->carSeconds + Manager()->traySeconds); }
    // A sticker's snap into its place, and its flight home when let go elsewhere.
    double Snap(const std::string& sticker) const {
        return static_cast<double>(Object(sticker + "Place")->GetComponent<StickerPlace>()->snapSeconds);
    }
    double FlightHome(const std::string& sticker) const {
        return static_cast<double>(Object(sticker + "Sticker")->GetComponent<DraggableItem>()->returnSeconds);
    }
    // From a tray's last placement until the next tray's stickers can be taken.
    double NextTrayReady() const { return 2.0 * static_cast<double>(Manager()->traySeconds); }
    // Counts from the last ClearTrace, which Open calls, so the number belongs to the current
    // visit.
    int Errors() const {
        int n = 0;
        for (const auto& e : Of("log")) n += e["level"] == "error";
        return n;
    }
};

// Indices 0 to 5 choose a car. One past either end, 6 or -1, still shows a car, the yellow one,
// and logs exactly one error.
TEST_F(DecorationTest, TheCarArrivesInThePaintedColour) {
    struct Case {
        int colour;
        const char* shown;
        int errors;
    };
    const Case cases[] = {{0, "CarYellow", 0}, {3, "CarRed", 0}, {5, "CarPurple", 0},
                          {6, "CarYellow", 1}, {-1, "CarYellow", 1}};
    for (const Case& c : cases) {
        Launch();  // a new run each time: no rate-us pop-up pausing the game on a third visit
        Open(c.colour);
        // All six cars are checked, not just the expected one: for colour 3 CarRed must be active
        // and the other five must not.
        for (const char* car : kCars) EXPECT_EQ(Active(car), std::string(car) == c.shown) << c.colour << " " << car;
        EXPECT_EQ(Errors(), c.errors) << c.colour;
        Seconds(static_cast<double>(Manager()->carSeconds));
        const auto p = Object(c.shown)->transform().localPosition();
        EXPECT_NEAR(p.x, Manager()->carParked.x, 1e-4f) << c.colour;
        EXPECT_NEAR(p.y, Manager()->carParked.y, 1e-4f) << c.colour;
    }
    // The case of colour 6 rests on this: with a seventh car in the list that index would be a
    // valid choice.
    EXPECT_EQ(static_cast<int>(Manager()->cars.size()), 6);
}

// Goes through all seven stickers in sets of three, three and one. Each set must stay out of reach
// until the set before it is complete.
TEST_F(DecorationTest, TheFirstTrayWakesAfterTheCarAndTheSetsFollowToTheFinale) {
    Launch();
    Open(4);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"GamePlay/GamePlayStartWithLevel/Decoaration Scene Started"}));
    // The two waits close in on the moment of waking: 0.1 s before it nothing can be taken, and
    // 0.05 s after it the whole first set can.
    Seconds(FirstTrayReady() - 0.1);
    EXPECT_FALSE(Touchable("Star"));
    Seconds(0.15);
    EXPECT_TRUE(Touchable("Star") && Touchable("Flame") && Touchable("Bolt"));
    EXPECT_FALSE(Touchable("Cat"));
    EXPECT_NEAR(Object("Tray1")->transform().localPosition().y, Manager()->firstTrayIn.y, 1e-4f);

    for (const char* s : {"Star", "Flame", "Bolt"}) Place(s);
    Seconds(NextTrayReady() + 0.1);
    EXPECT_TRUE(Touchable("Cat") && Touchable("Ladybird") && Touchable("Puppy"));
    for (const char* s : {"Cat", "Ladybird", "Puppy"}) Place(s);
    Seconds(NextTrayReady() + 0.1);
    EXPECT_TRUE(Touchable("Number"));
    EXPECT_TRUE(Active("SettingsButton"));
    EXPECT_FALSE(Active("Finale"));
    Place("Number");
    // The finale starts with the landing of the last sticker, so the snap has to run out first.
    Seconds(Snap("Number"));
    EXPECT_TRUE(Active("Finale"));
    EXPECT_TRUE(Active("NextButton"));
    EXPECT_FALSE(Active("SettingsButton"));
    Seconds(1.0);
    EXPECT_LT(Object("Tray3")->transform().position().y, -5.0f) << "slid away under the screen";
    // Samples from all three sets. A placed sticker must hang under its place and no longer under
    // its tray, or it would leave the screen with the tray.
    for (const char* s : {"Star", "Cat", "Number", "Puppy"}) {
        const auto* parent = Object(std::string(s) + "Sticker")->transform().parent();
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->gameObject().name(), std::string(s) + "Place");
    }
    EXPECT_EQ(Errors(), 0);
}

// The count of placements has to start from zero with each load of the stage, even within one run
// of the game.
TEST_F(DecorationTest, AVisitLeftHalfWayLeavesNoCountForTheNextVisit) {
    Launch();
    Open(0);
    Seconds(FirstTrayReady() + 0.1);
    Place("Star");
    Place("Flame");
    // Two of the three placements that would end set 1, which is the count that must not survive
    // the next load.
    EXPECT_EQ(engine->FindComponent<DecorationManager>()->placements().completedTask, 2);
    Open(0);  // back in the stage later in the same run
    Seconds(FirstTrayReady() + 0.1);
    // With the old count kept, this would be placement 2 + 1 = 3 and would wake the second tray.
    // Counted afresh it is the first.
    Place("Bolt");
    Seconds(NextTrayReady() + 0.1);
    EXPECT_FALSE(Touchable("Cat")) << "one placement of three: set 1 goes on";
    EXPECT_GT(Object("Tray1")->transform().position().y, -5.0f) << "set 1's tray stays with its stickers";
    EXPECT_TRUE(Touchable("Star"));
    Place("Star");
    Place("Flame");
    Seconds(NextTrayReady() + 0.1);
    EXPECT_TRUE(Touchable("Cat")) << "the third placement of this visit ends set 1";
}

TEST_F(DecorationTest, AnArrowPointsAtTheReadyTrayAndTheHeldStickersPlaceGlows) {
    Launch();
    Open(0);
    // Gives the names in the fixed order of the list, so results can be compared as whole vectors.
    // The full path is needed because each place has a child called Glow.
    const auto glowing = [&] {
        std::vector<std::string> on;
        for (const char* s : {"Star", "Flame", "Bolt", "Cat", "Ladybird", "Puppy", "Number"}) {
            const std::string path = std::string("StickerPlaces/") + s + "Place/Glow";
            const engine::GameObject* glow = engine->FindPath(path);
            EXPECT_NE(glow, nullptr) << path;
            if (glow != nullptr && glow->activeInHierarchy()) on.emplace_back(s);
        }
        return on;
    };
    // True only for a visible arrow that is centred on the tray within 0.001 units and strictly
    // higher than the tray's position.
    const auto overTray = [&](const char* tray) {
        const engine::GameObject* hint = Object("ToolHint");
        const Vec2 top = Object(tray)->transform().position().xy();
        return hint->activeInHierarchy() && std::fabs(hint->transform().position().x - top.x) < 1e-3f &&
               hint->transform().position().y > top.y;
    };
    Seconds(FirstTrayReady() - 0.1);
    EXPECT_FALSE(Active("ToolHint")) << "the tray is still coming";
    Seconds(0.2);
    EXPECT_TRUE(overTray("Tray1"));
    EXPECT_TRUE(glowing().empty()) << "nothing glows before a sticker is held";

    // Held: its place glows, the arrow goes; taken: the glow goes.
    const Vec2 star = Object("StarSticker")->transform().position().xy();
    input->SetPointer(true, engine::Camera::WorldToScreen(star));
    Frames(1);
    // One unit up from the tray and not over the sticker's place, so that letting go here sends it
    // home instead of placing it.
    input->SetPointer(true, engine::Camera::WorldToScreen(star + Vec2{0.0f, 1.0f}));
    Frames(2);
    EXPECT_EQ(glowing(), (std::vector<std::string>{"Star"}));
    EXPECT_FALSE(Active("ToolHint"));
    input->SetPointer(false, engine::Camera::WorldToScreen(star + Vec2{0.0f, 1.0f}));
    Frames(1);
    // The arrow is back one frame after the release, without waiting for the flight home; the glow
    // is checked only after that flight.
    EXPECT_TRUE(overTray("Tray1")) << "let go: the tray is pointed at again";
    Seconds(FlightHome("Star") + 0.1);
    EXPECT_TRUE(glowing().empty()) << "back home, its place hides again";
    Place("Star");
    EXPECT_TRUE(glowing().empty()) << "taken: the glow goes";

    Place("Flame");
    Place("Bolt");
    Seconds(NextTrayReady() + 0.1);
    EXPECT_TRUE(overTray("Tray2")) << "the next tray";
    for (const char* s : {"Cat", "Ladybird", "Puppy"}) Place(s);
    Seconds(NextTrayReady() + 0.1);
    EXPECT_TRUE(overTray("Tray3"));
    Place("Number");
    Seconds(Snap("Number"));
    EXPECT_FALSE(Active("ToolHint")) << "nothing left to take";
    EXPECT_TRUE(glowing().empty());
}

// Runs the whole stage at 16:9 and at 4:3, because the visible height may differ between them and
// a fixed distance could leave the tray in view on one.
TEST_F(DecorationTest, TheEmptyLastTrayLeavesTheScreenInTheFinaleWhateverItsShape) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{2048, 1536}}) {
        // Set before Launch, so the game starts with this shape already in force.
        engine::Screen::SetSize(width, height);
        Launch();
        Open(0);
        Seconds(FirstTrayReady() + 0.1);
        for (const char* s : {"Star", "Flame", "Bolt"}) Place(s);
        Seconds(NextTrayReady() + 0.1);
        for (const char* s : {"Cat", "Ladybird", "Puppy"}) Place(s);
        Seconds(NextTrayReady() + 0.1);
        Place("Number");
        Seconds(Snap("Number") + static_cast<double>(Manager()->traySeconds) + 0.1);  // the snap, then the tray leaves
        // The camera's centre less half the visible height: a centre of 0 and a half height of 5
        // would give -5.
        const float screenBottom = engine::Camera::position().y - engine::Camera::VisibleHalfSize().y;
        EXPECT_LT(Object("Tray3")->transform().position().y, screenBottom) << width << "x" << height << ": its top edge";
    }
}

// While the panel blocks input, a press must do nothing at all: no sound, no report, no scene
// change. Once it is closed, the same call does all three.
TEST_F(DecorationTest, NextWaitsForTheSettingsPanelAndReportsWithTheHandOff) {
    Launch();
    Open(0);
    Frames(1);
    Click("SettingsButton");
    ASSERT_TRUE(SettingsPanel::inputBlocked);
    ClearTrace();
    // Called directly and not through a click, so the test shows that the method itself refuses,
    // whatever covers the button.
    Manager()->NextBtnPressed();
    Frames(1);
    EXPECT_EQ(engine->activeSceneIndex(), 6);
    EXPECT_TRUE(Analytics().empty());
    EXPECT_TRUE(SoundsPlayed().empty());

    Click("CloseButton");
    ASSERT_FALSE(SettingsPanel::inputBlocked);
    // Overwrites whatever the static held, so the check below sees the value this press writes.
    LoadingScene::targetScene = 4;
    ClearTrace();
    Manager()->NextBtnPressed();
    EXPECT_EQ(LoadingScene::targetScene, scenes::IndexOf(scenes::Stage::MainMenu));
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Click"}));
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"GamePlay/LevelCompleted/Decoration Manager Completed"}));
    // Target, sound and report are there as soon as the call returns; the change to the loading
    // scene is checked a frame later.
    Frames(1);
    EXPECT_EQ(engine->activeSceneIndex(), 1);
}

}  // namespace
