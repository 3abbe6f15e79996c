// The entrust tutorial of 2-1 in the whole game, from a save at 2-1 with a seeded board: the
// pause after the win and its two explanations, home, the activity tab, the entrust button, the
// window's two tags, the first offered task accepted and the first accepted one gone to through
// copies of their rows that never act themselves, ending on that task's prepare page.
#include <cmath>
#include <string>

#include "LaterTutorialFixture.h"
#include "data/config/LevelConfig.h"
#include "data/model/EntrustTaskDataExpond.h"
#include "data/svr/EntrustSvr.h"
#include "home/common/GameToast.h"
#include "home/equipment/BattlePreparePageMain.h"
#include "home/main/ActivityPage.h"
#include "home/main/EntrustTaskWindow.h"
#include "home/main/MainPage.h"
#include "framework/WindowMgr.h"
#include "platform/ui/Selectable.h"
#include "tutorial/TutorialLayOver.h"

namespace game::test {
namespace {

const std::string kC2L1 = std::string(LaterTutorialFixture::kContainer) + "TutorialC2L1";

class EntrustTutorial : public LaterTutorialFixture {
protected:
    EntrustTaskWindow* Window() {
        platform::GameObject* go = Find(std::string(kLayer1) + "EntrustTaskWindow");
        return go && !go->IsDestroying() ? go->GetComponent<EntrustTaskWindow>() : nullptr;
    }
    std::string Step(int i) const { return kC2L1 + "/step" + std::to_string(i); }
    int Toasts() {
        int n = 0;
        platform::Transform* layer = WindowMgr::instance->layer1.Get();
        for (int i = 0; i < layer->ChildCount(); ++i)
            if (auto* t = layer->GetChild(i)->GetGameObject()->GetComponent<GameToast>()) n += !t->GetGameObject()->IsDestroying();
        return n;
    }
    size_t Listeners(const std::string& path) {
        platform::GameObject* go = Find(path);
        auto* b = go ? go->GetComponent<platform::Button>() : nullptr;
        return b ? b->onClick.ListenerCount() : 99;
    }
    static bool Over(platform::GameObject* copy, platform::Component* real) {
        if (!copy || !real) return false;
        const platform::Vec3 a = TutorialLayOver::Centre(copy->GetTransform()), b = TutorialLayOver::Centre(real->GetTransform());
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    }
};

TEST_F(EntrustTutorial, FromTheWonBattleToThePreparePageOfTheFirstAcceptedTask) {
    // The save's board is due: the game draws it from the seeded source when it is first asked.
    PrepareSave(2, 1, [] { EntrustSvr::instance().userEntrustData.lastRefreshEntrustTaskTimeStamp = 0; });
    StartAndGoHome();
    ASSERT_NE(Find(kC2L1), nullptr);
    const EntrustSvr::TaskList board = EntrustSvr::instance().GetCurEntrustTaskDataList();
    ASSERT_GE(board.size(), 2u);
    ASSERT_TRUE(EntrustSvr::instance().GetReceivedEntrustTask().empty());

    // The battle, taken over; a second after the win event the game pauses on step 2.
    EnterBattleByPresses();
    host.RunSeconds(0.2);
    LevelMgrBase::instance->DoGameWin();
    host.RunSeconds(0.5 + 0.9);
    EXPECT_EQ(AnalyticsEvents("Tutorial_entrust1"), 0);
    host.RunSeconds(0.2);
    EXPECT_EQ(platform::Time::TimeScale(), 0);
    EXPECT_EQ(AnalyticsEvents("Tutorial_entrust1"), 1);
    EXPECT_TRUE(Shown(Step(2)));
    EXPECT_FALSE(HeroMain::instance->Enabled()) << "the hero stands";
    ASSERT_TRUE(Tap());
    EXPECT_FALSE(Shown(Step(2)));
    EXPECT_TRUE(Shown(Step(3)));
    EXPECT_EQ(AnalyticsEvents("Tutorial_entrust2"), 1);
    ASSERT_TRUE(Tap());
    EXPECT_EQ(platform::Time::TimeScale(), 1);
    EXPECT_TRUE(Shown(Step(3))) << "over the cover until home";
    EXPECT_FALSE(WinWindowShown());
    log.Clear();
    ASSERT_TRUE(ArrivedHome());
    EXPECT_TRUE(log.Contains("is in tutorial now")) << "2-2 was asked for and refused";

    // Step 4: the activity tab, 0.032 s after the switch.
    EXPECT_FALSE(Shown(Step(3)));
    host.RunSeconds(0.1);
    EXPECT_EQ(AnalyticsEvents("Tutorial_entrust3"), 1);
    EXPECT_TRUE(MaskShown());
    ASSERT_TRUE(Shown(Step(4)));
    EXPECT_TRUE(Over(Find(Step(4) + "/step4ActivityBtn"), MainPage::instance->bottomBtnList[0].Get()));
    ASSERT_NE(Finger(), nullptr);
    EXPECT_EQ(Finger()->GetTransform()->Parent()->GetGameObject()->Name(), "tipsLayer") << "no soft hint in chapter 2";
    ASSERT_TRUE(host.Click(Step(4) + "/step4ActivityBtn"));
    EXPECT_EQ(MainPage::instance->bottomBtnCurIndex, MainPageBottomPageIndex::ACTIVITY_PAGE);
    EXPECT_EQ(Finger(), nullptr);

    // Step 5: the entrust button; the window is opened by the tutorial.
    host.RunSeconds(0.15);
    ASSERT_TRUE(Shown(Step(5)));
    EXPECT_TRUE(Over(Find(Step(5) + "/step5EntrustBtn"), ActivityPage::instance->entrustTaskBtn.Get()));
    ASSERT_TRUE(host.Click(Step(5) + "/step5EntrustBtn"));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(AnalyticsEvents("Tutorial_entrust4"), 1);

    // Step 6: the offered tag, 0.3 s later.
    host.RunSeconds(0.35);
    ASSERT_TRUE(Shown(Step(6)));
    ASSERT_TRUE(host.Click(Step(6) + "/step6UnReceiveBtn"));
    EXPECT_EQ(Window()->curTagIndex, 1);
    EXPECT_EQ(AnalyticsEvents("Tutorial_entrust5"), 1);

    // Step 7: a silent copy of the first offered row; its accept copy accepts the real task.
    ASSERT_TRUE(Shown(Step(7)));
    const std::string offered = Step(7) + "/EntrustWindowNotReceivedTaskItem_" + std::to_string(board[0]->id);
    ASSERT_TRUE(Shown(offered)) << offered;
    EXPECT_TRUE(Over(Find(offered), Window()->GetFirstUnReceiveTaskItemForTutorial()));
    EXPECT_EQ(Listeners(offered + "/rewardIconBtn"), 0u);
    EXPECT_EQ(Listeners(offered + "/ReceiveBtn"), 1u) << "the tutorial's own only";
    const int toasts = Toasts();
    ASSERT_TRUE(host.Click(offered + "/rewardIconBtn"));
    EXPECT_EQ(Toasts(), toasts) << "the copy's reward cell does nothing";
    ASSERT_TRUE(host.Click(offered + "/ReceiveBtn"));
    ASSERT_EQ(EntrustSvr::instance().GetReceivedEntrustTask().size(), 1u);
    EXPECT_EQ(EntrustSvr::instance().GetReceivedEntrustTask()[0], board[0]);
    EXPECT_EQ(AnalyticsEvents("Tutorial_entrust6"), 1);
    EXPECT_FALSE(Shown(Step(7)));

    // Step 8: the accepted tag.
    ASSERT_TRUE(Shown(Step(8)));
    ASSERT_TRUE(host.Click(Step(8) + "/step8ReceivedBtn"));
    EXPECT_EQ(Window()->curTagIndex, 0);
    EXPECT_EQ(AnalyticsEvents("Tutorial_entrust7"), 1);

    // Step 9: the go copy of the first accepted row.
    ASSERT_TRUE(Shown(Step(9)));
    const std::string accepted = Step(9) + "/EntrustWindowHasReceivedTaskItem_" + std::to_string(board[0]->id);
    ASSERT_TRUE(Shown(accepted)) << accepted;
    EXPECT_TRUE(Over(Find(accepted), Window()->GetFirstReceivedTaskItemForTutorial()));
    EXPECT_EQ(Listeners(accepted + "/closeBtn"), 0u);
    EXPECT_EQ(Listeners(accepted + "/goBtn"), 1u);
    ASSERT_TRUE(host.Click(accepted + "/goBtn"));
    EXPECT_TRUE(Passed(2, 1));
    EXPECT_FALSE(Running());
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(AnalyticsEvents("Tutorial_entrust8"), 1);
    host.RunSeconds(0.4);
    EXPECT_EQ(Window(), nullptr) << "closed by the real row";
    EXPECT_EQ(Find(kC2L1), nullptr);
    BattlePreparePageMain* page = BattlePreparePageMain::instance;
    ASSERT_TRUE(page && page->GetGameObject()->ActiveInHierarchy());
    ASSERT_NE(page->levelConfig, nullptr);
    const auto task = EntrustTaskDataExpond::GetLevelConfig(board[0]);
    EXPECT_EQ(page->levelConfig->levelType, LevelType::Entrust);
    EXPECT_EQ(page->levelConfig->monsterAppear, task->monsterAppear) << "the first accepted task's stage";
    EXPECT_EQ(EntrustSvr::instance().curRunningEntrustData, board[0]);

    EXPECT_EQ(AnalyticsEvents("Tutorial_entrust9"), 0);
    ASSERT_TRUE(host.Click("HomeUi/BattlePreparePageMain/startBtn"));
    EXPECT_EQ(AnalyticsEvents("Tutorial_entrust9"), 1);
}

}  // namespace
}  // namespace game::test
