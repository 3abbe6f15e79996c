// The other battle windows over the whole game in-process: the pause window, the boss banner,
// the entrust result windows with the letter, the chapter change page and the restraint window,
// each driven by presses on its buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../stage/StageFixture.h"
#include "battle/Game.h"
#include "battle/GameEffectMgr.h"
#include "battle/hero/HeroMain.h"
#include "battle/ui/ChapterChangeWindow.h"
#include "battle/ui/EntrustLoseWindow.h"
#include "battle/ui/EntrustWinWindow.h"
#include "battle/ui/LetterWindow.h"
#include "battle/ui/MeetBossPage.h"
#include "battle/ui/PauseWindow.h"
#include "battle/ui/RestraintWindow.h"
#include "data/config/LevelConfigMgr.h"
#include "data/model/EntrustTaskDataExpond.h"
#include "data/svr/EntrustSvr.h"
#include "data/svr/ItemSvr.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "framework/TexMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/GameToast.h"
#include "home/common/MonsterUI.h"
#include "home/main/EntrustTaskWindow.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

// Parent path of the windows on the canvas, with its closing slash. Buttons of the battle's own
// UI, such as GameUi/pauseBtn, lie outside it and are clicked through the host with their full
// path.
const std::string kLayer = "MainMgr/WindowMgr/layer1/";

// Adds window lookup, button presses and toast reading to the stage fixture. Paths given to Find
// and Press start at the window's name, for example PauseWindow/body/continueBtn.
class BattleWindows : public StageFixture {
protected:
    // Gives null when there is no such object, which is how the tests tell that a window has
    // closed.
    platform::GameObject* Find(const std::string& path) { return host.GetEngine().FindByPath(kLayer + path); }
    bool Press(const std::string& path) { return host.Click(kLayer + path); }
    // The texts of the toasts on screen.
    std::vector<std::string> Toasts() const {
        // Toasts are looked for among the direct children of the layer, in child order. One
        // already being destroyed is skipped, although it is still a child.
        std::vector<std::string> texts;
        platform::Transform* layer = WindowMgr::instance->layer1.Get();
        for (int i = 0; i < layer->ChildCount(); ++i)
            if (auto* t = layer->GetChild(i)->GetGameObject()->GetComponent<GameToast>())
                if (!t->GetGameObject()->IsDestroying()) texts.push_back(t->contextText->text);
        return texts;
    }
    // Enters whichever stage the level service gives as current once the game has started.
    void StartStageOne() {
        StartAndGoHome();
        EnterStage(LevelSvr::instance().GetCurLevelConfig());
    }
    // The scene's name alone is not enough: the switch must also be over, or the tests would go on
    // while it is still running.
    bool AtHome() { return Scene() == "Home" && !MainMgr::instance->IsSwitchingScene(); }
};

// ---- pause window --------------------------------------------------------------------------

TEST_F(BattleWindows, ThePauseWindowPausesOnceOpenAndContinueResumesTheBattle) {
    StartStageOne();
    const float heroX = HeroMain::instance->GetTransform()->Position().x;
    ASSERT_TRUE(host.Click("GameUi/pauseBtn"));
    ASSERT_TRUE(Find("PauseWindow"));
    // The opening takes 0.3 s, so this looks at 0.2 s, before the pause, and the next wait at 0.4
    // s, after it.
    host.RunSeconds(0.2);
    EXPECT_EQ(platform::Time::TimeScale(), 1) << "the battle runs during the opening";
    EXPECT_GT(HeroMain::instance->GetTransform()->Position().x, heroX) << "the hero walks on meanwhile";
    host.RunSeconds(0.2);
    EXPECT_EQ(platform::Time::TimeScale(), 0) << "paused once open";
    const float pausedX = HeroMain::instance->GetTransform()->Position().x;
    // The host keeps stepping at a time scale of 0, so a hero who ignored the scale would move
    // during this second.
    host.RunSeconds(1);
    EXPECT_EQ(HeroMain::instance->GetTransform()->Position().x, pausedX);

    ASSERT_TRUE(Press("PauseWindow/body/continueBtn"));
    // Checked with no time run since the press: the battle resumes at once and does not wait for
    // the window to finish closing.
    EXPECT_EQ(platform::Time::TimeScale(), 1);
    host.RunSeconds(0.4);
    EXPECT_FALSE(Find("PauseWindow")) << "closed";
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(MainMgr::instance->afterGoMainPageHandleType, AfterGoMainPageHandleType::None);
}

