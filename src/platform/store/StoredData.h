// StoredData: the one way to forget everything a run keeps in its data
// folder (the key-value store, the analytics log, the log file), as a
// grown-up's "start again" asks. Each part that writes files there
// registers what forgetting means for it, for as long as it lives; ForgetAll
// runs them all, in the order they registered. A part that keeps a file
// open reopens it empty, so the run goes on writing.
//   keeper_ = engine::StoredData::Register([this] { Forget(); });
//   engine::StoredData::ForgetAll();
#pragma once

#include <functional>

namespace engine {

class StoredData {
public:
    using Forget = std::function<void()>;

    // Removes its forgetter when destroyed.
    class Keeper {
    public:
        Keeper() = default;
        explicit Keeper(int id) : id_(id) {}
        Keeper(Keeper&& other) noexcept : id_(other.id_) { other.id_ = 0; }
        Keeper& operator=(Keeper&& other) noexcept;
        Keeper(const Keeper&) = delete;
        Keeper& operator=(const Keeper&) = delete;
        ~Keeper();

    private:
        int id_ = 0;
    };

    [[nodiscard]] static Keeper Register(Forget forget);
    // Every registered part forgets its files now.
    static void ForgetAll();

private:
    static void Unregister(int id);
};

}  // namespace engine
