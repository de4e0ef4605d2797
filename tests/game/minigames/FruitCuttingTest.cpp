// The fruit-cutting game: the bar, the end of play, the bomb and its pop-up,
// the throws, and the blade's cutting speed and sweep at several frame rates.
#include "game/flow/GameManager.h"
#include "game/minigames/Blade.h"
#include "game/minigames/Fruit.h"
#include "game/minigames/FruitThrower.h"
#include "game/minigames/MiniGameFixture.h"
#include "game/minigames/SwipeHint.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/drawing/RenderSystem.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/Text.h"
#include "platform/drawing/TrailRenderer.h"
#include "platform/input/Button.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/input/Rigidbody2D.h"
#include "platform/input/TouchSystem.h"
#include "platform/time/Animator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

using test::kFruitScene;
using test::MiniGameTest;

namespace {

// Steps the fruit-cutting scene through time with a simulated finger, or calls the game's own
// methods directly, and reads the outcome from scene objects, recorded sounds, analytics and scene
// loads. Tests open the game first, and many then stop the throws so that no stray item meets the
// blade. Clearing the trace marks where counting starts, since the sounds and loads are read from
// what was recorded after it. Waits are built from the scene's own delays and land shortly before
// and shortly after a moment, so a change of order or length shows up.
class FruitCuttingTest : public MiniGameTest {
protected:
    float Fill() const { return Object("BarFill")->GetComponent<engine::Image>()->fillAmount; }
    // Counts exact name matches among the sounds recorded since the trace was last cleared, so a
    // test that clears it first counts from that point.
    int Played(const std::string& sound) const {
        const auto all = SoundsPlayed();
        return static_cast<int>(std::count(all.begin(), all.end(), sound));
    }
    // The game's numbers, as its scene gives them.
    double FillSeconds() const { return static_cast<double>(Cutting().barFillSeconds); }
    // The same length serves the cheer's fade in and its fade out. Half of it is the static game
    // speed, so it must be read from both places rather than from the scene alone.
    double CheerFade() const { return static_cast<double>(GameManager::gameSpeed + Cutting().cheerFadeExtra); }
    // Cuts `count` fruit the way a cut fruit reports it, each after the last one's fill.
    void Cut(int count) {
        for (int i = 0; i < count; ++i) {
            Cutting().OnFruitCut();
            // The extra 0.05 s carries the clock past the end of the fill, so the next cut never
            // lands on a bar that is still moving.
            Seconds(FillSeconds() + 0.05);
        }
    }
    // An item from its template, held still at a point once launched
    // (nullptr when something cut it in its first frame).
    engine::GameObject* Hang(const std::string& prefab, engine::Vec2 at) {
        // Held through a Ref rather than a raw pointer, because the item may be destroyed during
        // the frame that follows.
        engine::Ref<engine::GameObject> launched = engine->Instantiate(engine->LoadPrefab(prefab), {at.x, at.y, 0.0f});
        // The launch sets the body moving, so this frame has to run before the body is stilled.
        Frames(1);  // its launch
        engine::GameObject* item = launched.get();
        if (item == nullptr) return nullptr;  // cut at once
        auto* body = item->GetComponent<engine::Rigidbody2D>();
        body->bodyType = engine::BodyType::Kinematic;
        body->velocity = {0.0f, 0.0f};
        body->angularVelocity = 0.0f;
        // The launch frame has already carried the item a little way, so it is put back on the
        // exact point.
        item->transform().SetPosition({at.x, at.y, 0.0f});
        return item;
    }
    // A swipe from the left onto a point, fast enough to cut.
    void SwipeOnto(engine::Vec2 at) {
        // Three positions give two moves, of 1.5 and then 0.5 units. At 60 frames a second even
        // the shorter one is 30 units a second, far above the blade's 3.6.
        FingerDown({at.x - 2.0f, at.y});
        FingerTo({at.x - 0.5f, at.y});
        FingerTo(at);
        FingerUp();
    }
    // The blade's collider is switched on while the blade moves fast enough, so its enabled flag
    // tells whether a touch would cut.
    bool Cuts() const { return Object("Blade")->GetComponent<engine::CircleCollider2D>()->enabled(); }
};

TEST_F(FruitCuttingTest, TenSinglePrecisionCutsFillTheBarNineDoNot) {
    OpenFruitGame();
    StopThrows();
    Cut(9);
    EXPECT_NEAR(Fill(), 0.9f, 1e-5f);
    // Two seconds is longer than one fill, so an ending wrongly started by the ninth cut would
    // have shown by now.
    Seconds(2.0);
    EXPECT_TRUE(Active("BackButton")) << "nine cuts do not end the game";
    EXPECT_FALSE(Cutting().Blade->ignoresTouches);

    ClearTrace();
    Cutting().OnFruitCut();  // ten additions of 0.1f: 1.0000001, full
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"cutSound"}));
    Seconds(0.5);
    Cutting().OnFruitCut();  // while the bar is still filling: counted, but it ends nothing more
    EXPECT_EQ(Played("cutSound"), 2);
    // This brings the clock to 0.95 s after the tenth cut, just short of the end of its fill. The
    // four frames that follow add about 0.067 s and step over it.
    Seconds(0.45);
    EXPECT_TRUE(Active("BackButton"));
    Frames(4);  // the tenth cut's fill ends: 1 s after it
    EXPECT_FALSE(Active("BackButton"));
    EXPECT_FALSE(Active("SettingsButton"));
    EXPECT_TRUE(Cutting().Blade->ignoresTouches);
    EXPECT_FALSE(Cutting().thrower->isThrowing);
    // The running amount goes back to zero at completion while the bar itself stays full, so the
    // two must not be taken for the same value.
    EXPECT_EQ(Cutting().amount, 0.0f);

    // A cut on the full bar plays nothing and changes nothing.
    Seconds(1.0);
    // The next cut tests the full bar, so the bar must really be full here, or the silence below
    // would prove nothing.
    ASSERT_GE(Fill(), 1.0f);
    ClearTrace();
    Cutting().OnFruitCut();
    EXPECT_TRUE(SoundsPlayed().empty());
    EXPECT_EQ(Cutting().amount, 0.0f);
}

