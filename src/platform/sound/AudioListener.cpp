/*
 * Clamps the requested listener volume: 1.7 is stored as 1.
 */
#include "platform/sound/AudioListener.h"

#include <algorithm>

namespace engine {

void AudioListener::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine
