// The jigsaw: its opening, its three sets of four, a fresh count on every
// visit, and its Next and back buttons.
#include "game/audio/SettingsPanel.h"
#include "game/flow/GameManager.h"
#include "game/minigames/DraggablePuzzlePiece.h"
#include "game/minigames/MiniGameFixture.h"
#include "game/minigames/PuzzleGame.h"
#include "game/minigames/PuzzlePiecePlace.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/Button.h"
#include "platform/time/LoopingAnimation.h"

#include <algorithm>

using test::kPuzzleScene;
using test::MiniGameTest;

namespace {

// The pieces of each set, as the scene lays them out ("PieceR1C1" goes to "PlaceR1C1").
const std::vector<std::vector<std::string>> kSets = {
    {"R1C1", "R2C3", "R3C2", "R1C4"},
    {"R2C1", "R3C4", "R1C2", "R2C4"},
    {"R3C1", "R1C3", "R2C2", "R3C3"},
};

// Plays the puzzle with a simulated finger and reads the result from the scene's objects.
// PanelMoved and PanelsChanged take their length from the game's own panelSeconds, so they follow
// a change to the scene's timing.
class PuzzleTest : public MiniGameTest {
protected:
    engine::Vec3 Where(const std::string& name) const { return Object(name)->transform().position(); }
    const PuzzleGame& Game() const { return *Object("Manager")->GetComponent<PuzzleGame>(); }
    // The places' shared count of placements in the current set.
    int Placed() const { return Object("Manager")->GetComponent<PuzzleGame>()->placements().completedTask; }
    // One panel's move, as the scene times it, and a little more.
    double PanelMoved() const { return static_cast<double>(Game().panelSeconds) + 0.1; }
    // A panel leaving and the next arriving, and a little more.
    double PanelsChanged() const { return 2.0 * static_cast<double>(Game().panelSeconds) + 0.1; }
    // A piece without a collider counts as untouchable, just like one whose collider is switched
    // off.
    bool Touchable(const std::string& piece) const {
        const auto* box = Object("Piece" + piece)->GetComponent<engine::BoxCollider2D>();
        return box != nullptr && box->enabled();
    }
    // A finger drags the piece onto its place and lets go.
    void Put(const std::string& piece) {
        const engine::Vec3 from = Where("Piece" + piece);
        const engine::Vec3 to = Where("Place" + piece);
        FingerDown(from.xy());
        // Ten moves of one frame each, in a straight line. For a piece at x 0 and a place at x 5,
        // step 3 puts the finger at 1.5, and step 10 gives t = 1, so the drag ends on the place.
        // With the press and the release a Put takes twelve frames.
        for (int step = 1; step <= 10; ++step) {
            const float t = static_cast<float>(step) / 10.0f;
            FingerTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        FingerUp();
    }
    // Sets are counted from 0 here, though the trays are named from 1. The pieces go in the order
    // of kSets, so PutSet(0, 3) leaves R1C4 for the test to place; a count above 4 would read past
    // the row.
    void PutSet(int set, int count = 4) {
        for (int i = 0; i < count; ++i) Put(kSets[static_cast<std::size_t>(set)][static_cast<std::size_t>(i)]);
    }
    // The puzzle opened from `stage` with sets 1 and 2 done and set 3 touchable.
    void ReachLastSet(int stage) {
        // The first wait is one panel move, since nothing has to leave before the first tray comes
        // in; the later two cover one tray going and the next arriving. Set 3 is left untouched.
        OpenPuzzle(stage);
        Seconds(PanelMoved());
        PutSet(0);
        Seconds(PanelsChanged());
        PutSet(1);
        Seconds(PanelsChanged());
    }
    int Played(const std::string& sound) const {
        const auto all = SoundsPlayed();
        return static_cast<int>(std::count(all.begin(), all.end(), sound));
    }
    static void ExpectAt(engine::Vec3 p, engine::Vec3 q) {
        EXPECT_NEAR(p.x, q.x, 1e-3f);
        EXPECT_NEAR(p.y, q.y, 1e-3f);
    }
};

TEST_F(PuzzleTest, TheFirstTraySlidesInThenItsPiecesWake) {
    Launch(4);
    // The opening is spelled out instead of calling OpenPuzzle so that the trace can be cleared
    // after the stage has launched and before the puzzle loads; the analytics then hold the
    // puzzle's start alone.
    GameManager::currentSceneToReturnTo = "Wash Scene";
    ClearTrace();
    ASSERT_TRUE(engine->LoadSceneNow(kPuzzleScene));
    Frames(1);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"GamePlay/GamePlayStartWithLevel/Puzzle Scene Started"}));
    // PanelMoved is panelSeconds + 0.1, so this stops 0.1 s before the slide's end, and the 0.15 s
    // below goes 0.05 s past it. The pieces must wake between the two.
    Seconds(PanelMoved() - 0.2);  // the panel is still sliding in
    EXPECT_FALSE(Touchable("R1C1"));
    Seconds(0.15);
    ExpectAt(Object("Tray1")->transform().localPosition(), Game().panelIn);
    for (const auto& piece : kSets[0]) EXPECT_TRUE(Touchable(piece)) << piece;
    for (const auto& piece : kSets[1]) EXPECT_FALSE(Touchable(piece)) << piece;
    EXPECT_EQ(Placed(), 0);
}

