// Drag-and-drop placement of the decoration stage's stickers, on a small
// stage built in the test: three sets of sticker places above three grids,
// the stickers dragged by a finger.
#include "game/audio/SettingsPanel.h"
#include "game/flow/GameFixture.h"
#include "game/stages/stickers/DecorationManager.h"
#include "game/stages/stickers/DraggableSticker.h"
#include "game/stages/stickers/StickerPlace.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/time/Animator.h"
#include "platform/time/LoopingAnimation.h"

#include <array>
#include <cmath>

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Builds a small stage by hand, so the positions and durations the tests wait for are known here.
// BuildStage makes the manager, car, grids, stickers and places and runs the arrival; the pointer
// helpers then feed one input state per frame, and results are read from transforms, colliders,
// draw orders and logs. A drag goes Down, MoveTo, Up, and a place takes its sticker during the
// MoveTo. The manager's count of placements links the stickers: it decides when a grid gives way
// to the next. The orders differ so that a check can tell whose order a sprite has.
constexpr int kItemOrder = 10;
constexpr int kChildOrder = 11;
constexpr int kPlaceOrder = 5;
constexpr int kRaise = 50;  // the test stage's lift of a held sticker
// The test stage's layout and timing, given to its manager as a scene would.
constexpr float kGridY = -4.35f;  // where the first grid slides in (local = world here)
void LayOut(DecorationManager& m) {
    m.carParked = {0.0f, -1.6f, 0.0f};
    m.carSeconds = 2.0f;
    m.firstTrayIn = {0.0f, kGridY, 0.0f};
    m.trayIn = {0.0f, -4.32f, 0.0f};
    m.trayAway = {0.0f, -6.6f, 0.0f};
    m.lastTrayAway = {0.0f, -6.5f, 0.0f};
    m.traySeconds = 1.0f;
    m.underTheScreen = 0.3f;
    m.trayHintDrop = 0.1f;
    m.setSize = 3;
}
// Height of the first set's places; each later set sits one unit higher.
constexpr float kPlaceY = 2.0f;
// Shared by stickers and places, so each sticker starts straight below its own place.
constexpr std::array<float, 3> kColumns = {-3.0f, 0.0f, 3.0f};

class PlacementTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Launch();
        // The stage is built on an empty scene with the run's registries.
        for (const auto& o : engine->objects()) {
            // Only roots are destroyed, since children go with their parents. Objects that survive
            // loads are kept, because the stage still needs the run's registries.
            if (o->transform().parent() == nullptr && !o->survivesLoads()) GameObject::Destroy(o.get());
        }
        // Lets the destruction take effect before a test creates objects of its own.
        Frames(1);
    }

    // A sticker on a grid: sprite, collider (off until its set begins), a
    // looping rest animation and one child sprite.
    GameObject* Sticker(const std::string& name, GameObject* grid, Vec2 at, ItemType type, ItemSet set,
                        GameObject* place, bool withSprite = true) {
        // With a null grid the sticker is a root object, so its local position is also its world
        // position.
        GameObject* o = engine->CreateObject(name, grid);
        o->transform().SetLocalPosition({at.x, at.y, 0.0f});
        // Neither this 0.8 nor the places' 0.9 is 1, so a scale of 1 after a snap shows that the
        // snap set it.
        o->transform().SetLocalScale({0.8f, 0.8f, 1.0f});
        // Without a sprite of its own the sticker still gets the child sprite below, which lets a
        // test see whether the child alone is raised.
        if (withSprite) o->AddComponent<engine::SpriteRenderer>()->sortingOrder = kItemOrder;
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->size = {1.2f, 1.2f};
        // The manager turns it on when the sticker's set begins; a sticker made outside the
        // manager's lists has to be switched on by the test.
        box->SetEnabled(false);
        auto* rest = o->AddComponent<engine::LoopingAnimation>();
        rest->kind = "bob";
        rest->amplitude = 0.1f;
        auto* item = o->AddComponent<DraggableSticker>();
        item->heldRaise = kRaise;
        item->returnSeconds = 0.5f;
        item->targetPlace = place;
        item->itemType = type;
        item->itemSet = set;
        GameObject* shine = engine->CreateObject(name + "Shine", o);
        shine->AddComponent<engine::SpriteRenderer>()->sortingOrder = kChildOrder;
        return o;
    }

    // A place on the car: outline sprite, trigger and animator, all off.
    GameObject* Place(const std::string& name, Vec3 at, ItemType type) {
        GameObject* o = engine->CreateObject(name);
        o->transform().SetPosition(at);
        o->transform().SetLocalScale({0.9f, 0.9f, 1.0f});
        auto* sprite = o->AddComponent<engine::SpriteRenderer>();
        sprite->sortingOrder = kPlaceOrder;
        sprite->SetEnabled(false);
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->size = {1.0f, 1.0f};
        box->SetEnabled(false);
        o->AddComponent<engine::Animator>()->SetEnabled(false);
        auto* target = o->AddComponent<StickerPlace>();
        target->itemType = type;
        // The slide and the wait before the order changes both last one second, so tests look
        // shortly before and shortly after that mark.
        target->snapSeconds = 1.0f;
        target->layerDelay = 1.0f;
        return o;
    }

    // Three sets of three stickers (set 3: one); grid 1 arrives at once
    // with the car's 2-s drive and its own 1-s slide.
    void BuildStage() {
        GameObject* managerObject = engine->CreateObject("Manager");
        manager = managerObject->AddComponent<DecorationManager>();
        // The manager is given its layout here and its lists further down, all before the first
        // frame, so it starts with the stage complete.
        LayOut(*manager);
        GameObject* car = engine->CreateObject("Car");
        car->transform().SetPosition({-20.0f, -1.6f, 0.0f});
        car->SetActive(false);
        manager->cars = {car};
        const ItemType types[] = {ItemType::sticker1, ItemType::sticker2, ItemType::sticker3};
        const ItemSet sets[] = {ItemSet::sticker1Coll, ItemSet::sticker2Coll, ItemSet::sticker3Coll};
        std::vector<engine::Ref<GameObject>>* lists[] = {&manager->coll1, &manager->coll2, &manager->coll3};
        engine::Ref<GameObject>* grids[] = {&manager->grid, &manager->grid2, &manager->grid3};
        for (int set = 0; set < 3; ++set) {
            GameObject* grid = engine->CreateObject("Grid" + std::to_string(set + 1));
            grid->transform().SetPosition({0.0f, -8.0f, 0.0f});
            *grids[set] = grid;
            // One sticker is enough for the last set, because its first placement already ends the
            // stage.
            const int count = set == 2 ? 1 : 3;
            for (int i = 0; i < count; ++i) {
                // Adds a single character to the number, so set 0 and i = 1 give "1b".
                const std::string id = std::to_string(set + 1) + "abc"[i];
                // The rows are one unit apart and a place's box is 1.0 x 0.9 = 0.9 high, so the
                // places of different sets do not overlap.
                GameObject* place = Place("Place" + id, {kColumns[i], kPlaceY + static_cast<float>(set), 0.0f}, types[set]);
                lists[set]->push_back(Sticker("Sticker" + id, grid, {kColumns[i], 0.0f}, types[set], sets[set], place));
            }
        }
        GameObject* effect = engine->CreateObject("Burst");
        auto* burst = effect->AddComponent<engine::ParticleSystem>();
        // Keeps the burst silent until a snap plays it, so finding it playing is proof of a
        // placement.
        burst->playOnAwake = false;
        manager->snapBurst = burst;
        manager->nextBtn = engine->CreateObject("Next");
        manager->nextBtn->SetActive(false);
        manager->setBtn = engine->CreateObject("Settings");
        manager->gameBtn = engine->CreateObject("Games");
        Frames(1);
        // Two seconds of driving plus one of sliding, with 0.1 s to spare.
        Seconds(3.1);  // the car drives in, grid 1 slides in, set 1 wakes
    }

    // The same input as MoveTo; what makes it a press is that the pointer was up on the frame
    // before.
    void Down(Vec2 world) {
        input->SetPointer(true, engine::Camera::WorldToScreen(world));
        Frames(1);
    }
    void MoveTo(Vec2 world) {
        input->SetPointer(true, engine::Camera::WorldToScreen(world));
        Frames(1);
    }
    void Up() {
        // Lifts at the last pointer position, so the release itself adds no movement.
        input->SetPointer(false, input->pointerPosition());
        Frames(1);
    }
    // Picks the sticker up at its centre and drops it on the point; no release.
    void DragOnto(const std::string& sticker, Vec2 onto) {
        Down(At(sticker));
        MoveTo(onto);
    }
    // Drags the sticker onto its own place and lets go.
    void PlaceSticker(const std::string& sticker) {
        DragOnto(sticker, PlaceOf(sticker));
        Up();
    }

    Vec2 At(const std::string& name) const { return Object(name)->transform().position().xy(); }
    // Reads the place from the sticker's drag component, which is gone after a snap, so ask before
    // the sticker is taken.
    Vec2 PlaceOf(const std::string& sticker) const {
        return Object(sticker)->GetComponent<DraggableSticker>()->targetPlace->transform().position().xy();
    }
    int Order(const std::string& name) const { return Object(name)->GetComponent<engine::SpriteRenderer>()->sortingOrder; }
    template <class C>
    bool On(const std::string& name) const {
        // A missing component counts as off, so a false answer does not tell a disabled component
        // from a removed one.
        const auto* c = Object(name)->GetComponent<C>();
        return c != nullptr && c->enabled();
    }
    // The place shows: outline, trigger and animator all on.
    bool Shown(const std::string& place) const {
        return On<engine::SpriteRenderer>(place) && On<engine::Collider2D>(place) && On<engine::Animator>(place);
    }
    // Not the opposite of Shown: a place with only some of its three parts on is neither, and
    // fails both checks.
    bool Hidden(const std::string& place) const {
        return !On<engine::SpriteRenderer>(place) && !On<engine::Collider2D>(place) && !On<engine::Animator>(place);
    }
    // A taken sticker is recognised by its parent, since the snap hangs it under the place.
    bool Taken(const std::string& sticker, const std::string& place) const {
        const auto* parent = Object(sticker)->transform().parent();
        return parent != nullptr && &parent->gameObject() == Object(place);
    }
    int Count(const std::vector<std::string>& lines, const std::string& text) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }

    // Not owned; the engine's object holds it. Each BuildStage points it at the new stage's
    // manager.
    DecorationManager* manager = nullptr;
};

