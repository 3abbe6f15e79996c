#pragma once
// Development scenes: tools for the game's developers, opened with the host's --scene option.
// None of them runs the game's start-up; they build only what their tool needs.
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace game::devtools {

// The scenes --scene may open, in the order --help lists them.
const std::vector<std::string>& DevSceneNames();
bool IsDevScene(const std::string& name);

// A camera, the shared button and panel skins and a full-screen canvas named "Canvas" with a
// title bar; the tool's nodes go under the returned canvas.
platform::GameObject* BuildDevCanvas(const std::string& title);

}  // namespace game::devtools
