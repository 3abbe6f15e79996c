// The tutorials of stages 1-3 and 1-4 in the whole game: 1-3 takes its battle over and ends on the
// page of the sub-weapon its chest brought; 1-4 has that sub-weapon worn on the battle-prepare page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedTutorialFixture.h"
#include "battle/GameEffectMgr.h"
#include "data/config/GameConfig.h"
#include "data/svr/EqSvr.h"
#include "home/equipment/BattlePreparePageMain.h"
#include "tutorial/TutorialC1L1Chest.h"
#include "tutorial/TutorialC1L3.h"
#include "tutorial/TutorialC1L4.h"

namespace game::test {
namespace {

const std::string kSubWeaponPage = "TutorialC1L3/getSubWeaponPage";
const std::string kSubWeaponCopy = "TutorialC1L4/wearArmorTips/wearArmorTipsEqUiItem";

using TutorialC1L3AndC1L4Test = ScriptedTutorialFixture;

// 1-3: reported at the home entry that starts it, refused at later entries of the run, then the
// battle without its win window, the chest, the sub-weapon page, and home to 1-4's tutorial.
TEST_F(TutorialC1L3AndC1L4Test, TheThirdStageEndsOnTheSubWeaponPageAndHome) {
    StartSavedGameAt(1, 3);
    ASSERT_NE(RunningAs<TutorialC1L3>(), nullptr);
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_11"), 1) << "on the home page, before any battle";
    EXPECT_FALSE(MaskShown()) << "the home page stays open";
    MainMgr::instance->GoHome(nullptr);
    ASSERT_TRUE(RunUntilHome());
    host.Step();
    EXPECT_NE(RunningAs<TutorialC1L3>(), nullptr) << "still the same tutorial";
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_11"), 1);
    EXPECT_TRUE(log.Contains("is in tutorial now"));

    ASSERT_TRUE(host.Click("HomeUi/MainPage/startBtn"));
    host.RunSeconds(0.4);
    ASSERT_TRUE(host.Click("HomeUi/BattlePreparePageMain/startBtn"));
    ASSERT_TRUE(RunUntilBattle());
    ASSERT_TRUE(host.RunUntil([] { return LevelMgrBase::instance->isSkipGameWinForTutorial; }, 120));
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_12"), 1);
    ASSERT_TRUE(host.RunUntil([] { return LevelMgrBase::instance->isGameWin; }, 180 * 60)) << "the hero wins";
    ASSERT_TRUE(host.RunUntil([] { return GameEffectMgr::instance->GetGameObject()->GetComponentInChildren<TutorialC1L1Chest>(); },
                              200));
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_13"), 0) << "the page comes after the chest";
    ASSERT_TRUE(RunUntilShown(Tut(kSubWeaponPage), 3));
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_13"), 1);
    EXPECT_TRUE(MaskShown());
    EXPECT_FALSE(Find("MainMgr/WindowMgr/layer1/WinWindow")) << "no win window";
    EXPECT_EQ(RunningAs<TutorialC1L3>()->subWeaponImg->sprite->path, "Texture/eq_icon/eq_25001");
    EXPECT_FALSE(Passed(1, 3));
    ASSERT_TRUE(host.Click(kTap));
    EXPECT_TRUE(Passed(1, 3));
    ASSERT_TRUE(RunUntilHome());
    host.Step();
    EXPECT_EQ(LevelSvr::instance().GetCurLevelId(), 4);
    EXPECT_NE(RunningAs<TutorialC1L4>(), nullptr) << "the next stage's tutorial at the home entry";
    EXPECT_EQ(TutorialSteps(), (std::vector<std::string>{"Tutorial_newer_11", "Tutorial_newer_12", "Tutorial_newer_13"}));
    EXPECT_EQ(log.Count(platform::LogLevel::Error, ""), 0);
}

// 1-4: the home start button opens the prepare page under the mask; the real cell cannot be reached,
// the copy wears the sub-weapon as the real cell would, and the player stays on the page.
TEST_F(TutorialC1L3AndC1L4Test, TheFourthStageWearsTheSubWeaponThroughItsCopyOnThePreparePage) {
    StartSavedGameAt(1, 4);
    ASSERT_NE(RunningAs<TutorialC1L4>(), nullptr);
    EXPECT_EQ(TutorialSteps(), std::vector<std::string>{});
    ASSERT_TRUE(host.Click("HomeUi/MainPage/startBtn"));
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_14"), 1);
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(Shown("HomeUi/BattlePreparePageMain")) << "the button's own handler opened the page";
    ASSERT_TRUE(RunUntilShown(Tut(kSubWeaponCopy), 1));
    EqUiItem* real = BattlePreparePageMain::instance->GetNewerSubWeaponEqUiItemForTutorial();
    ASSERT_NE(real, nullptr);
    platform::GameObject* copy = Find(Tut(kSubWeaponCopy));
    EXPECT_EQ(copy->GetTransform()->Position(), real->GetTransform()->Position());
    platform::GameObject* finger = TutorialMgr::instance().curShowingBtnClickTips.Get();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->GetTransform()->Position(), copy->GetTransform()->Position());
    EXPECT_NE(EqSvr::instance().GetCurWearSubWeaponData()->itemId, GameConfig::initNewerSubWeaponId);

    // The page's other cells and buttons lie under the mask.
    EXPECT_FALSE(host.Click("HomeUi/BattlePreparePageMain/startBtn"));
    EXPECT_FALSE(host.Click("HomeUi/BattlePreparePageMain/backBtn"));
    EXPECT_TRUE(Shown(Tut(kSubWeaponCopy)));
    EXPECT_FALSE(Passed(1, 4));

    ASSERT_TRUE(host.Click(Tut(kSubWeaponCopy)));
    EXPECT_EQ(EqSvr::instance().GetCurWearSubWeaponData()->itemId, GameConfig::initNewerSubWeaponId) << "worn";
    EXPECT_TRUE(real->isSelecting) << "the page shows it worn, as after its own press";
    EXPECT_TRUE(Passed(1, 4));
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_15"), 1);
    EXPECT_EQ(Running(), nullptr);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(TutorialMgr::instance().curShowingBtnClickTips.Get(), nullptr);
    host.RunSeconds(0.5);
    EXPECT_TRUE(Shown("HomeUi/BattlePreparePageMain")) << "the player stays on the page";
    EXPECT_EQ(Scene(), "Home");
    EXPECT_TRUE(host.Click("HomeUi/BattlePreparePageMain/startBtn")) << "and may start from there";
    EXPECT_EQ(log.Count(platform::LogLevel::Error, ""), 0);
}

}  // namespace
}  // namespace game::test
