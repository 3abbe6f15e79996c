#pragma once
// The whole game at home (stage 2-1, past the first tutorials), with the prepare page and the
// role detail tab pressed by path as a player presses them, and stages made to order: a stage
// whose announced monsters, monster count and rule a test sets.
#include <memory>
#include <string>
#include <vector>

#include "../stage/StageFixture.h"
#include "data/config/LevelConfigMgr.h"
#include "data/config/MonsterConfigMgr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/LevelSvr.h"
#include "home/common/EqUiItem.h"
#include "home/equipment/BattlePreparePageMain.h"
#include "home/main/MainPage.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game::test {

// A stage with the monsters a test announces; every other field as a plain stage's.
class MadeStage : public LevelConfig {
public:
    std::vector<std::shared_ptr<MonsterRoleData>> shown;
    int appearances = 0;
    std::vector<std::shared_ptr<MonsterRoleData>> GetDisplayMonsterDataList() const override { return shown; }
    std::vector<std::shared_ptr<MonsterRoleData>> GetMonsterDataList() const override {
        return std::vector<std::shared_ptr<MonsterRoleData>>(appearances, shown.empty() ? nullptr : shown.front());
    }
};

class PrepareFixture : public StageFixture {
public:
    static constexpr const char* kPage = "HomeUi/BattlePreparePageMain";
    static constexpr const char* kRole = "HomeUi/RoleDetailPage";
    static constexpr const char* kClickClip = "Audio/Effect/click";

protected:
    void SetUp() override {
        StageFixture::SetUp();
        StartAndGoHome();
        GoHomeAt(2, 1);
    }

    void GoHomeAt(int chapter, int stage) {
        SwitchHomeAt(chapter, stage);
        host.RunSeconds(0.3);
    }

    static platform::GameObject* Find(const std::string& path) {
        platform::Engine* e = platform::Engine::TryCurrent();
        return e ? e->FindByPath(path) : nullptr;
    }
    static bool Shown(const std::string& path) {
        platform::GameObject* go = Find(path);
        return go && go->ActiveInHierarchy();
    }
    template <class T>
    static T* Get(const std::string& path) {
        platform::GameObject* go = Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static std::string TextOf(const std::string& path) {
        auto* t = Get<platform::Text>(path);
        return t ? t->text : "<no text at " + path + ">";
    }
    static BattlePreparePageMain* Page() { return BattlePreparePageMain::instance; }

    // The prepare page of the current stage, through the home page's start button, once the
    // page has initialised.
    void OpenFromStartButton() {
        ASSERT_TRUE(host.Click("HomeUi/MainPage/startBtn"));
        host.RunSeconds(0.2);
        ASSERT_TRUE(Shown(kPage));
    }
    // The prepare page of a given stage, as the entrust window opens it.
    void OpenFor(std::shared_ptr<LevelConfig> stage) {
        MainPage::instance->ShowPrepareBattlePage(std::move(stage), false);
        host.RunSeconds(0.2);
        ASSERT_TRUE(Shown(kPage));
    }

    static std::shared_ptr<MonsterRoleData> Monster(WeaponType weapon, ArmorType armor,
                                                    MonsterLevelType rank = MonsterLevelType::Normal) {
        auto config = MonsterConfigMgr::instance().GetDefaultMonsterCOnfig();
        EXPECT_TRUE(config);
        auto data = config->ToMonsterData();
        data->weaponType = weapon;
        data->armorType = armor;
        data->levelType = rank;
        return data;
    }
    static std::shared_ptr<MadeStage> Stage(std::vector<std::shared_ptr<MonsterRoleData>> shown, int appearances,
                                            LevelType type = LevelType::Normal) {
        auto stage = std::make_shared<MadeStage>();
        stage->chapterId = type == LevelType::Entrust ? 0 : 2;
        stage->levelId = 1;
        stage->levelType = type;
        stage->winRule = WinRule::AppointTimeAndAppointMonster;
        stage->time = 90;
        stage->bgId = 1;
        stage->shown = std::move(shown);
        stage->appearances = appearances;
        return stage;
    }

    static std::shared_ptr<EqUserItem> Gain(int id) {
        auto piece = EqSvr::instance().GainUserEqItem(id, 1);
        EXPECT_TRUE(piece) << id;
        return piece;
    }
    static void Wear(const std::shared_ptr<EqUserItem>& piece) { EqSvr::instance().ChangeWearingEqByUserItem(piece); }
    std::string BoardCell(const std::string& page, int uuid) const {
        return page + "/eqDisplayBoard/scrollView/EqItemContainer/" + EqUiItem::kNamePrefix + std::to_string(uuid);
    }
    static int Clicks() {
        int n = 0;
        for (const auto& r : platform::Audio::RecordsOf(platform::AudioRecord::Kind::OneShot)) n += r.clip == kClickClip;
        return n;
    }
};

}  // namespace game::test