TEST_F(FruitCuttingTest, AFullBarCheersThenGoesBackToTheStage) {
    OpenFruitGame();
    StopThrows();
    Cut(9);
    Cutting().OnFruitCut();
    // The clock now stands 0.05 s into the completion. The waits below keep it within about 0.1 s
    // of each change: 0.05 s before the fade in ends, then 0.1 s after, and so on to the scene
    // load.
    Seconds(FillSeconds() + 0.05);  // the completion begins
    const auto* cheer = Object("Cheer")->GetComponent<engine::Text>();
    ClearTrace();
    Seconds(CheerFade() - 0.1);
    // The completion sound belongs to the end of the cheer's fade in, not its start. The name must
    // match the recorded one letter for letter.
    EXPECT_EQ(Played("Tasl Complete"), 0);
    EXPECT_GT(cheer->color.a, 0.5f);
    Seconds(0.15);  // the cheer has faded in
    EXPECT_EQ(cheer->color.a, 1.0f);
    EXPECT_EQ(Played("Tasl Complete"), 1);
    EXPECT_TRUE(Object("Celebration")->GetComponent<engine::ParticleSystem>()->isPlaying());
    // The text is one of several, so the check is that it belongs to the scene's list and not
    // which one it is.
    const auto& cheers = Cutting().cheerTextToShow;
    EXPECT_NE(std::find(cheers.begin(), cheers.end(), cheer->text), cheers.end());
    Seconds(static_cast<double>(Cutting().cheerShownSeconds) - 0.2);
    EXPECT_EQ(cheer->color.a, 1.0f) << "it stays";
    // The cheer had 0.1 s left to stay, so this wait ends 0.1 s after the fade out is over.
    Seconds(CheerFade() + 0.2);  // and fades out
    EXPECT_EQ(cheer->color.a, 0.0f);
    Seconds(static_cast<double>(Cutting().doneBackDelay) + FadeSeconds() - 0.2);  // the wait, then the fade
    EXPECT_EQ(engine->activeSceneName(), kFruitScene);
    Seconds(0.2);
    EXPECT_EQ(engine->activeSceneName(), "Wash Scene");
}