TEST_F(BattleWindows, ContinuePressedDuringTheOpeningLeavesTheBattleRunning) {
    StartStageOne();
    ASSERT_TRUE(host.Click("GameUi/pauseBtn"));
    host.Step(3);  // well inside the 0.3 s opening
    ASSERT_TRUE(Press("PauseWindow/body/continueBtn"));
    // Runs well past the moment the opening would have ended, so a pause still pending from it
    // would show up.
    host.RunSeconds(1);
    EXPECT_FALSE(Find("PauseWindow"));
    EXPECT_EQ(platform::Time::TimeScale(), 1) << "the opening's end must not pause a closed window's battle";
}

TEST_F(BattleWindows, RestartAndExitLeaveTheBattleForHome) {
    const struct {
        const char* button;
        AfterGoMainPageHandleType action;
    } rows[] = {
        {"exitBtn", AfterGoMainPageHandleType::None},
        // Last: the home page takes the player straight back into the battle.
        {"restartBtn", AfterGoMainPageHandleType::PauseWindowRestart},
    };
    StartAndGoHome();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        // Clears the action, so the value read after the press can come from this row's button
        // alone.
        MainMgr::instance->afterGoMainPageHandleType = AfterGoMainPageHandleType::None;
        EnterStage(LevelSvr::instance().GetCurLevelConfig());
        ASSERT_TRUE(host.Click("GameUi/pauseBtn"));
        host.RunSeconds(0.5);
        ASSERT_EQ(platform::Time::TimeScale(), 0);
        // Pressed at a time scale of 0, so both the button and the way home have to work while the
        // battle is paused.
        ASSERT_TRUE(Press(std::string("PauseWindow/body/") + row.button));
        EXPECT_EQ(MainMgr::instance->afterGoMainPageHandleType, row.action);
        ASSERT_TRUE(host.RunUntil([this] { return AtHome(); }, 600));
        // Carried out once by the home page: the restart opens the stage again.
        EXPECT_EQ(MainMgr::instance->afterGoMainPageHandleType, AfterGoMainPageHandleType::None);
        // Arriving home is not the end of a restart: the home page enters the battle again.
        // Waiting for that switch to finish keeps the checks below, and the end of the test, out
        // of the middle of it.
        if (row.action == AfterGoMainPageHandleType::PauseWindowRestart)
            EXPECT_TRUE(host.RunUntil([] { return platform::SceneManager::ActiveSceneName() == "Game" && !MainMgr::instance->IsSwitchingScene(); }, 600));
        // The pause must not be carried over into the scene that follows.
        EXPECT_EQ(platform::Time::TimeScale(), 1);
        EXPECT_FALSE(Find("PauseWindow"));
    }
}

// ---- boss banner ---------------------------------------------------------------------------

TEST_F(BattleWindows, TheBossBannerPausesForAboutOneAndAHalfSecondsWithOrWithoutAFigure) {
    StartStageOne();
    for (const std::string icon : {"BoarKing", "NoSuchBoss"}) {
        SCOPED_TRACE(icon);
        // Counts the calls, so a callback that came twice would fail as well as one that never
        // came.
        int completed = 0;
        auto* page = WindowMgr::instance->Show<MeetBossPage>();
        ASSERT_TRUE(page);
        page->UpdateData(icon, [&completed] { ++completed; });
        // No time has run yet: unlike the pause window, the banner stops the game without waiting
        // for an opening.
        EXPECT_EQ(platform::Time::TimeScale(), 0);
        if (icon == "BoarKing") {
            MonsterUI* figure = page->monsterUi.Get();
            ASSERT_TRUE(figure) << "the figure template is placed";
            EXPECT_EQ(figure->GetTransform()->LocalScale().x, 2);
            // Both positions are in world space, so the figure's scale of 2 is already taken into
            // account.
            const platform::Vec3 centre = figure->centerPoint->GetTransform()->Position();
            const platform::Vec3 mark = page->bossUIPosMarkPoint->Position();
            EXPECT_NEAR(centre.x, mark.x, 1e-3);
            EXPECT_NEAR(centre.y, mark.y, 1e-3) << "the figure's centre sits on the marker";
        } else {
            // An icon without a figure still gives a banner, which must pause, end and call back
            // just the same.
            EXPECT_FALSE(page->monsterUi.Get());
        }
        // The banner's end is caught between 1.4 s and 1.6 s. The time scale is 0 until then, so
        // its timing cannot depend on scaled time.
        host.RunSeconds(1.4);
        EXPECT_TRUE(Find("MeetBossPage")) << "still showing";
        EXPECT_EQ(platform::Time::TimeScale(), 0);
        EXPECT_EQ(completed, 0);
        host.RunSeconds(0.2);
        EXPECT_FALSE(Find("MeetBossPage")) << "gone after its fade";
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(platform::Time::TimeScale(), 1) << "the game resumes";
    }
}

