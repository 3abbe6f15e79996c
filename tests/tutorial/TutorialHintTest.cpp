// The finger hint, the soft hints of the home page, the equipment-page hint and the
// tap-to-continue step, pressed by path where a player would press.
#include "TutorialFixture.h"
#include "data/svr/EqSvr.h"
#include "data/svr/TutorialSvr.h"
#include "framework/WindowMgr.h"
#include "home/main/CommonConfirmWindow.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialBtnClickTipsLight.h"

namespace game::test {
namespace {

using platform::LogLevel;
using platform::Vec3;

class TutorialHint : public TutorialFixture {
protected:
    // The control the soft hint stands on, by the test page's names; "" for none.
    std::string HintTarget() {
        platform::Transform* parent = FingerParent();
        return parent ? parent->GetGameObject()->Name() : "";
    }
    platform::Transform* TipsLayer() { return Find(std::string(kOverlay) + "tipsLayer")->GetTransform(); }
    TestTutorial* StartTestTutorial() {
        Mgr().TryStartTutorial(1, 4);
        platform::GameObject* go = Find(std::string(kOverlay) + "container/TutorialC1L4");
        return go ? go->GetComponent<TestTutorial>() : nullptr;
    }
};

TEST_F(TutorialHint, SoftHintOnEachHomeEntry) {
    StartAndGoHome();
    // The home entry starts a stage's tutorial that has not passed; these cases are about the
    // soft hint alone.
    for (int stage : {3, 4, 12}) TutorialSvr::instance().RecordTutorialHasPass(1, stage);
    struct Case {
        const char* what;
        int chapter, level, offlineMinutes, collected;
        bool lost, affordable;
        const char* target;
    };
    const Case cases[] = {
        {"1-1: the pile waits for stage 2, the tab for 1-3", 1, 1, 10, 0, true, true, "startBtn"},
        {"1-2 never collected", 1, 2, 10, 0, false, false, "coinPile"},
        {"1-2 never collected, not a minute away", 1, 2, 0, 0, false, false, "startBtn"},
        {"1-2 collected once, 359 minutes", 1, 2, 359, 1, false, false, "startBtn"},
        {"1-2 collected once, 360 minutes", 1, 2, 360, 1, false, false, "coinPile"},
        {"1-5 lost, affordable", 1, 5, 100, 1, true, true, "enhancePageBtn"},
        {"1-5 lost, nothing to pay with", 1, 5, 100, 1, true, false, "startBtn"},
        {"1-5 won, affordable", 1, 5, 100, 1, false, true, "startBtn"},
        {"1-3 lost, affordable, enhance still locked", 1, 3, 100, 1, true, true, "startBtn"},
        {"1-5 lost, affordable, 360 minutes: the pile first", 1, 5, 360, 1, true, true, "coinPile"},
        {"chapter 2: no soft hint", 2, 1, 400, 0, true, true, ""},
    };
    for (const Case& c : cases) {
        SetStage(c.chapter, c.level);
        SetOffline(c.offlineMinutes, c.collected);
        SetEnhanceAffordable(c.affordable);
        // The result of the battle before this return.
        MainMgr::instance->lastGameResult = c.lost ? LastGameResult::Lose : LastGameResult::Win;
        GoHomeAgain();
        EXPECT_EQ(HintTarget(), c.target) << c.what;
        if (std::string(c.target) == "enhancePageBtn") {
            const Vec3 local = Mgr().curShowingBtnClickTips->GetTransform()->LocalPosition();
            EXPECT_EQ(local.x, 0) << c.what;
            EXPECT_EQ(local.y, 50) << c.what;
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, "curShowingBtnClickTips != null"), 0);
}

TEST_F(TutorialHint, PressingThePileRemovesItsHintAndChoosesAgain) {
    PrepareSave([] {
        SetStage(1, 2);
        SetOffline(10, 0);
    });
    StartAndGoHome();
    host.RunSeconds(0.2);
    ASSERT_EQ(HintTarget(), "coinPile");
    const std::string pile = "TestHomePage/coinPile";
    const size_t pileListeners = Page()->coinPileBtn->onClick.ListenerCount();

    // The press collects the earnings: the next hint is no longer the pile's.
    ASSERT_TRUE(host.Click(pile));
    EXPECT_EQ(HintTarget(), "");
    EXPECT_EQ(OfflineEarnSvr::instance().GetTotalReceiveOfflineEarnTime(), 1);
    host.RunSeconds(0.15);
    EXPECT_EQ(HintTarget(), "startBtn");

    // Later presses go on choosing afresh, with one listener of the manager on the pile.
    ASSERT_TRUE(host.Click(pile));
    host.RunSeconds(0.15);
    EXPECT_EQ(HintTarget(), "startBtn");
    EXPECT_EQ(Page()->coinPileBtn->onClick.ListenerCount(), pileListeners);
    EXPECT_EQ(FingersUnder(Btn(&TestHomePage::startBtn)), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "curShowingBtnClickTips != null"), 0);
}

TEST_F(TutorialHint, HintOnAHomeControlGoesWithTheHomeScene) {
    StartAndGoHome();
    host.RunSeconds(0.2);
    ASSERT_EQ(HintTarget(), "startBtn");
    platform::Ref<platform::GameObject> first = Mgr().curShowingBtnClickTips;

    EnterBattle();
    host.RunSeconds(0.5);
    EXPECT_FALSE(first);
    EXPECT_EQ(Mgr().curShowingBtnClickTips.Get(), nullptr);

    GoHomeAgain();
    EXPECT_EQ(HintTarget(), "startBtn");
    EXPECT_EQ(log.Count(LogLevel::Warning, "curShowingBtnClickTips != null"), 0);
}

TEST_F(TutorialHint, OneFingerAtATimeInEitherForm) {
    StartAndGoHome();
    host.RunSeconds(0.2);
    ASSERT_NE(Mgr().curShowingBtnClickTips.Get(), nullptr);  // the soft hint
    platform::Transform* start = Btn(&TestHomePage::startBtn);

    // World form: beside the template, at pos + offset; it replaces the soft hint with a warning.
    const Vec3 pos = start->Position();
    Mgr().ShowBtnClickTipsLight(pos, Vec3{0.5f, 0.25f, 0});
    EXPECT_EQ(log.Count(LogLevel::Warning, "curShowingBtnClickTips != null"), 1);
    ASSERT_EQ(FingerParent(), TipsLayer());
    const Vec3 at = Mgr().curShowingBtnClickTips->GetTransform()->Position();
    EXPECT_NEAR(at.x, pos.x + 0.5f, 1e-4);
    EXPECT_NEAR(at.y, pos.y + 0.25f, 1e-4);
    host.Step();
    EXPECT_EQ(FingersUnder(start), 0);
    EXPECT_EQ(FingersUnder(TipsLayer()), 1);

    // Parent form: a child of the control at the local offset.
    Mgr().ShowBtnClickTipsLight(start, Vec3{0, 50, 0});
    host.Step();
    EXPECT_EQ(FingersUnder(TipsLayer()), 0);
    EXPECT_EQ(FingersUnder(start), 1);
    EXPECT_EQ(Mgr().curShowingBtnClickTips->GetTransform()->LocalPosition().y, 50);
    // The template itself stays put and off.
    platform::GameObject* tmpl = Mgr().btnClickTipsAnim.Get();
    ASSERT_NE(tmpl, nullptr);
    EXPECT_FALSE(tmpl->ActiveSelf());
    EXPECT_EQ(tmpl->GetTransform()->Parent(), TipsLayer());

    // The finger takes no press: the control beneath still gets it.
    int presses = 0;
    Page()->startBtn->onClick.AddListener([&presses] { ++presses; });
    ASSERT_TRUE(host.Click("TestHomePage/startBtn"));
    EXPECT_EQ(presses, 1);

    Mgr().HideBtnClickTipsLight();
    host.Step();
    EXPECT_EQ(FingersUnder(start), 0);
    EXPECT_EQ(Mgr().curShowingBtnClickTips.Get(), nullptr);

    // Starting a tutorial takes the finger away, and so does writing the flag.
    Mgr().ShowBtnClickTipsLight(start, Vec3{});
    ASSERT_NE(StartTestTutorial(), nullptr);
    EXPECT_EQ(Mgr().curShowingBtnClickTips.Get(), nullptr);
    Mgr().ShowBtnClickTipsLight(start, Vec3{});
    Mgr().SetIsIntutorial(false);
    EXPECT_EQ(Mgr().curShowingBtnClickTips.Get(), nullptr);
}

// The rings pulse on unscaled time, so a paused battle does not stop them.
TEST_F(TutorialHint, FingerPulsesWhileTheGameIsPaused) {
    StartAndGoHome();
    host.RunSeconds(0.2);
    Mgr().ShowBtnClickTipsLight(Btn(&TestHomePage::startBtn), Vec3{});
    auto* light = Mgr().curShowingBtnClickTips->GetComponent<TutorialBtnClickTipsLight>();
    ASSERT_NE(light, nullptr);
    platform::Time::SetTimeScale(0);
    host.RunSeconds(0.4);
    EXPECT_NEAR(light->cycle1->LocalScale().x, 0.9f, 0.02f);
    host.RunSeconds(0.4);
    EXPECT_NEAR(light->cycle1->LocalScale().x, 1.0f, 0.02f);
    const float grown = light->cycle2->LocalScale().x;
    EXPECT_GT(grown, 0.2f);
    EXPECT_LT(grown, 0.95f);
    host.RunSeconds(1.7);  // past 2.4 s: the outer ring starts small again
    EXPECT_LT(light->cycle2->LocalScale().x, grown);
    platform::Time::SetTimeScale(1);
}

TEST_F(TutorialHint, EquipmentPageHintGoesWithTheConfirmPressOrATabSwitch) {
    StartAndGoHome();
    host.RunSeconds(0.2);
    platform::Transform* cell = Btn(&TestHomePage::enhancePageBtn);  // stands for the lowest worn cell
    platform::Button* confirm = Page()->startBtn.Get();              // stands for the confirm button
    const size_t confirmListeners = confirm->onClick.ListenerCount();

    for (bool byTabSwitch : {false, true}) {
        SCOPED_TRACE(byTabSwitch ? "tab switch" : "confirm press");
        Mgr().ShowFingerTipsForEqPage(cell);
        EXPECT_EQ(HintTarget(), "enhancePageBtn");
        Mgr().ShowFingerTipsForEqPage(confirm->GetTransform(), confirm);
        EXPECT_EQ(HintTarget(), "startBtn");
        EXPECT_EQ(Page()->bottomBtnSwitchEvent.ListenerCount(), 1u);
        if (byTabSwitch)
            Page()->bottomBtnSwitchEvent.Invoke();
        else
            ASSERT_TRUE(host.Click("TestHomePage/startBtn"));
        EXPECT_EQ(Mgr().curShowingBtnClickTips.Get(), nullptr);
        // Both subscriptions end together, whichever ended the hint.
        EXPECT_EQ(Page()->bottomBtnSwitchEvent.ListenerCount(), 0u);
        EXPECT_EQ(confirm->onClick.ListenerCount(), confirmListeners);
    }
}

TEST_F(TutorialHint, EquipmentPageHintAfterALostBattleInChapterOne) {
    StartAndGoHome();
    struct Case {
        int chapter;
        LastGameResult result;
        bool affordable, shown;
    };
    const Case cases[] = {
        {1, LastGameResult::Lose, true, true},  {1, LastGameResult::Win, true, false},
        {1, LastGameResult::None, true, false}, {1, LastGameResult::Lose, false, false},
        {2, LastGameResult::Lose, true, false},
    };
    for (const Case& c : cases) {
        SetStage(c.chapter, 1);
        SetEnhanceAffordable(c.affordable);
        MainMgr::instance->lastGameResult = c.result;
        EXPECT_EQ(Mgr().CheckIsFingerOnLowLevelEqInEqEnhancePage(), c.shown)
            << "chapter " << c.chapter << " " << EnumName(c.result) << (c.affordable ? " affordable" : " short");
    }
}

TEST_F(TutorialHint, OnlyTheLatestTapToContinueIsAnswered) {
    StartAndGoHome();
    host.RunSeconds(0.2);
    const std::string catcher = std::string(kOverlay) + "fullScreenBtn";
    platform::GameObject* caption = Find(std::string(kOverlay) + "clickEveryWhereToContinueText");
    platform::Image* mask = Mgr().mask.Get();
    ASSERT_TRUE(caption && mask);
    // Idle at launch: nothing to press, no caption.
    EXPECT_FALSE(host.Click(catcher));
    EXPECT_FALSE(caption->ActiveSelf());

    TestTutorial* tutorial = StartTestTutorial();
    ASSERT_NE(tutorial, nullptr);
    std::vector<std::string> ran;
    tutorial->BindFullScreenBtnClickAndShow([&ran] { ran.push_back("first"); });
    tutorial->BindFullScreenBtnClickAndShow([&ran] { ran.push_back("second"); });
    EXPECT_TRUE(caption->ActiveSelf());
    EXPECT_TRUE(mask->GetGameObject()->ActiveSelf());
    const platform::Color tint = mask->color;
    EXPECT_FLOAT_EQ(tint.a, 0.7f);

    ASSERT_TRUE(host.Click(catcher));
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(caption->ActiveSelf());
    // The mask stays, its colour kept; the catcher waits for nothing now.
    EXPECT_TRUE(mask->GetGameObject()->ActiveSelf());
    EXPECT_EQ(mask->color.r, tint.r);
    EXPECT_EQ(mask->color.g, tint.g);
    EXPECT_EQ(mask->color.b, tint.b);
    EXPECT_FALSE(host.Click(catcher));
    EXPECT_EQ(ran.size(), 1u);

    // A step can chain the next one from its tap.
    tutorial->BindFullScreenBtnClickAndShow([tutorial, &ran] {
        ran.push_back("third");
        tutorial->BindFullScreenBtnClickAndShow([&ran] { ran.push_back("fourth"); });
    });
    ASSERT_TRUE(host.Click(catcher));
    ASSERT_TRUE(host.Click(catcher));
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "third", "fourth"}));
}