TEST_F(FruitCuttingTest, ACutBombStopsPlayAndItsPopUpOffersReplayOrBack) {
    for (const bool replay : {true, false}) {
        SCOPED_TRACE(replay ? "replay" : "back");
        // The scene is opened afresh for both ways out, so the second pass starts with a hidden
        // pop-up and a live blade. The throws are left running, so that finding them stopped below
        // is the bomb's doing.
        OpenFruitGame();
        engine::GameObject* bomb = Hang("prefabs/bomb.json", {2.0f, 1.0f});
        ClearTrace();
        SwipeOnto({2.0f, 1.0f});
        EXPECT_EQ(Object("Bomb(Clone)"), nullptr) << "the bomb is gone";
        const auto sounds = SoundsPlayed();
        const std::vector<std::string> expected = {"cutSound", "Bomb Sound"};
        // Searches for the two names side by side and in this order. Other sounds, such as the
        // blade's, may come before or after the pair without failing the test.
        EXPECT_TRUE(std::search(sounds.begin(), sounds.end(), expected.begin(), expected.end()) != sounds.end());
        const engine::Vec3 boom = Object("Explosion")->transform().position();
        EXPECT_NEAR(boom.x, 2.0f, 0.3f);
        EXPECT_NEAR(boom.y, 1.0f, 0.3f);
        EXPECT_TRUE(Object("Explosion")->GetComponent<engine::ParticleSystem>()->isPlaying());
        EXPECT_FALSE(Active("BackButton"));
        EXPECT_FALSE(Active("SettingsButton"));
        EXPECT_TRUE(Cutting().Blade->ignoresTouches);
        EXPECT_FALSE(Cutting().thrower->isThrowing);
        (void)bomb;

        // The swipe's last frames have already used a little of the delay, so the full length is
        // reached by the 0.1 s step below.
        Seconds(static_cast<double>(Cutting().gameoverDelay) - 0.1);
        EXPECT_EQ(Played("Game Over"), 0);
        EXPECT_FALSE(Active("Backdrop"));
        Seconds(0.1);
        EXPECT_EQ(Played("Game Over"), 1);
        EXPECT_EQ(Analytics(), (std::vector<std::string>{"MiniGame/LevelFailed/9. Fruit Cutting SceneFailed"}));
        EXPECT_TRUE(Active("Backdrop"));
        EXPECT_FALSE(Object("ReplayButton")->GetComponent<engine::Button>()->interactable) << "not before the card has grown";
        Seconds(static_cast<double>(GameManager::gameSpeed) + 0.05);  // the card grows in gameSpeed seconds
        EXPECT_FLOAT_EQ(Object("Card")->transform().localScale().x, Cutting().popUpScale);
        EXPECT_TRUE(Object("ReplayButton")->GetComponent<engine::Button>()->interactable);
        EXPECT_TRUE(Object("LeaveButton")->GetComponent<engine::Button>()->interactable);
        EXPECT_TRUE(Object("ReplayButton")->GetComponent<engine::Animator>()->enabled());

        ClearTrace();
        Click(replay ? "ReplayButton" : "LeaveButton");
        EXPECT_FALSE(Active("GameOverPopUp"));
        EXPECT_FALSE(Object("ReplayButton")->GetComponent<engine::Button>()->interactable);
        EXPECT_FALSE(Object("ReplayButton")->GetComponent<engine::Animator>()->enabled());
        // A replay loads straight after its delay, while going back also has to wait for the
        // screen to fade.
        const double out = replay ? static_cast<double>(Cutting().replayDelay)
                                  : static_cast<double>(Cutting().backDelay) + FadeSeconds();
        Seconds(out + 0.05);
        EXPECT_EQ(Loads(replay ? kFruitScene : "Wash Scene"), 1);
        if (replay) {
            // The reloaded scene gets one frame to start before its objects are looked up and
            // read.
            Frames(1);
            EXPECT_TRUE(Active("BackButton")) << "everything starts afresh";
            EXPECT_EQ(Fill(), 0.0f);
        }
    }
}

