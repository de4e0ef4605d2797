// The workshop on its real scene, played by pointer input: the jack and the
// handles, the wheel, each tool drag with its placement and chain, releases
// that put things back (also while input is blocked), welding, and the Next
// button that hands off even while input is blocked.
#include "game/audio/SettingsPanel.h"
#include "game/flow/GameFixture.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/SceneTable.h"
#include "game/stages/ToolDrag.h"
#include "game/stages/workshop/CutTool.h"
#include "game/stages/workshop/FitTool.h"
#include "game/stages/workshop/WeldTool.h"
#include "game/stages/workshop/WorkshopManager.h"
#include "platform/base/Random.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/LineRenderer.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/Button.h"
#include "platform/input/Collider2D.h"
#include "platform/time/Animator.h"
#include "platform/time/LoopingAnimation.h"
#include "support/WorkshopWithAHammer.h"
#include "support/WorkshopWithTwoWelders.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

using engine::GameObject;
using engine::Vec3;
using test::GameTest;

namespace {

// Tests drive the real scene through the pointer and let engine time pass with Frames, Seconds or
// Until, reading the results from the objects WorkshopManager refers to. The step helpers nest:
// Lifted starts the scene, GrinderInReach begins with Lifted, GrindAndWait with GrinderInReach,
// WelderInReach with GrindAndWait. A test calls one of these in place of Start, since calling one
// later would launch the scene afresh and drop the progress made.
class WorkshopTest : public GameTest {
protected:
    // The workshop scene, or the test scene given by its text.
    void Start(const std::string& sceneText = "") {
        // An empty text selects the shipped scene by its index. A given text is loaded into an
        // engine launched without that scene, under the same index 3, so that the code under test
        // sees the same stage number either way.
        if (sceneText.empty()) {
            Launch(3);
        } else {
            Launch();
            ASSERT_TRUE(engine->LoadSceneText(sceneText, "workshop with another tool", 3));
        }
        // Looked up again at each Start, because several tests start the scene more than once.
        // Pointers into the previous scene, this one included, must not be kept across a Start.
        manager = engine->FindComponent<WorkshopManager>();
        ASSERT_NE(manager, nullptr);
    }

    // --- the finger, in world units ---
    void Down(Vec3 at) {
        // The pointer works in screen pixels, so the world point is converted with the camera as
        // it stands now. One frame must run before the press is seen.
        input->SetPointer(true, engine::Camera::WorldToScreen(at.xy()));
        Frames(1);
    }
    // Moves in a straight line on the screen from wherever the pointer was last. With 12 frames
    // the first step covers 1/12 of the way and the last has t = 1, which lands on the target
    // without rounding drift. With the default single frame the pointer jumps there at once, which
    // keeps frame counts exact in the welding tests.
    void MoveTo(Vec3 at, int frames = 1) {
        const engine::Vec2 from = input->pointerPosition();
        const engine::Vec2 to = engine::Camera::WorldToScreen(at.xy());
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            input->SetPointer(true, from + (to - from) * t);
            Frames(1);
        }
    }
    // The finger lifts where it was, so the release cannot itself drag anything further.
    void Up() {
        input->SetPointer(false, input->pointerPosition());
        Frames(1);
    }
    void Tap(Vec3 at) {
        Down(at);
        Up();
    }
    // Picks an object up where it is and drags it to a point over a few frames (still held).
    void DragTo(GameObject* object, Vec3 to) {
        Down(object->transform().position());
        MoveTo(to, 12);
    }

    static Vec3 At(const GameObject* o) { return o->transform().position(); }
    // The row of the scene's table of tools for that tool or part.
    const WorkshopManager::Tool& RowOf(const GameObject* tool) const {
        const WorkshopManager::Tool* row = manager->ToolOf(tool);
        EXPECT_NE(row, nullptr) << "the table of tools has a row for " << tool->name();
        return row != nullptr ? *row : manager->tools().front();
    }
    const WorkshopManager::Tool& RowOf(const engine::Ref<GameObject>& tool) const { return RowOf(tool.get()); }
    // The kind of the tool's row, which its "play" names, with its own fields and state.
    template <class Kind>
    Kind& KindOf(const GameObject* tool, const char* play) const {
        const WorkshopManager::Tool& row = RowOf(tool);
        if (row.play != play || !row.kind) throw std::logic_error(tool->name() + " is not a \"" + play + "\" tool");
        return *static_cast<Kind*>(row.kind->record());
    }
    CutTool& Cut() const { return KindOf<CutTool>(manager->grinder.get(), "cut"); }
    WeldTool& Weld() const { return KindOf<WeldTool>(manager->welder.get(), "weld"); }
    const FitTool& Fit(const GameObject* part) const { return KindOf<FitTool>(part, "fit"); }
    // Where the tool or part goes.
    const GameObject* TargetOf(const engine::Ref<GameObject>& tool) const { return RowOf(tool).targetObject.get(); }
    // The finger point, held by the tool's origin, that puts its probe on its target.
    Vec3 OntoTarget(const GameObject* tool) const {
        const WorkshopManager::Tool& row = RowOf(tool);
        const engine::Vec2 probe = row.probe->bounds().center;
        return At(row.targetObject.get()) + At(tool) - Vec3{probe.x, probe.y, 0};
    }
    // Compares x and y separately and ignores z, so the tolerance is a square around the point.
    // The default suits positions a move ends on exactly; moves followed by the finger or still
    // easing out get a wider one.
    static bool Near(Vec3 a, Vec3 b, float within = 1e-3f) {
        return std::fabs(a.x - b.x) <= within && std::fabs(a.y - b.y) <= within;
    }
    static bool ColliderOn(const engine::Ref<GameObject>& o) { return o->GetComponent<engine::Collider2D>()->enabled(); }
    // Counts the plays since the last ClearTrace, so a test clears the trace just before the
    // action whose sounds it counts.
    int Count(const std::string& sound) const {
        const auto played = SoundsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }

