#pragma once
// A place to hang key-press actions while trying things out; it starts empty and nothing reads it.
#include <functional>
#include <map>

#include "platform/scene/Component.h"

namespace game {

class KeyTestHelper : public platform::Component {
public:
    KeyTestHelper() { SetWantsUpdate(false); }
    std::map<int, std::function<void()>> keyCodeActionMap;
};

}  // namespace game