// Two points within a tolerance (world units), reported at the caller's line.
#define ExpectNear(a, b, ...) ExpectNearAt(__LINE__, a, b __VA_OPT__(,) __VA_ARGS__)
// The macro passes its own line, so a failure names the caller. It adds a comma only when a
// tolerance is given, otherwise the default of 0.001 applies.
void ExpectNearAt(int line, Vec2 a, Vec2 b, float tolerance = 1e-3f) {
    SCOPED_TRACE("line " + std::to_string(line));
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

TEST_F(PlacementTest, PickUpRaisesTheStickerAndShowsItsPlaceAndTheDragKeepsTheFingerOffset) {
    BuildStage();
    ASSERT_TRUE(On<engine::Collider2D>("Sticker1a")) << "set 1 is touchable once grid 1 has arrived";
    EXPECT_TRUE(Hidden("Place1a"));
    // The sticker sits at height 0 on its grid, so its resting height is that of the arrived grid.
    const Vec2 home = {kColumns[0], kGridY};
    ExpectNear(At("Sticker1a"), home, 0.11f);  // it bobs around its home

    const Vec2 grip = home + Vec2{0.3f, -0.2f};
    // Read before the press, because the press stops the bobbing and puts the sticker at its rest
    // pose. The later moves are measured from this drawn position, not from home.
    const Vec2 seen = At("Sticker1a");  // where it is drawn when the finger lands
    Down(grip);
    // 10 + 50 = 60 for the sticker and 11 + 50 = 61 for its child, so the child stays on top while
    // both are lifted.
    EXPECT_EQ(Order("Sticker1a"), kItemOrder + kRaise);
    EXPECT_EQ(Order("Sticker1aShine"), kChildOrder + kRaise);
    EXPECT_TRUE(Shown("Place1a"));
    EXPECT_TRUE(Hidden("Place1b")) << "only the held sticker's place shows";
    EXPECT_FALSE(On<engine::LoopingAnimation>("Sticker1a"));
    ExpectNear(At("Sticker1a"), home);  // the rest animation stops at its rest pose

    MoveTo(grip + Vec2{1.5f, 1.0f});
    ExpectNear(At("Sticker1a"), seen + Vec2{1.5f, 1.0f});
    // Measured from the grip again and not from the previous move, so an offset that built up over
    // several moves would show.
    MoveTo(grip + Vec2{-0.5f, 2.5f});
    ExpectNear(At("Sticker1a"), seen + Vec2{-0.5f, 2.5f});
    EXPECT_EQ(Object("Sticker1a")->transform().position().z, 0.0f);
}

constexpr float kBob = 0.11f;  // a resting sticker bobs by up to 0.1

TEST_F(PlacementTest, AReleaseAwayFliesHomeToTheFirstPickUpSpotAndRestoresEverything) {
    BuildStage();
    const Vec2 home = {kColumns[1], kGridY};
    const Vec2 elsewhere = {4.0f, -1.0f};
    DragOnto("Sticker1b", elsewhere);
    Up();
    // Not pickable in flight: a touch where it is now takes nothing along.
    Seconds(0.2);
    EXPECT_FALSE(On<engine::Collider2D>("Sticker1b"));
    const Vec2 inFlight = At("Sticker1b");
    // Makes sure the sticker really is in flight; if it were home already, the touch below would
    // prove nothing.
    EXPECT_GT(Length(inFlight - home), 1.0f);
    Down(inFlight);
    MoveTo(inFlight + Vec2{2.0f, 2.0f});
    Up();
    // The 0.2 s above, three pointer frames of a sixtieth (0.05 s) and this 0.25 s add up to the
    // return time of 0.5 s.
    Seconds(0.25);  // 0.5 s after the release: home
    ExpectNear(At("Sticker1b"), home, 0.02f);
    EXPECT_TRUE(On<engine::Collider2D>("Sticker1b"));
    EXPECT_EQ(Order("Sticker1b"), kItemOrder);
    EXPECT_EQ(Order("Sticker1bShine"), kChildOrder);
    EXPECT_TRUE(Hidden("Place1b"));
    EXPECT_TRUE(On<engine::LoopingAnimation>("Sticker1b"));

    // A drag that begins somewhere else still ends at the first pick-up spot.
    const Vec2 start = {2.0f, -2.0f};
    // The rest animation is stopped so that the position set by hand on the next line is the one
    // the touch finds.
    Object("Sticker1b")->GetComponent<engine::LoopingAnimation>()->SetEnabled(false);
    Object("Sticker1b")->transform().SetPosition({start.x, start.y, 0.0f});
    Down(start);
    MoveTo(start + Vec2{1.0f, 0.5f});
    Up();
    Seconds(0.6);
    // Home and not the start of this drag: the spot is remembered at the first pick-up and kept
    // for later ones.
    ExpectNear(At("Sticker1b"), home, kBob);
}

TEST_F(PlacementTest, WhileInputIsBlockedNothingIsPickedUpMovedOrSentHome) {
    BuildStage();
    const Vec2 home = {kColumns[2], kGridY};
    SettingsPanel::inputBlocked = true;
    Down(home);
    // An unraised order, a hidden place and a running animation together show that the blocked
    // press never began a drag.
    EXPECT_EQ(Order("Sticker1c"), kItemOrder);
    EXPECT_TRUE(Hidden("Place1c"));
    EXPECT_TRUE(On<engine::LoopingAnimation>("Sticker1c"));
    MoveTo(home + Vec2{1.0f, 2.0f});
    ExpectNear(At("Sticker1c"), home, kBob);
    Up();

    // Picked up freely, dropped while blocked: it stays where it was dropped.
    SettingsPanel::inputBlocked = false;
    const Vec2 seen = At("Sticker1c");
    Down(home);
    MoveTo(home + Vec2{-1.0f, 2.0f});
    const Vec2 dropped = seen + Vec2{-1.0f, 2.0f};
    ExpectNear(At("Sticker1c"), dropped);
    SettingsPanel::inputBlocked = true;
    // The drag is already under way here, so this checks that the block also holds in mid-drag.
    MoveTo(home + Vec2{-2.0f, 3.0f});
    ExpectNear(At("Sticker1c"), dropped);  // a blocked drag does not move it
    Up();
    // Twice the return time, so a flight home would have ended by now; staying put shows that the
    // blocked release started none.
    Seconds(1.0);
    ExpectNear(At("Sticker1c"), dropped);
    EXPECT_TRUE(On<engine::Collider2D>("Sticker1c"));

    // It can be picked up again later, and then goes home to its first pick-up spot.
    SettingsPanel::inputBlocked = false;
    // The missed release left the collider on, so an ordinary press takes the sticker up again,
    // and this time the release is seen.
    Down(dropped);
    MoveTo(dropped + Vec2{-0.5f, -1.0f});
    Up();
    Seconds(0.6);
    ExpectNear(At("Sticker1c"), home, kBob);
    EXPECT_EQ(Order("Sticker1c"), kItemOrder);
    EXPECT_TRUE(Hidden("Place1c"));
}

TEST_F(PlacementTest, AStickerIsTakenWhileStillHeldAndSettlesIntoItsPlace) {
    BuildStage();
    ClearTrace();
    // No release follows, so the contact alone has to cause the placement.
    DragOnto("Sticker1a", PlaceOf("Sticker1a"));
    ASSERT_TRUE(Taken("Sticker1a", "Place1a"));
    EXPECT_TRUE(Logged("drag script Sticker1a"));
    EXPECT_TRUE(Logged("1"));
    EXPECT_EQ(manager->placements().completedTask, 1);
    // The drag component and the collider are removed by the snap, but are looked for only after a
    // frame, when the removal has taken effect.
    Frames(1);
    EXPECT_EQ(Object("Sticker1a")->GetComponent<DraggableSticker>(), nullptr);
    EXPECT_EQ(Object("Sticker1a")->GetComponent<engine::Collider2D>(), nullptr);
    EXPECT_TRUE(Hidden("Place1a"));
    EXPECT_EQ(Count(SoundsPlayed(), "Placement"), 1);
    EXPECT_TRUE(manager->snapBurst->isPlaying());

    // Releasing and dragging on afterwards does nothing.
    const Vec2 now = At("Sticker1a");
    MoveTo(now + Vec2{3.0f, -3.0f});
    Up();
    Seconds(0.1);
    EXPECT_TRUE(Taken("Sticker1a", "Place1a"));
    EXPECT_NEAR(At("Sticker1a").y, now.y, 0.5f) << "it slides into its place, not towards the finger or home";

    // One second after the snap: in place at scale 1, the place at scale 1, and the place's order.
    Seconds(0.75);
    EXPECT_EQ(Order("Sticker1a"), kItemOrder + kRaise);
    Seconds(0.2);
    const auto& t = Object("Sticker1a")->transform();
    ExpectNear(t.localPosition().xy(), {0.0f, 0.0f});
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(t.localScale().y, 1.0f, 1e-4f);
    EXPECT_NEAR(Object("Place1a")->transform().localScale().x, 1.0f, 1e-4f);
    // Only the sticker's own sprite drops to the place's order of 5; its child stays at 61.
    EXPECT_EQ(Order("Sticker1a"), kPlaceOrder);
    EXPECT_EQ(Order("Sticker1aShine"), kChildOrder + kRaise) << "child sprites keep their raised orders";
}

TEST_F(PlacementTest, ContactsWithOtherPlacesKindsOrSetsAreIgnored) {
    BuildStage();
    // The refused rows differ from the first in one field, so each shows which condition turned
    // the contact down.
    struct Case {
        const char* what;
        ItemType stickerType;
        ItemSet stickerSet;
        bool pointsHere;
        ItemType placeType;
        bool taken;
    };
    const Case cases[] = {
        {"its own place", ItemType::sticker1, ItemSet::sticker1Coll, true, ItemType::sticker1, true},
        {"another sticker's place", ItemType::sticker1, ItemSet::sticker1Coll, false, ItemType::sticker1, false},
        {"a place of another kind", ItemType::sticker1, ItemSet::sticker1Coll, true, ItemType::sticker2, false},
        {"a set of the puzzle", ItemType::sticker1, ItemSet::PlaceItems, true, ItemType::sticker1, false},
        {"no set", ItemType::sticker1, ItemSet::notDefine, true, ItemType::sticker1, false},
        {"a set-2 sticker", ItemType::sticker2, ItemSet::sticker2Coll, true, ItemType::sticker2, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = std::to_string(n++);
        GameObject* place = Place("OddPlace" + id, {-6.0f, 3.0f, 0.0f}, c.placeType);
        GameObject* other = Place("OtherPlace" + id, {-6.0f, -3.0f, 0.0f}, c.placeType);
        // When the sticker points elsewhere, its target is a place far from the drop point, so the
        // drop meets only a place that is not its own.
        GameObject* sticker = Sticker("Odd" + id, nullptr, {6.0f, -1.0f}, c.stickerType, c.stickerSet, c.pointsHere ? place : other);
        sticker->GetComponent<engine::Collider2D>()->SetEnabled(true);
        Frames(1);
        // Cleared for each case, so that a placement in one row cannot show up in the next row's
        // count.
        manager->placements().completedTask = 0;
        // Picking a sticker up shows only its own place. Without this, the row that points
        // elsewhere would touch nothing and pass for the wrong reason.
        place->GetComponent<engine::Collider2D>()->SetEnabled(true);  // shown, as if its own sticker were held
        DragOnto("Odd" + id, {-6.0f, 3.0f});
        EXPECT_EQ(Taken("Odd" + id, "OddPlace" + id), c.taken) << c.what;
        EXPECT_EQ(manager->placements().completedTask, c.taken ? 1 : 0) << c.what;
        Up();
        // Longer than the 0.5 s flight, so a refused sticker is home again when its position is
        // read.
        Seconds(0.6);
        if (!c.taken) ExpectNear(At("Odd" + id), {6.0f, -1.0f}, kBob);
        // Every case uses the same spot, so this place must be off before the next sticker is
        // dropped there.
        place->GetComponent<engine::Collider2D>()->SetEnabled(false);
    }

    // A collider without a sticker on it is logged and ignored.
    ClearTrace();
    manager->placements().completedTask = 0;
    GameObject* stone = engine->CreateObject("Stone");
    // It begins away from the place and is moved onto it a frame later, so that a new contact
    // takes place.
    stone->transform().SetPosition({-6.0f, 8.0f, 0.0f});
    stone->AddComponent<engine::BoxCollider2D>();
    Object("OddPlace1")->GetComponent<engine::Collider2D>()->SetEnabled(true);
    Frames(1);
    stone->transform().SetPosition({-6.0f, 3.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(Logged("drag script Stone"));
    EXPECT_EQ(manager->placements().completedTask, 0);
}

TEST_F(PlacementTest, AStickerWithoutASpriteRaisesNothing) {
    BuildStage();
    GameObject* place = Place("BarePlace", {6.0f, 3.0f, 0.0f}, ItemType::sticker1);
    GameObject* bare = Sticker("Bare", nullptr, {6.0f, 0.0f}, ItemType::sticker1, ItemSet::sticker1Coll, place, false);
    bare->GetComponent<engine::Collider2D>()->SetEnabled(true);
    Frames(1);
    Down({6.0f, 0.0f});
    // The child keeps its order, since there is no sprite on the sticker to raise, while the place
    // still shows.
    EXPECT_EQ(Order("BareShine"), kChildOrder);
    EXPECT_TRUE(Shown("BarePlace"));
    Up();
}

TEST_F(PlacementTest, TheThirdPlacementOfSets1And2ChangesTheGridAndTheFirstOfSet3EndsTheStage) {
    BuildStage();
    ClearTrace();
    PlaceSticker("Sticker1a");
    PlaceSticker("Sticker1b");
    Seconds(1.0);
    EXPECT_NEAR(Object("Grid1")->transform().position().y, kGridY, 1e-4f) << "two placements change nothing";
    PlaceSticker("Sticker1c");
    // The third placement brings the count to setSize, which is 3, and the count starts again from
    // zero for the next set.
    EXPECT_EQ(manager->placements().completedTask, 0);
    EXPECT_FALSE(On<engine::Collider2D>("Sticker2a"));
    // The exchange runs in turn: one second for the old grid to leave, then one for the new one to
    // arrive. Only then do the new stickers become touchable.
    Seconds(1.0);
    ExpectNear(Object("Grid1")->transform().position().xy(), manager->trayAway.xy());
    EXPECT_FALSE(On<engine::Collider2D>("Sticker2a")) << "grid 2 is still on its way";
    Seconds(1.05);
    ExpectNear(Object("Grid2")->transform().localPosition().xy(), manager->trayIn.xy());
    for (const char* s : {"Sticker2a", "Sticker2b", "Sticker2c"}) EXPECT_TRUE(On<engine::Collider2D>(s)) << s;
    EXPECT_FALSE(On<engine::Collider2D>("Sticker3a"));
    // The exact list shows that the third count is logged before the reset, and that set 1 does
    // not write the "Inside Collision" line that set 2 does.
    EXPECT_EQ(Logs(), (std::vector<std::string>{"drag script Sticker1a", "1", "drag script Sticker1b", "2",
                                                "drag script Sticker1c", "3"}));

    ClearTrace();
    for (const char* s : {"Sticker2a", "Sticker2b", "Sticker2c"}) PlaceSticker(s);
    EXPECT_EQ(Count(Logs(), "Inside Collision"), 3);
    Seconds(2.05);
    ExpectNear(Object("Grid2")->transform().position().xy(), manager->trayAway.xy());
    ExpectNear(Object("Grid3")->transform().localPosition().xy(), manager->trayIn.xy());
    EXPECT_TRUE(On<engine::Collider2D>("Sticker3a"));

    // Set 3: the first placement ends the stage when its snap ends.
    ClearTrace();
    manager->placements().completedTask = 2;  // a leftover count does not matter in set 3
    DragOnto("Sticker3a", PlaceOf("Sticker3a"));
    // The leftover 2 plus this placement. The reset comes a frame later, during the release, so
    // both values can be seen.
    EXPECT_EQ(manager->placements().completedTask, 3);
    Up();
    EXPECT_EQ(manager->placements().completedTask, 0) << "reset as the snap starts";
    EXPECT_FALSE(Active("Next"));
    // Stops just short of the one-second snap, to show that the stage does not end at the moment
    // of contact; the following 0.15 s crosses it.
    Seconds(0.9);
    EXPECT_FALSE(Active("Next"));
    EXPECT_EQ(Count(SoundsPlayed(), "Scene Completion"), 0);
    Seconds(0.15);
    EXPECT_TRUE(Active("Next"));
    EXPECT_FALSE(Active("Settings"));
    EXPECT_FALSE(Active("Games"));
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Placement", "Scene Completion"}));
    Seconds(1.05);
    ExpectNear(Object("Grid3")->transform().localPosition().xy(), manager->lastTrayAway.xy());
}

TEST_F(PlacementTest, TheNextVisitCountsItsOwnPlacements) {
    BuildStage();
    PlaceSticker("Sticker1a");
    PlaceSticker("Sticker1b");
    // Leave and come back within the run: the stage left had counted two,
    // the new one counts from nothing.
    for (const auto& o : engine->objects()) {
        if (o->transform().parent() == nullptr && !o->survivesLoads()) GameObject::Destroy(o.get());
    }
    // Has to be read before the next frame, because after that the destroyed manager is gone.
    const int leftBehind = manager->placements().completedTask;
    Frames(1);
    EXPECT_EQ(leftBehind, 2);
    BuildStage();
    // Would be the third placement if the old count of two had carried over, and would then send
    // the first grid away.
    PlaceSticker("Sticker1c");
    EXPECT_EQ(manager->placements().completedTask, 1) << "counted afresh from the stage's start";
    // As long as a full change of grids takes, so set 2 would be awake by now if one had begun.
    Seconds(2.05);
    EXPECT_FALSE(On<engine::Collider2D>("Sticker2a")) << "set 1 goes on";
}

TEST_F(PlacementTest, AStageWithoutCarsSaysSoAndStillBringsTheStickers) {
    GameObject* managerObject = engine->CreateObject("Manager");
    manager = managerObject->AddComponent<DecorationManager>();
    // The car list stays empty on purpose; it is the one thing this stage is meant to report.
    LayOut(*manager);
    GameObject* grid = engine->CreateObject("Grid1");
    grid->transform().SetPosition({0.0f, -8.0f, 0.0f});
    manager->grid = grid;
    GameObject* place = Place("Place1a", {0.0f, 2.0f, 0.0f}, ItemType::sticker1);
    manager->coll1 = {Sticker("Sticker1a", grid, {0.0f, 0.0f}, ItemType::sticker1, ItemSet::sticker1Coll, place)};
    ClearTrace();
    Frames(1);
    int errors = 0;
    // The comparison adds 1 for each entry at error level and 0 for the others.
    for (const auto& e : Of("log")) errors += e["level"] == "error";
    EXPECT_EQ(errors, 1);
    // Covers the one-second slide alone: with no car, the two seconds of driving are not waited
    // for.
    Seconds(1.05);
    EXPECT_TRUE(On<engine::Collider2D>("Sticker1a"));
    ExpectNear(At("Sticker1a"), {0.0f, kGridY}, kBob);
}

TEST_F(PlacementTest, NotificationsReachSubscribersUntilTheyLeave) {
    BuildStage();
    auto* item = Object("Sticker1a")->GetComponent<DraggableSticker>();
    std::vector<std::string> heard;
    const auto down = item->ActionDownEvent.Subscribe([&] { heard.push_back("down"); });
    item->ActionMoveEvent.Subscribe([&] { heard.push_back("move"); });
    // Declared before the subscription, because the lambda captures it by reference and needs the
    // id that Subscribe returns only afterwards.
    Notification::Id up = 0;
    up = item->ActionUpEvent.Subscribe([&] {
        heard.push_back("up");
        item->ActionUpEvent.Unsubscribe(up);  // leaving from inside its own call
    });
    const Vec2 home = At("Sticker1a");
    Down(home);
    MoveTo(home + Vec2{0.5f, 0.5f});
    Up();
    item->ActionDownEvent.Unsubscribe(down);
    // Lets the sticker fly home, which takes 0.5 s, before it is pressed again.
    Seconds(0.6);
    // The sticker bobs by up to 0.1, but its box is 1.2 x 0.8 = 0.96 across, so a press at the
    // earlier spot still hits it.
    Down(home);
    Up();
    // The second press and release add nothing: both of those subscribers have left, and without a
    // move in between the remaining one has nothing to hear.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "move", "up"}));
    EXPECT_EQ(item->ActionUpEvent.size(), 0u);
    EXPECT_EQ(item->ActionMoveEvent.size(), 1u);
}

}  // namespace
