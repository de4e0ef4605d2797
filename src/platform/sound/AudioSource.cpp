#include "platform/sound/AudioSource.h"

#include "platform/base/Trace.h"
#include "platform/objects/Engine.h"
#include "platform/sound/AudioListener.h"
#include "platform/sound/AudioSystem.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace engine {
namespace {

// Clip ends are compared with this slack: a clip of 0.5 s ends after exactly
// 30 frames of 1/60 s although the sum of the frames rounds below 0.5.
constexpr double kEndSlack = 1e-6;

void TraceAudio(const char* op, const std::string& name) {
    if (Trace::Enabled()) Trace::Emit("audio", {{"op", op}, {"name", name}});
}

std::uint64_t NextPlayId() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !clip) return;  // nothing to play
    playing_ = true;
    position_ = 0.0;
    playId_ = NextPlayId();
    startFrame_ = Time::frameCount();
    if (auto* system = Engine::Current().FindSystem<AudioSystem>()) system->Track(*this);
    TraceAudio("play", displayName());
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    position_ = 0.0;
    if (auto* system = Engine::Current().FindSystem<AudioSystem>()) system->Untrack(*this);
    TraceAudio("stop", displayName());
}

bool AudioSource::Advance(double seconds) {
    if (!playing_) return false;
    if (Time::frameCount() <= startFrame_) return true;
    position_ += seconds;
    const double length = clip.length();
    if (position_ + kEndSlack < length) return true;
    if (loop && length > 0.0) {
        while (position_ + kEndSlack >= length) position_ -= length;
        position_ = std::max(position_, 0.0);
        return true;
    }
    playing_ = false;
    position_ = 0.0;
    return false;
}

float AudioSource::effectiveVolume() const {
    if (mute) return 0.0f;
    const float own = std::clamp(volume, 0.0f, 1.0f);
    return ignoreListenerVolume ? own : own * AudioListener::volume();
}

const std::string& AudioSource::displayName() const {
    return traceName.empty() ? gameObject()->name() : traceName;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnSceneResumed() {
    if (!playing_) return;
    // The mixer halted it when its scene went to sleep and would start it
    // again from the beginning: a loop does, from its start; a cut one-shot ends.
    position_ = 0.0;
    if (loop) return;
    playing_ = false;
    if (auto* system = Engine::Current().FindSystem<AudioSystem>()) system->Untrack(*this);
}

void AudioSource::Describe(ClassBuilder<AudioSource>& c) {
    c.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
        .Field("mute", &AudioSource::mute)
        .Field("traceName", &AudioSource::traceName);
    c.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

}  // namespace engine
