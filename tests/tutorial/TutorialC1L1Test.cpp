// The tutorial of stage 1-1 in the whole game: a new game's prologue hands over to it, its steps
// are pressed on the overlay, the battle is explained while paused, skill 1 is pressed through the
// copy, and after the win the chest drops and the way home records the pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ScriptedTutorialFixture.h"
#include "battle/Game.h"
#include "battle/GameEffectMgr.h"
#include "battle/monster/MonsterBase.h"
#include "battle/ui/BattleBoard.h"
#include "battle/role/RoleCdMgr.h"
#include "battle/ui/BattleBoardSkillBtn.h"
#include "battle/ui/BattleMpStrip.h"
#include "battle/ui/GameUi.h"
#include "data/model/RoleStateValueMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/MainPage.h"
#include "platform/render/RenderSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/scene/Time.h"
#include "tutorial/TutorialC1L1.h"
#include "tutorial/TutorialC1L1Chest.h"

namespace game::test {
namespace {

// These paths are relative to the overlay's container and go through Tut; the full-screen catcher
// kTap lies outside the container and is used as it is.
const std::string kStep1 = "TutorialC1L1/step1";
const std::string kStep2Btn = "TutorialC1L1/step2/step2Btn";
const std::string kStep3 = "TutorialC1L1/step3";
const std::string kStep4 = "TutorialC1L1/step4";
const std::string kStep4Btn = "TutorialC1L1/step4/step4SkillBtnGameobj/step4SkillBtn";
const std::string kStep6 = "TutorialC1L1/step6";

class TutorialC1L1Test : public ScriptedTutorialFixture {
protected:
    // Counts from 0, while skill1Enable and OnSkillBtnClick count from 1: Skill(0) is the button
    // of skill 1.
    static BattleBoardSkillBtn* Skill(int index) { return BattleBoard::instance->btnList[index].Get(); }
    static platform::Vec3 At(const platform::Component* c) { return c->GetTransform()->Position(); }
    static platform::Vec3 At(const platform::GameObject* go) { return go->GetTransform()->Position(); }
    static void ExpectSamePlace(platform::Vec3 a, platform::Vec3 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 1e-3) << what;
        EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    }
    platform::Vec3 FingerAt() {
        // Without a finger it returns a far-off point, so a comparison fails with a message
        // instead of dereferencing null.
        platform::GameObject* finger = TutorialMgr::instance().curShowingBtnClickTips.Get();
        return finger ? At(finger) : platform::Vec3{1e9f, 1e9f, 0};
    }
    // Steps 1 and 2 pressed, into the battle and on to the explanation of step 3.
    void PlayIntoTheBattle(const std::function<void()>& atBattleStart = nullptr) {
        // The tutorial must be running with step 1 on screen, as right after a home entry. A
        // failed ASSERT leaves just this helper, so the caller carries on after it.
        ASSERT_TRUE(Shown(Tut(kStep1)));
        ASSERT_TRUE(host.Click(kTap));
        ASSERT_TRUE(Shown(Tut(kStep2Btn)));
        ASSERT_TRUE(host.Click(Tut(kStep2Btn)));
        ASSERT_TRUE(RunUntilBattle());
        // Runs once the battle exists but before step 3 is awaited, because step 3 builds its
        // caption from the hero's values. A change made later would not reach the text.
        if (atBattleStart) atBattleStart();
        ASSERT_TRUE(RunUntilShown(Tut(kStep3), 2));
        host.Step();
    }
};

TEST_F(TutorialC1L1Test, ANewGamePlaysTheFirstTutorialFromThePrologueToTheChestAndHome) {
    StartNewGameThroughPrologue();
    ASSERT_NE(RunningAs<TutorialC1L1>(), nullptr) << "the prologue's end starts the tutorial";
    EXPECT_EQ(TutorialSteps(), (std::vector<std::string>{"Tutorial_newer_1", "Tutorial_newer_2"}));

    // Step 1: a tap anywhere.
    EXPECT_TRUE(Shown(Tut(kStep1)));
    EXPECT_TRUE(MaskShown());
    ASSERT_TRUE(host.Click(kTap));
    EXPECT_FALSE(Shown(Tut(kStep1)));
    EXPECT_TRUE(MaskShown()) << "the mask stays";

    // Step 2: the lit copy of the start button, with the finger on it.
    ASSERT_TRUE(Shown(Tut(kStep2Btn)));
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_3"), 1);
    ExpectSamePlace(At(Find(Tut(kStep2Btn))), MainPage::instance->GetStartBtnPos(), "the copy over the start button");
    ExpectSamePlace(FingerAt(), At(Find(Tut(kStep2Btn))), "the finger on the copy");
    EXPECT_FALSE(host.Click("HomeUi/bottomBar/bottomBtn3")) << "the mask covers the home page";
    ASSERT_TRUE(host.Click(Tut(kStep2Btn)));
    EXPECT_EQ(TutorialMgr::instance().curShowingBtnClickTips.Get(), nullptr);
    ASSERT_TRUE(RunUntilBattle()) << "straight into the battle, no prepare page";

    // Step 3: the battle waits while the screen is explained.
    ASSERT_TRUE(RunUntilShown(Tut(kStep3), 2));
    host.Step();
    HeroMain* hero = HeroMain::instance;
    RoleStateValueMgr& store = *hero->roleStateValueMgr;
    EXPECT_TRUE(Paused());
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_4"), 1);
    EXPECT_FALSE(hero->skill1Enable);
    // This 5 is the baseline for the check below that a press on the disabled skill spends
    // nothing.
    EXPECT_FLOAT_EQ(store.curMp, 5);
    EXPECT_FLOAT_EQ(store.curAdDefenceValue, 100000);
    GameUi* ui = GameUi::instance;
    ExpectSamePlace(At(Find(Tut(kStep3 + "/step3Pause"))), At(ui->pauseBtn.Get()), "pause callout");
    ExpectSamePlace(At(Find(Tut(kStep3 + "/step3Time"))), At(ui->timeStrike.Get()), "time callout");
    ExpectSamePlace(At(Find(Tut(kStep3 + "/step3MonsterNum"))), At(ui->monsterStrike.Get()), "monster callout");
    ExpectSamePlace(At(Find(Tut(kStep3 + "/step3Mp"))), At(BattleBoard::instance->mpStrip->mpNumText.Get()), "MP callout");
    ExpectSamePlace(At(Find(Tut(kStep3 + "/step3SkillMp"))), At(Skill(0)->needMpText.Get()), "MP cost callout");
    auto* tutorial = RunningAs<TutorialC1L1>();
    EXPECT_EQ(tutorial->step3MonsterNumText->text, std::to_string(LevelMgrBase::instance->levelCurMonsterNum));
    // The expected seconds come from the tutorial's own helper, fed with the live recovery speed,
    // so this checks the wording and the value used; the rounding itself has its own test below.
    EXPECT_NE(tutorial->step3MpText->text.find("法力每" + TutorialC1L1::MpSecondsText(store.curMpRecoverSpeed) + "秒恢复1点"),
              std::string::npos)
        << tutorial->step3MpText->text;
    // Skill 1 is off while the screen is explained: what its button would do releases nothing.
    BattleBoard::instance->OnSkillBtnClick(1);
    EXPECT_NE(hero->curState, HeroStateEnum::ReleaseSkill);
    EXPECT_FALSE(Skill(0)->roleCdMgr->isInCd);
    EXPECT_FLOAT_EQ(store.curMp, 5) << "no MP spent";
    const std::string skill1 = Skill(0)->btn->GetGameObject()->Path();
    const float heroX = hero->GetTransform()->Position().x;
    // Frames go on while the time scale is 0, so two seconds of stepping must not move the hero at
    // all; hence the exact comparison of the float.
    host.RunSeconds(2);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(hero->GetTransform()->Position().x, heroX) << "the battle waits";
    // A press on the real skill button is the tap that continues, and no skill.
    EXPECT_FALSE(host.Click(skill1)) << "covered by the catcher";
    // Click reported false because the skill button did not get the press, yet the catcher above
    // it did, and that press closes step 3.
    EXPECT_FALSE(Shown(Tut(kStep3)));
    EXPECT_NE(hero->curState, HeroStateEnum::ReleaseSkill);
    EXPECT_FALSE(Skill(0)->roleCdMgr->isInCd);

    // Step 4: the first monster in reach; the battle waits for skill 1 through the copy.
    ASSERT_TRUE(RunUntilShown(Tut(kStep4), 30));
    host.Step();
    // The tutorial lifts the monster in reach, and asking the hero for it while the battle is
    // paused gives the same one. It must be fetched before the press, as its layer is checked
    // again afterwards.
    MonsterBase* monster = hero->GetMonsterInAtkDistance();
    ASSERT_NE(monster, nullptr);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(hero->skill1Enable);
    EXPECT_TRUE(LevelMgrBase::instance->isSkipGameWinForTutorial);
    EXPECT_EQ(hero->GetSkeAnim()->sortingLayerName, "WindowEffect") << "the hero above the mask";
    EXPECT_EQ(monster->GetSkeAnim()->sortingLayerName, "WindowEffect") << "its monster too";
    ExpectSamePlace(At(Find(Tut("TutorialC1L1/step4/step4SkillBtnGameobj"))), At(Skill(0)->btn.Get()), "skill copy");
    ExpectSamePlace(FingerAt(), At(Find(Tut(kStep4Btn))), "the finger on the copy");
    // Waiting must not resume the battle or send event 5; both happen on the press of the copy.
    host.RunSeconds(1);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_5"), 0);
    ASSERT_TRUE(host.Click(Tut(kStep4Btn)));
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(Shown(Tut(kStep4)));
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_5"), 1);
    // Either sign will do: the check asks whether the release began, not how far it has got.
    EXPECT_TRUE(hero->curState == HeroStateEnum::ReleaseSkill || Skill(0)->roleCdMgr->isInCd) << "skill 1 released";
    EXPECT_EQ(hero->GetSkeAnim()->sortingLayerName, "Game");
    EXPECT_EQ(monster->GetSkeAnim()->sortingLayerName, "Game");

    // Step 5: the win, without its window; the chest beside the hero; then step 6.
    ASSERT_TRUE(host.RunUntil([] { return LevelMgrBase::instance->isGameWin; }, 120 * 60)) << "the hero wins";
    ASSERT_TRUE(host.RunUntil([] { return GameEffectMgr::instance->GetGameObject()->GetComponentInChildren<TutorialC1L1Chest>(); }, 200));
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_6"), 1);
    ASSERT_TRUE(RunUntilShown(Tut(kStep6), 3));
    EXPECT_TRUE(MaskShown());
    EXPECT_FALSE(Find("MainMgr/WindowMgr/layer1/WinWindow")) << "no win window";
    EXPECT_FALSE(Passed(1, 1));
    ASSERT_TRUE(host.Click(kTap));
    EXPECT_TRUE(Passed(1, 1));
    ASSERT_TRUE(RunUntilHome());
    EXPECT_EQ(LevelSvr::instance().GetCurLevelId(), 2) << "the win was granted";
    // Comparing the whole list fixes the order as well as the number of events, which the single
    // counts above cannot do.
    EXPECT_EQ(TutorialSteps(), (std::vector<std::string>{"Tutorial_newer_1", "Tutorial_newer_2", "Tutorial_newer_3",
                                                          "Tutorial_newer_4", "Tutorial_newer_5", "Tutorial_newer_6"}));
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(log.Count(platform::LogLevel::Error, ""), 0);
}

// The MP caption's "{0}": one MP's whole seconds, halves to the even neighbour.
TEST_F(TutorialC1L1Test, TheMpCaptionShowsTheSecondsOfOneMpRoundedHalfToEven) {
    struct Case {
        float speed;
        const char* seconds;
    };
    // Seconds are 1 / speed: 0.4 gives 2.5, a half that goes to the even 2 and not to 3; 0.3 gives
    // 3.33 and so 3; 0.5 and 0.25 divide evenly into 2 and 4.
    const Case cases[] = {{0.4f, "2"}, {0.5f, "2"}, {0.25f, "4"}, {0.3f, "3"}};
    // One save serves the four rounds: leaving the battle without a win keeps the progress at 1-1,
    // so each return home starts a fresh tutorial.
    StartSavedGameAt(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        ASSERT_NE(RunningAs<TutorialC1L1>(), nullptr);
        PlayIntoTheBattle([&] { HeroMain::instance->roleStateValueMgr->curMpRecoverSpeed = c.speed; });
        EXPECT_EQ(RunningAs<TutorialC1L1>()->step3MpText->text,
                  std::string("时间用完前打败所有怪物就能过关。\n法力每") + c.seconds + "秒恢复1点，\n技能角上的数字是它要花的法力。");
        // Left without the win: the next home entry starts the tutorial again.
        ASSERT_TRUE(host.Click(kTap));
        Game::ResumeGame();
        MainMgr::instance->GoHome(nullptr);
        ASSERT_TRUE(RunUntilHome());
        // One more frame lets the tutorial start again before the next round asserts that it runs.
        host.Step();
    }
}

// Step 4's picture: the hero and the monster show above the mask (their skeletons sort across
// cameras on "WindowEffect" at order 10), as bright as without the mask, while the rest of the
// battle stays dark. A figure's pixels are those its skeleton changes in the frame without mask.
TEST_F(TutorialC1L1Test, StepFourShowsTheHeroAndTheMonsterAboveTheMask) {
    StartSavedGameAt(1, 1);
    PlayIntoTheBattle();
    ASSERT_TRUE(host.Click(kTap));
    ASSERT_TRUE(RunUntilShown(Tut(kStep4), 30));
    host.Step(2);
    HeroMain* hero = HeroMain::instance;
    MonsterBase* monster = hero->GetMonsterInAtkDistance();
    ASSERT_NE(monster, nullptr);
    // The hero is entry 0 and the monster entry 1; the check of the hero's restored order at the
    // end relies on that.
    platform::SkeletonAnimation* skeletons[2] = {hero->GetSkeAnim(), monster->GetSkeAnim()};
    for (platform::SkeletonAnimation* ske : skeletons) {
        ASSERT_NE(ske, nullptr);
        EXPECT_EQ(ske->sortingLayerName, "WindowEffect");
        EXPECT_EQ(ske->sortingOrder, 10);
        EXPECT_TRUE(ske->sortAcrossCameras);
        EXPECT_EQ(ske->GetGameObject()->Layer(), 10) << "the object layer as before";
    }

    auto rs = platform::RenderSystem::CreateOffscreen();
    // The layer checks above have run by now; without a renderer the skip also leaves out the
    // press and the restored state at the end.
    if (!rs) GTEST_SKIP() << "no software renderer";
    // Draws without stepping the host, so the battle stands still between frames and two pictures
    // differ just by what the test switches.
    auto frame = [&] {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        rs->Draw(host.GetEngine());
        EXPECT_TRUE(rs->ReadPixels(px, w, h));
        return px;
    };
    // Weighted brightness from 0 to 1: bits 16 to 23 count 0.299, bits 8 to 15 count 0.587 and
    // bits 0 to 7 count 0.114. A pixel 0xFFFFFF gives 1, and the top byte is ignored.
    auto grey = [](uint32_t p) { return (0.299f * ((p >> 16) & 0xFF) + 0.587f * ((p >> 8) & 0xFF) + 0.114f * (p & 0xFF)) / 255; };
    platform::Image* mask = TutorialMgr::instance().mask.Get();
    ASSERT_TRUE(mask);
    // Order matters: this picture needs the mask's own alpha, which is then saved and set to 0. It
    // stays 0 through the loop below, so the pictures without a figure compare with the unmasked
    // one.
    const std::vector<uint32_t> masked = frame();
    const float alpha = mask->color.a;
    mask->color.a = 0;
    const std::vector<uint32_t> open = frame();
    std::vector<bool> figure(open.size(), false);
    for (platform::SkeletonAnimation* ske : skeletons) {
        SCOPED_TRACE(ske->GetGameObject()->Path());
        ske->SetEnabled(false);
        const std::vector<uint32_t> without = frame();
        ske->SetEnabled(true);
        float inMask = 0, inOpen = 0;
        int n = 0;
        for (size_t i = 0; i < open.size(); ++i) {
            // A pixel that looks the same without the skeleton belongs to the rest. The others are
            // marked in figure, which collects both figures and later leaves them out of the
            // background.
            if (open[i] == without[i]) continue;
            figure[i] = true;
            inMask += grey(masked[i]);
            inOpen += grey(open[i]);
            ++n;
        }
        // The fatal check also keeps n above 0 for the divisions that follow.
        ASSERT_GT(n, 500) << "the figure is drawn";
        EXPECT_NEAR(inMask / n, inOpen / n, 0.05f) << "as bright as without the mask";
    }
    mask->color.a = alpha;
    float bgMask = 0, bgOpen = 0;
    int n = 0;
    for (size_t i = 0; i < open.size(); ++i) {
        if (figure[i]) continue;
        bgMask += grey(masked[i]);
        bgOpen += grey(open[i]);
        ++n;
    }
    // The masked background has to stay below 60 % of its open brightness: where the open average
    // is 0.5, the masked one must be under 0.3.
    EXPECT_LT(bgMask / n, bgOpen / n * 0.6f) << "the rest stays under the mask";

    // Pressed: back on "Game" at their old orders, sorted within their camera again.
    ASSERT_TRUE(host.Click(Tut(kStep4Btn)));
    EXPECT_EQ(skeletons[0]->sortingOrder, 0) << "the hero's own order";
    for (platform::SkeletonAnimation* ske : skeletons) {
        EXPECT_EQ(ske->sortingLayerName, "Game");
        EXPECT_FALSE(ske->sortAcrossCameras);
        EXPECT_EQ(ske->GetGameObject()->Layer(), 0);
    }
}

// "点击任意位置继续" stands clear of what each tap step explains: at home the start button the
// guide sends the player to, in the paused battle every lit callout and the HP number.
TEST_F(TutorialC1L1Test, TheTapPromptStandsClearOfTheControlsItsStepExplains) {
    auto screenRect = [](const platform::GameObject* go) {
        auto* canvas = go->GetComponentInParent<platform::Canvas>();
        // The rectangle is converted through the root canvas to screen coordinates, so the prompt
        // and controls from other canvases can be compared.
        return platform::UiSystem::ScreenRect(canvas->RootCanvas(), go->GetRectTransform());
    };
    auto overlaps = [](const platform::Rect& a, const platform::Rect& b) {
        // Edges that merely touch do not overlap: with a from 0 to 10 and b starting at 10, b.x <
        // a.x + a.width is 10 < 10 and false.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    const std::string prompt = std::string(kOverlay) + "clickEveryWhereToContinueText";
    auto expectClear = [&](const std::vector<std::string>& paths) {
        // A hidden prompt would clear the controls without meaning anything, so it has to be on
        // screen first. As a fatal check in a lambda it ends just this call.
        ASSERT_TRUE(Shown(prompt));
        const platform::Rect p = screenRect(Find(prompt));
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y + p.height, platform::Screen::Height());
        for (const std::string& path : paths) {
            platform::GameObject* go = Find(path);
            ASSERT_TRUE(go) << path;
            EXPECT_FALSE(overlaps(p, screenRect(go))) << path;
        }
    };
    StartSavedGameAt(1, 1);
    ASSERT_NE(RunningAs<TutorialC1L1>(), nullptr);
    ASSERT_TRUE(Shown(Tut(kStep1)));
    host.Step();
    expectClear({"HomeUi/MainPage/startBtn", Tut(kStep1 + "/caption/bubble")});
    ASSERT_TRUE(host.Click(kTap));
    ASSERT_TRUE(Shown(Tut(kStep2Btn)));
    ASSERT_TRUE(host.Click(Tut(kStep2Btn)));
    ASSERT_TRUE(RunUntilBattle());
    ASSERT_TRUE(RunUntilShown(Tut(kStep3), 2));
    host.Step(2);
    // The HP number has no callout of its own among these, so it is added by its path.
    std::vector<std::string> explained = {BattleBoard::instance->hpText->GetGameObject()->Path()};
    for (const char* callout : {"step3Pause", "step3Time", "step3MonsterNum", "step3Mp", "step3SkillMp"})
        explained.push_back(Tut(kStep3 + "/" + callout));
    expectClear(explained);
}

// A lost first battle: the home entry ends the tutorial without its pass and starts it again
// from step 1.
TEST_F(TutorialC1L1Test, ALostFirstBattleStartsTheTutorialAgainAtTheNextHomeEntry) {
    StartSavedGameAt(1, 1);
    TutorialC1L1* first = RunningAs<TutorialC1L1>();
    ASSERT_NE(first, nullptr);
    PlayIntoTheBattle();
    ASSERT_TRUE(host.Click(kTap));
    ASSERT_TRUE(RunUntilShown(Tut(kStep4), 30));
    host.Step();
    ASSERT_TRUE(host.Click(Tut(kStep4Btn)));
    LevelMgrBase::instance->DoGameLose();
    ASSERT_TRUE(RunUntilShown("MainMgr/WindowMgr/layer1/LoseWindow/body/closeBtn", 2));
    host.RunSeconds(0.4);
    ASSERT_TRUE(host.Click("MainMgr/WindowMgr/layer1/LoseWindow/body/closeBtn"));
    ASSERT_TRUE(RunUntilHome());
    host.Step();
    EXPECT_FALSE(Passed(1, 1));
    EXPECT_EQ(LevelSvr::instance().GetCurLevelId(), 1);
    TutorialC1L1* again = RunningAs<TutorialC1L1>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_TRUE(Shown(Tut(kStep1)));
    EXPECT_TRUE(MaskShown());
    // The log keeps both runs: event 2 was sent once by each start, which makes 2.
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_2"), 2);
    EXPECT_EQ(Find(Tut("TutorialC1L1"))->GetTransform()->Parent()->ChildCount(), 1) << "one tutorial in the overlay";

    // The second attempt plays through to the pass.
    PlayIntoTheBattle();
    ASSERT_TRUE(host.Click(kTap));
    ASSERT_TRUE(RunUntilShown(Tut(kStep4), 30));
    host.Step();
    ASSERT_TRUE(host.Click(Tut(kStep4Btn)));
    // This battle is fought to its end, so the limit is 120 s; step 6 comes up after the win.
    ASSERT_TRUE(RunUntilShown(Tut(kStep6), 120));
    ASSERT_TRUE(host.Click(kTap));
    ASSERT_TRUE(RunUntilHome());
    EXPECT_TRUE(Passed(1, 1));
}

// The chest of the finale: one jump on the spot, the callback at landing, gone a second later.
TEST_F(TutorialC1L1Test, TheChestJumpsOnTheSpotAndGoesASecondAfterLanding) {
    StartSavedGameAt(1, 2);
    MainMgr::instance->GoGame(nullptr);
    ASSERT_TRUE(RunUntilBattle());
    const platform::Vec3 at{10, -1, 0};
    int landed = 0;
    float landedAfter = -1, top = at.y;
    double t = 0;
    GameEffectMgr::instance->TutorialC1L1DropChest(at, [&] {
        ++landed;
        // Runs inside host.Step(), before t is advanced, so the noted time lags by one frame. With
        // frames of 1/60 s a landing in frame 60 is noted as 59/60 s, which the tolerance of two
        // frames allows.
        landedAfter = static_cast<float>(t);
    });
    auto* chest = GameEffectMgr::instance->GetGameObject()->GetComponentInChildren<TutorialC1L1Chest>();
    ASSERT_NE(chest, nullptr);
    platform::Ref<TutorialC1L1Chest> alive(chest);
    EXPECT_EQ(chest->GetTransform()->Position(), at);
    // The limit of 2 s ends the loop when no landing is reported, and the count check after it
    // then fails.
    while (landed == 0 && t < 2) {
        host.Step();
        t += host.StepSeconds();
        ASSERT_TRUE(alive);
        const platform::Vec3 p = chest->GetTransform()->Position();
        EXPECT_FLOAT_EQ(p.x, 10) << "on the spot";
        top = std::max(top, p.y);
    }
    EXPECT_EQ(landed, 1);
    EXPECT_NEAR(landedAfter, 1, 2 * host.StepSeconds()) << "one second in the air";
    // The height is sampled once a frame and may miss the exact peak, hence the tolerance of 0.05.
    EXPECT_NEAR(top - at.y, 4, 0.05) << "four units high";
    EXPECT_EQ(chest->GetTransform()->Position(), at) << "landed where it rose";
    // 0.9 s and then 0.2 s more bracket the second after landing: the chest has to be there at 0.9
    // and gone at 1.1.
    host.RunSeconds(0.9);
    EXPECT_TRUE(alive) << "still there just before the second";
    host.RunSeconds(0.2);
    EXPECT_FALSE(alive);
    EXPECT_EQ(landed, 1);
}

}  // namespace
}  // namespace game::test