// ---- entrust result windows ----------------------------------------------------------------

class EntrustWindows : public BattleWindows {
protected:
    // An accepted entrust task with the given reward, being played.
    std::shared_ptr<EntrustTaskData> RunningTask(int rewardId, int num) {
        // Takes the first task on offer, swaps in the wanted reward, accepts it and starts it
        // before entering its stage. The list must not be empty, as front() has no check. The
        // caller gets the same shared task that was accepted, so it can go on to the windows and
        // to Accepted.
        auto& entrust = EntrustSvr::instance();
        auto task = entrust.GetCurEntrustTaskDataList().front();
        task->rewardItem = ItemData::InsItemData(rewardId, num);
        EXPECT_TRUE(entrust.ReceiveTask(task));
        entrust.StartEntrustLevel(task);
        EnterStage(EntrustTaskDataExpond::GetLevelConfig(task));
        return task;
    }
    template <class W>
    W* ShowResult(const std::shared_ptr<EntrustTaskData>& task) {
        // Fills the window straight after showing it, then gives it 0.4 s to open, so that its
        // buttons can be pressed. Null comes back when the window could not be shown.
        W* w = WindowMgr::instance->Show<W>();
        if (w) w->UpdateData(task);
        host.RunSeconds(0.4);
        return w;
    }
    bool Accepted(const std::shared_ptr<EntrustTaskData>& task) const {
        // Compares pointers, not contents: the very task that RunningTask returned must be in the
        // list.
        for (const auto& t : EntrustSvr::instance().GetReceivedEntrustTask())
            if (t == task) return true;
        return false;
    }
    // Entrust boards open on the window canvas.
    int EntrustWindowAsks() const {
        // A count rather than a yes or no, so a board opened twice would be noticed.
        return static_cast<int>(WindowMgr::instance->layer1->GetGameObject()->GetComponentsInChildren<EntrustTaskWindow>().size());
    }
};

TEST_F(EntrustWindows, ACoinRewardIsCollectedAnnouncedAndTheBoardOpensAfterArrivingHome) {
    StartAndGoHome();
    auto task = RunningTask(ItemIdEnum::Coin, 123);
    // Read before the press as a baseline, so the check does not depend on what a new player
    // starts with.
    const int coins = ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Coin);
    auto* w = ShowResult<EntrustWinWindow>(task);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->rewardNumText->text, "×123");
    EXPECT_EQ(w->bubbleText->text, EntrustTaskDataExpond::GetConfig(*task)->winBubbleText);
    // The reward sits on its quality's drawn bottom.
    platform::GameObject* cell = Find("EntrustWinWindow/body/rewardCell");
    ASSERT_TRUE(cell);
    // Makes sure the sprite comparison below is made for a real quality.
    ASSERT_NE(task->rewardItem.quality(), QualityEnum::None);
    EXPECT_EQ(cell->GetComponent<platform::Image>()->sprite,
              TexMgr::instance->GetEqUiItemBottomByQuality(task->rewardItem.quality()));
    EXPECT_EQ(platform::Time::TimeScale(), 1) << "entrust windows do not pause";
    log.Clear();
    // Drops flights recorded earlier, so the single record expected below belongs to this press.
    GameEffectMgr::instance->flightRecords.clear();
    ASSERT_TRUE(Press("EntrustWinWindow/body/acceptBtn"));
    EXPECT_FALSE(Find("LetterWindow"));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"获得金币×123"});
    ASSERT_EQ(GameEffectMgr::instance->flightRecords.size(), 1u);
    EXPECT_EQ(GameEffectMgr::instance->flightRecords[0].num, 7) << "seven coins fly to the head icon";
    // The full 123 is in the account right after the press, with no time for the coins to fly; the
    // seven coins are for show and do not carry the amount.
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Coin), coins + 123);
    EXPECT_FALSE(Accepted(task)) << "the task is closed";
    ASSERT_TRUE(host.RunUntil([this] { return AtHome(); }, 600));
    // Counted from the arrival at home: 0.6 s is just short of the 0.7 s delay, and the 0.2 s that
    // follow bring it to 0.8 s.
    host.RunSeconds(0.6);
    EXPECT_EQ(EntrustWindowAsks(), 0) << "not before 0.7 s at home";
    host.RunSeconds(0.2);
    EXPECT_EQ(EntrustWindowAsks(), 1) << "the entrust board is asked for";
}

