// The tutorials of 1-7 and 1-11 in the whole game, from saves at those stages: the won battle
// goes home without its win window, 1-7 then leads through the equipment tab, the newcomer
// sword and the one-click enhance; 1-11 goes home half a second after the win. Lost attempts
// leave the tutorials waiting for the next one.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "LaterTutorialFixture.h"
#include "data/config/GameConfig.h"
#include "data/model/ItemData.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "foundation/ItemIdEnum.h"
#include "home/equipment/EqEnhancePage.h"
#include "home/equipment/EqEnhanceProperty.h"
#include "home/main/MainPage.h"
#include "tutorial/TutorialC1L11.h"
#include "tutorial/TutorialLayOver.h"

namespace game::test {
namespace {

// Plays won and lost battles from a prepared save and checks what the running tutorial does on the
// way home and after it. A test prepares the save, goes home so that the tutorial starts, enters
// the battle by presses, and lets 0.2 s pass before it ends the battle. Wins come straight from
// the level manager, while the tutorial's own steps are pressed through their copies. The
// sawWinWindow flag is gathered across the polls of a test and read once home is reached.
const std::string kC1L7 = std::string(LaterTutorialFixture::kContainer) + "TutorialC1L7";

class LaterTutorials : public LaterTutorialFixture {
protected:
    // The path of names from the root, as a script presses it.
    static std::string PathOf(platform::GameObject* go) {
        std::string path;
        // Climbs from the object to the root and puts each name in front, with a slash only once
        // something follows it: "btn", then "Page/btn", then "HomeUi/Page/btn". A null object
        // gives an empty path.
        for (platform::Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent())
            path = t->GetGameObject()->Name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    // The battle won through the level manager; true once home again. Notes a win window
    // should one ever show on the way.
    bool WinAndArriveHome() {
        LevelMgrBase::instance->DoGameWin();
        return host.RunUntil(
            [this] {
                // The flag latches, so a window that opens and closes again before home is still
                // noted. The scene name alone is not enough for arrival; the switch must have
                // finished too.
                sawWinWindow = sawWinWindow || WinWindowShown();
                return Scene() == "Home" && !MainMgr::instance->IsSwitchingScene();
            },
            900);
    }
    // Compares x and y to within 0.001 and ignores z. A missing component counts as a mismatch, so
    // the expectation fails instead of reading through null.
    static bool SameCentre(platform::Component* a, platform::Component* b) {
        if (!a || !b) return false;
        const platform::Vec3 p = TutorialLayOver::Centre(a->GetTransform()), q = TutorialLayOver::Centre(b->GetTransform());
        return std::abs(p.x - q.x) < 1e-3f && std::abs(p.y - q.y) < 1e-3f;
    }
    bool sawWinWindow = false;
};

EqEnhanceProperty* Panel() { return EqEnhancePage::instance ? EqEnhancePage::instance->eqEnhanceProperty.Get() : nullptr; }

TEST_F(LaterTutorials, SevenLeadsFromTheWonBattleToTheSwordsOneClickEnhanceAndLeavesTheEnhanceReport) {
    PrepareSave(1, 7);
    StartAndGoHome();
    ASSERT_NE(Find(kC1L7), nullptr);
    EnterBattleByPresses();
    // The takeover flag has to be up before the win is forced, so the tutorial first gets a moment
    // of battle time.
    host.RunSeconds(0.2);
    EXPECT_TRUE(LevelMgrBase::instance->isSkipGameWinForTutorial);
    ASSERT_TRUE(WinAndArriveHome());
    EXPECT_FALSE(sawWinWindow);
    EXPECT_EQ(LevelSvr::instance().GetCurLevelId(), 8) << "the win is still granted";
    EXPECT_TRUE(log.Contains("is in tutorial now")) << "the home entry asked for 1-8 and was refused";

    // Step 1: the equipment tab.
    EXPECT_EQ(AnalyticsEvents("Tutorial_enhance0"), 1);
    EXPECT_TRUE(MaskShown());
    host.RunSeconds(0.2);
    auto* tabCopy = Find(kC1L7 + "/step1/step1EqPageBtn");
    ASSERT_TRUE(tabCopy && tabCopy->ActiveInHierarchy());
    EXPECT_TRUE(SameCentre(tabCopy->GetTransform(), MainPage::instance->GetEnhancePageBtn()));
    ASSERT_NE(Finger(), nullptr);
    // The finger sits half a unit above the centre of the copy, not on it.
    EXPECT_NEAR(Finger()->GetTransform()->Position().y - TutorialLayOver::Centre(tabCopy->GetTransform()).y, 0.5f, 1e-3f);
    ASSERT_TRUE(host.Click(kC1L7 + "/step1/step1EqPageBtn"));
    EXPECT_EQ(MainPage::instance->bottomBtnCurIndex, MainPageBottomPageIndex::EQ_PAGE);
    EXPECT_EQ(AnalyticsEvents("Tutorial_enhance1"), 1);
    EXPECT_FALSE(Shown(kC1L7 + "/step1"));

    // Step 2: the newcomer sword, found 0.1 s and shown 0.2 s after the tab.
    host.RunSeconds(0.3);
    ASSERT_TRUE(Shown(kC1L7 + "/step2/step2EqUiItem"));
    auto* swordCopy = Find(kC1L7 + "/step2/step2EqUiItem")->GetComponent<EqUiItem>();
    EqUiItem* sword = EqEnhancePage::instance->GetNewerSwordForTutorial();
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(swordCopy->eqData->itemId, GameConfig::initNewerWeaponId);
    EXPECT_TRUE(SameCentre(swordCopy, sword));

    // Exactly enough left for three levels: the one-click stops short of the break-through,
    // where the panel keeps its enhance button.
    std::shared_ptr<EqData> eq = sword->eqData;
    EqSvr& svr = EqSvr::instance();
    ItemSvr& items = ItemSvr::instance();
    // Whatever the save owned is emptied first, otherwise leftovers could pay for a fourth level.
    // Items with none owned are skipped.
    for (int id : {ItemIdEnum::Coin, ItemIdEnum::EnhanceRes})
        if (const int owned = items.GetOwnItemNumById(id); owned > 0) items.ReduceItem(id, owned);
    for (const ItemData& p : svr.GetEnhanceTotalNeedResData(eq->userItem->level + 3, eq->userItem->level)) items.GainItem(p);

    // What the panel's own one-click does from here, by the service's rules.
    const int from = eq->userItem->level;
    // The next break-through level goes in as the limit. The assert below stops the test if the
    // granted stock does not give exactly three levels, for example 4 from level 1.
    const int reach = svr.GetEnoughResEnhanceLevel(svr.GetEqDataNextBreakThroughLevel(*eq), *eq);
    ASSERT_EQ(reach, from + 3) << "the resources allow three levels";
    const std::vector<ItemData> price = svr.GetEnhanceTotalNeedResData(reach, from);
    std::vector<int> before;
    // Filled in the order of the price list, so the same index serves both lists after the press.
    // An item priced at 30 and held at 30 must end at 0.
    for (const ItemData& p : price) before.push_back(ItemSvr::instance().GetOwnItemNumById(p.itemId));

    ASSERT_TRUE(host.Click(kC1L7 + "/step2/step2EqUiItem"));
    EXPECT_EQ(AnalyticsEvents("Tutorial_enhance2"), 1);
    ASSERT_NE(EqEnhancePage::instance->curSelectEq, nullptr);
    // The unique id is compared, since another sword of the same kind would share the item id.
    EXPECT_EQ(EqEnhancePage::instance->curSelectEq->userItem->uuId, eq->userItem->uuId) << "the real cell was pressed";
    EXPECT_FALSE(Shown(kC1L7 + "/step2"));
    EXPECT_TRUE(SameCentre(Find(kC1L7 + "/step3/step3EqUiItem")->GetTransform(), Panel()->eqUiItem.Get()));
    EXPECT_TRUE(SameCentre(Find(kC1L7 + "/step3/step3OnClickEnhanceBtn")->GetTransform(), Panel()->oneClickEnhanceBtn.Get()));

    // Step 3: the one-click copy.
    ASSERT_TRUE(host.Click(kC1L7 + "/step3/step3OnClickEnhanceBtn"));
    host.Step();
    EXPECT_EQ(eq->userItem->level, reach);
    for (size_t i = 0; i < price.size(); ++i)
        EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(price[i].itemId), before[i] - price[i].num) << price[i].itemId;
    EXPECT_EQ(AnalyticsEvents("Tutorial_enhance3"), 1);
    EXPECT_TRUE(Passed(1, 7));
    EXPECT_FALSE(Running());
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(Find(kC1L7), nullptr);

    // The real enhance button now reports, once per run.
    EXPECT_EQ(AnalyticsEvents("Tutorial_enhance4"), 0);
    // This press goes to the panel's real button, not a copy, so its path is built from the live
    // object.
    const std::string enhance = PathOf(Panel()->enhanceBtn->GetGameObject());
    ASSERT_TRUE(host.Click(enhance));
    EXPECT_EQ(AnalyticsEvents("Tutorial_enhance4"), 1);
    ASSERT_TRUE(host.Click(enhance));
    EXPECT_EQ(AnalyticsEvents("Tutorial_enhance4"), 1);
}

// 1-7, 1-11 and 2-1 keep their battle listener until a win.
class LostAttempt : public LaterTutorials, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LostAttempt, LeavesTheTutorialTakingOverTheNextOne) {
    const auto [chapter, stage] = GetParam();
    PrepareSave(chapter, stage);
    StartAndGoHome();
    EnterBattleByPresses();
    host.RunSeconds(0.2);
    EXPECT_TRUE(LevelMgrBase::instance->isSkipGameWinForTutorial);
    LoseAndGoHome();
    EXPECT_TRUE(Running());
    EXPECT_FALSE(Passed(chapter, stage));
    // The pair (2, 1) gives a name ending in "TutorialC2L1".
    const std::string root = std::string(kContainer) + "TutorialC" + std::to_string(chapter) + "L" + std::to_string(stage);
    ASSERT_NE(Find(root), nullptr) << "the same tutorial waits";