TEST_F(FruitCuttingTest, ACutFruitFallsApartInTwoHalvesWithASplash) {
    OpenFruitGame();
    StopThrows();
    Hang("prefabs/fruit_watermelon.json", {-1.0f, 0.5f});
    ClearTrace();
    SwipeOnto({-1.0f, 0.5f});
    EXPECT_EQ(Object("Watermelon(Clone)"), nullptr);
    EXPECT_EQ(Played("cutSound"), 1);
    engine::GameObject* halves = Object("Halves(Clone)");
    ASSERT_NE(halves, nullptr);
    ASSERT_NE(Object("Splash(Clone)"), nullptr);
    EXPECT_NEAR(Object("Splash(Clone)")->transform().position().x, -1.0f, 0.3f);
    // Measured right after the cut, because the halves may already lie some way apart. The later
    // check is on the growth of this gap, not its size.
    const float apart = Object("RightHalf")->transform().position().x - Object("LeftHalf")->transform().position().x;
    Seconds(0.5);
    EXPECT_GT(Object("RightHalf")->transform().position().x - Object("LeftHalf")->transform().position().x, apart + 1.0f)
        << "the halves fly apart";
    Seconds(2.5);
    EXPECT_EQ(Object("Halves(Clone)"), nullptr) << "removed 3 s after the cut";
    EXPECT_NE(Object("Splash(Clone)"), nullptr) << "the splash stays";
}

TEST_F(FruitCuttingTest, TheBladeCutsFasterThanItsThresholdSpeedAtEveryFrameRate) {
    // The default threshold of 0.001 (distance x frame length at 60 frames a
    // second) is 3.6 units a second, whatever the frame rate.
    const std::tuple<int, float, bool> cases[] = {
        {60, 3.4f, false}, {60, 3.8f, true}, {30, 3.4f, false}, {30, 3.8f, true},
        {120, 3.4f, false}, {120, 3.8f, true}, {120, 10.0f, true}, {30, 0.95f, false},
    };
    // The rows are chosen to catch a blade that compares distance times frame length directly. At
    // 30 frames a second, 0.95 units a second gives 0.0317 x 0.0333 = 0.00106, above 0.001, yet
    // must not cut. At 120 frames, 3.8 units a second gives 0.0317 x 0.0083 = 0.00026, below it,
    // yet must cut.
    for (const auto& [fps, speed, cuts] : cases) {
        SCOPED_TRACE(std::to_string(fps) + " fps, " + std::to_string(speed) + " units/s");
        OpenFruitGame();
        StopThrows();
        engine->SetFrameSeconds(1.0 / fps);
        ClearTrace();
        engine::Vec2 at{-4.0f, 0.0f};
        FingerDown(at);
        EXPECT_FALSE(Cuts()) << "the frame of the touch-down moves by nothing";
        for (int frame = 0; frame < 6; ++frame) {
            // The step shrinks as the frame rate grows, so the finger's speed stays the same: 3.8
            // units a second is 0.127 units a frame at 30 and 0.032 at 120.
            at.x += speed / static_cast<float>(fps);
            FingerTo(at);
            EXPECT_EQ(Cuts(), cuts) << "frame " << frame;
        }
        EXPECT_EQ(Played("blade"), cuts ? 1 : 0) << "once when the swipe begins to cut";
        FingerTo(at);  // resting: no cut, and the next fast move sounds again
        EXPECT_FALSE(Cuts());
        FingerUp();
    }
}

TEST_F(FruitCuttingTest, AQuickFlickAcrossAFruitCutsIt) {
    // One frame carries the finger from one side of the fruit to the other.
    for (const int fps : {30, 60, 120}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        OpenFruitGame();
        StopThrows();
        engine->SetFrameSeconds(1.0 / fps);
        Hang("prefabs/fruit_watermelon.json", {0.0f, 0.5f});
        ClearTrace();
        // The straight line between the two points passes through (0, 0.5), where the fruit hangs.
        // Both ends lie 4 units to the side, so the fruit is met by sweeping the path between
        // frames and not by testing where the finger stops.
        FingerDown({-4.0f, 0.3f});
        FingerTo({4.0f, 0.7f});
        FingerUp();
        EXPECT_EQ(Object("Watermelon(Clone)"), nullptr) << "cut on the way";
        EXPECT_EQ(Played("cutSound"), 1);
    }
}