TEST_F(EntrustWindows, ALetterOpensInTheLetterWindowAndTheToastNamesWhatWasDrawn) {
    StartAndGoHome();
    auto task = RunningTask(ItemIdEnum::entrustLetter, 1);
    ShowResult<EntrustWinWindow>(task);
    ASSERT_TRUE(Press("EntrustWinWindow/body/acceptBtn"));
    platform::GameObject* go = Find("LetterWindow");
    ASSERT_TRUE(go);
    auto* letter = go->GetComponent<LetterWindow>();
    ASSERT_EQ(letter->rewardItem.size(), 1u);
    // A copy, taken before the window goes away. The test does not fix which item comes out; it
    // reads the drawn one here and holds the toast and the number in the letter against it.
    const ItemData drawn = letter->rewardItem.front();
    EXPECT_NE(drawn.itemId, ItemIdEnum::entrustLetter);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Format("获得{0}×{1}", {ItemIdEnum::GetItemName(drawn.itemId), std::to_string(drawn.num)})});
    EXPECT_TRUE(GameEffectMgr::instance->flightRecords.empty());
    // Lets the letter window finish opening before the first tap.
    host.RunSeconds(0.4);

    // First tap: the letter opens and the reward jumps out; taps wait until it has landed.
    ASSERT_TRUE(Press("LetterWindow/clickToContinueBtn"));
    EXPECT_FALSE(letter->letterImg->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(letter->letterOpenImg->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(letter->continueText->ActiveSelf());
    EXPECT_EQ(letter->letterRewardItemNumText->text, std::to_string(drawn.num));
    host.RunSeconds(0.5);
    // Half a second after the first tap the reward is still in flight. The button takes the press,
    // but the window must not treat it as the tap that leaves.
    ASSERT_TRUE(Press("LetterWindow/clickToContinueBtn"));
    EXPECT_TRUE(Find("LetterWindow")) << "a tap while the reward flies does nothing";
    // Now 1.1 s after the first tap: the reward has landed, and the hint to continue and the light
    // are showing.
    host.RunSeconds(0.6);
    EXPECT_TRUE(letter->continueText->ActiveSelf());
    EXPECT_TRUE(letter->lightImg->GetGameObject()->ActiveSelf());
    const platform::Vec3 landed = letter->letterRewardBgImg->GetTransform()->LocalPosition();
    EXPECT_NEAR(landed.y, LetterWindow::kRewardLandPos.y, 1e-3);
    EXPECT_EQ(Scene(), "Game") << "still in battle until the second tap";

    // This tap leaves the battle and the letter window goes with it, so the letter pointer must
    // not be used from here on.
    ASSERT_TRUE(Press("LetterWindow/clickToContinueBtn"));
    ASSERT_TRUE(host.RunUntil([this] { return AtHome(); }, 600));
    EXPECT_FALSE(Find("LetterWindow"));
    EXPECT_FALSE(Find("EntrustWinWindow"));
    host.RunSeconds(0.8);
    EXPECT_EQ(EntrustWindowAsks(), 1);
}

TEST_F(EntrustWindows, ARefusedCollectionGoesHomeWithoutLetterOrToast) {
    StartAndGoHome();
    // Both kinds of reward are tried, since a letter would open a window and coins would bring a
    // toast and a flight.
    for (int reward : {ItemIdEnum::entrustLetter, ItemIdEnum::Coin}) {
        SCOPED_TRACE(reward);
        auto task = RunningTask(reward, 50);
        ShowResult<EntrustWinWindow>(task);
        // Gone from the accepted list before the player collects.
        ASSERT_TRUE(EntrustSvr::instance().DeleteReceivedTask(task));
        // Read again for each row, once the task is gone and before the press.
        const int coins = ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Coin);
        log.Clear();
        GameEffectMgr::instance->flightRecords.clear();
        ASSERT_TRUE(Press("EntrustWinWindow/body/acceptBtn"));
        EXPECT_FALSE(Find("LetterWindow"));
        EXPECT_TRUE(Toasts().empty());
        EXPECT_TRUE(GameEffectMgr::instance->flightRecords.empty());
        ASSERT_TRUE(host.RunUntil([this] { return AtHome(); }, 600));
        EXPECT_FALSE(Find("EntrustWinWindow"));
        // Compared after the trip home, so coins granted late, during the scene change, would be
        // caught too.
        EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Coin), coins);
    }
}

