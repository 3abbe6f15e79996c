// Whole stages: a new game's first stage won with no input, a stage lost when the revive offer
// runs out, and one won only with the second life, revived through the advert.
#include <algorithm>
#include <cstdio>

#include "StageFixture.h"
#include "battle/MonsterMgrBase.h"
#include "battle/RoleLayers.h"
#include "battle/hero/HeroColliderInfrontOfBody.h"
#include "battle/hero/HeroMain.h"
#include "battle/monster/MonsterBase.h"
#include "battle/ui/ReviveWindow.h"
#include "data/model/RoleData.h"
#include "data/model/RoleStateValueMgr.h"
#include "data/svr/BattleSvr.h"
#include "data/svr/ItemSvr.h"
#include "foundation/GameEvent.h"
#include "foundation/ItemIdEnum.h"
#include "framework/WindowMgr.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Transform.h"
#include "home/common/GameToast.h"
#include "tutorial/TutorialMgr.h"

namespace game::test {
namespace {

// The window canvas lives on the application object.
const std::string kWindows = "MainMgr/WindowMgr/layer1/";

// Stage 1-1 with its monsters made stronger: hp and attack scaled.
class ToughStage : public LevelConfig {
public:
    ToughStage(const LevelConfig& base, float hpScale, float atkScale, int monsters)
        : LevelConfig(base), hpScale_(hpScale), atkScale_(atkScale), monsters_(monsters) {}
    std::vector<std::shared_ptr<MonsterRoleData>> GetMonsterDataList() const override {
        auto list = LevelConfig::GetMonsterDataList();
        if (static_cast<int>(list.size()) > monsters_) list.resize(monsters_);
        return list;
    }
    std::shared_ptr<MonsterRoleData> ProcessMonsterRoleData(std::shared_ptr<MonsterRoleData> data) const override {
        data->property.maxHp *= hpScale_;
        data->property.adAtkValue *= atkScale_;
        data->property.apAtkValue *= atkScale_;
        return data;
    }

private:
    float hpScale_, atkScale_;
    int monsters_;
};

ReviveWindow* OpenReviveWindow() {
    return WindowMgr::instance ? WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<ReviveWindow>() : nullptr;
}
// Answers the offer as a player does: the advert through its button, or letting the ring run
// out; either way the window goes.
void Answer(platform::TestHost& host, bool confirm) {
    ASSERT_TRUE(OpenReviveWindow());
    // Once it has scaled in.
    host.RunSeconds(0.5);
    if (confirm) {
        ASSERT_TRUE(host.Click(kWindows + "ReviveWindow/body/confirmBtn"));
    }
    ASSERT_TRUE(host.RunUntil([] { return OpenReviveWindow() == nullptr; }, 8 * 60)) << "the revive window stays";
}

TEST_F(StageFixture, ANewGameWinsStageOneOneWithNoInput) {
    StartAndGoHome();
    const int coinsBefore = ItemSvr::instance().GetOwnItemNumById(static_cast<int>(ItemIdEnum::Coin));
    auto stage = LevelSvr::instance().GetCurLevelConfig();
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->chapterId, 1);
    ASSERT_EQ(stage->levelId, 1);
    EnterStage(stage);
    const int start = platform::Time::FrameCount();
    ASSERT_TRUE(RunUntilOver(150)) << "the stage never ended";
    std::printf("stage 1-1 won after %.1f s of battle, hero hp %.0f\n", (platform::Time::FrameCount() - start) / 60.0,
                HeroMain::instance->roleStateValueMgr->curHp);
    EXPECT_TRUE(LevelMgrBase::instance->isGameWin);
    EXPECT_FALSE(HeroMain::instance->IsDie());
    host.RunSeconds(2);
    EXPECT_EQ(levelWins, 1);
    EXPECT_EQ(MainMgr::instance->lastGameResult, LastGameResult::Win);
    EXPECT_EQ(AnalyticsEvents("GamePlay_UserPassStage"), 1);
    EXPECT_EQ(PostsTo(MainSvr::REPORT_PATH, 1), 1u) << "the progress report is posted";

