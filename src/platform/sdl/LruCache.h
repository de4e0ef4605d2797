// LruCache: a bounded map that forgets the least recently used entries
// first, once it holds more than a number of entries or a total cost
// (e.g. texture pixels). Used for rasterised pictures and rendered texts.
//   if (auto* t = cache.Find(key)) use(*t); else cache.Put(key, Make(), cost);
#pragma once

#include <cstddef>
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
        return &it->second->value;
    }

    // Stores value under key (replacing an older one), then forgets the
    // oldest entries until both bounds hold again; the newest always stays.
    Value& Put(const Key& key, Value value, std::size_t cost) {
        Erase(key);
        entries_.push_front(Entry{key, std::move(value), cost});
        index_.emplace(key, entries_.begin());
        cost_ += cost;
        while (entries_.size() > 1 && (entries_.size() > maxEntries_ || cost_ > maxCost_)) {
            Erase(entries_.back().key);
        }
        return entries_.front().value;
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
    };
    std::size_t maxEntries_;
    std::size_t maxCost_;
    std::size_t cost_ = 0;
    std::list<Entry> entries_;
    std::map<Key, typename std::list<Entry>::iterator, std::less<>> index_;
};

}  // namespace engine
