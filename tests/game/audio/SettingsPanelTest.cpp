// The settings panel's music and sound switches are kept across launches on
// one data folder, and a missing or unusable stored value means on.
#include "game/audio/SoundRegistry.h"
#include "game/flow/GameFixture.h"
#include "platform/input/Button.h"
#include "platform/store/Prefs.h"

#include <optional>

using test::GameTest;

namespace {

class SettingsPanelTest : public GameTest {
protected:
    bool MusicPlaying() const { return SoundRegistry::instance->sounds[0].source->isPlaying(); }
    bool SoundMuted() const { return SoundRegistry::instance->isSoundMute; }
    // A switch picture set to show (its panel may be closed).
    bool Shown(const std::string& picture) const { return Object(picture)->activeSelf(); }
    // Opens the menu's settings panel as a finger would, once the intro lets it.
    void OpenSettings() {
        ASSERT_TRUE(Until([this] {
            const auto* b = Object("SettingsButton")->GetComponent<engine::Button>();
            return b->interactable && b->enabled();
        }));
        Click("SettingsButton");
        ASSERT_TRUE(Active("SettingsPanel"));
    }
};

TEST_F(SettingsPanelTest, SwitchesTurnedOffStayOffAtTheNextLaunchAndOnAgainAfter) {
    AnswerTheFirstRun();
    Launch();
    ASSERT_TRUE(MusicPlaying());
    ASSERT_FALSE(SoundMuted());
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "switched on again" : "switched off");
        OpenSettings();
        Click("Music");
        Click("Sound");
        EXPECT_EQ(MusicPlaying(), on);
        EXPECT_EQ(SoundMuted(), !on);

        Launch();  // the next launch, on the same data folder
        EXPECT_EQ(MusicPlaying(), on) << "the menu's music";
        EXPECT_EQ(SoundMuted(), !on);
        Frames(1);
        EXPECT_EQ(Shown("MusicOn"), on) << "the switch shows what is stored";
        EXPECT_EQ(Shown("MusicOff"), !on);
        EXPECT_EQ(Shown("SoundOn"), on);
        EXPECT_EQ(Shown("SoundOff"), !on);
        Seconds(5.0);  // the menu's intro and its first seconds: the music stays as it was left
        EXPECT_EQ(MusicPlaying(), on);
    }
}

TEST_F(SettingsPanelTest, AMissingOrUnusableStoredValueMeansOn) {
    const struct {
        const char* what;
        std::optional<int> stored;
        bool on;
    } cases[] = {
        {"never stored", std::nullopt, true},
        {"stored off", 0, false},
        {"stored on", 1, true},
        {"a number that means nothing", 7, true},
        {"a negative number", -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AnswerTheFirstRun();
        for (const char* key : {SoundRegistry::kMusicOnKey, SoundRegistry::kSoundOnKey}) {
            if (c.stored) engine::Prefs::SetInt(key, *c.stored);
            else engine::Prefs::DeleteKey(key);
        }
        Launch();
        EXPECT_EQ(MusicPlaying(), c.on);
        EXPECT_EQ(SoundMuted(), !c.on);
    }
}

}  // namespace