    // What was saved: a fresh start reads stage 1-2 and the coins of the win.
    const int coinsAfter = ItemSvr::instance().GetOwnItemNumById(static_cast<int>(ItemIdEnum::Coin));
    EXPECT_GT(coinsAfter, coinsBefore);
    MainSvr::ResetAllForTests();
    MainSvr::instance().Init();
    EXPECT_EQ(LevelSvr::instance().GetCurChpaterId(), 1);
    EXPECT_EQ(LevelSvr::instance().GetCurLevelId(), 2);
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(static_cast<int>(ItemIdEnum::Coin)), coinsAfter);
}


TEST_F(StageFixture, TheBattleStartsUpInItsOrderAndThePauseButtonAnswersByState) {
    StartAndGoHome();
    log.Clear();
    EnterStage(LevelSvr::instance().GetCurLevelConfig());
    std::vector<std::string> steps;
    for (const auto& e : log.Entries())
        if (e.text.find("battle start-up ") == 0) steps.push_back(std::string(e.text.substr(e.text.find(": ") + 2)));
    EXPECT_EQ(steps, (std::vector<std::string>{"hero", "monsters", "combat", "pushes", "cameras", "hud", "board",
                                               "effects", "record", "level", "music", "background"}));
    EXPECT_FALSE(MonsterMgrBase::instance->monsterList.empty()) << "the level spawned its monsters";

    // During a tutorial the button only says why it does nothing.
    TutorialMgr::instance().curRunningTutorial = true;
    EXPECT_TRUE(host.Click("GameUi/pauseBtn"));
    auto* toast = WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<GameToast>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->contextText->text, "新手教程中不可暂停");
    EXPECT_EQ(log.CountContaining("PauseWindow"), 0);
    TutorialMgr::instance().curRunningTutorial = false;
    log.Clear();
    EXPECT_TRUE(host.Click("GameUi/pauseBtn"));
    EXPECT_TRUE(host.GetEngine().FindByPath("MainMgr/WindowMgr/layer1/PauseWindow")) << "the pause window opens";
    EXPECT_TRUE(host.Click("MainMgr/WindowMgr/layer1/PauseWindow/body/continueBtn"));
    host.RunSeconds(0.3);
    LevelMgrBase::instance->DoGameLose();
    // The lose window covers the HUD now: with it taken away the button's own guard answers.
    host.Step();
    ASSERT_NE(host.GetEngine().FindByPath(kWindows + "LoseWindow"), nullptr);
    platform::Destroy(host.GetEngine().FindByPath(kWindows + "LoseWindow"));
    host.Step();
    log.Clear();
    EXPECT_TRUE(host.Click("GameUi/pauseBtn"));
    EXPECT_EQ(log.CountContaining("PauseWindow"), 0) << "a decided stage does not pause";
}


TEST_F(StageFixture, AStageTheHeroCannotWinIsLostWhenTheReviveIsRefused) {
    StartAndGoHome();
    const int revives = BattleSvr::instance().GetNormalStageRemainReviveTimes();
    ASSERT_GT(revives, 0);
    EnterStage(std::make_shared<ToughStage>(*LevelSvr::instance().GetCurLevelConfig(), 100, 20, 3));
    ASSERT_TRUE(host.RunUntil([] { return OpenReviveWindow() != nullptr; }, 90 * 60)) << "no revive offer";
    EXPECT_TRUE(HeroMain::instance->IsDie());
    EXPECT_FALSE(StageOver()) << "the offer comes before the outcome";
    Answer(host, false);
    EXPECT_TRUE(LevelMgrBase::instance->isGameLose);
    EXPECT_NE(host.GetEngine().FindByPath(kWindows + "LoseWindow"), nullptr);
    host.RunSeconds(2);
    EXPECT_EQ(levelWins, 0);
    EXPECT_EQ(MainMgr::instance->lastGameResult, LastGameResult::Lose);
    EXPECT_EQ(AnalyticsEvents("GamePlay_StageLose"), 1);
    EXPECT_EQ(BattleSvr::instance().GetNormalStageRemainReviveTimes(), revives) << "a refused revive costs nothing";
    EXPECT_EQ(LevelSvr::instance().GetCurLevelId(), 1);
}

