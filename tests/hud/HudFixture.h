#pragma once
// The whole game in-process over a temporary storage folder and the shipped content, with no game
// server: start-up, home, then a stage entered the way the home page enters it, so that the HUD
// under test is the one the battle scene builds. Controls are reached by their paths.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "../config/ConfigTestSupport.h"
#include "../support/GameFixture.h"
#include "../support/NewPlayerGuidance.h"
#include "battle/hero/HeroMain.h"
#include "battle/level/LevelMgrBase.h"
#include "data/config/LevelConfig.h"
#include "data/model/RoleData.h"
#include "data/model/RoleStateValueMgr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "framework/MainMgr.h"
#include "platform/core/AppPaths.h"
#include "platform/core/HostSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/TestHost.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

namespace game::test {

// Stage 1-1 with its monsters of another rank or the stage of another kind, and everyone tough
// enough to last the test.
class HudStage : public LevelConfig {
public:
    HudStage(const LevelConfig& base, LevelType type, MonsterLevelType rank, int monsters)
        : LevelConfig(base), rank_(rank), monsters_(monsters) {
        levelType = type;
        time = 600;
    }
    std::vector<std::shared_ptr<MonsterRoleData>> GetMonsterDataList() const override {
        auto list = LevelConfig::GetMonsterDataList();
        if (static_cast<int>(list.size()) > monsters_) list.resize(monsters_);
        return list;
    }
    std::shared_ptr<MonsterRoleData> ProcessMonsterRoleData(std::shared_ptr<MonsterRoleData> data) const override {
        data->levelType = rank_;
        data->property.maxHp *= 1000;
        return data;
    }

private:
    MonsterLevelType rank_;
    int monsters_;
};

class HudFixture : public GameFixture {
protected:
    void SetUp() override {
        SetUpGame("hud");
    }
    void TearDown() override {
        TearDownGame();
    }

    void GoHome() {
        ASSERT_TRUE(host.LoadScene("Init"));
        // The prologue and the tutorials would cover or take over the screens under test.
        SkipNewPlayerGuidance(host);
        ASSERT_TRUE(host.RunUntil([] { return Scene() == "Home" && MainMgr::instance && !MainMgr::instance->IsSwitchingScene(); }, 600));
    }
    // Start-up, home, and the battle of `stage` (stage 1-1 of a new game when none is given).
    void EnterBattle(std::shared_ptr<LevelConfig> stage = nullptr) {
        if (!MainMgr::instance) GoHome();
        LevelSvr::instance().curLevelConfig = stage ? std::move(stage) : LevelSvr::instance().GetCurLevelConfig();
        MainMgr::instance->GoGame(nullptr);
        ASSERT_TRUE(host.RunUntil([] { return Scene() == "Game" && LevelMgrBase::instance && LevelMgrBase::instance->levelConfig &&
                                              HeroMain::instance && !MainMgr::instance->IsSwitchingScene(); }, 600));
        ASSERT_TRUE(Hero());
    }
    // Needs the tables: after GoHome.
    std::shared_ptr<LevelConfig> Stage(LevelType type, MonsterLevelType rank, int monsters) {
        auto base = LevelSvr::instance().GetCurLevelConfig();
        EXPECT_TRUE(base);
        return std::make_shared<HudStage>(*base, type, rank, monsters);
    }

    static HeroMain* Hero() { return HeroMain::instance; }
    static RoleStateValueMgr& HeroStore() { return *HeroMain::instance->roleStateValueMgr; }

    platform::GameObject* Find(const std::string& path) { return host.GetEngine().FindByPath("GameUi/" + path); }
    template <class T>
    T* At(const std::string& path) {
        platform::GameObject* go = Find(path);
        EXPECT_TRUE(go) << path;
        return go ? go->GetComponent<T>() : nullptr;
    }
};

}  // namespace game::test