TEST_F(FruitCuttingTest, OncePlayStopsNothingIsCutAndTheGameEndsOnce) {
    enum class Way { Bomb, BackButton, FullBar };
    for (const Way way : {Way::Bomb, Way::BackButton, Way::FullBar}) {
        SCOPED_TRACE(way == Way::Bomb ? "a bomb" : way == Way::BackButton ? "the back button" : "a full bar");
        OpenFruitGame();
        StopThrows();
        if (way == Way::FullBar) {
            // The tenth cut starts the last fill, and play stops when that fill ends, which falls
            // inside the swiping loop below.
            Cut(9);
            Cutting().OnFruitCut();
        }
        ClearTrace();
        // The finger swipes to and fro, cutting, while play stops.
        FingerDown({-6.0f, -2.0f});
        // Hung after the finger is down at x = -6 and one unit ahead of it, so the loop's swipes
        // run into it.
        if (way == Way::Bomb) Hang("prefabs/bomb.json", {-5.0f, -2.0f});
        // Seventy frames outlast the one-second fill, the slowest of the three ways to stop. The
        // loop leaves as soon as the blade ignores touches, so the finger is still down and moving
        // at that moment.
        for (int frame = 0; frame < 70 && !Cutting().Blade->ignoresTouches; ++frame) {
            // Going between the two points moves the finger 0.5 units a frame, 30 units a second,
            // so the blade does not come to rest.
            FingerTo({frame % 2 == 0 ? -5.5f : -5.0f, -2.0f});
            // Called directly rather than clicked, so the finger that is swiping stays down.
            if (way == Way::BackButton && frame == 3) Cutting().BackButtonPressed();
        }
        ASSERT_TRUE(Cutting().Blade->ignoresTouches);
        // A fruit and a second bomb where the blade was when play stopped.
        const engine::Vec3 blade = Object("Blade")->transform().position();
        // The items' return values are not used. Whether they survive is looked up by name after
        // the wait, so a cut in the launch frame is caught as well.
        Hang("prefabs/fruit_watermelon.json", blade.xy());
        Hang("prefabs/bomb.json", blade.xy());
        FingerTo({-5.5f, -2.0f});
        FingerTo({-5.0f, -2.0f});
        Seconds(1.0);
        EXPECT_FALSE(Cuts());
        EXPECT_NE(Object("Watermelon(Clone)"), nullptr) << "the fruit is not cut";
        EXPECT_NE(Object("Bomb(Clone)"), nullptr) << "the second bomb is not cut";
        // The first bomb accounts for one sound, one pop-up and one event. A second ending would
        // raise the counts to two, or to one where the bomb was not the way out.
        const int ends = way == Way::Bomb ? 1 : 0;
        EXPECT_EQ(Played("Bomb Sound"), ends);
        EXPECT_EQ(Played("Game Over"), ends);
        const auto events = Analytics();
        EXPECT_EQ(std::count(events.begin(), events.end(), "MiniGame/LevelFailed/9. Fruit Cutting SceneFailed"), ends);
        FingerUp();
    }
}

TEST_F(FruitCuttingTest, TheTrailFollowsTheFingerWithoutLagAtBothFrameRates) {
    for (const int fps : {30, 60}) {
        SCOPED_TRACE(fps);
        OpenFruitGame();
        StopThrows();
        engine->FindSystem<engine::RenderSystem>()->KeepDrawList();  // the trail is read from it
        engine->SetFrameSeconds(1.0 / fps);
        engine::Vec2 at{-6.0f, -1.0f};
        FingerDown(at);
        ASSERT_NE(Object("Trail(Clone)"), nullptr);
        // The swipe covers 5 units, about twice the longest tail expected below, so the old end of
        // the trail has had time to fall away.
        const int frames = fps / 2;  // half a second at 10 units a second
        for (int i = 0; i < frames; ++i) {
            at.x += 10.0f / static_cast<float>(fps);
            FingerTo(at);
        }
        const engine::Vec2 finger = engine::Camera::WorldToScreen(at);
        const auto& drawn = engine->FindSystem<engine::RenderSystem>()->frame();
        int strips = 0;
        for (const auto& command : drawn) {
            // The draw list holds the whole frame, so whatever is not a strip is passed over.
            if (command.kind != engine::DrawCommand::Kind::Strip) continue;
            ++strips;
            const auto& points = command.strip.points;
            ASSERT_GE(points.size(), 2u);
            EXPECT_NEAR(points.front().x, finger.x, 0.5f) << "the trail starts at the finger, not a frame behind";
            EXPECT_NEAR(points.front().y, finger.y, 0.5f);
            // Its tail reaches back about its lifetime's worth of the swipe, at both rates.
            const float trailUnits = (points.front().x - points.back().x) / engine::Camera::PixelsPerUnit();
            // The trail is drawn as two strips, told apart by their width at the finger. The one
            // wider than 0.3 units lives 0.24 s, the other 0.2 s.
            const float lifetime = command.strip.widths.front() > 0.3f * engine::Camera::PixelsPerUnit() ? 0.24f : 0.2f;
            // At 10 units a second the tails should be 2.4 and 2 units long. The tolerance is one
            // frame of travel, 0.33 units at 30 frames a second and 0.17 at 60, because points
            // come and go by whole frames.
            EXPECT_NEAR(trailUnits, lifetime * 10.0f, 10.0f / static_cast<float>(fps) + 0.01f);
            // Points run from the finger back to the tail and the swipe goes right, so x must not
            // grow along the strip.
            for (std::size_t i = 1; i < points.size(); ++i) EXPECT_LE(points[i].x, points[i - 1].x + 0.01f) << "no step back";
        }
        EXPECT_EQ(strips, 2);
        FingerUp();
    }
}

