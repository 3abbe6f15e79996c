#pragma once
// The monster templates "Prefab/Monster/" + icon, built in code: root (tag "Monster", layer 8,
// circle body collider, the monster component), its skeleton with the animation listener, the
// centre point and the blood bar with its five fills and the three cast-bar parts.
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace game {

struct MonsterTemplates {
    static constexpr float kBodyRadius = 0.4f;
    static constexpr float kCenterY = 0.6f;
    static constexpr float kBarY = 1.5f;
    static constexpr float kBarLength = 1.0f;
    // The icons that have a template, in the order of the content's model table.
    static const std::vector<std::string>& Icons();
    // Builds one under root; the class is Wolf for "Werewolf", else MonsterBase.
    static void Build(platform::GameObject& root, const std::string& icon);
};

}  // namespace game
