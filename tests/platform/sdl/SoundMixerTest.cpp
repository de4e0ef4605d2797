// The mixer follows the voice list: new voices start, gone ones stop,
// volumes follow, a sound that cannot be loaded is reported once, and a
// mixer told to wait opens when asked.
#include "platform/base/Log.h"
#include "platform/sdl/SoundMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

const std::string kLoop = std::string(GAME_CONTENT_DIR) + "/sounds/click.ogg";

// Looped, so that a short sound cannot run out between Mirror and the checks on its channel.
engine::Voice Looping(std::uint64_t id, float volume = 1.0f, const std::string& path = kLoop) {
    return engine::Voice{id, path, volume, true};
}

TEST(SoundMixer, FollowsTheVoiceList) {
    engine::SoundMixer mixer(true);
    ASSERT_TRUE(mixer.open()) << "the dummy audio driver should open";

    mixer.Mirror({Looping(1), Looping(2, 0.5f)});
    const int first = mixer.ChannelOf(1);
    const int second = mixer.ChannelOf(2);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(Mix_Playing(first), 1);
    // A volume of -1 only asks for the current value. SDL_mixer's full volume is 128, so 0.5 gives
    // 64, and 0.25 further down gives 32.
    EXPECT_EQ(Mix_Volume(second, -1), 64);

    // Voice 1 is gone, voice 2 is quieter.
    mixer.Mirror({Looping(2, 0.25f)});
    EXPECT_EQ(mixer.ChannelOf(1), -1);
    EXPECT_EQ(Mix_Playing(first), 0);
    // A voice that stays in the list keeps its channel, so a volume change does not move it to
    // another one.
    EXPECT_EQ(mixer.ChannelOf(2), second);
    EXPECT_EQ(Mix_Playing(second), 1);
    EXPECT_EQ(Mix_Volume(second, -1), 32);

    // A restart of the same sound is a new voice on its own channel.
    mixer.Mirror({Looping(3, 0.25f)});
    EXPECT_EQ(Mix_Playing(second), 0);
    ASSERT_GE(mixer.ChannelOf(3), 0);
    EXPECT_EQ(Mix_Playing(mixer.ChannelOf(3)), 1);

    mixer.Mirror({});
    // Channel -1 stands for all channels, so this counts everything still playing.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SoundMixer, MakesRoomForManyVoices) {
    engine::SoundMixer mixer(true);
    ASSERT_TRUE(mixer.open());
    engine::VoiceList voices;
    // Twenty is more than the 8 channels SDL_mixer allocates by default, so the mixer has to get
    // more.
    for (std::uint64_t id = 1; id <= 20; ++id) voices.push_back(Looping(id));
    mixer.Mirror(voices);
    std::vector<int> channels;
    for (std::uint64_t id = 1; id <= 20; ++id) channels.push_back(mixer.ChannelOf(id));
    // Sorting brings the lowest channel to the front, where a voice without one would show as -1,
    // and puts equal channels side by side, so that std::unique returns end() only when no two
    // voices share a channel.
    std::sort(channels.begin(), channels.end());
    EXPECT_GE(channels.front(), 0);
    EXPECT_EQ(std::unique(channels.begin(), channels.end()), channels.end());
    EXPECT_EQ(Mix_Playing(-1), 20);
}

TEST(SoundMixer, ReportsAnUnloadableSoundOnceAndPlaysTheRest) {
    std::vector<std::string> errors;
    auto sink = engine::Log::AddSink([&](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Error) errors.emplace_back(text);
    });
    engine::SoundMixer mixer(true);
    ASSERT_TRUE(mixer.open());
    const engine::VoiceList voices{Looping(1, 1.0f, "/nonexistent/sound.ogg"), Looping(2)};
    mixer.Mirror(voices);
    // The same list again: the failed voice is still in it, and a second attempt must not log a
    // second error.
    mixer.Mirror(voices);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/sound.ogg"), std::string::npos) << errors[0];
    EXPECT_EQ(Mix_Playing(mixer.ChannelOf(2)), 1);
}

TEST(SoundMixer, SwitchedOffRunsSilentWithOneInfoLine) {
    std::vector<std::string> infos;
    auto sink = engine::Log::AddSink([&](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Info) infos.emplace_back(text);
    });
    engine::SoundMixer mixer(false);
    EXPECT_FALSE(mixer.open());
    mixer.Mirror({Looping(1)});
    EXPECT_EQ(mixer.ChannelOf(1), -1);
    EXPECT_EQ(infos.size(), 1u);
    mixer.Open();  // switched off stays off
    EXPECT_FALSE(mixer.open());
}

// A web page's mixer waits for the first touch: silent until it opens,
// then what is sounding starts from its beginning; opening again changes nothing.
TEST(SoundMixer, OpenedLaterPlaysWhatSoundsFromThen) {
    engine::SoundMixer mixer(true, /*openLater=*/true);
    EXPECT_FALSE(mixer.open());
    mixer.Mirror({Looping(1)});
    EXPECT_EQ(mixer.ChannelOf(1), -1);

    mixer.Open();
    ASSERT_TRUE(mixer.open()) << "the dummy audio driver should open";
    mixer.Mirror({Looping(1)});
    const int channel = mixer.ChannelOf(1);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Playing(channel), 1);

    mixer.Open();
    EXPECT_TRUE(mixer.open());
    EXPECT_EQ(mixer.ChannelOf(1), channel);
    EXPECT_EQ(Mix_Playing(channel), 1);
}

}  // namespace
