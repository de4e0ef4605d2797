// A seeded random player in every scene of the build: taps, drags, swipes,
// the back key, presses on whatever button is up (switches included),
// network and ad-fill changes, closing a shown advertisement, and relaunches
// on the same data folder (always after the game quits). Run under the asan
// preset it must end without a crash, a sanitizer report or an error line,
// and the game must still get from the main menu to the accident scene.
//
// Short by default (the test command); the long run (docs/reliability.md):
//   RANDOM_PLAYER_EVENTS=1000000 RANDOM_PLAYER_SEED=7 ./build/asan/tests/game_tests --gtest_filter='RandomPlayTest.*'
#include "game/flow/GameFixture.h"

#include "game/flow/GameManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/device/Device.h"
#include "platform/drawing/Screen.h"
#include "platform/input/Button.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

class RandomPlayTest : public test::GameTest {
protected:
    // Starts the scene of that build position (ordered, then named) afresh.
    void LaunchScene(std::size_t scene) {
        engine::Device::Reset();
        Launch(0);
        const auto& ordered = engine->orderedScenes();
        if (scene == 0) return;
        if (scene < ordered.size()) {
            ASSERT_TRUE(engine->LoadSceneNow(static_cast<int>(scene)));
        } else {
            // A mini-game is opened from a stage, which it returns to; the
            // drop-down menu writes down that stage as it opens the game.
            GameManager::currentSceneToReturnTo = ordered.size() > 3 ? ordered[3].name : ordered.back().name;
            ASSERT_TRUE(engine->LoadSceneNow(std::string_view(engine->namedScenes()[scene - ordered.size()].name)));
        }
    }

    engine::Vec2 RandomPoint() {
        // Mostly on the screen, sometimes a little beyond its edges.
        std::uniform_real_distribution<float> x(-40.0f, 1960.0f), y(-40.0f, 1120.0f);
        return {x(rng), y(rng)};
    }

    void Move(engine::Vec2 from, engine::Vec2 to, int steps) {
        input->SetPointer(true, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(steps);
            input->SetPointer(true, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
            Frames(1);
        }
        input->SetPointer(false, to);
        Frames(1);
    }

    // One random event.
    void Event(std::size_t scene) {
        std::uniform_int_distribution<int> kind(0, 99);
        std::uniform_int_distribution<int> frames(1, 30);
        const int k = kind(rng);
        if (k < 30) {
            const engine::Vec2 at = RandomPoint();
            input->SetPointer(true, at);
            Frames(1);
            input->SetPointer(false, at);
            Frames(1);
        } else if (k < 45) {
            Move(RandomPoint(), RandomPoint(), frames(rng));  // a drag
        } else if (k < 55) {
            Move(RandomPoint(), RandomPoint(), 2);  // a swipe
        } else if (k < 60) {
            Back();
        } else if (k < 78) {
            // A press on a button that is up now: the buttons and switches a child finds.
            std::vector<const engine::Button*> up;
            for (const engine::Button* b : engine->FindComponents<engine::Button>()) {
                if (b->isActiveAndEnabled() && b->interactable) up.push_back(b);
            }
            if (!up.empty()) {
                const engine::Button* b = up[std::uniform_int_distribution<std::size_t>(0, up.size() - 1)(rng)];
                const engine::Vec2 at = engine::Camera::CanvasToScreen(b->touchRect().center);
                input->SetPointer(true, at);
                Frames(1);
                input->SetPointer(false, at);
                Frames(1);
            }
        } else if (k < 82) {
            engine::Device::SetOnline(kind(rng) < 70);
        } else if (k < 86) {
            engine::AdNetwork::SetFill(kind(rng) < 70);
        } else if (k < 88) {
            engine::AdNetwork::CloseShownAd(kind(rng) < 50);
        } else if (k < 89) {
            ++relaunches;
            LaunchScene(scene);  // a relaunch on the same data folder
        } else {
            Frames(frames(rng));  // the child watches
        }
        if (engine::Device::QuitRequested()) {
            ++relaunches;
            LaunchScene(scene);  // the game quit: the child starts it again
        }
    }

    std::mt19937_64 rng;
    std::uint64_t relaunches = 0;
};

}  // namespace

TEST_F(RandomPlayTest, EveryScenePlayedAtRandomKeepsRunningWithoutErrors) {
    const std::uint64_t total = EnvNumber("RANDOM_PLAYER_EVENTS", 6000);
    const std::uint64_t seed = EnvNumber("RANDOM_PLAYER_SEED", 1);
    rng.seed(seed);
    Launch(0);
    const std::size_t scenes = engine->orderedScenes().size() + engine->namedScenes().size();
    ASSERT_GT(scenes, 0u);
    const std::uint64_t perScene = total / scenes + 1;
    std::uint64_t events = 0;
    for (std::size_t scene = 0; scene < scenes; ++scene) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        LaunchScene(scene);
        for (std::uint64_t i = 0; i < perScene; ++i, ++events) {
            Event(scene);
            if (HasFatalFailure()) return;
        }
        for (const auto& line : Of("log")) {
            ASSERT_NE(line["level"], "error") << line["text"];
        }
        ClearTrace();
    }
    std::printf("random player: seed %llu, %llu events in %zu scenes, %llu relaunches\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(events), scenes,
                static_cast<unsigned long long>(relaunches));

    // Afterwards, on the same data folder, the game still goes from the main
    // menu to the accident scene.
    engine::Device::Reset();
    engine::Device::SetOnline(true);
    engine::AdNetwork::SetFill(true);
    Launch(0);
    Seconds(3.0);
    // The random play may have left the first run's questions half answered.
    if (Active("PolicyPanel")) {
        AnswerTheFirstRunQuestions();
    } else if (Active("GatePanel")) {
        PassGrownUpsGate();
        Click("PersonalisedAdsButton");
    }
    Seconds(3.0);  // the intro the gate held still
    ASSERT_TRUE(Active("PlayButton"));
    Click("PlayButton");
    Seconds(4.5);
    EXPECT_EQ(engine->activeSceneIndex(), 2);
    EXPECT_EQ(engine->activeSceneName(), "Accident Scene");
}
