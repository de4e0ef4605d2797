// BackKey: what the back key (Escape, Android's back) closes. Whatever opens
// in front of the game (a pop-up, a panel, a menu, the grown-ups' gate) holds
// a BackKey::Closer while it is open; a press of the back key closes the one
// opened last, and nothing else sees that press. Only while nothing is open
// does the press reach the game's own back-key step (the exit question).
//   closer_ = engine::BackKey::Push([this] { return panel->activeInHierarchy(); },
//                                   [this] { Close(); });     // when opening
//   closer_ = {};                                              // when closed
// An entry whose thing is no longer open (closed some other way, by a
// button of another component) is passed over and dropped: the press goes
// on to whatever is open behind it.
// The input step hands the press out (InputSystem::ReadInput), so it is
// seen before any per-frame step of that frame.
#pragma once

#include <functional>

namespace engine {

class BackKey {
public:
    // Keeps its close step on the stack while it lives (and is not reset).
    class Closer {
    public:
        Closer() = default;
        explicit Closer(int id) : id_(id) {}
        Closer(Closer&& other) noexcept;
        Closer& operator=(Closer&& other) noexcept;
        Closer(const Closer&) = delete;
        Closer& operator=(const Closer&) = delete;
        ~Closer();
        bool held() const { return id_ != 0; }

    private:
        int id_ = 0;
    };

    // `close` runs on the next press of the back key while this is the last
    // one pushed that is still held and `isOpen`. It may push or drop
    // closers itself.
    [[nodiscard]] static Closer Push(std::function<bool()> isOpen, std::function<void()> close);
    // Whether anything is open in front of the game.
    static bool AnyOpen();
    // Runs the front-most close step and takes it off the stack; false when
    // nothing was open (the press is the game's).
    static bool CloseFrontMost();
    // Forgets every entry (a new engine starts with none).
    static void Clear();

private:
    static void Drop(int id);
};

}  // namespace engine
