#pragma once
// The whole game in-process over a temporary storage folder and the shipped content, with no game
// server and a pinned wall clock: start-up, home, and the tutorial overlay that start-up builds.
// Until the home page exists a small test page in the home scene stands for it (coin pile,
// equipment tab button, start button, tab-switch event), handed to the manager as its hint
// targets. Test tutorials take the template paths of the stages they play.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../config/ConfigTestSupport.h"
#include "../support/ScopedTimeZone.h"
#include "battle/hero/HeroMain.h"
#include "battle/level/LevelMgrBase.h"
#include "data/model/ItemData.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "foundation/DateUtil.h"
#include "foundation/Event.h"
#include "foundation/ItemIdEnum.h"
#include "framework/MainMgr.h"
#include "platform/core/AppPaths.h"
#include "platform/core/HostSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/host/TestHost.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFactory.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialMgr.h"

namespace game::test {

// A tutorial that only notes its start; the tests drive its steps.
class TestTutorial : public TutorialBase {
public:
    static inline std::vector<std::pair<int, int>> starts;
    void StartTutorial(int chapterId1, int stageId1) override {
        TutorialBase::StartTutorial(chapterId1, stageId1);
        starts.emplace_back(chapterId1, stageId1);
    }
};

// The home page's controls the hints point at; the coin pile collects as the real one's window does.
class TestHomePage : public platform::Component {
public:
    platform::Ref<platform::Button> coinPileBtn, enhancePageBtn, startBtn;
    Event<> bottomBtnSwitchEvent;
    TestHomePage() { SetWantsUpdate(false); }

    static TestHomePage* Build() {
        using platform::UiFactory;
        platform::GameObject* root = platform::GameObject::CreateUi("TestHomePage");
        auto* canvas = root->AddComponent<platform::Canvas>();
        canvas->renderMode = platform::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = platform::Camera::Main();
        canvas->sortingLayerName = "UI";
        canvas->Refresh();
        auto* page = root->AddComponent<TestHomePage>();
        page->coinPileBtn = UiFactory::MakeButton(root->GetTransform(), "coinPile", "金币", {-200, 100}, {140, 100});
        page->coinPileBtn->onClick.AddListener([] {
            std::optional<std::vector<ItemData>> resolved;
            OfflineEarnSvr::instance().ReceiveOfflineEarn(resolved);
        });
        page->enhancePageBtn =
            UiFactory::MakeButton(root->GetTransform(), "enhancePageBtn", "装备", {-150, -600}, {140, 110});
        page->startBtn = UiFactory::MakeButton(root->GetTransform(), "startBtn", "开始", {0, -300}, {260, 100});
        return page;
    }
};

class TutorialFixture : public ::testing::Test {
protected:
    // Noon UTC on a fixed day: offline minutes are what the save says.
    static constexpr int64_t kNowMs = 1777636800000;  // 2026-05-01 12:00 UTC
    static constexpr const char* kOverlay = "MainMgr/TutorialMgr/";