    // --- getting to a step by playing the ones before it ---
    void Lifted() {
        Start();
        LiftTheCar();
    }
    void LiftTheCar() {
        ASSERT_TRUE(Until([this] { return ColliderOn(manager->handle); })) << "the jack has rolled in";
        // The press is aimed off the handle's origin, at the part of it that the collider covers.
        // The collider is off until the jack has stopped, which is why the wait comes first.
        Tap(At(manager->handle.get()) + Vec3{0.45f, 0.55f, 0});
        // The wheel can be tapped once the hint is on it; then it turns level.
        ASSERT_TRUE(Until([this] { return ColliderOn(manager->damageTyre); }));
        // The wheel's collider comes on before the wheel has finished turning level, so the
        // levelling time is waited out too, with a tenth of a second to spare.
        Seconds(manager->wheelLevelsSeconds + 0.1);
    }
    void GrinderInReach() {
        Lifted();
        Tap(At(manager->damageTyre.get()));
        WaitForTheGrinder();
    }
    // The wheel has rolled away and the grinder has come: it can be picked up, the hint points at it.
    void WaitForTheGrinder() {
        // Both conditions are needed: a test that goes on to look at the hint would be too early
        // if it waited for the collider alone.
        ASSERT_TRUE(Until([this] { return ColliderOn(manager->grinder) && manager->toolHint->activeSelf(); }))
            << "the grinder comes within reach";
    }
    // The grinder dragged until its edge touches the cut.
    void GrindAndWait() {
        GrinderInReach();
        Grind();
    }
    // The grinder is placed during the drag, as soon as it touches the cut, so the Up that follows
    // moves nothing. The wait then covers the whole chain: settling, the cut, and the new front
    // coming in.
    void Grind() {
        DragTo(manager->grinder.get(), {-2.9f, -1.0f, 0});
        Up();
        ASSERT_TRUE(Until([this] { return Resting(manager->newFront); })) << "the new front comes once the cut is done";
    }
    void WelderInReach() {
        GrindAndWait();
        FitTheFrontAndTheTyre();
    }
    // The order is fixed by the play: the tyre does not come until the front is on, nor the welder
    // until the tyre is on. A drag started before its part is at rest would press where the part
    // no longer is by the next frame.
    void FitTheFrontAndTheTyre() {
        DragTo(manager->newFront.get(), At(TargetOf(manager->newFront)));
        Up();
        ASSERT_TRUE(Until([this] { return Resting(manager->newTyre); })) << "the new tyre comes once the front is on";
        DragTo(manager->newTyre.get(), At(TargetOf(manager->newTyre)));
        Up();
        ASSERT_TRUE(Until([this] { return Resting(manager->welder); })) << "the welder comes once the tyre is on";
    }
    // The tool or part can be taken and has come to rest within reach.
    bool Resting(const engine::Ref<GameObject>& tool) const {
        return tool->activeInHierarchy() && ColliderOn(tool) && Near(At(tool.get()), RowOf(tool).comesIn.to);
    }
    // The finger there puts the welder's tip (held just above the finger) on the seam.
    static constexpr Vec3 kOverSeam{-0.8f, -2.2f, 0};
    // The finger point that the welder, held by its tip, follows.
    Vec3 WelderHeldAt() const {
        const engine::Vec2 tip = RowOf(manager->welder).probe->bounds().center;
        return Vec3{tip.x, tip.y, 0} - game::kWorkingPointAboveFinger;
    }

    WorkshopManager* manager = nullptr;
};

TEST_F(WorkshopTest, TheJackRollsInAndItsHandleLiftsTheCarThatFollowsItOnlyAsItsChild) {
    Start();
    Frames(1);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"GamePlay/GamePlayStartWithLevel/WorkShop Scene Started"}));
    EXPECT_FALSE(ColliderOn(manager->handle)) << "no press before the jack is there";
    EXPECT_FALSE(Active("Indicator"));
    // Long enough for the jack to arrive. The position is then read twice, three frames apart, to
    // tell a jack at rest from one merely passing through.
    Seconds(0.3);
    const Vec3 stop = At(manager->jack.get());
    Frames(3);
    EXPECT_TRUE(Near(At(manager->jack.get()), stop)) << "the jack has stopped";
    EXPECT_TRUE(Active("Indicator"));
    EXPECT_TRUE(ColliderOn(manager->handle));
    EXPECT_EQ(manager->car->transform().parent(), &manager->jack->transform());
    EXPECT_EQ(Object("JackBase")->transform().parent(), &manager->jackCarrier->transform()) << "loose parts stay behind";
    EXPECT_TRUE(Object("Handle")->GetComponent<engine::LoopingAnimation>()->enabled()) << "the jack's animation";

    ClearTrace();
    const Vec3 grip = At(manager->handle.get()) + Vec3{0.45f, 0.55f, 0};
    // The two sounds are compared as a list, so their order counts as well: the click of the press
    // first, then the jack.
    Tap(grip);
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Click", "carJack"}));
    EXPECT_FALSE(Active("Indicator"));
    EXPECT_FALSE(ColliderOn(manager->handle));
    EXPECT_FALSE(Object("Handle")->GetComponent<engine::LoopingAnimation>()->enabled());
    Tap(grip);  // a second press: its collider is already off
    EXPECT_EQ(Count("Click"), 1);

    Seconds(1.0);
    // The jack alone is rotated; the car shows the same -2 degrees because it is the jack's child.
    // The wheel has been unparented by now and keeps the tilt it had in the world, until it is
    // levelled two seconds later.
    EXPECT_FLOAT_EQ(manager->jack->transform().rotation(), -2.0f);
    EXPECT_FLOAT_EQ(manager->car->transform().rotation(), -2.0f) << "the car turns with the jack";
    EXPECT_EQ(Count("Tasl Complete"), 1);
    EXPECT_FALSE(Playing("carJack"));
    EXPECT_EQ(manager->damageTyre->transform().parent(), nullptr) << "the wheel is detached, still tilted";
    EXPECT_FLOAT_EQ(manager->damageTyre->transform().rotation(), -2.0f);
    EXPECT_FALSE(ColliderOn(manager->damageTyre));
    Seconds(1.0);
    EXPECT_TRUE(Near(At(manager->indicator.get()), manager->hintToWheel.to));
    EXPECT_TRUE(Active("Indicator"));
    EXPECT_TRUE(ColliderOn(manager->damageTyre));
    Seconds(1.0);
    EXPECT_FLOAT_EQ(manager->damageTyre->transform().rotation(), 0.0f) << "the wheel levels out";
}

