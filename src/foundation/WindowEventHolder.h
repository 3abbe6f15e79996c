#pragma once
// The global window-opened and window-closed channels.
#include "foundation/TypedEvents.h"

namespace game {

struct WindowEventHolder {
    static inline WindowEvent WINDOW_OPEN;
    static inline WindowEvent WINDOW_CLOSE;
};

}  // namespace game
