#include "platform/sdl/SoundMixer.h"

#include "platform/base/Log.h"
#include "platform/sdl/MixerLibrary.h"

#include <SDL.h>

#if !defined(__EMSCRIPTEN__)
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int ToMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

#if !defined(__EMSCRIPTEN__)
// ALSA writes its own lines to standard error for every device it cannot
// open (nine of them on a machine without a sound card); the game says it
// once, in its own words, below.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

SoundMixer::SoundMixer(bool enabled, bool openLater) : enabled_(enabled) {
    if (!enabled) {
        Log::Info("sound is off: the game runs silent");
        return;
    }
    if (!openLater) Open();
}

void SoundMixer::Open() {
    if (!enabled_ || tried_) return;
    tried_ = true;
#if !defined(__EMSCRIPTEN__)
    snd_lib_error_set_handler(QuietAlsa);
#endif
    std::string why;
    mix_ = MixerLibrary::Load(why);
    if (mix_ == nullptr) {
        Log::Error(why + ": the game runs silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("no audio device (") + SDL_GetError() + "): the game runs silent");
        return;
    }
    mix_->Init(MIX_INIT_OGG);
    if (mix_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("no audio device (") + SDL_GetError() + "): the game runs silent");
        mix_->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    owned_.assign(static_cast<std::size_t>(mix_->AllocateChannels(-1)), false);
}

SoundMixer::~SoundMixer() {
    if (!open_) return;
    // Halt before the chunks they play are freed.
    mix_->HaltChannel(-1);
    chunks_.clear();
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SoundMixer::ChannelOf(std::uint64_t playId) const {
    const auto it = playing_.find(playId);
    return it == playing_.end() ? -1 : it->second.channel;
}

Mix_Chunk* SoundMixer::Chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second.get();
    if (failed_.count(path) != 0) return nullptr;
    ChunkPtr chunk(mix_->LoadWavRw(SDL_RWFromFile(path.c_str(), "rb"), 1));
    if (!chunk) {
        failed_.insert(path);
        Log::Error("sound \"" + path + "\" cannot be loaded (" + SDL_GetError() + "); it stays silent");
        return nullptr;
    }
    return chunks_.emplace(path, std::move(chunk)).first->second.get();
}

int SoundMixer::FreeChannel() {
    // A channel stays owned by its voice until the voice leaves the list,
    // even when a one-shot sound has already ended, so a halt never stops
    // another voice's sound.
    for (std::size_t i = 0; i < owned_.size(); ++i) {
        if (!owned_[i]) return static_cast<int>(i);
    }
    const int first = static_cast<int>(owned_.size());
    owned_.resize(static_cast<std::size_t>(mix_->AllocateChannels(first + 8)), false);
    return first < static_cast<int>(owned_.size()) ? first : -1;
}

void SoundMixer::Mirror(const VoiceList& voices) {
    if (!open_) return;
    // A sorted, reused list: no allocation once it has grown.
    seen_.clear();
    for (const Voice& v : voices) seen_.push_back(v.playId);
    std::sort(seen_.begin(), seen_.end());

    for (auto it = playing_.begin(); it != playing_.end();) {
        if (!std::binary_search(seen_.begin(), seen_.end(), it->first)) {
            mix_->HaltChannel(it->second.channel);
            owned_[static_cast<std::size_t>(it->second.channel)] = false;
            it = playing_.erase(it);
        } else {
            ++it;
        }
    }

    for (const Voice& v : voices) {
        const int volume = ToMixVolume(v.volume);
        if (auto it = playing_.find(v.playId); it != playing_.end()) {
            if (it->second.volume != volume) {
                mix_->Volume(it->second.channel, volume);
                it->second.volume = volume;
            }
            continue;
        }
        Mix_Chunk* chunk = Chunk(v.path);
        const int channel = FreeChannel();
        if (channel < 0) continue;
        // Owned even when silent, so the voice is not retried every frame.
        owned_[static_cast<std::size_t>(channel)] = true;
        playing_.emplace(v.playId, Playing{channel, volume});
        mix_->Volume(channel, volume);
        if (chunk) mix_->PlayChannelTimed(channel, chunk, v.loop ? -1 : 0, -1);
    }
}

}  // namespace engine