TEST_F(WorkshopTest, TheWheelComesOffOnceEvenWithADoubleTapAndTheGrinderComesIn) {
    // Both rounds expect the same sounds and the same places, so a second tap may not restart the
    // spin or bring the grinder in twice.
    for (const int taps : {1, 2}) {
        Lifted();
        ClearTrace();
        const Vec3 wheel = At(manager->damageTyre.get());
        Tap(wheel);
        EXPECT_FALSE(ColliderOn(manager->damageTyre)) << "taken at the first tap";
        if (taps == 2) {
            Tap(wheel);  // within the half-second spin
            // Calls the handler by name, past the collider that is already off, so the method
            // itself has to ignore a repeated press.
            engine::Engine::CallMethod(*manager, "TyrePressed");  // and however else it is reached
        }
        EXPECT_EQ(Count("Wheel"), 1) << taps;
        EXPECT_FALSE(Active("Indicator"));
        Seconds(0.5);
        EXPECT_EQ(Count("Tasl Complete"), 1) << "one spin completion";
        EXPECT_FALSE(ColliderOn(manager->damageTyre));
        Seconds(1.0);
        EXPECT_TRUE(Near(At(manager->damageTyre.get()), manager->wheelRollsTo.to, 0.01f)) << taps;
        EXPECT_TRUE(Near(At(manager->indicator.get()), manager->hintToFront.to));
        EXPECT_TRUE(manager->damageTyre->GetComponent<engine::Animator>()->enabled()) << "it rolls away";
        // The next two checks bracket the grinder's arrival. At about 0.5 + 1.0 + 2.9 = 4.4 s
        // after the tap it is still right of x = 12, and 1.2 s later it stands at its resting
        // place.
        Seconds(2.9);
        EXPECT_GT(At(manager->grinder.get()).x, 12.0f) << "still out of reach before 3 s";
        Seconds(1.2);
        EXPECT_TRUE(Near(At(manager->grinder.get()), RowOf(manager->grinder).comesIn.to)) << taps;
    }
}

TEST_F(WorkshopTest, AReleaseWithoutPlacementPutsTheToolBackAndHidesTheHintAlsoWhileInputIsBlocked) {
    GrinderInReach();
    GameObject* grinder = manager->grinder.get();
    const Vec3 home = At(grinder);
    // The first round is a plain release. In the second, input is blocked while the grinder is
    // held: moves must be ignored, yet the release has to be handled, or the grinder would stay in
    // mid-air and still count as dragged.
    for (const bool blockedBeforeRelease : {false, true}) {
        DragTo(grinder, {0, 3, 0});
        EXPECT_EQ(manager->dragged(), grinder);
        EXPECT_TRUE(Near(At(grinder), {0, 3, 0}, 0.01f));
        EXPECT_TRUE(Active("Indicator")) << "the hint shows the cut while the grinder is held";
        if (blockedBeforeRelease) {
            SettingsPanel::inputBlocked = true;  // the settings panel opens under the finger
            MoveTo({-2, 2, 0}, 5);
            EXPECT_TRUE(Near(At(grinder), {0, 3, 0}, 0.01f)) << "drags are ignored";
        }
        Up();
        EXPECT_TRUE(Near(At(grinder), home)) << blockedBeforeRelease;
        EXPECT_EQ(manager->dragged(), nullptr);
        EXPECT_FALSE(Active("Indicator"));
        // The flag is static and shared with the game code, so it is cleared here; a round that
        // left it set would make the next press pick nothing up.
        SettingsPanel::inputBlocked = false;
    }
    // While input is blocked a press picks nothing up.
    SettingsPanel::inputBlocked = true;
    Down(home);
    MoveTo({0, 0, 0}, 3);
    EXPECT_EQ(manager->dragged(), nullptr);
    EXPECT_TRUE(Near(At(grinder), home));
    Up();
    SettingsPanel::inputBlocked = false;
}

TEST_F(WorkshopTest, TheGrinderSettlesCutsForSevenSecondsAndLeavesWhileTheFrontIsPulledAndDrops) {
    GrinderInReach();
    GameObject* grinder = manager->grinder.get();
    GameObject* front = Cut().damagedFront.get();
    const Vec3 home = At(grinder);
    const Vec3 frontStart = front->transform().localPosition();
    ClearTrace();
    // The placement happens while the finger is still down: the manager lets go of the grinder and
    // turns off both its collider and the target's, so the same touch cannot place it a second
    // time.
    DragTo(grinder, {-2.9f, -1.0f, 0});
    EXPECT_EQ(manager->dragged(), nullptr) << "placed: the drag is over";
    EXPECT_FALSE(ColliderOn(manager->grinder));
    EXPECT_FALSE(RowOf(manager->grinder).target->enabled());
    EXPECT_FALSE(Active("Indicator"));
    EXPECT_TRUE(Object("Disc")->GetComponent<engine::LoopingAnimation>()->enabled()) << "the disc runs";
    Up();  // a release after the placement leaves the grinder where it goes
    // Times from here run from the placement: settling takes about 1 s, the cut runs until about 8
    // s, and the pull on the front, 11 s long, starts with the cut and ends at about 12 s. The
    // waits below stop at 1.0, 4.5, 8.05, 8.55, 9.1, 10.1 and 12.6 s, a little past the events
    // they check.
    Seconds(1.0);
    EXPECT_TRUE(Near(At(grinder), Cut().grinderSettles.to, 0.1f)) << "settled, the cut beginning";
    EXPECT_FLOAT_EQ(grinder->transform().localScale().x, 1.0f);
    EXPECT_EQ(front->GetComponent<engine::SpriteRenderer>()->sortingOrder, 37);
    EXPECT_TRUE(Cut().spark->isEmitting());
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Iron Cutter"}));
    Seconds(3.5);
    const Vec3 pulled = front->transform().localPosition();
    EXPECT_LT(pulled.x, frontStart.x) << "the front is pulled while it is cut";
    EXPECT_GT(At(grinder).y, -3.95f);
    Seconds(3.55);  // the 7 s cut is over
    EXPECT_FALSE(Cut().spark->isEmitting());
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Iron Cutter", "Tasl Complete", "Wheel"}));
    EXPECT_GT(At(grinder).x, home.x) << "put back at its pick-up place, then on its way out";
    // Both moves of the front act on it now: the drop and the rest of the 11 s pull.
    Seconds(0.5);
    const Vec3 dropping = front->transform().localPosition();
    // The two bounds catch the front partway through its drop, so a front that jumped straight to
    // the end, or had not begun to fall, fails here.
    EXPECT_LT(dropping.y, -0.25f);
    EXPECT_GT(dropping.y, -2.11f);
    Seconds(0.55);
    EXPECT_TRUE(front->GetComponent<engine::Animator>()->enabled()) << "the dropped front's animation";
    Seconds(1.0);
    EXPECT_TRUE(Near(At(manager->newFront.get()), RowOf(manager->newFront).comesIn.to)) << "the new front within reach";
    Seconds(2.5);
    // The pull outlasts the drop, so its end point decides where the front finally stands.
    EXPECT_TRUE(Near(front->transform().localPosition(), Cut().frontPulled.to)) << "the 11 s pull ends last";
    EXPECT_TRUE(Near(At(grinder), Cut().grinderLeaves.to)) << "the grinder has left";
}

