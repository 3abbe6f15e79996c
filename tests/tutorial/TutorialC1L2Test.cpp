// The tutorial of stage 1-2 in the whole game: the newcomer armour worn through its lit copy on the
// battle-prepare page, then skill 2 pressed through its copy once the hero has been hit and stands
// on the ground again; a win that comes first ends it quietly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedTutorialFixture.h"
#include "battle/MonsterMgrBase.h"
#include "battle/monster/MonsterBase.h"
#include "battle/role/RoleCdMgr.h"
#include "battle/ui/BattleBoard.h"
#include "battle/ui/BattleBoardSkillBtn.h"
#include "data/config/GameConfig.h"
#include "data/model/HitData.h"
#include "data/model/RoleStateValueMgr.h"
#include "data/svr/EqSvr.h"
#include "home/equipment/BattlePreparePageMain.h"
#include "tutorial/TutorialC1L2.h"

namespace game::test {
namespace {

const std::string kArmorCopy = "TutorialC1L2/step1/armorEqUiItem";
const std::string kStep3 = "TutorialC1L2/step3";
const std::string kSkillCopy = "TutorialC1L2/step3/step3SkillBtnContainer/step3SkillBtn";
const std::string kWinWindow = "MainMgr/WindowMgr/layer1/WinWindow";

class TutorialC1L2Test : public ScriptedTutorialFixture {
protected:
    static BattleBoardSkillBtn* Skill(int index) { return BattleBoard::instance->btnList[index].Get(); }
    static void Hurt(RoleBase* role, float damage) {
        HitData hit;
        hit.damage = hit.originDamage = damage;
        hit.type = DamageType::Real;
        hit.minRamdomPercent = hit.maxRandomPercent = 1;
        role->Hit(hit.damage, &hit);
    }
    // The prepare page through the home start button, the armour through its copy, and the
    // battle through the page's start button.
    void WearTheArmourAndStart() {
        ASSERT_NE(RunningAs<TutorialC1L2>(), nullptr);
        ASSERT_TRUE(host.Click("HomeUi/MainPage/startBtn"));
        EXPECT_EQ(AnalyticsEvents("Tutorial_newer_7"), 1);
        EXPECT_TRUE(MaskShown());
        EXPECT_FALSE(Shown("HomeUi/BattlePreparePageMain/backBtn")) << "no way back";
        ASSERT_TRUE(RunUntilShown(Tut(kArmorCopy), 1));
        EqUiItem* real = BattlePreparePageMain::instance->GetNewerArmorEqUiItemForTutorial();
        ASSERT_NE(real, nullptr);
        EXPECT_EQ(Find(Tut(kArmorCopy))->GetTransform()->Position(), real->GetTransform()->Position());
        EXPECT_EQ(TutorialMgr::instance().curShowingBtnClickTips.Get(), nullptr) << "no finger in this tutorial";
        ASSERT_TRUE(host.Click(Tut(kArmorCopy)));
        EXPECT_FALSE(MaskShown());
        EXPECT_EQ(EqSvr::instance().GetCurWearArmorData()->itemId, GameConfig::initNewerArmorId) << "worn";
        EXPECT_EQ(AnalyticsEvents("Tutorial_newer_8"), 1);
        host.RunSeconds(0.4);
        ASSERT_TRUE(host.Click("HomeUi/BattlePreparePageMain/startBtn"));
        ASSERT_TRUE(RunUntilBattle());
        ASSERT_TRUE(host.RunUntil([this] { return AnalyticsEvents("Tutorial_newer_9") == 1; }, 300));
    }
};

// Hit in the battle: the battle waits on the skill-2 copy, whose press records the pass; the win
// that follows is the normal one.
TEST_F(TutorialC1L2Test, TheArmourIsWornThroughItsCopyAndTheSkillTwoCopyRecordsThePass) {
    StartSavedGameAt(1, 2);
    WearTheArmourAndStart();
    ASSERT_TRUE(RunUntilShown(Tut(kStep3), 60)) << "the first hurt";
    host.RunSeconds(0.05);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(MaskShown());
    EXPECT_FLOAT_EQ(HeroMain::instance->roleStateValueMgr->curMp, 5);
    auto* tutorial = RunningAs<TutorialC1L2>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->step3SkillBtnContainer->GetTransform()->Position(), Skill(1)->btn->GetTransform()->Position());
    EXPECT_EQ(tutorial->step3SkillBtnImg->sprite, Skill(1)->skillIconImg->sprite);
    host.RunSeconds(1);
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(Passed(1, 2));
    ASSERT_TRUE(host.Click(Tut(kSkillCopy)));
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(Passed(1, 2));
    EXPECT_EQ(Running(), nullptr);
    EXPECT_TRUE(HeroMain::instance->curState == HeroStateEnum::ReleaseSkill || Skill(1)->roleCdMgr->isInCd)
        << "skill 2 released";

