#pragma once
// Deployment texts chosen by whoever runs the game (server address, support contacts),
// set by the host at start-up. Nothing here has a built-in value: unset reads as empty.
#include <string>
#include <string_view>

namespace platform {

class HostSettings {
public:
    // Base address of the game server (--server); empty when none was given.
    static const std::string& ServerUrl();
    static void SetServerUrl(std::string url);

    // Any other setting by name; empty when not set. Setting an empty value clears it.
    static std::string Get(std::string_view name);
    static void Set(std::string_view name, std::string value);
};

}  // namespace platform
