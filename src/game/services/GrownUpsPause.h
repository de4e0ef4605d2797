// GrownUpsPause: while a screen meant for a grown-up is up (the gate, the
// grown-ups' corner, the privacy page), the game behind it waits: its
// buttons take no touch, the back key does not open the exit pop-up, its
// time stands still, and for the gate its sound is hushed too. Hold saves
// what was there and pauses; Release puts back exactly what was saved.
#pragma once

class GrownUpsPause {
public:
    enum class Sound { Kept, Hushed };

    // Saves the game's state and pauses it; nothing while already held.
    void Hold(Sound sound = Sound::Kept);
    // Puts back what Hold saved; nothing when not held.
    void Release();
    bool held() const { return held_; }

private:
    bool held_ = false;
    bool hushed_ = false;
    bool inputBlocked_ = false;
    bool backKeyOpensExit_ = false;
    float timeScale_ = 1.0f;
    float volume_ = 1.0f;
};
