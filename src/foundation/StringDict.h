#pragma once
// Text keys to text values, kept in the order they were added: form fields, headers, query
// maps and analytics event data. Its JSON is an object with the keys in that order.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class StringDict {
public:
    using key_type = std::string;
    using mapped_type = std::string;
    using value_type = std::pair<std::string, std::string>;

    StringDict() = default;
    StringDict(std::initializer_list<value_type> items) {
        for (const auto& [k, v] : items) Set(k, v);
    }

    // Replaces the value of a key already there (keeping its place), otherwise appends.
    void Set(std::string key, std::string value) {
        for (auto& item : items_)
            if (item.first == key) {
                item.second = std::move(value);
                return;
            }
        items_.emplace_back(std::move(key), std::move(value));
    }
    // For the JSON reader.
    void emplace(std::string key, std::string value) { Set(std::move(key), std::move(value)); }

    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    const std::string* Find(std::string_view key) const {
        for (const auto& item : items_)
            if (item.first == key) return &item.second;
        return nullptr;
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<value_type>& Items() const { return items_; }

    bool operator==(const StringDict&) const = default;

private:
    std::vector<value_type> items_;
};

}  // namespace game
