/*
 * Loads monster templates by name and keeps each successful load in a dictionary, so a repeated
 * request costs one map lookup. A name that cannot be loaded is answered with the default
 * monster's template, whose own name comes from the monster and model config tables. The remaining
 * templates bypass the dictionary and go to ResourceUtil at each call.
 */
#include "framework/ResourcesPrefabLoadMgr.h"

#include "data/config/MonsterConfigMgr.h"
#include "data/config/MonsterModelConfigMgr.h"
#include "data/config/PrefabPathConfig.h"
#include "foundation/DebugLogUtil.h"
#include "framework/ResourceUtil.h"

namespace game {

namespace {
constexpr int kDefaultMonsterId = 10001;
}

TemplatePtr ResourcesPrefabLoadMgr::LoadMonsterPrefabById(const std::string& name) { return LoadMonsterPrefab(name, false); }

TemplatePtr ResourcesPrefabLoadMgr::LoadMonsterPrefab(const std::string& name, bool isDefault) {
    if (auto it = MonsterPrefabDict.find(name); it != MonsterPrefabDict.end()) return it->second;
    if (TemplatePtr t = ResourceUtil::Load<platform::TemplateAsset>(PrefabPathConfig::MONSTER_PATH + name)) {
        // Stored only after a successful load, so a failed name is tried and warned about again at
        // the next request.
        MonsterPrefabDict[name] = t;
        return t;
    }
    DebugLogUtil::LogWarning("load monster prefab error, id: " + name);
    // The default template is the fallback, taken once.
    return isDefault ? nullptr : LoadDefaultMonsterPrefab();
}

TemplatePtr ResourcesPrefabLoadMgr::LoadDefaultMonsterPrefab() {
    auto monster = MonsterConfigMgr::instance().GetMonsterConfigById(kDefaultMonsterId);
    if (!monster) return nullptr;
    auto model = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(monster->modelId);
    if (!model) return nullptr;
    // Passing true ends the chain: if this icon fails to load as well, the result is null instead
    // of another round through here.
    return LoadMonsterPrefab(model->monsterIcon, true);
}

TemplatePtr ResourcesPrefabLoadMgr::LoadMonsterUIPrefab(const std::string& icon) {
    return ResourceUtil::Load<platform::TemplateAsset>(PrefabPathConfig::MONSTER_UI_PATH + icon);
}

TemplatePtr ResourcesPrefabLoadMgr::GetMonsterBigBlood() {
    return ResourceUtil::Load<platform::TemplateAsset>(PrefabPathConfig::BIG_MONSTER_BLOOD_PATH);
}

}  // namespace game