TEST_F(EntrustWindows, TheLoseWindowContinuesToTheBoardOrAbandonsAndTheTaskStaysAccepted) {
    StartAndGoHome();
    const struct {
        const char* button;
        // Number of boards expected on arrival: continuing opens one, abandoning none.
        int boardAsks;
    } rows[] = {{"continueBtn", 1}, {"abandonBtn", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        auto task = RunningTask(ItemIdEnum::Coin, 10);
        auto* w = ShowResult<EntrustLoseWindow>(task);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->bubbleText->text, EntrustTaskDataExpond::GetConfig(*task)->loseBubbleText);
        log.Clear();
        GameEffectMgr::instance->flightRecords.clear();
        ASSERT_TRUE(Press(std::string("EntrustLoseWindow/body/") + row.button));
        ASSERT_TRUE(host.RunUntil([this] { return AtHome(); }, 600));
        // Counted as soon as home is reached, without the 0.7 s that the win window's board takes.
        EXPECT_EQ(EntrustWindowAsks(), row.boardAsks);
        EXPECT_FALSE(Find("EntrustLoseWindow"));
        EXPECT_TRUE(Accepted(task));
        // Neither button removes the task, so it is taken off here; otherwise it would still be
        // accepted when the next row takes up its own.
        EntrustSvr::instance().DeleteReceivedTask(task);
        // The window canvas outlives scenes: the player closes the board before the next row.
        if (row.boardAsks) {
            ASSERT_TRUE(Press("EntrustTaskWindow/body/closeBtn"));
            host.RunSeconds(0.4);
            ASSERT_EQ(EntrustWindowAsks(), 0);
        }
    }
}

// ---- chapter change and restraint ----------------------------------------------------------

TEST_F(BattleWindows, TheChapterChangePageShowsTheCurrentChapterAndFadesAwayOnATap) {
    StartAndGoHome();
    for (int chapter : {2, 3}) {
        SCOPED_TRACE(chapter);
        // Set directly on the player's data, without playing through a chapter; the page takes its
        // number and name from there.
        LevelSvr::instance().userLevelData.curChapter = chapter;
        auto* page = WindowMgr::instance->Show<ChapterChangeWindow>();
        ASSERT_TRUE(page);
        // One step is enough for the texts to be filled in, while the body is still almost
        // transparent.
        host.Step();
        EXPECT_EQ(page->chapterNumText->text, "第" + std::to_string(chapter) + "章");
        EXPECT_EQ(page->chapterNameText->text, LevelConfigMgr::instance().GetChapterConfigById(chapter)->chapterName);
        EXPECT_LT(page->bodyCanvasGroup->alpha, 0.1f) << "fades in";
        // By 2.1 s the body must be fully opaque. The mask is a separate image, which stops at 0.7
        // so that what lies behind still shows through.
        host.RunSeconds(2.1);
        EXPECT_EQ(page->bodyCanvasGroup->alpha, 1);
        auto* mask = page->maskBtn->GetGameObject()->GetComponent<platform::Image>();
        EXPECT_NEAR(mask->color.a, 0.7f, 1e-4);
        ASSERT_TRUE(Press("ChapterChangeWindow/maskBtn"));
        // The page must still be there 1.5 s after the tap and be gone by 2.1 s, which leaves room
        // for the fade without fixing its exact length.
        host.RunSeconds(1.5);
        EXPECT_TRUE(Find("ChapterChangeWindow")) << "the mask is still fading";
        host.RunSeconds(0.6);
        EXPECT_FALSE(Find("ChapterChangeWindow"));
    }
}

TEST_F(BattleWindows, TheRestraintWindowReadsTheDamageRuleAndCloses) {
    StartAndGoHome();
    ASSERT_TRUE(WindowMgr::instance->Show<RestraintWindow>());
    host.RunSeconds(0.4);
    // Heavy weapons beat cloth and lose to light armour, light weapons beat light and lose to
    // heavy, magic beats heavy and loses to cloth, and ranged weapons have no relation. Each
    // armour is thus beaten by one weapon type and resists one other. The texts must match to the
    // character, with the full-width punctuation.
    const std::pair<const char*, const char*> rows[] = {
        {"row1", "重武器：克制布甲，被轻甲克制"},
        {"row2", "轻武器：克制轻甲，被重甲克制"},
        {"row3", "法术武器：克制重甲，被布甲克制"},
        {"row4", "远程武器：无克制关系"},
    };
    for (const auto& [row, text] : rows) {
        platform::GameObject* go = Find(std::string("RestraintWindow/body/") + row + "/Text");
        // Stops at a missing row and names it, since the text is read through this pointer next.
        ASSERT_TRUE(go) << row;
        EXPECT_EQ(go->GetComponent<platform::Text>()->text, text);
    }
    ASSERT_TRUE(Press("RestraintWindow/body/closeBtn"));
    host.RunSeconds(0.3);
    EXPECT_FALSE(Find("RestraintWindow"));
}

}  // namespace
}  // namespace game::test