TEST_F(WorkshopTest, TheNewFrontAndTheNewTyreAreFittedAndJoinTheCar) {
    GrindAndWait();
    GameObject* front = manager->newFront.get();
    ClearTrace();
    DragTo(front, {0, 1, 0});  // nowhere near: back to the shelf, its pulse on again
    EXPECT_FALSE(front->GetComponent<engine::LoopingAnimation>()->enabled());
    EXPECT_TRUE(Active("Indicator"));
    // An unplaced part returns to where its way in ended, and its waiting pulse, stopped while it
    // was held, runs again.
    Up();
    EXPECT_TRUE(Near(At(front), RowOf(front).comesIn.to));
    EXPECT_TRUE(front->GetComponent<engine::LoopingAnimation>()->enabled());
    EXPECT_FALSE(Active("Indicator"));

    DragTo(front, At(TargetOf(manager->newFront)));
    EXPECT_FALSE(ColliderOn(manager->newFront));
    Up();
    Frames(1);
    // The whole list is compared, so this also shows that no other sound has played yet at the
    // start of the fitting move; the Wheel sound is counted after it.
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Tasl Complete"})) << "the burst and sound at the move's start";
    Seconds(3.0);
    EXPECT_TRUE(Near(At(front), Fit(front).fitAt));
    EXPECT_EQ(front->transform().parent(), &manager->car->transform());
    EXPECT_FLOAT_EQ(front->transform().localScale().x, 1.0f);
    EXPECT_EQ(Count("Wheel"), 1);
    Seconds(1.0);
    GameObject* tyre = manager->newTyre.get();
    EXPECT_TRUE(Near(At(tyre), RowOf(tyre).comesIn.to)) << "the new tyre within reach";

    // The tyre has a hint of its own, shown while the tyre is held. It has to go in both cases,
    // when the tyre is put back and when it is placed.
    DragTo(tyre, {-3, 0, 0});
    EXPECT_TRUE(Active("TyreHint"));
    Up();
    EXPECT_FALSE(Active("TyreHint"));
    DragTo(tyre, At(TargetOf(manager->newTyre)));
    EXPECT_FALSE(ColliderOn(manager->newTyre));
    EXPECT_FALSE(Active("TyreHint"));
    Up();
    Seconds(3.0);
    EXPECT_TRUE(Near(At(tyre), Fit(tyre).fitAt));
    EXPECT_EQ(tyre->transform().parent(), &manager->car->transform());
    Seconds(1.0);
    EXPECT_TRUE(Near(At(manager->secondHint.get()), Weld().hintToSeam.to));
    // The progress bar stays hidden while the welder is on its way and shows once the welder has
    // come, two seconds further on.
    EXPECT_FALSE(Active("WeldProgress"));
    Seconds(2.0);
    EXPECT_TRUE(Near(At(manager->welder.get()), RowOf(manager->welder).comesIn.to));
    EXPECT_TRUE(Active("WeldProgress"));
}

