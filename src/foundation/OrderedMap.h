#pragma once
// A small map that keeps its keys in insertion order. Equipment property maps depend on that
// order (break-through adds and multiplies apply in the order their types first appeared), and
// a std::map would sort them. Lookups are linear: these maps hold a handful of entries.
#include <algorithm>
#include <cstddef>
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
    void clear() { entries_.clear(); }

    iterator find(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }
    size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    // As std::map: an existing key keeps its value and its place.
    template <class KK, class VV>
    std::pair<iterator, bool> emplace(KK&& key, VV&& value) {
        if (auto it = find(key); it != end()) return {it, false};
        entries_.emplace_back(std::forward<KK>(key), std::forward<VV>(value));
        return {std::prev(entries_.end()), true};
    }

    // A missing key is appended with a value-initialised value.
    V& operator[](const K& key) {
        if (auto it = find(key); it != end()) return it->second;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    // The remaining keys keep their order.
    bool erase(const K& key) {
        auto it = find(key);
        if (it == end()) return false;
        entries_.erase(it);
        return true;
    }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<value_type> entries_;
};

}  // namespace game