// The overlay lies above the windows: while the mask shows, a window's button cannot be pressed.
TEST_F(TutorialHint, MaskCoversTheWindowsUntilHidden) {
    StartAndGoHome();
    auto* window = WindowMgr::instance->Show<ResetDataConfirmWindow>();
    ASSERT_NE(window, nullptr);
    host.RunSeconds(0.4);
    const std::string agree = "MainMgr/WindowMgr/layer1/ResetDataConfirmWindow/body/agreeBtn";
    TestTutorial* tutorial = StartTestTutorial();
    ASSERT_NE(tutorial, nullptr);
    tutorial->ShowMask(0.7f);
    EXPECT_FALSE(host.Click(agree));
    tutorial->HideMask();
    EXPECT_TRUE(host.Click(agree));
}

// A tutorial that ends, or goes, while its tap is awaited leaves no catcher over the game.
TEST_F(TutorialHint, EndingWhileATapWaitsFreesTheScreen) {
    StartAndGoHome();
    host.RunSeconds(0.2);
    const std::string start = "TestHomePage/startBtn";
    const std::string catcher = std::string(kOverlay) + "fullScreenBtn";
    bool ran = false;

    TestTutorial* tutorial = StartTestTutorial();
    ASSERT_NE(tutorial, nullptr);
    tutorial->BindFullScreenBtnClickAndShow([&ran] { ran = true; });
    tutorial->EndTutorial();
    host.Step();
    EXPECT_FALSE(Mgr().isIntutorial());
    EXPECT_FALSE(host.Click(catcher));
    EXPECT_TRUE(host.Click(start));
    EXPECT_FALSE(ran);

    tutorial = StartTestTutorial();
    ASSERT_NE(tutorial, nullptr);
    tutorial->BindFullScreenBtnClickAndShow([&ran] { ran = true; });
    platform::Destroy(tutorial->GetGameObject());
    host.Step();
    EXPECT_FALSE(host.Click(catcher));
    EXPECT_FALSE(ran);
    tutorial = nullptr;
    Mgr().SetIsIntutorial(false);
    Mgr().HideMask();
    EXPECT_TRUE(host.Click(start));
}

}  // namespace
}  // namespace game::test
