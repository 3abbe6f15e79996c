#pragma once
// Cache of the chapter background templates, and placing a stage's background.
#include <map>
#include <memory>

#include "framework/ResourcesPrefabLoadMgr.h"
#include "platform/scene/Component.h"

namespace game {

class LevelConfig;

class BgMgr : public platform::Component {
public:
    static inline BgMgr* instance = nullptr;

    std::map<int, TemplatePtr> cacheDict;

    // The current stage's background as a still picture: laid out, but nothing follows a camera.
    void SetHomePageBg(platform::Transform* parent);
    platform::GameObject* SetGamePageBg(platform::Transform* parent, const LevelConfig* levelConfig);
    TemplatePtr LoadBgByLevelConfig(const LevelConfig* levelConfig);
    TemplatePtr LoadDefaultBg();
    TemplatePtr RealLoadBg(int id);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
