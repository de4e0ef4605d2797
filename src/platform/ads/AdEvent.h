// AdEvent: a notification of an ad object (loaded, failed, closed, ...) that
// any number of handlers can listen to.
//   const auto id = banner->OnAdLoaded.Connect([this] { ... });
//   banner->OnAdLoaded.Disconnect(id);
// Handlers run on the main loop, in the order they were connected. A handler
// disconnected while the event runs is not called after that; one connected
// while it runs waits for the next time.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    // A new id (never 0) for Disconnect.
    Id Connect(Handler handler) {
        slots_.push_back(std::make_shared<Slot>(Slot{++lastId_, std::move(handler), true}));
        return lastId_;
    }
    // False when no handler has that id (already disconnected, say).
    bool Disconnect(Id id) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->connected = false;
            slots_.erase(it);
            return true;
        }
        return false;
    }
    void DisconnectAll() {
        for (auto& slot : slots_) slot->connected = false;
        slots_.clear();
    }
    std::size_t handlerCount() const { return slots_.size(); }

    // The advertising SDK only: calls every connected handler.
    void Invoke(Args... args) const {
        if (slots_.empty()) return;
        const std::vector<std::shared_ptr<Slot>> calling = slots_;
        for (const auto& slot : calling) {
            if (slot->connected) slot->handler(args...);
        }
    }

private:
    struct Slot {
        Id id;
        Handler handler;
        bool connected;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
    Id lastId_ = 0;
};

}  // namespace engine
