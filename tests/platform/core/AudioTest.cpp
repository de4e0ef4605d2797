// Audio state: clips and their lengths, sources playing, restarting, looping
// and ending with real frames, the listener volume, and what the mixer sees.
#include "platform/base/Trace.h"
#include "platform/sound/AudioListener.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/AudioSystem.h"
#include "support/Probe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::AudioSystem;
using engine::Engine;
using engine::GameObject;

namespace {

// tasl_complete.ogg lasts 0.71 s: 71 frames of 0.01 s.
constexpr int kClipFrames = 71;

// Runs the engine in 0.01 s frames, so a frame count reads as hundredths of a second of sound. The
// tests judge playback by the state of the sources and by the voice list, with no need to hear
// anything.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() { engine.SetFrameSeconds(0.01f); }

    AudioSource* MakeSource(const std::string& name, bool loop = false) {
        GameObject* o = engine.CreateObject(name);
        auto source = std::make_unique<AudioSource>();
        // Turned off before the source joins an active object. Otherwise the clip could start by
        // itself and a test's first Play would already be a restart.
        source->playOnAwake = false;
        source->loop = loop;
        source->clip = AudioClip::Load(TEST_CONTENT_DIR, "tasl_complete");
        return static_cast<AudioSource*>(o->AddComponent(std::move(source)));
    }

    // The list follows the sources' current fields with no frame in between; the volume test
    // relies on this.
    const engine::VoiceList& voices() const { return engine.FindSystem<AudioSystem>()->voices(); }

    Engine engine{test::TestConfig()};
};

}  // namespace

TEST(AudioClipTest, LengthComesFromTheOggFileAndNamesMayCarryTheExtension) {
    test::LogCapture log;
    const AudioClip plain = AudioClip::Load(TEST_CONTENT_DIR, "tasl_complete");
    const AudioClip withExtension = AudioClip::Load(TEST_CONTENT_DIR, "tasl_complete.ogg");
    EXPECT_DOUBLE_EQ(plain.length(), 0.71);
    // Both spellings must lead to one path, or a single file would count as two clips.
    EXPECT_EQ(plain.path(), withExtension.path());
    EXPECT_DOUBLE_EQ(withExtension.length(), 0.71);
    EXPECT_TRUE(log.errors.empty());
}

TEST(AudioClipTest, MissingOrBrokenFilesAreReportedOnceAndGiveSilentClips) {
    for (const char* name : {"no_such_sound", "broken"}) {
        test::LogCapture log;
        const AudioClip first = AudioClip::Load(TEST_CONTENT_DIR, name);
        // The second load must give the same silent clip without a second line, so a bad sound
        // that is loaded often cannot flood the log.
        const AudioClip again = AudioClip::Load(TEST_CONTENT_DIR, name);
        EXPECT_TRUE(first.missing()) << name;
        EXPECT_EQ(again.length(), 0.0) << name;
        ASSERT_EQ(log.errors.size(), 1u) << name;
        EXPECT_NE(log.errors[0].find(name), std::string::npos) << log.errors[0];
    }
}