TEST_F(PuzzleTest, EachSetChangesAfterItsFourthPlacement) {
    OpenPuzzle();
    Seconds(PanelMoved());
    ClearTrace();
    PutSet(0, 3);
    EXPECT_EQ(Placed(), 3);
    EXPECT_EQ(Played("Placement"), 3);
    EXPECT_EQ(Played("Tasl Complete"), 0);
    EXPECT_EQ(Object("PieceR1C1")->transform().parent(), &Object("PlaceR1C1")->transform()) << "taken into its place";
    // A full panel move goes by with three pieces in, long enough for the tray to have left if the
    // set had ended too early.
    Seconds(PanelMoved());
    ExpectAt(Object("Tray1")->transform().localPosition(), Game().panelIn);

    Put(kSets[0][3]);
    EXPECT_EQ(Played("Tasl Complete"), 1);
    // The count starts again at once on the fourth placement, not when the next tray arrives, so 4
    // is not seen here.
    EXPECT_EQ(Placed(), 0);
    EXPECT_TRUE(Object("SetDone")->GetComponent<engine::ParticleSystem>()->isPlaying());
    // The change in two halves: after the first wait tray 1 is away and set 2 still sleeps, after
    // the second tray 2 is in. These waits are fixed, so they hold only while a panel move takes
    // about a second.
    Seconds(1.05);
    ExpectAt(Where("Tray1"), Game().panelAway);
    EXPECT_FALSE(Touchable(kSets[1][0]));
    Seconds(1.05);
    ExpectAt(Object("Tray2")->transform().localPosition(), Game().panelIn);
    for (const auto& piece : kSets[1]) EXPECT_TRUE(Touchable(piece)) << piece;

    PutSet(1);
    EXPECT_EQ(Played("Tasl Complete"), 2);
    Seconds(PanelsChanged());
    for (const auto& piece : kSets[2]) EXPECT_TRUE(Touchable(piece)) << piece;
    EXPECT_FALSE(Active("NextButton"));
}

TEST_F(PuzzleTest, TheLastPlacementShowsNextWhileTheTrayLeavesThenGoesBackByItself) {
    ReachLastSet(5);
    PutSet(2, 3);
    EXPECT_FALSE(Active("NextButton"));
    Put(kSets[2][3]);
    EXPECT_EQ(Played("Tasl Complete"), 3);
    EXPECT_TRUE(Active("NextButton"));
    EXPECT_FALSE(Active("SettingsButton"));
    EXPECT_TRUE(Active("BackButton")) << "the back button stays";
    // Next is there just while the last tray slides out; once the move is over it is gone, and the
    // way back needs no press.
    Seconds(static_cast<double>(Game().panelSeconds) + 0.05);
    ExpectAt(Object("Tray3")->transform().localPosition(), Game().lastPanelAway);
    EXPECT_FALSE(Active("NextButton"));
    EXPECT_FALSE(Active("SettingsButton"));
    ClearTrace();
    // The load must fall in a window of 0.15 s: not yet there 0.1 s before the wait and the fade
    // are over, but done 0.05 s after.
    Seconds(static_cast<double>(Game().doneBackDelay) + FadeSeconds() - 0.1);  // the wait, then the fade
    EXPECT_EQ(Loads("Paint Scene"), 0);
    Seconds(0.15);
    EXPECT_EQ(Loads("Paint Scene"), 1);
    EXPECT_EQ(Loads("Loading Scene"), 0);
}

