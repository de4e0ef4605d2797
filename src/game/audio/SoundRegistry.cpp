/*
 * Gives each entry an audio source on one lasting object and starts and stops the entries through
 * it. Position counts as well as name: SwitchMusic works on entries 0 and 1 and the loops over
 * effects begin at 2, so reordering sounds changes what is treated as music. isSoundMute is tested
 * when Play or a resumed loop would start a sound; setting it does not stop what is already
 * sounding, and SwitchMusic ignores it.
 */
#include "game/audio/SoundRegistry.h"

#include "platform/base/Log.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/store/Prefs.h"

bool SoundRegistry::StoredSwitchOn(const char* key) {
    return !engine::Prefs::HasKey(key) || engine::Prefs::GetInt(key) != 0;
}

void SoundRegistry::StoreSwitch(const char* key, bool on) { engine::Prefs::SetInt(key, on ? 1 : 0); }

void SoundRegistry::Awake() {
    if (instance != nullptr) {
        // A later copy leaves before it adds any source, and OnDestroy clears instance only for
        // the registry that holds it, so the first one stays in place.
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // The switches as a grown-up or the child left them at the last launch.
    if (engine::Prefs::HasKey(kSoundOnKey)) isSoundMute = !StoredSwitchOn(kSoundOnKey);
    // Holds back only entries 0 and 1: with a stored 0, entry 1 stays silent despite its
    // playOnAwake, while entry 4 with playOnAwake starts.
    const bool musicOn = StoredSwitchOn(kMusicOnKey);
    for (std::size_t entry = 0; entry < sounds.size(); ++entry) {
        Sound& s = sounds[entry];
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;  // the entry decides, below
        source->clip = s.clip;
        source->volume = s.volume;
        source->loop = s.loop;
        source->traceName = s.name;
        // A music switched off at the last launch stays off.
        const bool startsNow = s.playOnAwake && (musicOn || entry >= 2);
        source->playOnAwake = startsNow;
        s.source = source;
        if (startsNow) source->Play();
    }
}

void SoundRegistry::OnDestroy() {
    if (instance == this) instance = nullptr;
}

Sound* SoundRegistry::Find(const std::string& name) {
    for (Sound& s : sounds) {
        // The pointer leads into the vector, so it must not be kept across a change to the size of
        // sounds.
        if (s.name == name) return &s;
    }
    engine::Log::Error("Sound " + name + " not found");
    return nullptr;
}

void SoundRegistry::Play(std::string name) {
    if (isSoundMute) return;  // muted: nothing happens and nothing is logged
    Sound* s = Find(name);
    if (s != nullptr && s->source) s->source->Play();
}

void SoundRegistry::PlayClick(std::string name) { Play(std::move(name)); }

void SoundRegistry::Stop(std::string name) {
    Sound* s = Find(name);
    if (s != nullptr && s->source) s->source->Stop();
}

void SoundRegistry::SwitchMusic(bool play) {
    // This one test covers both indexes used below.
    if (sounds.size() < 2) {
        engine::Log::Error("SoundRegistry: the two musics are missing (entries 0 and 1)");
        return;
    }
    if (play) {
        const std::size_t entry = engine::SceneManager::GetActiveSceneIndex() == 0 ? 0 : 1;
        if (sounds[entry].source) sounds[entry].source->Play();
        return;
    }
    for (std::size_t entry : {std::size_t{0}, std::size_t{1}}) {
        if (sounds[entry].source) sounds[entry].source->Stop();
    }
}

void SoundRegistry::KillAllSounds() {
    for (std::size_t i = 2; i < sounds.size(); ++i) {
        if (sounds[i].source) sounds[i].source->Stop();
    }
}

void SoundRegistry::QuietLoopsForTrip() {
    // Drops what an earlier trip may have left, so that only loops silenced this time are resumed.
    quietedLoops_.clear();
    for (std::size_t i = 2; i < sounds.size(); ++i) {
        engine::AudioSource* source = sounds[i].source.get();
        // A loop that is not playing is not noted down, so the return does not start it.
        if (source == nullptr || !source->loop || !source->isPlaying()) continue;
        source->Stop();
        quietedLoops_.push_back(i);
    }
}

void SoundRegistry::ResumeLoopsAfterTrip() {
    for (std::size_t i : quietedLoops_) {
        // If sounds were muted during the trip the loop stays silent, and since the list is
        // cleared afterwards, unmuting later does not bring it back. The stored indexes require
        // that sounds has not shrunk meanwhile.
        if (engine::AudioSource* source = sounds[i].source.get(); source != nullptr && !isSoundMute) source->Play();
    }
    quietedLoops_.clear();
}

void SoundRegistry::Describe(engine::ClassBuilder<SoundRegistry>& c) {
    c.Field("sounds", &SoundRegistry::sounds)
        .Field("isSoundMute", &SoundRegistry::isSoundMute)
        .Method("Play", &SoundRegistry::Play)
        .Method("PlayClick", &SoundRegistry::PlayClick)
        .Method("Stop", &SoundRegistry::Stop)
        .Method("SwitchMusic", &SoundRegistry::SwitchMusic)
        .Method("KillAllSounds", &SoundRegistry::KillAllSounds);
}
