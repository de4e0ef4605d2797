// SoundRegistry: the sound registry that lives for the whole run. Every
// sound of the game is an entry played and stopped by name; entry 0 is the
// main menu's music, entry 1 the stages' music, entry 2 the sound that stays
// audible while the settings panel silences the rest. The first registry
// created wins and survives scene loads; later copies remove themselves.
// The music and sound switches are kept between launches ("MusicOn",
// "SoundOn": 1 on, 0 off; a missing or any other value means on), and the
// registry starts the way they were left.
#pragma once

#include "game/audio/Sound.h"
#include "platform/objects/Component.h"

#include <string>
#include <vector>

class SoundRegistry : public engine::Component {
public:
    static inline SoundRegistry* instance = nullptr;

    // The stored switches' keys.
    static constexpr const char* kMusicOnKey = "MusicOn";
    static constexpr const char* kSoundOnKey = "SoundOn";
    // Whether the stored switch KEY is on: off only for a stored 0.
    static bool StoredSwitchOn(const char* key);
    // Keeps the switch KEY for the next launches (1 on, 0 off).
    static void StoreSwitch(const char* key, bool on);

    std::vector<Sound> sounds;
    bool isSoundMute = false;

    void Awake() override;
    void OnDestroy() override;

    // Starts the named sound from the beginning, unless sounds are muted.
    void Play(std::string name);
    // The same as Play, for scene controls.
    void PlayClick(std::string name);
    // Stops the named sound, muted or not.
    void Stop(std::string name);
    // Music on (the menu's in scene 0, the stages' elsewhere) or both musics off.
    void SwitchMusic(bool play);
    // Stops every effect (entries from 2 on); the musics keep playing.
    void KillAllSounds();
    // A trip from a stage to a mini-game: the looping effects the stage left
    // sounding (the lift's motor, say) fall silent while it sleeps, and sound
    // again when it wakes. One-shot effects play out; the musics go on.
    void QuietLoopsForTrip();
    void ResumeLoopsAfterTrip();

    // The entry of that name (the first one), or nullptr with an error line.
    Sound* Find(const std::string& name);

    static void Describe(engine::ClassBuilder<SoundRegistry>& c);

private:
    std::vector<std::size_t> quietedLoops_;  // entries silenced by QuietLoopsForTrip
};