TEST_F(WorkshopTest, WeldingFadesOneRandomMarkAFrameOnlyOverTheSeamAndFinishesWithTheLastMark) {
    WelderInReach();
    GameObject* welder = manager->welder.get();
    const Vec3 home = At(welder);
    ASSERT_NE(Object("Thread 1(Clone)"), nullptr) << "the welder trails its hose";
    const std::size_t marks = Weld().weldingImages.size();
    ASSERT_GE(marks, 2u);
    // The marks' summed opacity measures the work left. Fading one mark lowers it by that mark's
    // step whichever mark was drawn, so the checks on it do not depend on the random choice.
    auto alphaSum = [&] {
        float sum = 0.0f;
        for (const auto& mark : Weld().weldingImages) sum += mark->GetComponent<engine::Image>()->color.a;
        return sum;
    };
    const float startAlpha = alphaSum();

    ClearTrace();
    DragTo(welder, {2, 0, 0});  // held away from the seam
    for (const auto& mark : Weld().weldingImages) EXPECT_TRUE(mark->activeInHierarchy());
    EXPECT_EQ(Object("Thread 1(Clone)")->GetComponent<engine::LineRenderer>()->sortingLayer.index,
              engine::SortingLayer::IndexOf("Drag_Layer"));
    EXPECT_FALSE(Weld().fire->isEmitting());
    EXPECT_EQ(Count("Welding"), 0);
    EXPECT_FLOAT_EQ(alphaSum(), startAlpha);

    // Jumps onto the seam in a single frame, so exactly one frame has welded here and the 99 that
    // follow make 100. At 0.005 a frame the sum drops by 0.5.
    MoveTo(kOverSeam, 1);
    EXPECT_TRUE(Weld().fire->isEmitting());
    EXPECT_EQ(Count("Welding"), 1);
    Frames(99);
    EXPECT_NEAR(alphaSum(), startAlpha - 100 * 0.005f, 1e-3f) << "one mark by 0.005 each frame";
    int faded = 0;
    // Adds 1 for a mark that has faded below 0.69. Had the whole 0.5 gone into one mark, the count
    // would be 1; two or more show that the marks are drawn at random from frame to frame.
    for (const auto& mark : Weld().weldingImages) faded += mark->GetComponent<engine::Image>()->color.a < 0.69f;
    EXPECT_GE(faded, 2) << "spread over the marks";
    // The bar follows opacity and not the number of finished marks. If the marks began with a sum
    // of 5.0, for example, the 0.5 faded so far would fill it to 0.1.
    EXPECT_NEAR(Weld().filling->fillAmount, (startAlpha - alphaSum()) / startAlpha, 1e-3f) << "the share faded";
    EXPECT_TRUE(Logged("inside "));

    MoveTo({2, 0, 0}, 1);  // out of the seam: flame and sound stop, and they restart on the way back
    EXPECT_FALSE(Weld().fire->isEmitting());
    EXPECT_FALSE(Playing("Welding"));
    MoveTo(kOverSeam, 1);
    EXPECT_TRUE(Weld().fire->isEmitting());
    // A second play of the sound, since leaving the seam stopped the first; staying over the seam
    // does not start it again.
    EXPECT_EQ(Count("Welding"), 2);

    Up();
    EXPECT_TRUE(Near(At(welder), home));
    for (const auto& mark : Weld().weldingImages) EXPECT_TRUE(mark->activeInHierarchy()) << "the work left stays in sight";
    EXPECT_TRUE(Active("ToolHint")) << "and the welder is pointed at again";
    EXPECT_FALSE(Playing("Welding"));

    // Weld until the last mark is gone: that frame ends the welding.
    DragTo(welder, kOverSeam);
    ClearTrace();
    // Stops on the very frame that removes the last mark, so the checks below see what that frame
    // did by itself, with the finger still down. The limit of 2000 frames keeps a weld that makes
    // no progress from hanging the test.
    for (int i = 0; i < 2000 && !Weld().weldingPoints.empty(); ++i) Frames(1);
    ASSERT_TRUE(Weld().weldingPoints.empty());
    EXPECT_TRUE(Weld().weldingImages.empty());
    EXPECT_FLOAT_EQ(Weld().filling->fillAmount, 1.0f);
    EXPECT_FALSE(welder->activeSelf());
    EXPECT_TRUE(Near(At(welder), home));
    EXPECT_EQ(manager->dragged(), nullptr);
    EXPECT_FALSE(Active("WeldProgress"));
    EXPECT_EQ(Count("Tasl Complete"), 1);
    EXPECT_TRUE(Weld().weldedPart->GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(Active("ToolHint"));
    // The hose is checked one frame after the welder is put away, when its destruction has taken
    // effect.
    Frames(1);
    EXPECT_EQ(Object("Thread 1(Clone)"), nullptr) << "its hose is destroyed";
    Up();
    Seconds(1.0);
    EXPECT_TRUE(Near(At(manager->newDoor.get()), RowOf(manager->newDoor).comesIn.to)) << "the new door within reach";
}

TEST_F(WorkshopTest, TheWelderCaughtOnItsWayInGoesBackToWhereItComesToRest) {
    GrindAndWait();
    DragTo(manager->newFront.get(), At(TargetOf(manager->newFront)));
    Up();
    Seconds(4.1);
    DragTo(manager->newTyre.get(), At(TargetOf(manager->newTyre)));
    Up();
    // The tyre takes 3 s to fit and the welder has then moved for 1.2 s, so 1.8 s of its way in
    // are left when it is caught.
    Seconds(3.0 + 1.2);  // the tyre is fitted; the welder is on its 3 s way in
    GameObject* welder = manager->welder.get();
    ASSERT_GT(At(welder).x, 5.0f);
    DragTo(welder, {0, 3, 0});
    EXPECT_TRUE(Near(WelderHeldAt(), {0, 3, 0})) << "it follows the finger by its tip";
    Up();
    EXPECT_TRUE(Near(At(welder), RowOf(welder).comesIn.to)) << "its resting place";
    // Longer than the 1.8 s that the way in still had to run. If picking the welder up had not
    // ended that move, it would carry the welder off again within this wait.
    Seconds(2.0);
    EXPECT_TRUE(Near(At(welder), RowOf(welder).comesIn.to)) << "and it stays there";
    EXPECT_TRUE(Active("WeldProgress"));
}

TEST_F(WorkshopTest, WeldingTakesAsLongAtAnyFrameRate) {
    // Plays up to the seam and returns the welding time in game seconds, frames divided by the
    // frame rate. It calls the steps one by one instead of WelderInReach, because that helper
    // starts the scene itself, while the frame length and the seed have to be set after Start and
    // before the play.
    auto secondsToWeld = [&](int fps) {
        Start();
        engine->SetFrameSeconds(1.0 / fps);
        engine::Random::Seed(engine::Random::kDefaultSeed);
        LiftTheCar();
        Tap(At(manager->damageTyre.get()));
        WaitForTheGrinder();
        Grind();
        FitTheFrontAndTheTyre();
        DragTo(manager->welder.get(), kOverSeam);
        int frames = 0;
        while (manager->welder->activeSelf() && frames < 6000) {
            Frames(1);
            ++frames;
        }
        return static_cast<double>(frames) / fps;
    };
    // Every mark faded from its opacity at the scene's rate, one mark at a time.
    Start();
    float opacity = 0.0f;
    for (const engine::Ref<GameObject>& mark : Weld().weldingImages) opacity += mark->GetComponent<engine::Image>()->color.a;
    // One mark fades at a time, so the time is the summed opacity over the rate. A sum of 6.0 at
    // 0.005 per sixtieth takes 1200 sixtieths, or 20 s. The sum is read from a fresh scene,
    // because welding empties the list of marks.
    const double expected = opacity / Weld().markFadePerSixtieth / 60.0;
    const double at60 = secondsToWeld(60);
    EXPECT_NEAR(at60, expected, 0.2) << "at 60 fps";
    EXPECT_NEAR(secondsToWeld(120), at60, 0.1) << "120 fps";
}

TEST_F(WorkshopTest, TheKnobAndTheWeldersHoseShowOnlyOnceTheyCanBeUsed) {
    Start();
    Frames(1);
    const auto* knob = manager->secondHandle->GetComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(knob->enabled()) << "the lowering knob is out of sight at the start";
    EXPECT_EQ(Object("Thread 1(Clone)"), nullptr) << "no hose before the welder comes";
    Seconds(0.4);
    Tap(At(manager->handle.get()) + Vec3{0.45f, 0.55f, 0});
    // Enough for the three steps of about a second each that follow the press: the lift, the hint
    // moving to the wheel, and the wheel turning level.
    Seconds(3.1);
    EXPECT_FALSE(knob->enabled()) << "not while the car is up for repairs";
    Tap(At(manager->damageTyre.get()));
    WaitForTheGrinder();
    DragTo(manager->grinder.get(), {-2.9f, -1.0f, 0});
    Up();
    Seconds(10.2);
    DragTo(manager->newFront.get(), At(TargetOf(manager->newFront)));
    Up();
    Seconds(4.1);
    DragTo(manager->newTyre.get(), At(TargetOf(manager->newTyre)));
    Up();
    EXPECT_EQ(Object("Thread 1(Clone)"), nullptr);
    // The hose is missing while the tyre is being fitted, for about 3 s, and exists from the
    // moment the welder sets out. The second wait of 3.05 s covers the welder's way in.
    Seconds(3.05);
    EXPECT_NE(Object("Thread 1(Clone)"), nullptr) << "the welder comes in with its hose";
    Seconds(3.05);
    DragTo(manager->welder.get(), kOverSeam);
    for (int i = 0; i < 2000 && manager->welder->activeSelf(); ++i) Frames(1);
    Up();
    Seconds(1.1);
    DragTo(manager->newDoor.get(), At(TargetOf(manager->newDoor)));
    Up();
    // The knob becomes usable about 4 s after the door is placed: the check at 3.5 s is just
    // before that and the one at 4.1 s just after. Sprite and collider have to come on together.
    Seconds(3.5);
    EXPECT_FALSE(knob->enabled());
    Seconds(0.6);
    EXPECT_TRUE(knob->enabled()) << "shown as it can be pressed";
    EXPECT_TRUE(ColliderOn(manager->secondHandle));
}

TEST_F(WorkshopTest, TheNextButtonLeavesTheWeldingMachineInSightOnEveryScreenShape) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{2048, 1536}, std::pair{2520, 1080}}) {
        // Set before Start, so that the scene is laid out for this shape. The three sizes have
        // width to height ratios of about 1.78, 1.33 and 2.33, covering a usual, a narrow and a
        // wide screen.
        engine::Screen::SetSize(width, height);
        Start();
        Frames(1);
        const GameObject* machine = Object("WeldingMachine");
        const auto* sprite = machine->GetComponent<engine::SpriteRenderer>();
        const engine::Vec2 half = sprite->drawSize() * 0.5f;
        const engine::Vec2 at = At(machine).xy();
        const GameObject* next = Object("NextButton");
        const engine::CanvasRect button = next->GetComponent<engine::Button>()->touchRect();
        // The button lives on the canvas and the machine in the world, so the corner is brought
        // into world units before the two are compared.
        const engine::Vec2 nearCorner = engine::Camera::CanvasToWorld(button.center - button.size * 0.5f);
        // The button reaches up and right from this corner, so it misses the machine when the
        // corner is past the machine's right edge or above its top; either is enough. For a
        // machine at (5, -3) with half size (1, 2), that means x above 6 or y above -1.
        EXPECT_TRUE(nearCorner.x > at.x + half.x || nearCorner.y > at.y + half.y)
            << width << "x" << height << ": the button's lower left corner is clear of the machine";
    }
}

