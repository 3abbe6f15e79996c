#pragma once
// A small map that keeps its keys in insertion order. Equipment property maps depend on that
// order (break-through adds and multiplies apply in the order their types first appeared), and
// a std::map would sort them. Most hold a handful of entries and are searched by a short scan;
// past kIndexFrom entries a hash index beside the vector keeps lookups constant, so a big map
// read from a file does not cost quadratic time.
#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    iterator find(const K& key) { return entries_.begin() + static_cast<std::ptrdiff_t>(Position(key)); }
    const_iterator find(const K& key) const { return entries_.begin() + static_cast<std::ptrdiff_t>(Position(key)); }
    bool contains(const K& key) const { return find(key) != end(); }
    size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    // As std::map: an existing key keeps its value and its place.
    template <class KK, class VV>
    std::pair<iterator, bool> emplace(KK&& key, VV&& value) {
        if (auto it = find(key); it != end()) return {it, false};
        entries_.emplace_back(std::forward<KK>(key), std::forward<VV>(value));
        Indexed();
        return {std::prev(entries_.end()), true};
    }

    // A missing key is appended with a value-initialised value.
    V& operator[](const K& key) {
        if (auto it = find(key); it != end()) return it->second;
        entries_.emplace_back(key, V{});
        Indexed();
        return entries_.back().second;
    }

    // The remaining keys keep their order.
    bool erase(const K& key) {
        auto it = find(key);
        if (it == end()) return false;
        entries_.erase(it);
        if (!index_.empty()) Reindex();
        return true;
    }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    static constexpr size_t kIndexFrom = 16;

    size_t Position(const K& key) const {
        if (!index_.empty()) {
            auto it = index_.find(key);
            return it == index_.end() ? entries_.size() : it->second;
        }
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == key) return i;
        return entries_.size();
    }
    // After an append: index the new key, or build the index once the map has grown past a scan.
    void Indexed() {
        if (!index_.empty()) index_.emplace(entries_.back().first, entries_.size() - 1);
        else if (entries_.size() > kIndexFrom) Reindex();
    }
    void Reindex() {
        index_.clear();
        if (entries_.size() <= kIndexFrom) return;
        for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }

    std::vector<value_type> entries_;
    std::unordered_map<K, size_t> index_;
};

}  // namespace game
