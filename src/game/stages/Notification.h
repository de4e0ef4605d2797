// Notification: a parameterless event other components may subscribe to
// and unsubscribe from; raising it calls every subscriber in the order
// they subscribed. A subscriber may subscribe or unsubscribe (itself or
// another) while it is being called.
//   auto id = item.ActionUpEvent.Subscribe([this] { ++drops; });
//   item.ActionUpEvent.Unsubscribe(id);
#pragma once

#include <deque>
#include <functional>
#include <utility>

class Notification {
public:
    using Id = int;

    Id Subscribe(std::function<void()> step) {
        subscribers_.push_back({++lastId_, std::move(step), true});
        return lastId_;
    }
    void Unsubscribe(Id id) {
        for (auto& s : subscribers_) {
            if (s.id == id) s.live = false;  // freed after the raise that may be running it
        }
        if (raising_ == 0) Sweep();
    }
    void Raise() {
        ++raising_;
        // By index: a deque keeps its elements in place when one is added.
        for (std::size_t i = 0; i < subscribers_.size(); ++i) {
            if (subscribers_[i].live) subscribers_[i].step();
        }
        if (--raising_ == 0) Sweep();
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& s : subscribers_) n += s.live ? 1 : 0;
        return n;
    }

private:
    struct Subscriber {
        Id id;
        std::function<void()> step;
        bool live;
    };
    void Sweep() { std::erase_if(subscribers_, [](const Subscriber& s) { return !s.live; }); }

    std::deque<Subscriber> subscribers_;
    Id lastId_ = 0;
    int raising_ = 0;
};