TEST_F(StageFixture, AStageWonOnlyWithTheSecondLife) {
    StartAndGoHome();
    auto base = LevelSvr::instance().GetCurLevelConfig();
    // First how much one life takes off a monster that cannot fall: the hero's reach per life.
    float oneLife = 0, monsterHp = 0;
    GameEvent::HeroDie.AddListener(this, "measure", [&] {
        if (oneLife > 0 || MonsterMgrBase::instance->monsterList.empty()) return;
        const RoleStateValueMgr& m = *MonsterMgrBase::instance->monsterList.front()->roleStateValueMgr;
        oneLife = m.curMaxHp - m.curHp;
        monsterHp = m.curMaxHp;
    });
    EnterStage(std::make_shared<ToughStage>(*base, 1000, 4.5f, 1));
    ASSERT_TRUE(host.RunUntil([] { return OpenReviveWindow() != nullptr; }, 90 * 60));
    GameEvent::HeroDie.RemoveListenersOf(this);
    ASSERT_GT(oneLife, 0);
    Answer(host, false);
    ASSERT_TRUE(host.Click(kWindows + "LoseWindow/body/closeBtn"));
    ASSERT_TRUE(host.RunUntil([] { return Scene() == "Home" && !MainMgr::instance->IsSwitchingScene(); }, 600));

    // Then a monster with 1.6 lives' worth of HP: the first life falls short, the second wins.
    const int revives = BattleSvr::instance().GetNormalStageRemainReviveTimes();
    const float hpScale = 1000 * 1.6f * oneLife / monsterHp;
    EnterStage(std::make_shared<ToughStage>(*base, hpScale, 4.5f, 1));
    ASSERT_TRUE(host.RunUntil([] { return OpenReviveWindow() != nullptr; }, 90 * 60)) << "the first life won";
    Answer(host, true);
    EXPECT_FALSE(HeroMain::instance->IsDie());
    EXPECT_EQ(BattleSvr::instance().GetNormalStageRemainReviveTimes(), revives - 1);
    ASSERT_TRUE(RunUntilOver(120));
    EXPECT_TRUE(LevelMgrBase::instance->isGameWin);
    host.RunSeconds(2);
    EXPECT_EQ(levelWins, 1);
    EXPECT_EQ(LevelSvr::instance().GetCurLevelId(), 2);
}

// The battle's layer matrix: monsters ignore monsters, bullets shot at the hero meet only the hero,
// and a front box on the monsters' layer that looks for the hero's camp (as a monster's charge
// makes it) still hears the hero touching it.
TEST_F(StageFixture, AMonstersFrontBoxStillMeetsTheHeroUnderTheLayerMatrix) {
    StartAndGoHome();
    EnterStage(LevelSvr::instance().GetCurLevelConfig());
    using platform::Physics2D;
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(RoleLayers::kMonster, RoleLayers::kMonster));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(RoleLayers::kMonster, RoleLayers::kHero));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(RoleLayers::kShotAtHero, RoleLayers::kHero));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(RoleLayers::kShotAtHero, RoleLayers::kMonster));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(RoleLayers::kDefault, RoleLayers::kMonster));

    ASSERT_TRUE(HeroMain::instance);
    ASSERT_TRUE(host.RunUntil([] { return MonsterMgrBase::instance && !MonsterMgrBase::instance->monsterList.empty(); }, 600));
    MonsterBase* monster = MonsterMgrBase::instance->monsterList.front().Get();
    ASSERT_TRUE(monster);
    platform::GameObject* box = monster->heroColliderInfrontOfBody.Get();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Layer(), RoleLayers::kMonster);
    auto* sensor = box->AddComponent<HeroColliderInfrontOfBody>();
    sensor->UpdateData(CampEnum::Justice, {-0.5f, 0}, {0.6f, 1.5f}, RoleLayers::kMonster);
    sensor->StartDetect();
    std::vector<RoleBase*> met;
    sensor->onCollilderEnterMonster.AddListener(this, "met", [&](RoleBase* r) { met.push_back(r); });
    // The monster stands right of the hero, its box reaching back over the hero's body.
    platform::Vec3 hero = HeroMain::instance->GetTransform()->Position();
    monster->GetTransform()->SetPosition({hero.x + 0.6f, hero.y, hero.z});
    host.Step(3);
    ASSERT_FALSE(met.empty()) << "the front box heard nothing";
    for (RoleBase* r : met) EXPECT_EQ(r, static_cast<RoleBase*>(HeroMain::instance)) << "only the hero is reported";
}

}  // namespace
}  // namespace game::test