TEST_F(FruitCuttingTest, ANewSwipeLeavesNoStreakFromWhereTheLastOneEnded) {
    OpenFruitGame();
    StopThrows();
    engine->FindSystem<engine::RenderSystem>()->KeepDrawList();  // the trail is read from it
    FingerDown({4.0f, 1.0f});
    FingerTo({5.0f, 1.0f});
    FingerUp();
    Seconds(1.0);  // the old trail still hangs on the blade, faded
    FingerDown({-5.0f, -1.0f});
    FingerTo({-4.5f, -1.0f});
    FingerTo({-4.0f, -1.0f});
    // The first swipe stayed in the right half and the new one stays in the left. A point at or
    // beyond the middle can therefore only come from a line joining the two.
    const float middle = engine::Camera::WorldToScreen({0.0f, 0.0f}).x;
    for (const auto& command : engine->FindSystem<engine::RenderSystem>()->frame()) {
        if (command.kind != engine::DrawCommand::Kind::Strip) continue;
        for (const engine::Vec2& p : command.strip.points) EXPECT_LT(p.x, middle);
    }
    FingerUp();
}

TEST_F(FruitCuttingTest, ATapQuickerThanAFrameLeavesATrailThatGoesAfterItsTime) {
    OpenFruitGame();
    StopThrows();
    const engine::Vec2 at = engine::Camera::WorldToScreen({1.0f, 1.0f});
    // Press and release are both set before a frame runs. The finger helpers step a frame
    // themselves, so they could not make a tap this short.
    input->SetPointer(true, at);
    input->SetPointer(false, at);
    Frames(1);
    engine::GameObject* trail = Object("Trail(Clone)");
    ASSERT_NE(trail, nullptr);
    // The trail hangs on the blade rather than standing loose in the scene.
    EXPECT_EQ(trail->transform().parent(), &Object("Blade")->transform());
    EXPECT_FALSE(Cuts());
    const double stays = static_cast<double>(Cutting().Blade->trailSeconds);
    // Together with the frame already run, this ends shortly before the trail's time is up, and
    // the next 0.1 s passes it.
    Seconds(stays - 0.05);
    EXPECT_NE(Object("Trail(Clone)"), nullptr);
    Seconds(0.1);
    EXPECT_EQ(Object("Trail(Clone)"), nullptr);
}

TEST_F(FruitCuttingTest, ARandomCheerPlaysAVoiceTheTaskSoundAndABurstOfTheScene) {
    OpenFruitGame();
    StopThrows();
    std::set<std::string> voices;
    for (int round = 0; round < 40; ++round) {
        ClearTrace();
        Cutting().PlayRandomCheer();
        const auto sounds = SoundsPlayed();
        ASSERT_EQ(sounds.size(), 2u);
        // Searching backwards from position 0 can match nowhere but at the start, so this asks
        // whether the name begins with A.
        EXPECT_EQ(sounds[0].rfind('A', 0), 0u) << sounds[0];
        // A voice's sound name is also the name of an object in the scene, so a voice that the
        // scene lacks fails here.
        EXPECT_NE(Object(sounds[0]), nullptr) << sounds[0];
        EXPECT_EQ(sounds[1], "task");
        voices.insert(sounds[0]);
        int bursting = 0;
        for (int i = 1; i <= 8; ++i) {
            // Each playing system adds one. Bursts from earlier rounds may still be running, so
            // the check asks for at least one.
            bursting += Object("Particle" + std::to_string(i))->GetComponent<engine::ParticleSystem>()->isPlaying();
        }
        EXPECT_GE(bursting, 1);
        int errors = 0;
        for (const auto& e : Of("log")) errors += e["level"].get<std::string>() == std::string("error");
        EXPECT_EQ(errors, 0);
    }
    EXPECT_GT(voices.size(), 3u) << "the voice is drawn anew each time";
}