TEST_F(PuzzleTest, NextDuringTheLastTraysExitGoesBackToTheStageNotTheMainMenu) {
    ReachLastSet(5);
    PutSet(2);
    Seconds(0.3);  // the last tray is leaving
    ASSERT_TRUE(Active("NextButton"));
    ClearTrace();
    SettingsPanel::inputBlocked = true;  // the settings panel is open
    // The handler is called directly, so the check is on NextBtnPressed itself and not on whether
    // the button lets a press through.
    Object("Manager")->GetComponent<PuzzleGame>()->NextBtnPressed();
    Frames(2);
    EXPECT_TRUE(Active("NextButton")) << "Next does nothing while input is blocked";
    SettingsPanel::inputBlocked = false;
    Click("NextButton");
    EXPECT_FALSE(Active("NextButton"));
    EXPECT_EQ(Analytics().back(), "GamePlay/LevelCompleted/Puzzle Scene Completed");
    Seconds(static_cast<double>(Game().backDelay) + FadeSeconds() + 0.1);  // the wait, then the fade
    EXPECT_EQ(engine->activeSceneName(), "Paint Scene");
    EXPECT_EQ(Loads("Paint Scene"), 1);
    EXPECT_EQ(Loads("Loading Scene"), 0) << "no trip through the loading screen to the main menu";
    Seconds(3.0);
    EXPECT_EQ(engine->activeSceneName(), "Paint Scene");
    EXPECT_EQ(Loads("Paint Scene"), 1);
}

TEST_F(PuzzleTest, TheBackButtonWorksWhileInputIsBlockedAndBesideTheFinishingRoutine) {
    OpenPuzzle(4);
    Seconds(PanelMoved());
    SettingsPanel::inputBlocked = true;
    Click("BackButton");
    SettingsPanel::inputBlocked = false;
    EXPECT_FALSE(Active("BackButton"));
    EXPECT_FALSE(Active("SettingsButton"));
    Seconds(static_cast<double>(Game().backDelay) + FadeSeconds() + 0.05);
    EXPECT_EQ(engine->activeSceneName(), "Wash Scene");

    // Finishing (the longer wait) and then the back button (the shorter): the first to its load wins.
    OpenPuzzle(4);
    Seconds(PanelMoved());
    auto* manager = Object("Manager")->GetComponent<PuzzleGame>();
    ClearTrace();
    const double backWait = static_cast<double>(manager->backDelay) + FadeSeconds();
    // Finish starts 0.5 s ahead of the press, so its delay must be longer than the back button's
    // by more than that. With delays of 1 and 2 s, say, the back button's load is due at 1.5 s
    // plus the fade and Finish's at 2 s plus the fade.
    ASSERT_GT(manager->doneBackDelay, manager->backDelay + 0.5f) << "the back button is the first out";
    manager->Finish();
    Seconds(0.5);
    Click("BackButton");
    Seconds(backWait);  // the back button's wait and the fade after the press, well before Finish's
    EXPECT_EQ(Loads("Wash Scene"), 1);
    Seconds(1.0);
    EXPECT_EQ(Loads("Wash Scene"), 1) << "the other routine ended with its scene";
}

TEST_F(PuzzleTest, AHeldPieceShowsItsPlaceAndLetGoAwayFliesHome) {
    // A set-1 piece sways again when it is home; a set-3 piece stays still.
    for (const bool lastSet : {false, true}) {
        SCOPED_TRACE(lastSet ? "set 3" : "set 1");
        if (lastSet) {
            ReachLastSet(4);
        } else {
            OpenPuzzle();
            Seconds(PanelMoved());
        }
        const std::string piece = kSets[lastSet ? 2 : 0][0];
        const engine::Vec3 home = Where("Piece" + piece);
        const auto* outline = Object("Place" + piece)->GetComponent<engine::SpriteRenderer>();
        FingerDown(home.xy());
        // This must not be the piece's own place, or letting go would put it in instead of sending
        // it home.
        FingerTo({home.x + 1.0f, home.y + 3.0f});
        EXPECT_TRUE(outline->enabled()) << "its place shows while it is held";
        EXPECT_FALSE(Object("Piece" + piece)->GetComponent<engine::LoopingAnimation>()->enabled());
        FingerUp();
        Seconds(static_cast<double>(Object("Piece" + piece)->GetComponent<DraggablePuzzlePiece>()->returnSeconds) + 0.05);
        ExpectAt(Where("Piece" + piece), home);
        EXPECT_FALSE(outline->enabled());
        // The animation was off during the hold in both rounds; it comes back for set 1 (lastSet
        // is false, so true is expected) and stays off for set 3.
        EXPECT_EQ(Object("Piece" + piece)->GetComponent<engine::LoopingAnimation>()->enabled(), !lastSet);
    }
}

