#pragma once
// The whole game in-process over a temporary storage folder and the shipped content, with no game
// server: start-up and home, then the idle battle's template placed in the home scene at a chosen
// stage, the way the main page places it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "../config/ConfigTestSupport.h"
#include "../support/GameFixture.h"
#include "../support/NewPlayerGuidance.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "foundation/DateUtil.h"
#include "framework/MainMgr.h"
#include "home/battle/MainPageBattleCoinPile.h"
#include "home/battle/MainPageBattleHero.h"
#include "home/battle/MainPageBattleMgr.h"
#include "home/battle/MainPageBattleMonster.h"
#include "platform/core/AppPaths.h"
#include "platform/core/HostSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/TestHost.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace game::test {

class HomeBattleFixture : public GameFixture {
protected:
    void SetUp() override {
        SetUpGame("homebattle", 7);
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
    // Home at stage chapter-level, `offlineMinutes` away, and the battle placed; its Start has run.
    void StartBattleAt(int chapter, int level, int offlineMinutes = 30) {
        GoHome();
        LevelSvr::instance().userLevelData.curChapter = chapter;
        LevelSvr::instance().userLevelData.curLevel = level;
        SetOfflineMinutes(offlineMinutes);
        // The battle alone: the home page's own copy and its canvas go first.
        for (const char* path : {"MainPageBattle", "HomeUi"})
            if (platform::GameObject* go = host.GetEngine().FindByPath(path)) platform::Destroy(go);
        host.Step();
        battle = platform::Templates::Instantiate(MainPageBattleMgr::kTemplatePath);
        ASSERT_TRUE(battle);
        host.Step();
        ASSERT_EQ(MainPageBattleMgr::instance, battle->GetComponent<MainPageBattleMgr>());
    }
    static void SetOfflineMinutes(int minutes) {
        // Half a minute more, so the whole minutes do not tick over during a test.
        OfflineEarnSvr::instance().userOfflineEarnSvrData.lastSaveTimeStamp =
            DateUtil::GetTimestamp() - static_cast<int64_t>(minutes) * 60 - (minutes > 0 ? 30 : 0);
    }

    static MainPageBattleMgr& Mgr() { return *MainPageBattleMgr::instance; }
    static MainPageBattleHero* Hero() { return Mgr().mainPageBattleHero.Get(); }
    static MainPageBattleMonster* FirstMonster() {
        for (const auto& m : Mgr().monsterList)
            if (m) return m.Get();
        return nullptr;
    }
    static float LocalX(platform::Component* c) { return c->GetTransform()->LocalPosition().x; }
    // Steps until the predicate holds; the frames it took, or -1.
    int FramesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i <= maxFrames; ++i) {
            if (done()) return i;
            host.Step();
        }
        return -1;
    }

protected:
    platform::GameObject* battle = nullptr;
};

}  // namespace game::test
