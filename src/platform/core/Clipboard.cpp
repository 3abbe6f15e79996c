#include "platform/core/Clipboard.h"

#include <utility>

namespace platform {

namespace {
Clipboard::Backend& Slot() {
    static Clipboard::Backend backend;
    return backend;
}
}  // namespace

bool Clipboard::SetText(std::string_view text) {
    Backend backend = Slot();  // a copy: the back end may replace itself while copying
    if (!backend) return false;
    return backend(text);
}

void Clipboard::SetBackend(Backend backend) { Slot() = std::move(backend); }

bool Clipboard::HasBackend() { return static_cast<bool>(Slot()); }

}  // namespace platform
