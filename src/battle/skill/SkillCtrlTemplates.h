#pragma once
// The skill templates "Prefab/SkillCtrl/Skill_" + key: each controller class registers the keys
// it serves next to its own code. A key whose class is not written yet has no template, so the
// combat service takes its missing-template path for it.
#include <map>
#include <string>

#include "data/config/PrefabPathConfig.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

namespace game {

struct SkillCtrlTemplates {
    // key -> controller class name, of every registered template.
    static std::map<std::string, std::string>& Registered() {
        static std::map<std::string, std::string> keys;
        return keys;
    }
    template <class T>
    static bool Register(const std::string& key, const std::string& className) {
        Registered()[key] = className;
        return platform::Templates::Register(PrefabPathConfig::SKILL_CTRL_PATH + "Skill_" + key,
                                             [](platform::GameObject& root) { root.AddComponent<T>(); });
    }
};

}  // namespace game

// One template per key: REGISTER_SKILL_CTRL("close_normal_atk", SkillCloseNormalAtk);
#define REGISTER_SKILL_CTRL(key, Class)                                     \
    static const bool PLATFORM_CONCAT(skillCtrlRegistered_, __LINE__) = \
        ::game::SkillCtrlTemplates::Register<Class>(key, #Class)
