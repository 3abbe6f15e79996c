#pragma once
// A stage's flow with the real hero, the battle registries, the services over a temporary
// storage folder on the shipped content, and the window canvas. Stages are built in code: their
// monsters are stand-ins that never move, so only the test decides who dies and when. The
// result windows are test templates of the real window types, so the flow's choice of window
// can be read off the window canvas; they are inert, without their screens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "../config/ConfigTestSupport.h"
#include "../hero/HeroFixture.h"
#include "../support/ScopedTimeZone.h"
#include "battle/level/EntrustLevelMgr.h"
#include "battle/level/LevelMgrBase.h"
#include "battle/level/NormalLevelMgr.h"
#include "battle/ui/EntrustLoseWindow.h"
#include "battle/ui/EntrustWinWindow.h"
#include "battle/ui/LoseWindow.h"
#include "battle/ui/WinWindow.h"
#include "battle/ui/ReviveWindow.h"
#include "battle/ui/StageProgressBar.h"
#include "data/config/LevelConfig.h"
#include "data/model/RoleData.h"
#include "data/svr/BattleSvr.h"
#include "data/svr/EntrustSvr.h"
#include "data/svr/EntrustTaskData.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "foundation/GameEvent.h"
#include "foundation/SvrEvent.h"
#include "framework/MainMgr.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "framework/WindowMgr.h"
#include "platform/core/AppPaths.h"
#include "platform/core/WallClock.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace game::test {

// A monster that stands where it was put and only dies.
class StandInMonster : public MonsterBase {
public:
    int updates = 0;
    void UpdateData(std::shared_ptr<MonsterRoleData> data) override {
        MonsterBase::UpdateData(data);
        if (HeroPropertyConfigMgr::instance().heroPropertyConfigList.empty()) HeroPropertyConfigMgr::instance().Init();
        InitStateValue(ModelExpond::ToRolePropertyData(*HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(1)),
                       nullptr);
    }
    void SetSortOrder(int) override {}
    void CustomUpdate() override { ++updates; }
    void OnDie() override {
        if (MonsterMgrBase::instance) MonsterMgrBase::instance->OnMonsterDie(this);
        GetGameObject()->SetActive(false);
    }
};

inline const std::string kEmptyScene = "LevelTestEmpty";
inline const bool kEmptySceneRegistered = platform::SceneRegistry::Register(kEmptyScene, [] {});

inline const std::string kStandInIcon = "LevelStandIn";
inline const bool kStandInRegistered = platform::Templates::Register(
    "Prefab/Monster/" + kStandInIcon, [](platform::GameObject& root) { root.AddComponent<StandInMonster>(); });

// A stage whose monster entries are stand-ins at the given x, with the given reward.
class TestLevelConfig : public LevelConfig {
public:
    std::vector<float> xs;
    RoleTypeEnum roleType = RoleTypeEnum::Monster;
    std::vector<std::shared_ptr<MonsterRoleData>> GetMonsterDataList() const override {
        std::vector<std::shared_ptr<MonsterRoleData>> list;
        for (float x : xs) {
            auto data = std::make_shared<MonsterRoleData>();
            data->id = 10001;
            data->monsterIcon = kStandInIcon;
            data->generateX = x;
            data->roleType = roleType;
            list.push_back(data);
        }
        return list;
    }
};

struct StageRecipe {
    WinRule rule = WinRule::AppointTimeAndAppointMonster;
    LevelType type = LevelType::Normal;
    int time = 60;
    int value1 = 5;
    int monsters = 3;
    std::string reward = "50001,100|50003,20";
};

inline std::shared_ptr<TestLevelConfig> MakeStage(const StageRecipe& recipe) {
    auto config = std::make_shared<TestLevelConfig>();
    config->chapterId = recipe.type == LevelType::Entrust ? 0 : 1;
    config->levelId = recipe.type == LevelType::Entrust ? 91101 : 1;
    config->levelType = recipe.type;
    config->winRule = recipe.rule;
    config->time = recipe.time;
    config->value1 = recipe.value1;
    config->reward = recipe.reward;
    config->chestId = -1;
    config->bgId = 1;
    for (int i = 0; i < recipe.monsters; ++i) config->xs.push_back(500.0f + 10.0f * static_cast<float>(i));
    return config;
}

class LevelFixture : public HeroFixture {
protected:
    void SetUp() override {
        utc_.emplace("UTC");
        HeroFixture::SetUp();
        clock_.emplace(int64_t{1710072000000});  // 2024-03-10 12:00 UTC
        char pattern[] = "/tmp/level_test_XXXXXX";
        storage_ = mkdtemp(pattern);
        oldStorage_ = platform::AppPaths::StorageRoot();
        platform::AppPaths::SetStorageRoot(storage_.string());
        MainSvr::ResetAllForTests();
        MainSvr::instance().Init();
        monsters->GetGameObject()->AddComponent<ResourcesPrefabLoadMgr>();
        SvrEvent::LevelWin.AddListener(this, "count", [this](int) { ++levelWins; });

        app = TimeMgr::instance->GetGameObject();
        platform::DontDestroyOnLoad(app);
        windows = WindowMgr::CreateWindowCanvas(app->GetTransform());
        // The application object for the last result only: disabled, so its start-up never runs.
        mainMgr = app->AddComponent<MainMgr>();
        mainMgr->SetEnabled(false);
        for (auto& [type, path] : TestWindowTypes()) {
            auto& dict = WindowMgr::OBJ_TYPE_2_PATH_DICT();
            auto it = dict.find(type);
            if (it != dict.end()) savedWindowTypes_[type] = it->second;
            dict[type] = {path.substr(path.rfind('/') + 1), path};
        }
        platform::Time::SetTimeScale(1);
    }
    void TearDown() override {
        // The battle goes while the services and the temporary folder are still there: a win
        // not yet recorded is recorded on the way out.
        host.LoadScene(kEmptyScene);
        auto& dict = WindowMgr::OBJ_TYPE_2_PATH_DICT();
        for (auto& [type, path] : TestWindowTypes()) {
            auto it = savedWindowTypes_.find(type);
            if (it != savedWindowTypes_.end()) dict[type] = it->second;
            else dict.erase(type);
        }
        SvrEvent::LevelWin.RemoveListenersOf(this);
        GameEvent::GameWin.RemoveListenersOf(this);
        EntrustSvr::instance().curRunningEntrustData = nullptr;
        LevelSvr::instance().curLevelConfig = nullptr;
        MainSvr::ResetAllForTests();
        ResetConfigManagers();
        platform::AppPaths::SetStorageRoot(oldStorage_);
        std::error_code ec;
        std::filesystem::remove_all(storage_, ec);
        clock_.reset();
        HeroFixture::TearDown();
        utc_.reset();
    }

