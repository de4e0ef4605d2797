// LruCache: a bounded map that forgets the least recently used entries
// first, once it holds more than a number of entries or a total cost
// (e.g. texture pixels). Used for rasterised pictures and rendered texts.
// A user that counts frames (NextFrame) keeps what the current frame has
// used, over the bounds if need be: a frame that needs more than the
// bounds does not make its own pictures again and again.
//   if (auto* t = cache.Find(key)) use(*t); else cache.Put(key, Make(), cost);
#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <map>
#include <utility>

namespace engine {

template <typename Key, typename Value>
class LruCache {
public:
    LruCache(std::size_t maxEntries, std::size_t maxCost) : maxEntries_(maxEntries), maxCost_(maxCost) {}

    // The value under key (now the most recently used), or null. The key
    // may be of any type that compares with Key (a view of it: no copy).
    template <typename Lookup>
    Value* Find(const Lookup& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        it->second->frame = frame_;
        return &it->second->value;
    }

    // Whether there is an entry under key (without using it).
    template <typename Lookup>
    bool Contains(const Lookup& key) const { return index_.find(key) != index_.end(); }

    // A new frame begins: what the last one used may be forgotten again.
    void NextFrame() { ++frame_; }
    // Whether the entry under key was used (found or put) in this frame.
    template <typename Lookup>
    bool UsedThisFrame(const Lookup& key) const {
        const auto it = index_.find(key);
        return it != index_.end() && it->second->frame == frame_;
    }

    // Stores value under key (replacing an older one), then forgets the
    // oldest entries until both bounds hold again; the newest always stays.
    Value& Put(const Key& key, Value value, std::size_t cost) {
        Erase(key);
        entries_.push_front(Entry{key, std::move(value), cost, frame_});
        index_.emplace(key, entries_.begin());
        cost_ += cost;
        // The oldest first; what this frame used lies in front of the rest.
        while (entries_.size() > 1 && (entries_.size() > maxEntries_ || cost_ > maxCost_) &&
               !(frame_ != 0 && entries_.back().frame == frame_)) {
            Erase(entries_.back().key);
        }
        return entries_.front().value;
    }

    // Forgets every entry that keep(key, value) does not want and this
    // frame has not used.
    template <typename Keep>
    void EraseUnused(const Keep& keep) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            const auto next = std::next(it);
            if (it->frame != frame_ && !keep(it->key, it->value)) Erase(Key(it->key));
            it = next;
        }
    }

    void Erase(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        cost_ -= it->second->cost;
        entries_.erase(it->second);
        index_.erase(it);
    }

    void Clear() {
        index_.clear();
        entries_.clear();
        cost_ = 0;
    }

    std::size_t size() const { return entries_.size(); }
    std::size_t cost() const { return cost_; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
        std::size_t frame;  // the frame that last used it
    };
    std::size_t maxEntries_;
    std::size_t maxCost_;
    std::size_t cost_ = 0;
    std::size_t frame_ = 0;  // 0: frames are not counted
    std::list<Entry> entries_;
    std::map<Key, typename std::list<Entry>::iterator, std::less<>> index_;
};

}  // namespace engine