TEST_F(FruitCuttingTest, ItemsFlyUpFromTheSpawnPointsAndGoAfterTheirTime) {
    OpenFruitGame();
    const auto& points = Cutting().thrower->spawningPoints;
    std::set<std::uint32_t> seen;
    std::vector<Fruit*> fresh;  // thrown in the last frame; launched in this one
    int checked = 0;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Frames(1);
        // These were found at the end of the previous frame and have had one frame to launch.
        // Nothing cuts here, so the plain pointers still hold for that long.
        for (Fruit* item : fresh) {
            // One frame in: launched along its spawn point's up direction.
            const engine::GameObject* o = item->gameObject();
            const auto* body = o->GetComponent<engine::Rigidbody2D>();
            const float turn = o->transform().rotation() * 3.14159265f / 180.0f;
            // The body has already felt one frame of gravity, so that is added back to recover the
            // launch speed. With a gravity scale of 1 it is 9.81 / 60, about 0.16 units a second.
            const float speed = std::hypot(body->velocity.x, body->velocity.y + 9.81f * body->gravityScale / 60.0f);
            EXPECT_GE(item->startForce, item->minForce);
            EXPECT_LE(item->startForce, item->maxForce);
            // The force acts as a single push, so the speed it gives is force divided by mass.
            EXPECT_NEAR(speed, item->startForce / body->mass, 0.2f);
            // Turning the up direction by an angle gives (-sin, cos), so x is negated to get the
            // angle back. A quarter turn gives (-1, 0), and atan2(1, 0) is a quarter turn again.
            EXPECT_NEAR(std::atan2(-body->velocity.x, body->velocity.y), turn, 0.05f);
            const bool atAPoint = std::any_of(points.begin(), points.end(), [&](const auto& p) {
                return std::fabs(p->transform().position().x - o->transform().position().x) < 0.3f;
            });
            EXPECT_TRUE(atAPoint);
            ++checked;
        }
        fresh.clear();
        for (Fruit* item : engine->FindComponents<Fruit>()) {
            // Inserting succeeds the first time an index is met, which picks out the new items.
            // They are gathered after the checks so that they are examined one frame later, once
            // launched.
            if (seen.insert(item->handle().index).second) fresh.push_back(item);
        }
    }
    // Without a minimum the test would pass even if nothing had been thrown.
    EXPECT_GE(checked, 4);
    // Whatever is alive was thrown within an item's time: stop, and that time later none is left.
    StopThrows();
    Seconds(static_cast<double>(Cutting().thrower->itemSeconds) + 0.05);
    EXPECT_TRUE(engine->FindComponents<Fruit>().empty());
}

TEST_F(FruitCuttingTest, AThrowerWithNothingToThrowSaysSoAndThrowsNothing) {
    OpenFruitGame();
    ClearTrace();
    // This thrower is built on a bare object, so it has neither templates nor spawn points. The
    // scene's own thrower is left alone.
    engine->CreateObject("EmptyThrower")->AddComponent<FruitThrower>()->StartThrowing();
    Frames(1);
    EXPECT_EQ(Logs(), (std::vector<std::string>{"FruitThrower: no item templates or no spawn points in the scene: nothing is thrown"}));
}

TEST_F(FruitCuttingTest, TheBackButtonLetsAThrowAlreadyWaitedForComeOnce) {
    OpenFruitGame();
    Seconds(2.0);
    std::set<std::uint32_t> before;
    // Items already in the air are noted first, so that they do not count as thrown after the
    // click.
    for (Fruit* item : engine->FindComponents<Fruit>()) before.insert(item->handle().index);
    Click("BackButton");
    int later = 0;
    for (int frame = 0; frame < 90; ++frame) {  // until GoBack's fade starts: the longest pause is 1.1 s
        Frames(1);
        // Adds one for an item not met before and nothing for one already noted, so an item is
        // counted once however many frames it flies.
        for (Fruit* item : engine->FindComponents<Fruit>()) later += before.insert(item->handle().index).second;
    }
    EXPECT_LE(later, 1);
    EXPECT_TRUE(Cutting().Blade->ignoresTouches);
    EXPECT_FALSE(Active("BackButton"));
}