// Welding held still over the seam from the first frame there, lifted after `lift` frames.
class WeldLiftTest : public WorkshopTest {
protected:
    // The last frame of DragTo already has the finger over the seam and counts as the first
    // welding frame, hence lift - 1 more. So lift must be at least 1. The seed is set before the
    // scene is played, which makes a run with the same lift repeat frame for frame.
    void WeldAndLift(int lift) {
        engine::Random::Seed(engine::Random::kDefaultSeed);  // the same marks drawn each time
        WelderInReach();
        DragTo(manager->welder.get(), kOverSeam);
        Frames(lift - 1);
        Up();
    }
    float Fill() const { return Weld().filling->fillAmount; }
    static constexpr float kLooksFull = 0.95f;
};

TEST_F(WeldLiftTest, ALiftWhenTheBarLooksFullFindsTheSeamWeldedOrTheMarksAndHintStillThere) {
    // The window: from the bar's first frame that looks full to the end of the welding.
    engine::Random::Seed(engine::Random::kDefaultSeed);
    WelderInReach();
    DragTo(manager->welder.get(), kOverSeam);
    // Counts frames over the seam the way WeldAndLift does, starting at 1 for the last frame of
    // the drag. That makes looksFull and end usable as lift values below.
    int held = 1, looksFull = -1;
    while (manager->welder->activeSelf() && held < 3000) {
        if (looksFull < 0 && Fill() >= kLooksFull) looksFull = held;
        Frames(1);
        ++held;
    }
    const int end = held;
    ASSERT_LT(end, 3000);
    ASSERT_GT(looksFull, 0);
    ASSERT_GT(end - looksFull, 3) << "a window wide enough to look at";
    // Plays the scene anew for each possible lift, from two frames before the bar looks full to
    // the frame that ends the welding. With the shared seed these runs follow the measuring run
    // above, so the window stays the same.
    for (int lift = looksFull - 2; lift <= end; ++lift) {
        WeldAndLift(lift);
        const bool welded = !manager->welder->activeSelf();
        if (Fill() >= 1.0f) {
            EXPECT_TRUE(welded) << "lifted after " << lift << ": a full bar is a welded seam";
        }
        if (welded) continue;
        // While work is left the bar has to stay visibly short of full. It reaches 1.0 when the
        // welding ends, so a player who lifts at a full bar has finished.
        EXPECT_LT(Fill(), 0.97f) << "lifted after " << lift;
        ASSERT_FALSE(Weld().weldingImages.empty()) << "lifted after " << lift;
        for (const auto& mark : Weld().weldingImages) {
            EXPECT_TRUE(mark->activeInHierarchy()) << "lifted after " << lift << ": the marks left are in sight";
        }
        EXPECT_TRUE(Active("ToolHint")) << "lifted after " << lift << ": the hint comes back";
        EXPECT_TRUE(ColliderOn(manager->welder)) << "lifted after " << lift;
    }
}

