#pragma once
// The device clipboard. The window layer installs the back end that really copies;
// until then nothing is copied and SetText says so.
#include <functional>
#include <string_view>

namespace platform {

class Clipboard {
public:
    // Copies the text; true when the back end took it.
    using Backend = std::function<bool(std::string_view)>;

    static bool SetText(std::string_view text);
    // An empty function removes the back end.
    static void SetBackend(Backend backend);
    static bool HasBackend();
};

}  // namespace platform
