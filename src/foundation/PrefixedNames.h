#pragma once
// Names made of a fixed prefix and a key (pool keys, template paths), each made once: a fight
// asks for the same few many times a second. Main thread only.
#include <string>
#include <unordered_map>
#include <utility>

namespace game {

class PrefixedNames {
public:
    explicit PrefixedNames(std::string prefix) : prefix_(std::move(prefix)) {}
    const std::string& Of(const std::string& key) {
        auto it = names_.find(key);
        if (it == names_.end()) it = names_.emplace(key, prefix_ + key).first;
        return it->second;
    }

private:
    std::string prefix_;
    std::unordered_map<std::string, std::string> names_;
};

}  // namespace game
