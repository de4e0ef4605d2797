/*
 * Keeps the list of started sources and turns it into plain voice records on request. AudioSource
 * adds and removes itself through Track and Untrack, and EndFrame drops those whose clip has run
 * out. A source set aside stays in the list but is left out of the voices.
 */
#include "platform/sound/AudioSystem.h"

#include "platform/sound/AudioListener.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace engine {

AudioSystem::AudioSystem() {
    // The volume is static, so a value set under an earlier engine would otherwise carry over.
    AudioListener::SetVolume(1.0f);
    playing_.reserve(32);
    voices_.reserve(32);
}

const VoiceList& AudioSystem::voices() const {
    std::size_t n = 0;
    for (const Ref<AudioSource>& ref : playing_) {
        const AudioSource* source = ref.get();
        if (source == nullptr || !source->isPlaying() || source->setAside()) continue;
        if (n == voices_.size()) voices_.emplace_back();
        Voice& v = voices_[n++];
        v.playId = source->playId();
        v.path = source->clip.path();
        v.volume = source->effectiveVolume();
        v.loop = source->loop;
    }
    // Cuts off records left by a longer earlier read.
    voices_.resize(n);
    return voices_;
}

void AudioSystem::EndFrame() {
    const double seconds = Time::unscaledDeltaTime();
    // Advance ends a clip without calling Untrack, which would erase from this list during the
    // filtering.
    std::erase_if(playing_, [seconds](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.get();
        if (source != nullptr && source->setAside()) return false;  // kept aside: silent, where it was
        return source == nullptr || !source->Advance(seconds);
    });
}

void AudioSystem::ComponentDestroyed(Component& component) {
    std::erase_if(playing_, [&](const Ref<AudioSource>& ref) { return ref.get() == &component; });
}

void AudioSystem::Track(AudioSource& source) {
    // A restart keeps its place in the list; the new playId tells the mixer.
    for (const Ref<AudioSource>& ref : playing_) {
        if (ref.get() == &source) return;
    }
    playing_.emplace_back(&source);
}

void AudioSystem::Untrack(const AudioSource& source) {
    std::erase_if(playing_, [&](const Ref<AudioSource>& ref) { return ref.get() == &source; });
}

}  // namespace engine