    ASSERT_TRUE(host.RunUntil([] { return LevelMgrBase::instance->isGameWin; }, 120 * 60));
    ASSERT_TRUE(RunUntilShown(kWinWindow, 3)) << "the normal win window";
    EXPECT_EQ(TutorialSteps(), (std::vector<std::string>{"Tutorial_newer_7", "Tutorial_newer_8", "Tutorial_newer_9",
                                                          "Tutorial_newer_10"}));
    EXPECT_EQ(log.Count(platform::LogLevel::Error, ""), 0);
}

// Knocked into the air: the prompt waits for the landing, and hits in the air give no second one.
TEST_F(TutorialC1L2Test, AKnockIntoTheAirPromptsOnceAfterTheHeroHasLanded) {
    StartSavedGameAt(1, 2);
    WearTheArmourAndStart();
    HeroMain* hero = HeroMain::instance;
    // The tutorial listens for hurts 0.1 s into the battle.
    const size_t before = hero->roleStateValueMgr->roleGetHurtEvent.ListenerCount();
    ASSERT_TRUE(host.RunUntil([&] { return hero->roleStateValueMgr->roleGetHurtEvent.ListenerCount() > before; }, 60));
    hero->StrikeFlyBySpeed(2, 1);
    ASSERT_EQ(hero->curState, HeroStateEnum::StrikeFly);
    Hurt(hero, 1);
    int hitsInTheAir = 1;
    while (hero->curState == HeroStateEnum::StrikeFly) {
        host.Step();
        if (hitsInTheAir < 3) Hurt(hero, 1), ++hitsInTheAir;
        ASSERT_FALSE(Shown(Tut(kStep3))) << "no prompt in the air";
        ASSERT_FALSE(Paused());
    }
    host.Step(2);
    EXPECT_TRUE(Shown(Tut(kStep3))) << "the prompt once down";
    EXPECT_TRUE(Paused());
    host.RunSeconds(0.1);
    ASSERT_TRUE(host.Click(Tut(kSkillCopy)));
    host.RunSeconds(2);
    EXPECT_FALSE(Paused()) << "no second prompt";
    EXPECT_EQ(Running(), nullptr);
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_10"), 1);
    EXPECT_TRUE(Passed(1, 2));
}

// The stage won before the hero is ever hurt: the tutorial ends without its pass and the win
// window shows as usual.
TEST_F(TutorialC1L2Test, AWinBeforeAnyHurtEndsTheTutorialWithoutItsPass) {
    StartSavedGameAt(1, 2);
    WearTheArmourAndStart();
    // A hero strong enough that no monster lives to strike.
    auto killAll = [] {
        for (const auto& ref : MonsterMgrBase::instance->monsterList)
            if (MonsterBase* m = ref.Get(); m && m->roleStateValueMgr && m->roleStateValueMgr->curHp > 0)
                Hurt(m, m->roleStateValueMgr->curHp + 1e9f);
    };
    int hurts = 0;
    HeroMain::instance->roleStateValueMgr->roleGetHurtEvent.AddListener(&hurts, "count", [&hurts](float) { ++hurts; });
    ASSERT_TRUE(host.RunUntil(
        [&] {
            killAll();
            return LevelMgrBase::instance->isGameWin;
        },
        120 * 60));
    ASSERT_EQ(hurts, 0);
    ASSERT_NE(Running(), nullptr) << "running until the win event";
    ASSERT_TRUE(host.RunUntil([] { return Running() == nullptr; }, 60));
    EXPECT_FALSE(LevelMgrBase::instance->isSkipGameWinForTutorial);
    ASSERT_TRUE(RunUntilShown(kWinWindow, 3));
    EXPECT_FALSE(Passed(1, 2));
    EXPECT_FALSE(Shown(Tut(kStep3)));
    EXPECT_EQ(LevelSvr::instance().GetCurLevelId(), 3) << "the stage is behind the player";
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_10"), 0);
    HeroMain::instance->roleStateValueMgr->roleGetHurtEvent.RemoveListenersOf(&hurts);
}

}  // namespace
}  // namespace game::test