TEST_F(WorkshopTest, TheHintPointsAtEachToolAndPartAsItComesWithinReachAndGoesWhenTaken) {
    GrinderInReach();
    // Checks that the hint is shown and sits at the thing's collider box: within 0.3 of its centre
    // sideways and no lower than 0.3 under its top. For a box centred at x = 4 with its top at y =
    // 2, that is x between 3.7 and 4.3 and y above 1.7.
    const auto over = [&](const engine::Ref<GameObject>& thing) {
        const engine::Bounds box = thing->GetComponent<engine::Collider2D>()->bounds();
        const Vec3 hint = At(Object("ToolHint"));
        // Parts sway and pulse while they wait: their box moves a little.
        return Active("ToolHint") && std::fabs(hint.x - box.center.x) < 0.3f && hint.y > box.max().y - 0.3f;
    };
    EXPECT_TRUE(over(manager->grinder));
    // A press without any movement is enough to hide the hint, and a release without a placement
    // brings it back over the same tool.
    Down(At(manager->grinder.get()));
    EXPECT_FALSE(Active("ToolHint")) << "taken";
    Up();
    EXPECT_TRUE(over(manager->grinder)) << "put down unplaced";
    DragTo(manager->grinder.get(), {-2.9f, -1.0f, 0});
    Up();
    EXPECT_FALSE(Active("ToolHint")) << "placed";
    Seconds(10.2);
    EXPECT_TRUE(over(manager->newFront));
    DragTo(manager->newFront.get(), At(TargetOf(manager->newFront)));
    Up();
    Seconds(4.1);
    EXPECT_TRUE(over(manager->newTyre));
    DragTo(manager->newTyre.get(), At(TargetOf(manager->newTyre)));
    Up();
    Seconds(3.05);
    EXPECT_FALSE(Active("ToolHint")) << "the welder is still coming";
    Seconds(3.05);
    EXPECT_TRUE(over(manager->welder));
    DragTo(manager->welder.get(), kOverSeam);
    for (int i = 0; i < 2000 && manager->welder->activeSelf(); ++i) Frames(1);
    Up();
    Seconds(1.1);
    EXPECT_TRUE(over(manager->newDoor));
}

TEST_F(WorkshopTest, TheNewDoorThenTheSecondHandleLowersTheCarTheJackLeavesAndNextHandsOffWhileBlocked) {
    WelderInReach();
    DragTo(manager->welder.get(), kOverSeam);
    for (int i = 0; i < 2000 && manager->welder->activeSelf(); ++i) Frames(1);
    Up();
    Seconds(1.1);

    GameObject* door = manager->newDoor.get();
    ClearTrace();
    DragTo(door, At(TargetOf(manager->newDoor)));
    EXPECT_EQ(door->transform().parent(), &manager->car->transform()) << "it joins the car at once";
    EXPECT_FALSE(ColliderOn(manager->newDoor));
    Up();
    Seconds(3.0);
    EXPECT_TRUE(Near(At(door), {-2.379f, -1.6f, 0}));
    // The car still stands tilted on the jack by -2 degrees, and the door has to end with the same
    // tilt to fit it.
    EXPECT_NEAR(door->transform().rotation(), -2.0f, 1e-3f);
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Tasl Complete", "Wheel"}));
    EXPECT_FALSE(ColliderOn(manager->secondHandle));
    Seconds(1.0);
    EXPECT_TRUE(ColliderOn(manager->secondHandle));
    EXPECT_TRUE(Active("Indicator"));
    EXPECT_TRUE(Near(At(manager->indicator.get()), {1.32f, -3.59f, 0})) << "the welding left the hint at the knob";

    ClearTrace();
    const Vec3 knob = At(manager->secondHandle.get());
    Tap(knob);
    Tap(knob);  // a second press: nothing
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Click", "carJack"}));
    EXPECT_FALSE(Active("Indicator"));
    Seconds(1.0);
    EXPECT_FLOAT_EQ(manager->car->transform().rotation(), 0.0f);
    // The car has been freed from the jack and the jack given back to its carrier. Without both,
    // the car would leave with the jack, or the jack would stay behind when the carrier moves off.
    EXPECT_EQ(manager->car->transform().parent(), nullptr);
    EXPECT_EQ(manager->jack->transform().parent(), &manager->jackCarrier->transform());
    EXPECT_EQ(door->transform().parent(), &manager->car->transform()) << "the new parts stay on the car";
    EXPECT_FALSE(Playing("carJack"));
    // Taken once the car is down and before the jack leaves, to be compared after the carrier has
    // moved away.
    const Vec3 carAt = At(manager->car.get());
    Seconds(1.0);
    EXPECT_FALSE(Active("NextButton"));
    Seconds(1.05);
    EXPECT_TRUE(Near(At(manager->jackCarrier.get()), {0.22f, -8.15f, 0}));
    EXPECT_LT(At(manager->jack.get()).y, -12.0f) << "the jack has gone with its holder";
    EXPECT_TRUE(Near(At(manager->car.get()), carAt)) << "the car stays";
    EXPECT_EQ(SoundsPlayed().back(), "Scene Completion");
    EXPECT_TRUE(Active("NextButton"));
    EXPECT_FALSE(Active("SettingsButton"));

    // The settings panel's input block does not hold the Next button back.
    SettingsPanel::inputBlocked = true;
    ClearTrace();
    // The handler is called by name and not through a tap, so this shows that the method itself
    // pays no attention to the block.
    engine::Engine::CallMethod(*manager, "NextButtonPressed");
    Frames(1);
    EXPECT_EQ(SoundsPlayed().front(), "Click");
    EXPECT_EQ(Analytics().front(), "GamePlay/LevelCompleted/WorkShop Scene Completed");
    // The next stage goes through the loading scene: its index is left in the static targetScene,
    // and a frame later scene 1 is active.
    EXPECT_EQ(LoadingScene::targetScene, scenes::IndexOf(scenes::Stage::Wash));
    EXPECT_EQ(engine->activeSceneIndex(), 1);
}

}  // namespace

