/*
 * Declares a scene component reached through a static pointer that Awake sets and OnDestroy
 * clears, so the pointer is null outside that span. The public loaders share one private load
 * routine and one dictionary of finished templates.
 */
#pragma once
// Cache of monster templates, and the few battle templates loaded by path.
#include <map>
#include <memory>
#include <string>

#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"

namespace game {

using TemplatePtr = std::shared_ptr<const platform::TemplateAsset>;

class ResourcesPrefabLoadMgr : public platform::Component {
public:
    static inline ResourcesPrefabLoadMgr* instance = nullptr;

    std::map<std::string, TemplatePtr> MonsterPrefabDict;

    void Init() {}
    TemplatePtr LoadMonsterPrefabById(const std::string& name);
    TemplatePtr LoadDefaultMonsterPrefab();
    TemplatePtr LoadMonsterUIPrefab(const std::string& icon);
    TemplatePtr GetMonsterBigBlood();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        // Only the current holder clears the pointer: destroying an older manager after a newer
        // one woke leaves the newer one reachable.
        if (instance == this) instance = nullptr;
    }

private:
    TemplatePtr LoadMonsterPrefab(const std::string& name, bool isDefault);
};

}  // namespace game
