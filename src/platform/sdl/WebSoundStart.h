// WebSoundStart: in a web page the sound opens with the player's first
// touch. Browsers let a page's sound start only from an event of the
// player's, and opening the mixer then also keeps its cost (about a tenth
// of a second) out of the first frame. The page calls
// carmakeover_open_sound on such an event; the mixer named here opens.
#pragma once

namespace engine {

class SoundMixer;

// The mixer the page's first touch opens (null: none, as the backend goes).
void OpenSoundOnTouch(SoundMixer* mixer);

}  // namespace engine

#if defined(__EMSCRIPTEN__)
extern "C" void carmakeover_open_sound();
#endif