    EnterBattleByPresses();
    host.RunSeconds(0.2);
    EXPECT_TRUE(LevelMgrBase::instance->isSkipGameWinForTutorial) << "the next attempt is taken over";
    LevelMgrBase::instance->DoGameWin();
    // An immediate check would pass before a window had time to open.
    host.RunSeconds(2);
    EXPECT_FALSE(WinWindowShown());
}

// The generator turns (1, 11) into the suffix "C1L11"; the test framework needs these suffixes to
// be unique.
INSTANTIATE_TEST_SUITE_P(Stages, LostAttempt, ::testing::Values(std::pair{1, 7}, std::pair{1, 11}, std::pair{2, 1}),
                         [](const auto& info) { return "C" + std::to_string(info.param.first) + "L" + std::to_string(info.param.second); });

TEST_F(LaterTutorials, ElevenSkipsTheWinWindowAndGoesHomeHalfASecondAfterTheWinEvent) {
    PrepareSave(1, 11);
    StartAndGoHome();
    ASSERT_NE(Find(std::string(kContainer) + "TutorialC1L11"), nullptr);
    EnterBattleByPresses();
    host.RunSeconds(0.2);
    // Minus one marks a moment that has not come yet, as real times are not negative.
    double winAt = -1, homeAt = -1;
    // The delay is counted from the win event itself, not from the call that forces the win.
    LevelMgrBase::instance->gameWinEvent.AddListener(this, "at", [&winAt] { winAt = platform::Time::TimeSinceStart(); });
    LevelMgrBase::instance->DoGameWin();
    ASSERT_TRUE(host.RunUntil(
        [&] {
            sawWinWindow = sawWinWindow || WinWindowShown();
            // Keeps the first poll that sees the switch begin and ends the wait there.
            // WinAndArriveHome would run past this moment.
            if (homeAt < 0 && MainMgr::instance->IsSwitchingScene()) homeAt = platform::Time::TimeSinceStart();
            return homeAt >= 0;
        },
        300));
    ASSERT_GE(winAt, 0);
    // The switch is only noticed by polling, so 1.5/60, or 0.025 s, is allowed either way: a delay
    // of 0.5 s passes from 0.475 to 0.525.
    EXPECT_NEAR(homeAt - winAt, TutorialC1L11::kGoHomeDelay, 1.5 / 60);
    EXPECT_TRUE(Passed(1, 11));
    EXPECT_FALSE(Running()) << "ended at the win";
    // Read while the switch has only just begun and the battle's hero can still be asked.
    EXPECT_FALSE(HeroMain::instance->Enabled()) << "the hero stopped and stands";
    ASSERT_TRUE(host.RunUntil(
        [this] {
            // The watch for a win window goes on through the switch, so the whole way home is
            // covered.
            sawWinWindow = sawWinWindow || WinWindowShown();
            return Scene() == "Home" && !MainMgr::instance->IsSwitchingScene();
        },
        900));
    EXPECT_FALSE(sawWinWindow);
    EXPECT_EQ(LevelSvr::instance().GetCurLevelId(), 12);
    // This tutorial has already ended at the win, so the home entry can start the next one; 1-7 is
    // still running at that point and 1-8 is refused.
    EXPECT_NE(Find(std::string(kContainer) + "TutorialC1L12"), nullptr) << "home at 1-12 starts its tutorial";
}

}  // namespace
}  // namespace game::test