TEST_F(PuzzleTest, AVisitLeftHalfWayLeavesNoCountForTheNextOne) {
    OpenPuzzle();
    Seconds(PanelMoved());
    PutSet(0, 2);
    Click("BackButton");
    Seconds(1.7);
    ASSERT_EQ(engine->activeSceneName(), "Wash Scene");

    GameManager::currentSceneToReturnTo = "Wash Scene";
    // Loaded without another Launch, so a count kept from the first visit would carry over. With 2
    // left behind, the second piece here would already make 4 and end the set.
    ASSERT_TRUE(engine->LoadSceneNow(kPuzzleScene));
    Seconds(PanelMoved());
    ClearTrace();
    PutSet(0, 3);
    EXPECT_EQ(Played("Tasl Complete"), 0) << "the new visit counts from nothing";
    EXPECT_TRUE(Active("Tray1"));
    ExpectAt(Object("Tray1")->transform().localPosition(), Game().panelIn);
    Put(kSets[0][3]);  // the fourth placement of this visit ends set 1, with every piece in
    EXPECT_EQ(Played("Tasl Complete"), 1);
    for (const auto& piece : kSets[0]) {
        EXPECT_EQ(Object("Piece" + piece)->transform().parent(), &Object("Place" + piece)->transform()) << piece;
    }
    Seconds(PanelsChanged());
    EXPECT_TRUE(Touchable(kSets[1][0]));
}

TEST_F(PuzzleTest, NextLiesOffThePictureOnEveryScreenShape) {
    // Width to height runs from 1.33 (2048x1536) to 2.33 (2520x1080). The size is set before the
    // puzzle opens, so the puzzle comes up on the screen it is checked on.
    const std::pair<int, int> screens[] = {{1920, 1080}, {2048, 1536}, {2520, 1080}, {1280, 800}};
    for (const auto& [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::SetSize(width, height);
        ReachLastSet(4);
        PutSet(2);
        Frames(1);
        ASSERT_TRUE(Active("NextButton"));
        const engine::CanvasRect next = Object("NextButton")->GetComponent<engine::Button>()->touchRect();
        for (const auto& set : kSets) {
            for (const auto& piece : set) {
                const engine::GameObject* place = Object("Place" + piece);
                const engine::Vec2 size = place->GetComponent<engine::SpriteRenderer>()->size;
                const engine::Vec3 at = place->transform().position();
                // The piece's box at its place, as two opposite corners: the centre less and plus
                // half the size, turned from world into canvas units to be compared with the
                // button's touch area.
                const engine::Vec2 lo = engine::Camera::WorldToCanvas({at.x - size.x * 0.5f, at.y - size.y * 0.5f});
                const engine::Vec2 hi = engine::Camera::WorldToCanvas({at.x + size.x * 0.5f, at.y + size.y * 0.5f});
                // Two boxes are clear of one another when they are separated on at least one axis;
                // edges that just touch count as clear. A button centred at x 800 and 200 wide
                // begins at 700, so a piece ending at 690 passes on x alone, whatever the heights.
                const bool apart = next.center.x + next.size.x * 0.5f <= lo.x || next.center.x - next.size.x * 0.5f >= hi.x ||
                                   next.center.y + next.size.y * 0.5f <= lo.y || next.center.y - next.size.y * 0.5f >= hi.y;
                EXPECT_TRUE(apart) << "Next covers the piece " << piece;
            }
        }
    }
    engine::Screen::SetSize(1920, 1080);
}

}  // namespace
