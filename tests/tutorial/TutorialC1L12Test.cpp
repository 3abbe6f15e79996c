// The restraint tutorial of 1-12 in the whole game, from a save at 1-12: the light sword given
// once, the prepare page's explanations one tap each (the restraint window opened by the third
// and removed by the fourth's tap), the sword worn and the battle started from the copies, the
// chest after the win, and a lost battle ending the tutorial unpassed so that it starts again.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "LaterTutorialFixture.h"
#include "data/config/GameConfig.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "home/common/EqUiItem.h"
#include "home/equipment/BattlePreparePageMain.h"
#include "home/equipment/PrepareBattleMonsterDisplay.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tutorial/TutorialLayOver.h"

namespace game::test {
namespace {

const std::string kC1L12 = std::string(LaterTutorialFixture::kContainer) + "TutorialC1L12";
const int kLightSword = GameConfig::firstQuickWeaponIdInC1L12;

class RestraintTutorial : public LaterTutorialFixture {
protected:
    // The owned pieces of the light sword.
    static std::vector<std::shared_ptr<EqUserItem>> LightSwords() {
        // Matches on the item id, so a second grant of the same sword would add an entry here; the
        // tests read the size to prove a single grant.
        std::vector<std::shared_ptr<EqUserItem>> out;
        for (const auto& item : ItemSvr::instance().ListOwnEqItemData())
            if (item->itemId == kLightSword) out.push_back(item);
        return out;
    }
    std::string Step(int i) const { return kC1L12 + "/step" + std::to_string(i); }
    // Exactly step i's panel shows, of the tap-to-continue steps.
    ::testing::AssertionResult OnlyStep(int i) {
        // There is no panel 8 in this list. Passing 0 matches no k, so OnlyStep(0) demands that
        // none of the listed panels shows. A panel that does not exist counts as hidden, because
        // Shown returns false for a missing node.
        for (int k : {1, 2, 3, 4, 5, 6, 7, 9})
            if (Shown(Step(k)) != (k == i)) return ::testing::AssertionFailure() << "step" << k << (k == i ? " hidden" : " shown");
        return ::testing::AssertionSuccess();
    }
    std::string MonsterLayer() {
        // Reads the page through its static instance without a check, so call it only while the
        // prepare page is open with a monster display on it.
        PrepareBattleMonsterDisplay* display = BattlePreparePageMain::instance->GetFirstMonsterDisplayForTutorial();
        auto* ske = display->displayInGameWorld->GetComponentInChildren<platform::SkeletonAnimation>(true);
        return ske ? ske->sortingLayerName : "";
    }
    bool RestraintWindowOpen() {
        // Unlike Shown this ignores whether the window is active, but a window already marked for
        // destruction counts as closed. That lets a test see the removal right after the tap,
        // without stepping a frame.
        platform::GameObject* go = Find(std::string(kLayer1) + "RestraintWindow");
        return go && !go->IsDestroying();
    }
    // Home, the prepare page, and the five explanations tapped through to the sword's copy.
    void PlayToTheSwordCopy() {
        // Needs a save written by PrepareSave first. A failed ASSERT in here leaves just this
        // helper, and the calling test carries on.
        StartAndGoHome();
        ASSERT_TRUE(host.Click("HomeUi/MainPage/startBtn"));
        host.RunSeconds(0.4);
        // Tap refuses while no tap is awaited, so each pause has to outlast the gap before the
        // next step: the second tap is followed by 0.7 s for the restraint window, and 0.8 s
        // covers it.
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(Tap()) << "tap " << i + 1;
            host.RunSeconds(0.8);
        }
        ASSERT_TRUE(Shown(Step(6) + "/step6EqUiItem"));
    }
    static bool Close(platform::Vec3 a, platform::Vec3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }
};

TEST_F(RestraintTutorial, StepsOneToFiveAdvanceOneTapEachOnThePreparePage) {
    PrepareSave(1, 12);
    StartAndGoHome();
    ASSERT_EQ(LightSwords().size(), 1u) << "given at once, on the home page";
    EXPECT_EQ(LightSwords()[0]->level, 20);
    EXPECT_TRUE(OnlyStep(0));
    ASSERT_TRUE(host.Click("HomeUi/MainPage/startBtn"));
    host.RunSeconds(0.4);

    EXPECT_TRUE(OnlyStep(1));
    EXPECT_EQ(AnalyticsEvents("Tutorial_suppress1"), 1);
    EXPECT_TRUE(MaskShown());
    ASSERT_TRUE(Tap());
    EXPECT_TRUE(OnlyStep(2));
    EXPECT_EQ(AnalyticsEvents("Tutorial_suppress2"), 1);
    EXPECT_EQ(MonsterLayer(), "WindowEffect") << "the monster shows above the mask";
    host.RunSeconds(0.3);
    EXPECT_TRUE(OnlyStep(2)) << "only a tap advances";

    ASSERT_TRUE(Tap());
    EXPECT_EQ(MonsterLayer(), "Game");
    EXPECT_TRUE(RestraintWindowOpen());
    EXPECT_TRUE(OnlyStep(0)) << "step 3 waits 0.7 s for the window";
    EXPECT_FALSE(Tap()) << "no tap is awaited meanwhile";
    host.RunSeconds(0.75);
    EXPECT_TRUE(OnlyStep(3));
    EXPECT_EQ(AnalyticsEvents("Tutorial_suppress3"), 1);

    ASSERT_TRUE(Tap());
    EXPECT_TRUE(OnlyStep(4));
    EXPECT_EQ(AnalyticsEvents("Tutorial_suppress4"), 1);
    EXPECT_TRUE(RestraintWindowOpen()) << "still open under step 4";

    ASSERT_TRUE(Tap());
    EXPECT_FALSE(RestraintWindowOpen()) << "removed at once by step 4's tap";
    EXPECT_TRUE(OnlyStep(5));
    EXPECT_EQ(AnalyticsEvents("Tutorial_suppress5"), 1);
    BattlePreparePageMain* page = BattlePreparePageMain::instance;
    EXPECT_TRUE(Close(TutorialLayOver::Centre(Find(Step(5) + "/step5LeftBtn")->GetTransform()),
                      TutorialLayOver::Centre(page->suppressLeftBtn->GetTransform())));
    EXPECT_TRUE(Close(TutorialLayOver::Centre(Find(Step(5) + "/step5RightBtn")->GetTransform()),
                      TutorialLayOver::Centre(page->suppressRightBtn->GetTransform())));

    ASSERT_TRUE(Tap());
    EXPECT_TRUE(OnlyStep(0));
    host.RunSeconds(0.15);
    EXPECT_TRUE(OnlyStep(6));
    auto* copy = Find(Step(6) + "/step6EqUiItem")->GetComponent<EqUiItem>();
    EqUiItem* real = page->GetFirstQuickWeaponForTutorial();
    ASSERT_TRUE(copy && real);
    // The instance id is compared, since the item id would be equal for any light sword.
    EXPECT_EQ(copy->Uuid(), LightSwords()[0]->uuId);
    EXPECT_TRUE(Close(TutorialLayOver::Centre(copy->GetTransform()), TutorialLayOver::Centre(real->GetTransform())));
    ASSERT_NE(Finger(), nullptr);
    EXPECT_TRUE(Close(Finger()->GetTransform()->Position(), TutorialLayOver::Centre(copy->GetTransform())));
    EXPECT_FALSE(Tap()) << "the copy, not a tap, goes on";
    // Events 1 to 5 were counted as soon as their panels showed. Events 6 and 7 are sent on the
    // press of the sword copy and the start copy, and 8 after the win, so none of them may exist
    // yet.
    for (int i = 6; i <= 8; ++i) EXPECT_EQ(AnalyticsEvents("Tutorial_suppress" + std::to_string(i)), 0);
}

TEST_F(RestraintTutorial, AnOwnerOfTheLightSwordGetsNoSecondAndIsPointedAtItsOwn) {
    int owned = -1;
    // The sword is granted at level 5 while the tutorial's own gift comes at level 20, so reading
    // 5 below shows that the owned one was kept. The callback runs inside PrepareSave and fills
    // owned by reference.
    PrepareSave(1, 12, [&owned] { owned = EqSvr::instance().GainUserEqItem(kLightSword, 5)->uuId; });
    PlayToTheSwordCopy();
    ASSERT_EQ(LightSwords().size(), 1u);
    EXPECT_EQ(LightSwords()[0]->level, 5);
    EXPECT_EQ(Find(Step(6) + "/step6EqUiItem")->GetComponent<EqUiItem>()->Uuid(), owned);
}

TEST_F(RestraintTutorial, TheStartCopyBeginsTheBattleWithTheSwordWornAndTheWinEndsWithTheChest) {
    PrepareSave(1, 12);
    PlayToTheSwordCopy();
    ASSERT_TRUE(host.Click(Step(6) + "/step6EqUiItem"));
    EXPECT_EQ(AnalyticsEvents("Tutorial_suppress6"), 1);
    EXPECT_EQ(EqSvr::instance().GetCurWearWeaponData()->itemId, kLightSword) << "the page wore it";
    EXPECT_TRUE(OnlyStep(7));
    EXPECT_TRUE(Close(TutorialLayOver::Centre(Find(Step(7) + "/step7Btn")->GetTransform()),
                      TutorialLayOver::Centre(BattlePreparePageMain::instance->startBtn->GetTransform())));

    ASSERT_TRUE(host.Click(Step(7) + "/step7Btn"));
    EXPECT_EQ(AnalyticsEvents("Tutorial_suppress7"), 1);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(Finger(), nullptr);
    ASSERT_TRUE(ArrivedInBattle());
    // Checked again after the scene change, together with the hero's own weapon data, because
    // wearing the sword on the page would not prove that the battle uses it.
    EXPECT_EQ(EqSvr::instance().GetCurWearWeaponData()->itemId, kLightSword);
    EXPECT_EQ(HeroMain::instance->weaponData->itemId, kLightSword) << "the hero fights with it";
    EXPECT_TRUE(log.Contains("跳过胜利页面"));
    host.RunSeconds(0.2);
    EXPECT_TRUE(LevelMgrBase::instance->isSkipGameWinForTutorial);

    // The win is forced by a direct call, so the outcome does not depend on the fight. The limit
    // of 600 on the next line counts frames, not seconds.
    LevelMgrBase::instance->DoGameWin();
    ASSERT_TRUE(host.RunUntil([this] { return Shown(Step(9)); }, 600)) << "the chest's final panel";
    EXPECT_FALSE(WinWindowShown());
    EXPECT_EQ(AnalyticsEvents("Tutorial_suppress8"), 1);
    // The win alone leaves the pass open; the last tap records it, before the way home.
    EXPECT_FALSE(Passed(1, 12));
    ASSERT_TRUE(Tap());
    EXPECT_TRUE(Passed(1, 12));
    EXPECT_FALSE(Running());
    ASSERT_TRUE(ArrivedHome());
    EXPECT_EQ(LevelSvr::instance().GetCurChpaterId(), 2) << "1-12 closes the chapter";
    EXPECT_NE(Find(std::string(kContainer) + "TutorialC2L1"), nullptr) << "and 2-1's tutorial starts";
}

TEST_F(RestraintTutorial, ALostBattleEndsItUnpassedAtHomeAndItStartsAgain) {
    PrepareSave(1, 12);
    PlayToTheSwordCopy();
    ASSERT_TRUE(host.Click(Step(6) + "/step6EqUiItem"));
    ASSERT_TRUE(host.Click(Step(7) + "/step7Btn"));
    ASSERT_TRUE(ArrivedInBattle());
    // The restarted tutorial has the same path, so a lookup could not tell the two runs apart.
    // This reference turns false once the first object is destroyed.
    platform::Ref<platform::GameObject> first(Find(kC1L12));
    host.RunSeconds(0.2);
    LoseAndGoHome();
    host.Step();
    EXPECT_FALSE(first) << "the first run ended";
    EXPECT_FALSE(Passed(1, 12));
    EXPECT_TRUE(Running()) << "and the home entry started it again";
    ASSERT_NE(Find(kC1L12), nullptr);
    ASSERT_EQ(LightSwords().size(), 1u);
    ASSERT_TRUE(host.Click("HomeUi/MainPage/startBtn"));
    host.RunSeconds(0.4);
    EXPECT_TRUE(OnlyStep(1));
    // The count is read from the event log, which keeps the first run's entry, so the second
    // showing makes it 2.
    EXPECT_EQ(AnalyticsEvents("Tutorial_suppress1"), 2);
}

}  // namespace
}  // namespace game::test
