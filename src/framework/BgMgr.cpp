/*
 * Finds chapter background templates by id and places a copy under a parent node. A stage's bgId
 * is tried first, then the chapterId of stage 1-1. Both routes end in RealLoadBg and share
 * cacheDict, so the fallback is cached under its own id, not the one that failed.
 */
#include "framework/BgMgr.h"

#include "battle/bg/BgMainMgr.h"
#include "data/config/LevelConfigMgr.h"
#include "data/config/PrefabPathConfig.h"
#include "data/svr/LevelSvr.h"
#include "foundation/StringFormat.h"
#include "framework/ResourceUtil.h"
#include "platform/scene/GameObject.h"

namespace game {

void BgMgr::SetHomePageBg(platform::Transform* parent) {
    platform::GameObject* go = SetGamePageBg(parent, LevelSvr::instance().GetCurLevelConfig().get());
    if (!go) return;
    // A template without BgMainMgr on its root is still placed, just without the home layout step.
    if (auto* root = go->GetComponent<BgMainMgr>()) root->InitInHomeScene();
}

platform::GameObject* BgMgr::SetGamePageBg(platform::Transform* parent, const LevelConfig* levelConfig) {
    TemplatePtr bg = LoadBgByLevelConfig(levelConfig);
    if (!bg) return nullptr;
    platform::GameObject* go = bg->Instantiate(parent);
    if (go) go->GetTransform()->SetPosition({0, 0, 0});
    return go;
}

TemplatePtr BgMgr::LoadBgByLevelConfig(const LevelConfig* levelConfig) {
    if (levelConfig) {
        if (TemplatePtr t = RealLoadBg(levelConfig->bgId)) return t;
    }
    return LoadDefaultBg();
}

TemplatePtr BgMgr::LoadDefaultBg() {
    // The stage service hands out the same copy of stage 1-1.
    auto first = LevelConfigMgr::instance().GetLevelConfig(1, 1);
    if (!first) return nullptr;
    return RealLoadBg(first->chapterId);
}

TemplatePtr BgMgr::RealLoadBg(int id) {
    if (auto it = cacheDict.find(id); it != cacheDict.end()) return it->second;
    std::string path = Format("{0}/Chapter{1}Bg", {PrefabPathConfig::BACKGROUND_PREFAB_PATH, std::to_string(id)});
    TemplatePtr t = ResourceUtil::Load<platform::TemplateAsset>(path);
    // Only successful loads are stored, so an id with no template is looked up again on every
    // request.
    if (t) cacheDict[id] = t;
    return t;
}

}  // namespace game