    static const std::vector<std::pair<std::type_index, std::string>>& TestWindowTypes();

    // The hero, a level manager of kind M with its HUD, and the stage opened as the battle
    // start-up opens it.
    template <class M = NormalLevelMgr>
    M* OpenStage(std::shared_ptr<LevelConfig> config) {
        if (!HeroMain::instance) MakeHero();
        platform::GameObject* go = platform::GameObject::Create("LevelMgr");
        auto* level = go->AddComponent<M>();
        auto text = [go](const char* name) {
            return platform::Ref<platform::Text>(
                platform::GameObject::Create(name, go->GetTransform())->AddComponent<platform::Text>());
        };
        level->monsterNumText = text("monsterNumText");
        level->remainTimeText = text("remainTimeText");
        level->getCoinText = text("getCoinText");
        level->getCoinContainer = platform::Ref<platform::GameObject>(level->getCoinText->GetGameObject());
        level->stageProgressBar = platform::Ref<StageProgressBar>(
            platform::GameObject::Create("stageProgressBar", go->GetTransform())->AddComponent<StageProgressBar>());
        LevelSvr::instance().curLevelConfig = config;
        level->Init(config);
        return level;
    }

    // Fixed steps of 0.05 s; the waits of whole seconds land on frame edges.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / 0.05 + 0.5);
        for (int i = 0; i < frames; ++i) host.StepWith(0.05f);
    }
    void RunPaused(double seconds) {
        platform::Time::SetTimeScale(0);
        Run(seconds);
        platform::Time::SetTimeScale(1);
    }

    // Live stand-ins in spawn order.
    std::vector<StandInMonster*> LiveMonsters() const {
        std::vector<StandInMonster*> out;
        for (const auto& r : monsters->monsterList)
            if (auto* m = dynamic_cast<StandInMonster*>(r.Get())) out.push_back(m);
        return out;
    }
    static void Kill(RoleBase* role) {
        HitData hit = Real(role, role->roleStateValueMgr->curHp + 1000);
        role->Hit(hit.damage, &hit);
    }
    void KillAllMonsters() {
        for (StandInMonster* m : LiveMonsters()) Kill(m);
    }

    // Names of the windows opened so far, in opening order.
    std::vector<std::string> OpenedWindows() const {
        std::vector<std::string> names;
        platform::Transform* layer = windows->layer1.Get();
        for (int i = 0; i < layer->ChildCount(); ++i) names.push_back(layer->GetChild(i)->GetGameObject()->Name());
        return names;
    }
    ReviveWindow* OpenReviveWindow() const {
        platform::Transform* layer = windows->layer1.Get();
        for (int i = 0; i < layer->ChildCount(); ++i)
            if (auto* w = layer->GetChild(i)->GetGameObject()->GetComponent<ReviveWindow>()) return w;
        return nullptr;
    }

    int levelWins = 0;
    platform::GameObject* app = nullptr;
    WindowMgr* windows = nullptr;
    MainMgr* mainMgr = nullptr;

private:
    std::optional<platform::WallClockOverride> clock_;
    std::optional<ScopedTimeZone> utc_;
    std::filesystem::path storage_;
    std::string oldStorage_;
    std::map<std::type_index, WindowMgr::WindowEntry> savedWindowTypes_;
};

namespace detail {
template <class W>
std::pair<std::type_index, std::string> TestWindow(const std::string& name) {
    const std::string path = "Prefab/Window/LevelTest/" + name;
    // Disabled: the window's own first frame (its pause, the revive countdown) stays out of the
    // flow's clock; the tests answer the flow themselves.
    platform::Templates::Register(path, [](platform::GameObject& root) { root.AddComponent<W>()->SetEnabled(false); }, true);
    return {std::type_index(typeid(W)), path};
}
}  // namespace detail

inline const std::vector<std::pair<std::type_index, std::string>>& LevelFixture::TestWindowTypes() {
    static const std::vector<std::pair<std::type_index, std::string>> types = {
        detail::TestWindow<WinWindow>("WinWindow"),
        detail::TestWindow<LoseWindow>("LoseWindow"),
        detail::TestWindow<EntrustWinWindow>("EntrustWinWindow"),
        detail::TestWindow<EntrustLoseWindow>("EntrustLoseWindow"),
        detail::TestWindow<ReviveWindow>("ReviveWindow"),
    };
    return types;
}

}  // namespace game::test