// A tool added by the scene alone, between the new tyre and the welder: the
// stage offers it when the tyre is on, the child drops it on its target,
// it goes back where it waited and the play goes on with the welder.
TEST_F(WorkshopTest, AToolAddedToTheScenesTableIsOfferedInItsTurnAndThePlayGoesOnOnceItIsUsed) {
    Start(test::WorkshopWithAHammer(GAME_CONTENT_DIR));
    GameObject* hammer = Object(test::kHammer);
    ASSERT_NE(hammer, nullptr);
    // Read before anything is played. The hammer has to be here until its turn comes and again
    // after it has been used.
    const Vec3 waited = At(hammer);
    Seconds(0.4);
    Tap(At(manager->handle.get()) + Vec3{0.45f, 0.55f, 0});
    ASSERT_TRUE(Until([this] { return ColliderOn(manager->damageTyre); }));
    Tap(At(manager->damageTyre.get()));
    WaitForTheGrinder();
    // Worked out from the row's probe and target, where other tests use a fixed point, so it holds
    // if the scene text places them differently.
    DragTo(manager->grinder.get(), OntoTarget(manager->grinder.get()));
    Up();
    for (const engine::Ref<GameObject>& part : {manager->newFront, manager->newTyre}) {
        ASSERT_TRUE(Until([&] { return ColliderOn(part) && manager->toolHint->activeSelf(); })) << part->name();
        DragTo(part.get(), At(TargetOf(part)));
        Up();
    }
    EXPECT_TRUE(Near(At(hammer), waited)) << "not before the tyre is on";

    const Vec3 rest = RowOf(hammer).comesIn.to;
    // Place and hint are checked together, so the wait ends when the hammer has been offered and
    // not merely when it reaches the spot.
    const auto offered = [&] { return Near(At(hammer), rest) && manager->toolHint->activeSelf(); };
    ASSERT_TRUE(Until(offered)) << "the hammer comes within reach once the tyre is on";
    EXPECT_FALSE(manager->welder->activeSelf()) << "the welder waits for the hammer";
    // Put down off its target: back to where it rests, still to be used.
    DragTo(hammer, {0.0f, 3.5f, 0});
    EXPECT_EQ(manager->dragged(), hammer) << "picked up";
    Up();
    EXPECT_TRUE(Near(At(hammer), rest));
    // Time for a wrongly advanced chain to show itself: putting the hammer down unused must not
    // bring the welder in.
    Seconds(2.0);
    EXPECT_FALSE(manager->welder->activeSelf());

    ClearTrace();
    DragTo(hammer, OntoTarget(hammer));
    EXPECT_EQ(manager->dragged(), nullptr) << "dropped on its target, it is no longer held";
    EXPECT_EQ(Count("Tasl Complete"), 1);
    EXPECT_FALSE(hammer->GetComponent<engine::Collider2D>()->enabled());
    Up();
    ASSERT_TRUE(Until([&] { return ColliderOn(manager->welder) && manager->toolHint->activeSelf(); }))
        << "the welder comes next";
    EXPECT_TRUE(Near(At(hammer), waited)) << "the hammer is back where it waited";
}

// A second welding tool is one more row: each welder's weld spots, marks
// and flame are its own, the first welder's work leaves the second's marks
// untouched, and the play goes on to the new door once both are done.
TEST_F(WorkshopTest, ASecondWeldingToolIsOneMoreRowWithItsOwnSpotsMarksAndFlame) {
    Start(test::WorkshopWithTwoWelders(GAME_CONTENT_DIR));
    GameObject* second = Object(test::kSecondWelder);
    ASSERT_NE(second, nullptr);
    LiftTheCar();
    Tap(At(manager->damageTyre.get()));
    WaitForTheGrinder();
    Grind();
    FitTheFrontAndTheTyre();

    WeldTool& first = Weld();
    WeldTool& next = KindOf<WeldTool>(second, "weld");
    // Two rows with the same play must have separate records. If they shared one, the checks on
    // marks and flame below would compare a welder with itself.
    ASSERT_NE(&first, &next);
    ASSERT_FALSE(first.weldingImages.empty());
    ASSERT_FALSE(next.weldingImages.empty());
    // A copy of the list, since a welder's own list loses its marks as they fade out. The
    // references still lead to the same objects, so their opacity can be read later.
    const std::vector<engine::Ref<GameObject>> secondMarks = next.weldingImages;
    auto opacity = [](const std::vector<engine::Ref<GameObject>>& marks) {
        float sum = 0.0f;
        for (const auto& mark : marks) sum += mark->GetComponent<engine::Image>()->color.a;
        return sum;
    };
    const float secondAtStart = opacity(secondMarks);
    EXPECT_FALSE(second->activeSelf()) << "the second welder waits for the first";

    DragTo(manager->welder.get(), kOverSeam);
    for (int i = 0; i < 2000 && !first.weldingPoints.empty(); ++i) Frames(1);
    ASSERT_TRUE(first.weldingPoints.empty()) << "the first welder's marks are gone";
    // Compared with the sum from before the first weld: the first welder may draw marks from its
    // own list and no other, though both weld in the same scene.
    EXPECT_FLOAT_EQ(opacity(secondMarks), secondAtStart) << "and the second welder's are still to weld";
    EXPECT_FALSE(next.fire->isEmitting());
    Up();

    ASSERT_TRUE(Until([&] { return Resting(second) && manager->toolHint->activeSelf(); }))
        << "the second welder comes next";
    EXPECT_FALSE(manager->welder->activeSelf()) << "the first is put away";
    EXPECT_FALSE(manager->newDoor->GetComponent<engine::Collider2D>()->enabled() && Resting(manager->newDoor))
        << "the new door waits for the second welder";
    // The same finger point serves here, because the second welder is also held by its tip and its
    // seam lies under that point.
    DragTo(second, kOverSeam);
    EXPECT_TRUE(next.fire->isEmitting()) << "its own flame";
    for (int i = 0; i < 2000 && !next.weldingPoints.empty(); ++i) Frames(1);
    ASSERT_TRUE(next.weldingPoints.empty());
    Up();
    ASSERT_TRUE(Until([this] { return Resting(manager->newDoor); })) << "the new door comes once both are done";
}