TEST(AudioClipTest, AFileCutShortIsOneErrorLineWhenLoaded) {
    const std::filesystem::path whole = std::string(TEST_CONTENT_DIR) + "/sounds/tasl_complete.ogg";
    std::ifstream in(whole, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Guards the cuts below: a file that did not open gives an empty string, and size - 1 would
    // wrap around.
    ASSERT_GT(bytes.size(), 1000u);
    // Cut in its last page, at that page's start (a whole page that is not the last), and in half.
    const std::size_t lastPage = bytes.rfind("OggS");
    // Ogg pages begin with the bytes OggS, so the last match is the start of the final page. The
    // first cut damages that page, the second leaves whole pages but no ending, and the third
    // drops half of the data.
    const struct {
        const char* name;
        std::size_t keep;
    } cuts[] = {{"cut_by_one", bytes.size() - 1}, {"cut_at_a_page", lastPage}, {"cut_in_half", bytes.size() / 2}};
    test::TempFolder content;
    std::filesystem::create_directory(content / "sounds");
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        // Each cut has its own file name, because a bad file is reported once and a reused name
        // could hide the later reports.
        content.Write(std::string("sounds/") + cut.name + ".ogg", bytes.substr(0, cut.keep));
        test::LogCapture log;
        const AudioClip clip = AudioClip::Load(content.path().string(), cut.name);
        EXPECT_TRUE(clip.missing());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(std::string(cut.name) + ".ogg"), std::string::npos) << log.errors[0];
    }
    test::LogCapture log;
    EXPECT_FALSE(AudioClip::Load(TEST_CONTENT_DIR, "tasl_complete").missing());  // the whole file still plays
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(AudioTest, NonLoopingClipEndsAfterItsLengthAndLoopingOneWraps) {
    AudioSource* once = MakeSource("Once");
    AudioSource* looped = MakeSource("Looped", true);
    once->Play();
    looped->Play();
    // 70 frames are 0.70 s, one frame short of the end. The 71st reaches 0.71 s and ends the clip.
    engine.RunFrames(kClipFrames - 1);
    EXPECT_TRUE(once->isPlaying());
    engine.RunFrame();
    EXPECT_FALSE(once->isPlaying());
    engine.RunFrames(10);
    EXPECT_TRUE(looped->isPlaying());
    // 81 frames have run in all, so the loop is 0.81 - 0.71 = 0.10 s into its second round. The
    // tolerance is there because 0.01 is not exact in binary and the sum drifts a little.
    EXPECT_NEAR(looped->time(), 0.10, 1e-4);
    // The source that ended has left the list, so the one voice is the loop.
    ASSERT_EQ(voices().size(), 1u);
    EXPECT_TRUE(voices()[0].loop);
}

TEST_F(AudioTest, PlayRestartsFromTheBeginningWithANewPlayId) {
    AudioSource* source = MakeSource("Horn");
    source->Play();
    // At 0.50 s the clip has 21 frames to go. Still playing 70 frames after the second Play
    // therefore proves that it went back to the start.
    engine.RunFrames(50);
    const auto firstId = source->playId();
    source->Play();
    EXPECT_EQ(source->time(), 0.0);
    // The source keeps a single voice, so the new id is what tells a restart from the old run
    // going on.
    EXPECT_NE(source->playId(), firstId);
    ASSERT_EQ(voices().size(), 1u);
    EXPECT_EQ(voices()[0].playId, source->playId());
    // The restart runs the whole clip again.
    engine.RunFrames(kClipFrames - 1);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, AStageAsleepIsSilentAndWakesWithItsLoopsButNotTheSoundsItsSleepCut) {
    ASSERT_TRUE(engine.LoadBuild());
    ASSERT_TRUE(engine.LoadSceneNow("First"));
    // Made after First is loaded, so the sources belong to that scene and fall asleep with it.
    AudioSource* once = MakeSource("Once");
    AudioSource* looped = MakeSource("Looped", true);
    AudioSource* ended = MakeSource("Ended");
    ended->Play();
    engine.RunFrames(kClipFrames + 5);  // over before the trip
    once->Play();
    looped->Play();
    // Both are now 0.30 s in. A loop that merely froze would resume from there, which the time
    // check after waking rules out.
    engine.RunFrames(30);  // under half of each clip
    engine.LoadSceneKeepingCurrent("Extra Scene");
    engine.RunFrame();
    EXPECT_TRUE(voices().empty()) << "a sleeping stage is silent";
    // 213 frames are far more than the 41 the cut sound had left, so the sleep is long enough for
    // it to have ended had it run on.
    engine.RunFrames(3 * kClipFrames);
    engine.LoadScene("First");
    engine.RunFrame();
    // The mixer starts every voice it sees come back from its beginning:
    // only the loop is heard again, in step with the mixer.
    ASSERT_EQ(voices().size(), 1u);
    EXPECT_EQ(voices()[0].playId, looped->playId());
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_LE(looped->time(), 0.01 + 1e-4) << "the loop sounds on from its start (at most the waking frame on)";
    EXPECT_FALSE(once->isPlaying()) << "the sound the sleep cut would replay from its beginning";
    EXPECT_FALSE(ended->isPlaying());
    // One clip length later the loop has wrapped and is still the single voice, so the cut sound
    // does not turn up late either.
    engine.RunFrames(kClipFrames);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_EQ(voices().size(), 1u);
    // A sound started after waking plays whole.
    once->Play();
    engine.RunFrames(kClipFrames - 1);
    EXPECT_TRUE(once->isPlaying());
}

