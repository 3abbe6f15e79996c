/*
 * Keeps the server address and a map of named texts in function-local statics, built on first use,
 * so they can be set before main. ServerUrl returns a reference that shows later changes, while
 * Get returns a copy.
 */
#include "platform/core/HostSettings.h"

#include <map>

namespace platform {

namespace {
std::string& Server() {
    static std::string s;
    return s;
}
// std::less<> lets find take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& Named() {
    static std::map<std::string, std::string, std::less<>> m;
    return m;
}
}  // namespace

const std::string& HostSettings::ServerUrl() { return Server(); }
void HostSettings::SetServerUrl(std::string url) { Server() = std::move(url); }

std::string HostSettings::Get(std::string_view name) {
    auto& m = Named();
    auto it = m.find(name);
    return it == m.end() ? std::string() : it->second;
}

void HostSettings::Set(std::string_view name, std::string value) {
    auto& m = Named();
    if (value.empty()) {
        if (auto it = m.find(name); it != m.end()) m.erase(it);
        return;
    }
    m.insert_or_assign(std::string(name), std::move(value));
}

}  // namespace platform
