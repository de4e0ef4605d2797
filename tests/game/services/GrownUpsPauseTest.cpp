// The pause behind a grown-ups' screen: each release puts back what its own
// hold found, also when one screen opens over another.
#include "game/audio/SettingsPanel.h"
#include "game/flow/GameManager.h"
#include "game/services/GrownUpsPause.h"
#include "platform/sound/AudioListener.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

namespace {

struct Game {
    bool inputBlocked;
    bool backKeyOpensExit;
    float timeScale;
    float volume;
    bool operator==(const Game&) const = default;
};

Game Now() {
    return {SettingsPanel::inputBlocked, GameManager::backKeyOpensExit, engine::Time::timeScale(),
            engine::AudioListener::volume()};
}

void Set(const Game& g) {
    SettingsPanel::inputBlocked = g.inputBlocked;
    GameManager::backKeyOpensExit = g.backKeyOpensExit;
    engine::Time::SetTimeScale(g.timeScale);
    engine::AudioListener::SetVolume(g.volume);
}

TEST(GrownUpsPause, EachReleasePutsBackWhatItsOwnHoldFound) {
    const Game playing{false, true, 0.5f, 0.8f};
    Set(playing);
    GrownUpsPause corner;  // the grown-ups' corner...
    GrownUpsPause gate;    // ...and the gate over it
    corner.Hold();
    const Game underCorner{true, false, 0.0f, 0.8f};
    EXPECT_EQ(Now(), underCorner);
    gate.Hold(GrownUpsPause::Sound::Hushed);
    EXPECT_EQ(Now(), (Game{true, false, 0.0f, 0.0f}));
    gate.Hold();  // a second hold saves nothing over the first
    gate.Release();
    EXPECT_EQ(Now(), underCorner);
    EXPECT_FALSE(gate.held());
    corner.Release();
    EXPECT_EQ(Now(), playing);
    // Released twice, or never held: nothing is put back over what is there now.
    const Game later{true, true, 1.0f, 0.3f};
    Set(later);
    corner.Release();
    GrownUpsPause().Release();
    EXPECT_EQ(Now(), later);
    Set({false, true, 1.0f, 1.0f});
}

}  // namespace