TEST_F(AudioTest, VoiceVolumesFollowTheListenerUnlessIgnoredAndMuteSilences) {
    struct Case {
        float volume;
        bool ignoreListener;
        bool mute;
        float listener;
        float heard;
    };
    // The heard volume is volume times listener, such as 0.5 * 0.5 = 0.25, unless the source
    // ignores the listener. Mute wins over both, and 1.5 is limited to 1. The last row leaves the
    // listener at 1; it is set through the class, not through this engine, so a quiet value could
    // carry over into other tests.
    const Case cases[] = {
        {0.5f, false, false, 1.0f, 0.5f}, {0.5f, false, false, 0.5f, 0.25f}, {0.8f, false, false, 0.0f, 0.0f},
        {0.8f, true, false, 0.0f, 0.8f},  {0.8f, true, true, 1.0f, 0.0f},    {1.5f, false, false, 1.0f, 1.0f},
    };
    AudioSource* source = MakeSource("Music", true);
    source->Play();
    for (const Case& c : cases) {
        source->volume = c.volume;
        source->ignoreListenerVolume = c.ignoreListener;
        source->mute = c.mute;
        AudioListener::SetVolume(c.listener);
        // A muted source or one at volume 0 keeps its voice, so it can become audible again
        // without a new Play.
        ASSERT_EQ(voices().size(), 1u);
        EXPECT_FLOAT_EQ(voices()[0].volume, c.heard) << c.volume << " " << c.ignoreListener << " " << c.listener;
    }
}

TEST_F(AudioTest, DestroyedAndDisabledSourcesLeaveTheVoices) {
    AudioSource* doomed = MakeSource("Doomed", true);
    AudioSource* disabled = MakeSource("Disabled", true);
    AudioSource* kept = MakeSource("Kept", true);
    for (AudioSource* s : {doomed, disabled, kept}) s->Play();
    ASSERT_EQ(voices().size(), 3u);

    GameObject::Destroy(doomed->gameObject());
    disabled->SetEnabled(false);
    // After this frame the destroyed source may be gone, so doomed must not be used any more.
    // disabled still belongs to a living object and can be asked.
    engine.RunFrame();

    EXPECT_FALSE(disabled->isPlaying());
    ASSERT_EQ(voices().size(), 1u);
    EXPECT_EQ(voices()[0].playId, kept->playId());
    EXPECT_EQ(voices()[0].path, std::string(TEST_CONTENT_DIR) + "/sounds/tasl_complete.ogg");
}

TEST_F(AudioTest, PlayOnAwakePlaysOnActivationOnly) {
    GameObject* o = engine.CreateObject("Jingle");
    // Inactive before the source is added, so the clip can be set before anything tries to play
    // it. playOnAwake keeps its default here.
    o->SetActive(false);
    auto* source = o->AddComponent<AudioSource>();
    source->clip = AudioClip::Load(TEST_CONTENT_DIR, "tasl_complete");
    source->Play();
    // Play on an inactive object does nothing; the start comes from the activation below, with no
    // frame needed.
    EXPECT_FALSE(source->isPlaying());
    o->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, TraceNamesTheSourceByTraceNameElseByObjectName) {
    std::vector<nlohmann::json> lines;
    // The listener holds lines by reference and is set on the class, so it has to be cleared
    // before lines goes out of scope.
    engine::Trace::SetListener([&](const nlohmann::json& line) {
        if (line["kind"] == "audio") lines.push_back(line);
    });
    AudioSource* named = MakeSource("WeldingSound");
    named->traceName = "Welding";
    AudioSource* plain = MakeSource("Gun");
    named->Play();
    plain->Play();
    named->Stop();
    plain->Stop();
    plain->Stop();  // not playing: nothing to report
    // A clip that ends by itself is not a stop.
    plain->Play();
    // 72 frames take the clip one past its end, which is why the last expected entry is a play
    // with no stop after it.
    engine.RunFrames(kClipFrames + 1);
    engine::Trace::SetListener({});

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"play", "Welding"}, {"play", "Gun"}, {"stop", "Welding"}, {"stop", "Gun"}, {"play", "Gun"}};
    // A wrong count stops the test here, which keeps the indexing below in range.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i]["op"], expected[i].first) << i;
        EXPECT_EQ(lines[i]["name"], expected[i].second) << i;
    }
}