TEST_F(FruitCuttingTest, AHandSwipesAcrossTheFirstFruitUntilTheFirstCut) {
    OpenFruitGame();
    StopThrows();
    const auto* hint = Object("SwipeHint")->GetComponent<SwipeHint>();
    ASSERT_NE(hint, nullptr);
    Seconds(1.0);
    EXPECT_FALSE(hint->Showing()) << "no fruit, no hand";
    Hang("prefabs/bomb.json", {3.0f, 1.0f});
    Seconds(1.0);
    EXPECT_FALSE(hint->Showing()) << "never over a bomb";

    // A fruit in the air: the fingertip passes from its left to its right, on its height.
    const engine::Vec2 fruit{-2.0f, 0.5f};
    Hang("prefabs/fruit_lemon.json", fruit);
    // The limits start the wrong way round, so the first sample sets both.
    float left = 1e9f, right = -1e9f;
    bool seen = false;
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        // The hand may be hidden in some frames, and its position then says nothing about the
        // stroke.
        if (!hint->Showing()) continue;
        seen = true;
        const engine::Vec3 hand = Object("SwipeHand")->transform().position();
        // The hand's own position is not its fingertip, so the offset is added before comparing
        // with the fruit.
        const engine::Vec2 tip{hand.x + hint->tipOffset.x, hand.y + hint->tipOffset.y};
        EXPECT_NEAR(tip.y, fruit.y, 0.05f);
        left = std::min(left, tip.x);
        right = std::max(right, tip.x);
    }
    ASSERT_TRUE(seen);
    EXPECT_LT(left, fruit.x - 1.0f);
    EXPECT_GT(right, fruit.x + 1.0f);
    EXPECT_FALSE(Cuts()) << "the hand only shows; it cuts nothing";
    ASSERT_NE(Object("Lemon(Clone)"), nullptr);

    // A tap does not cut and the hand stays; the first swipe that cuts puts it away for good.
    FingerDown(fruit);
    FingerUp();
    EXPECT_NE(Object("Lemon(Clone)"), nullptr);
    Seconds(0.3);
    EXPECT_TRUE(hint->Showing());
    SwipeOnto(fruit);
    ASSERT_EQ(Object("Lemon(Clone)"), nullptr);
    // The hint gets a frame to take notice of the cut before it is asked.
    Frames(1);
    EXPECT_FALSE(hint->Showing());
    Hang("prefabs/fruit_orange.json", {1.0f, 0.0f});
    // Longer than the 1.5 s in which the hand appeared over the lemon, so a hint that came back
    // would be seen.
    Seconds(2.0);
    EXPECT_FALSE(hint->Showing());
}

}  // namespace

namespace {

// The game-over card waits shrunk to nothing at the screen's middle: until
// it has grown, its buttons and board take no touch there, so nothing
// stands between a finger and the fruit; grown, its buttons take the touch.
TEST_F(FruitCuttingTest, TheShrunkGameOverCardTakesNoTouchUntilItHasGrown) {
    OpenFruitGame();
    // The buttons' positions are in canvas units and touches are in screen pixels, so the point is
    // converted before asking what lies under it.
    const auto under = [](const engine::GameObject* o) {
        const engine::Vec3 p = o->transform().position();
        return engine::TouchSystem::InterfaceObjectAt(engine::Camera::CanvasToScreen({p.x, p.y}));
    };
    ASSERT_EQ(Object("Card")->transform().localScale().x, 0.0f);
    for (const char* button : {"ReplayButton", "LeaveButton"}) EXPECT_EQ(under(Object(button)), nullptr) << button;

    Hang("prefabs/bomb.json", {2.0f, 1.0f});
    SwipeOnto({2.0f, 1.0f});
    // The pop-up's delay and the card's growth follow one another, so both must pass before the
    // scale is full.
    Seconds(static_cast<double>(Cutting().gameoverDelay + GameManager::gameSpeed) + 0.05);
    ASSERT_FLOAT_EQ(Object("Card")->transform().localScale().x, Cutting().popUpScale);
    // The answer must be the button itself, as the card's board lies there too and could take the
    // touch instead.
    for (const char* button : {"ReplayButton", "LeaveButton"}) EXPECT_EQ(under(Object(button)), Object(button)) << button;
}

}  // namespace