    void SetUp() override {
        utc_.emplace("UTC");
        clock_.emplace(kNowMs);
        storage =
            (std::filesystem::temp_directory_path() / ("tutorial-" + std::to_string(::getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .string();
        std::filesystem::remove_all(storage);
        platform::AppPaths::SetStorageRoot(storage);
        platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
        platform::Resources::SetSource(nullptr);
        ResetConfigManagers();
        MainSvr::ResetAllForTests();
        MainMgr::isInit = false;
        platform::TweenManager::KillAll();
        platform::Time::SetTimeScale(1);
        platform::Random::Seed(5);
        platform::HostSettings::SetServerUrl("");
        TestTutorial::starts.clear();
        // The tests drive the manager, not the scripts: the real tutorials are put aside and a
        // few stages get a stand-in that only notes its start.
        for (const char* stage : kRealTutorials) {
            const std::string path = std::string("Prefab/Tutorial/") + stage;
            realTutorials_.emplace_back(path, platform::Templates::Find(path));
            platform::Templates::Unregister(path);
        }
        for (const char* stage : kTestTutorials)
            platform::Templates::Register(std::string("Prefab/Tutorial/") + stage,
                                          [](platform::GameObject& root) { root.AddComponent<TestTutorial>(); });
        InstallTestTargets();
    }
    void InstallTestTargets() {
        auto& targets = TutorialMgr::instance().homeHintTargets;
        targets.coinPile = [this] { return Btn(&TestHomePage::coinPileBtn); };
        targets.coinPileBtn = [this]() -> platform::Button* { return Page()->coinPileBtn.Get(); };
        targets.enhancePageBtn = [this] { return Btn(&TestHomePage::enhancePageBtn); };
        targets.startBtn = [this] { return Btn(&TestHomePage::startBtn); };
        targets.bottomBtnSwitchEvent = [this] { return &Page()->bottomBtnSwitchEvent; };
    }
    // The test page stands for the home page: the real one and its idle battle go, before the
    // soft hint (0.1 s after the switch) looks for its targets.
    void UseTestHomePage() {
        for (const char* path : {"HomeUi", "MainPageBattle"})
            if (platform::GameObject* go = host.GetEngine().FindByPath(path)) platform::Destroy(go);
        InstallTestTargets();
    }
    void TearDown() override {
        platform::Time::SetTimeScale(1);
        // The scenes go first, while the services they report to on their way out still exist.
        hostOwner_.reset();
        TutorialMgr::instance().homeHintTargets = {};
        for (auto& [path, real] : realTutorials_) {
            if (real) platform::Templates::Register(path, real->builder, real->ui);
            else platform::Templates::Unregister(path);
        }
        realTutorials_.clear();
        platform::Resources::SetSource(nullptr);
        MainSvr::ResetAllForTests();
        ResetConfigManagers();
        std::filesystem::remove_all(storage);
        clock_.reset();
        utc_.reset();
    }

    static std::string Scene() { return platform::SceneManager::ActiveSceneName(); }
    static TutorialMgr& Mgr() { return TutorialMgr::instance(); }

    // A saved game in the storage folder before the start: the services alone make a new game,
    // `change` edits it, and it is saved and forgotten again.
    void PrepareSave(const std::function<void()>& change) {
        MainSvr::instance().Init();
        change();
        MainSvr::instance().SaveAllLocalData();
        MainSvr::ResetAllForTests();
        ResetConfigManagers();
    }
    // Start-up, the Init scene's second and the switch home. `atHomeEntry` runs when the home
    // scene starts, before the cover opens, where the home entry does its work.
    void StartAndGoHome(const std::function<void()>& atHomeEntry = nullptr) {
        ASSERT_TRUE(host.LoadScene("Init"));
        // The new game's prologue counts as shown: it would cover the screens under test.
        MainMgr::instance->isPlotWindowShown = true;
        ASSERT_TRUE(host.RunUntil([] { return Scene() == "Home"; }, 600));
        host.Step();
        if (atHomeEntry) atHomeEntry();
        ASSERT_TRUE(ArrivedHome());
    }
    bool ArrivedHome() {
        const bool arrived = host.RunUntil(
            [] { return Scene() == "Home" && MainMgr::instance && !MainMgr::instance->IsSwitchingScene(); }, 600);
        if (arrived) UseTestHomePage();
        return arrived;
    }
    // Home again through the real switch, and the 0.1 s the soft hint waits.
    void GoHomeAgain() {
        MainMgr::instance->GoHome(nullptr);
        ASSERT_TRUE(ArrivedHome());
        host.RunSeconds(0.2);
    }
    // The battle of the current stage, entered as the home page enters it.
    void EnterBattle() {
        LevelSvr::instance().curLevelConfig = LevelSvr::instance().GetCurLevelConfig();
        MainMgr::instance->GoGame(nullptr);
        ASSERT_TRUE(host.RunUntil(
            [] {
                return Scene() == "Game" && LevelMgrBase::instance && HeroMain::instance &&
                       !MainMgr::instance->IsSwitchingScene();
            },
            600));
    }

    static void SetStage(int chapter, int level) {
        LevelSvr::instance().userLevelData.curChapter = chapter;
        LevelSvr::instance().userLevelData.curLevel = level;
    }
    // `minutes` whole minutes (and a little) since the last collection, collected `times` times.
    static void SetOffline(int minutes, int times) {
        auto& data = OfflineEarnSvr::instance().userOfflineEarnSvrData;
        data.lastSaveTimeStamp = kNowMs / 1000 - minutes * 60 - 30;
        data.totalReceiveOfflineEarnTime = times;
    }
    // Enough, or nothing at all, for the next enhance step of the worn pieces.
    static void SetEnhanceAffordable(bool affordable) {
        ItemSvr& items = ItemSvr::instance();
        for (int id : {ItemIdEnum::Coin, ItemIdEnum::EnhanceRes}) {
            const int owned = items.GetOwnItemNumById(id);
            if (owned > 0) items.ReduceItem(id, owned);
            if (affordable) items.GainItem(ItemData::InsItemData(id, 1000000));
        }
    }

    platform::GameObject* Find(const std::string& path) { return host.GetEngine().FindByPath(path); }
    // The page in the current home scene, built on first use in each visit.
    TestHomePage* Page() {
        if (!page_) page_ = TestHomePage::Build();
        return page_.Get();
    }
    platform::Transform* Btn(platform::Ref<platform::Button> TestHomePage::*field) {
        platform::Button* b = (Page()->*field).Get();
        return b ? b->GetTransform() : nullptr;
    }
    // The finger's parent, or null without a finger.
    platform::Transform* FingerParent() {
        platform::GameObject* tips = Mgr().curShowingBtnClickTips.Get();
        return tips ? tips->GetTransform()->Parent() : nullptr;
    }
    // The fingers (active copies) under a node.
    int FingersUnder(platform::Transform* node) {
        int n = 0;
        if (!node) return 0;
        for (int i = 0; i < node->ChildCount(); ++i) {
            platform::GameObject* child = node->GetChild(i)->GetGameObject();
            n += child->Name() == "BtnClickTipsLight" && !child->IsDestroying();
        }
        return n;
    }

    static constexpr const char* kTestTutorials[] = {"TutorialC1L3", "TutorialC1L4", "TutorialC1L12"};
    static constexpr const char* kRealTutorials[] = {"TutorialC1L1", "TutorialC1L2",  "TutorialC1L3",  "TutorialC1L4",
                                                     "TutorialC1L7", "TutorialC1L11", "TutorialC1L12", "TutorialC2L1"};

private:
    std::vector<std::pair<std::string, std::optional<platform::Templates::Registration>>> realTutorials_;
    std::unique_ptr<platform::TestHost> hostOwner_ = std::make_unique<platform::TestHost>();
    std::optional<platform::WallClockOverride> clock_;
    std::optional<ScopedTimeZone> utc_;

protected:
    platform::TestHost& host = *hostOwner_;
    platform::LogCapture log;
    std::string storage;
    platform::Ref<TestHomePage> page_;
};

}  // namespace game::test
