// The battle's result windows in the whole game, driven by presses: the win window's experience
// display and its way home, the level-up window and its diamonds, the lose window's buttons and
// the revive offer's countdown and advert.
#include <memory>
#include <string>
#include <vector>

#include "../stage/StageFixture.h"
#include "battle/GameData.h"
#include "battle/GameEffectMgr.h"
#include "battle/ui/LoseWindow.h"
#include "battle/ui/ReviveWindow.h"
#include "battle/ui/WinWindow.h"
#include "data/config/HeroPropertyConfigMgr.h"
#include "data/model/RoleData.h"
#include "data/model/RoleStateValueMgr.h"
#include "data/svr/BattleSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/FixScreenUtil.h"
#include "foundation/GameEvent.h"
#include "foundation/ItemIdEnum.h"
#include "framework/AdMgr.h"
#include "framework/TexMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/LevelUpWindow.h"
#include "home/main/MainPageTopBar.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

namespace game::test {
namespace {

// Plays or forces battles to their end and checks what each result window shows, grants and leads
// to. StageFixture enters the stage, LevelMgrBase can decide it at once, and the window is then
// found by path and pressed until the home scene is back. Two listeners run alongside: one keeps
// the latest level-up record, the other lists the scene switches. The win, lose and revive windows
// set the time scale to 0, so their animations and countdowns must run on unscaled time. Changes
// to the save or the config table have to come before the win that reads them.
const std::string kLayer1 = "MainMgr/WindowMgr/layer1/";
const std::string kLayer2 = "MainMgr/WindowMgr/layer2/";
const std::string kWin = kLayer1 + "WinWindow/body/";
const std::string kLevelUp = kLayer2 + "LevelUpWindow/body/";
const std::string kLose = kLayer1 + "LoseWindow/body/";
const std::string kRevive = kLayer1 + "ReviveWindow/body/";

using H = AfterGoMainPageHandleType;

// Stage 1-1's monsters with their attack scaled: the hero falls at once.
class DeadlyStage : public LevelConfig {
public:
    explicit DeadlyStage(const LevelConfig& base) : LevelConfig(base) {}
    std::shared_ptr<MonsterRoleData> ProcessMonsterRoleData(std::shared_ptr<MonsterRoleData> data) const override {
        // Hit points rise 100-fold so that the monsters outlast the hero. The record is changed in
        // place and handed back, so passing the same one twice would scale its attack by 400 and
        // not 20.
        data->property.maxHp *= 100;
        data->property.adAtkValue *= 20;
        data->property.apAtkValue *= 20;
        return data;
    }
};

class ResultWindows : public StageFixture {
protected:
    template <class W>
    W* Window(const std::string& path) {
        // Null when the path or the component is missing. A window that is still closing is not
        // filtered out here; tests that care ask IsClosing().
        platform::GameObject* go = host.GetEngine().FindByPath(path);
        return go ? go->GetComponent<W>() : nullptr;
    }
    WinWindow* Win() { return Window<WinWindow>(kLayer1 + "WinWindow"); }
    LevelUpWindow* LevelUp() { return Window<LevelUpWindow>(kLayer2 + "LevelUpWindow"); }
    LoseWindow* Lose() { return Window<LoseWindow>(kLayer1 + "LoseWindow"); }
    ReviveWindow* Revive() { return Window<ReviveWindow>(kLayer1 + "ReviveWindow"); }

    // A press once the window has scaled in, as a player's would land.
    bool Press(const std::string& path) {
        host.RunSeconds(0.4);
        return host.Click(path);
    }
    bool ArrivedHome() {
        // Both conditions are needed, because the scene can already be called Home while the
        // switch is still under way.
        return host.RunUntil([] { return Scene() == "Home" && !MainMgr::instance->IsSwitchingScene(); }, 600);
    }
    // Level 5 with no experience: the 50 of stage 1-1 make no level-up.
    static void PrepareSaveWithoutLevelUp() {
        UserSvr::instance().userData.level = 5;
        // Experience is stored as the count of an item, so it is cleared there and not in the user
        // data.
        ItemSvr::instance().GetExpUserItem()->num = 0;
    }
    static std::shared_ptr<LevelConfig> StageAs(int chapterId, int levelId, LevelType type = LevelType::Normal) {
        // Works on a copy, so changed ids, or the reward a test sets on the result, do not reach
        // the configuration that other cases read.
        auto stage = std::make_shared<LevelConfig>(*LevelSvr::instance().GetCurLevelConfig());
        stage->chapterId = chapterId;
        stage->levelId = levelId;
        stage->levelType = type;
        return stage;
    }
    // The stage decided as won at once; the win window follows after the flow's 1.5 s.
    void WinAndOpenWinWindow(std::shared_ptr<LevelConfig> stage) {
        EnterStage(std::move(stage));
        // Skips the fighting but not the flow after it, so rewards and experience are granted as
        // after a real win. Save changes must be made before this call.
        LevelMgrBase::instance->DoGameWin();
        ASSERT_TRUE(host.RunUntil([this] { return Win() != nullptr; }, 300)) << "no win window";
    }
    // A tap on the level-up window's dimmed screen below its panel.
    bool TapBesideLevelUpPanel() {
        host.RunSeconds(0.4);
        platform::Vec2 centre, hint;
        // The hint text only marks where the panel ends, and its position is used even while it is
        // hidden. If either point cannot be found, nothing is tapped.
        if (!platform::PointerDriver::ScreenPointOf(host.GetEngine().FindByPath(kLayer2 + "LevelUpWindow/clickToCloseBtn"), centre) ||
            !platform::PointerDriver::ScreenPointOf(host.GetEngine().FindByPath(kLevelUp + "clickContinueText"), hint))
            return false;
        // Goes on along the line from the centre through the hint, to 1.8 times its distance. A
        // hint 100 pixels below the centre puts the tap 180 below, past the panel but still on the
        // closing area.
        platform::PointerDriver::ClickAt({centre.x + (hint.x - centre.x) * 1.8f, centre.y + (hint.y - centre.y) * 1.8f});
        host.Step(2);
        return true;
    }
    int Diamonds() { return ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Diamond); }
    void SetUp() override {
        StageFixture::SetUp();
        // The window shows these same numbers, so tests compare its texts with this record and do
        // not work the values out again.
        SvrEvent::UserLevelUp.AddListener(this, "keep", [this](const UserLevelUpData& d) { levelUp = d; });
        GameEvent::SceneSwitch.AddListener(this, "count", [this](SceneEnum s) { scenes.push_back(s); });
    }
    void TearDown() override {
        // The listeners capture this fixture, so they must go before it is destroyed; a later
        // event would otherwise write into a dead object.
        SvrEvent::UserLevelUp.RemoveListenersOf(this);
        GameEvent::SceneSwitch.RemoveListenersOf(this);
        StageFixture::TearDown();
    }

    // Holds only the latest record: a new level-up overwrites it, and a win without one leaves it
    // as it was.
    UserLevelUpData levelUp;
    // Grows from SetUp on, so it includes the first arrival home unless a test clears it.
    std::vector<SceneEnum> scenes;
};

// Stage 1-1 played to its end: every chapter-1 win is a level-up.
TEST_F(ResultWindows, StageOneOneWonShowsTheLevelUpAndItsConfirmGrantsTheDiamondsOnce) {
    StartAndGoHome();
    EnterStage(LevelSvr::instance().GetCurLevelConfig());
    ASSERT_TRUE(RunUntilOver(150));
    ASSERT_TRUE(host.RunUntil([this] { return Win() != nullptr; }, 300));
    // One more step lets the new window run its first frame before its texts are read.
    host.Step();
    WinWindow* win = Win();
    EXPECT_EQ(platform::Time::TimeScale(), 0) << "the win window pauses the battle";
    ASSERT_EQ(levelUp.curLevel, 2);
    // The bar finishes the level being left, so both numbers are level 1's requirement and not
    // what is carried over into level 2.
    const int need = HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(1)->exp;
    EXPECT_EQ(win->expText->text, std::to_string(need) + " / " + std::to_string(need));
    EXPECT_EQ(win->levelText->text, "Lv.1") << "the old level until the bar is full";
    EXPECT_FALSE(win->closeBtn->GetGameObject()->ActiveSelf());
    // Two readings 0.3 s apart, with the second still below 1, show a bar in motion; a bar that
    // jumped straight to full would fail.
    const float early = win->expProgressBar->fillAmount;
    host.RunSeconds(0.3);
    const float later = win->expProgressBar->fillAmount;
    EXPECT_GT(later, early) << "the bar tweens while the battle is paused";
    EXPECT_LT(later, 1);
    host.RunSeconds(0.5);
    EXPECT_EQ(win->expProgressBar->fillAmount, 1);
    EXPECT_EQ(win->levelText->text, "Lv.2");
    // Hidden even with the bar full: when a level-up is pending, the way out is through its
    // window.
    EXPECT_FALSE(win->continueBtn->GetGameObject()->ActiveSelf());

    // The level-up window comes above, with the record's numbers.
    ASSERT_TRUE(host.RunUntil([this] { return LevelUp() != nullptr; }, 180));
    LevelUpWindow* up = LevelUp();
    // Pairs each text with the field it must show, so swapped before and after values fail at the
    // text concerned. The raw pointers hold only while the window is open.
    const std::vector<std::pair<platform::Text*, int>> shown = {
        {up->levelText.Get(), levelUp.curLevel},
        {up->battleValueBeforeText.Get(), levelUp.battleValueBefore},
        {up->battleValueAfterText.Get(), levelUp.battleValueAfter},
        {up->eachMinGetCoinBeforeText.Get(), levelUp.eachMinGetCoinBefore},
        {up->eachMinGetCoinAfterText.Get(), levelUp.eachMinGetCoinAfter},
        {up->eachMinGetOreBeforeText.Get(), levelUp.eachMinGetOreBefore},
        {up->eachMinGetOreAfterText.Get(), levelUp.eachMinGetOreAfter},
        {up->getDiamondNumText.Get(), levelUp.getDiamondNum},
    };
    for (const auto& [text, value] : shown) EXPECT_EQ(text->text, std::to_string(value)) << text->GetGameObject()->Name();
    // Guards the checks below: with the advert on offer, the buttons shown and the effect of a tap
    // would both differ.
    ASSERT_NE(levelUp.acceptMultiple, LevelUpWindow::kAdMultiple) << "the shipped table offers no advert here";
    EXPECT_FALSE(up->adBtn->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(up->clickContinueText->GetGameObject()->ActiveSelf());

    // No advert offered: a tap beside the panel does nothing. Confirm, then again during the
    // close: granted once.
    const int diamonds = Diamonds();
    ASSERT_TRUE(TapBesideLevelUpPanel());
    host.RunSeconds(0.5);
    EXPECT_EQ(Diamonds(), diamonds);
    // The tap must have left the window neither closed nor closing, or the confirm below would
    // test nothing.
    ASSERT_NE(LevelUp(), nullptr);
    EXPECT_FALSE(LevelUp()->IsClosing());
    ASSERT_TRUE(Press(kLevelUp + "confirmBtn"));
    // Clicks at once, without the wait in Press, to land while the window is still closing. The
    // result is not asserted, as the button may no longer accept presses.
    host.Click(kLevelUp + "confirmBtn");
    EXPECT_EQ(Diamonds(), diamonds + levelUp.getDiamondNum);
    ASSERT_TRUE(ArrivedHome());
    // Checked again at home, because the diamonds could also be granted a second time on the way
    // there.
    EXPECT_EQ(Diamonds(), diamonds + levelUp.getDiamondNum);
    // The first Home is the game's start, Game the stage, and the last Home the one return; two
    // confirms must not cause two switches.
    EXPECT_EQ(scenes, (std::vector<SceneEnum>{SceneEnum::Home, SceneEnum::Game, SceneEnum::Home}));
    EXPECT_EQ(MainMgr::instance->afterGoMainPageHandleType, H::None);
    EXPECT_EQ(Win(), nullptr);
    EXPECT_EQ(LevelUp(), nullptr);
    EXPECT_EQ(platform::Time::TimeScale(), 1);
    // The diamonds fly to the home top bar's counter.
    ASSERT_TRUE(MainPageTopBar::instance);
    // Exactly one flight, so the second press did not start another either.
    ASSERT_EQ(GameEffectMgr::instance->flightRecords.size(), 1u);
    EXPECT_EQ(GameEffectMgr::instance->flightRecords[0].kind, "FlyCoin");
    EXPECT_FALSE(log.Contains("level-up diamonds: no top bar to fly to"));
}

TEST_F(ResultWindows, AWinWithoutALevelUpRunsTheBarAndOffersContinue) {
    StartAndGoHome();
    // Done after the start, when the save is loaded, and before the win adds its experience.
    PrepareSaveWithoutLevelUp();
    WinAndOpenWinWindow(LevelSvr::instance().GetCurLevelConfig());
    WinWindow* win = Win();
    // Level 5's requirement, because the level does not change here.
    const int need = HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(5)->exp;
    const int exp = UserSvr::instance().GetCurExp();
    ASSERT_GT(exp, 0);
    EXPECT_EQ(win->levelText->text, "Lv.5");
    EXPECT_EQ(win->expText->text, std::to_string(exp) + " / " + std::to_string(need));
    EXPECT_TRUE(win->closeBtn->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(win->continueBtn->GetGameObject()->ActiveSelf()) << "continue waits for the bar";
    host.RunSeconds(1.2);
    // The cast matters: exp is below need, so whole-number division would give 0.
    EXPECT_FLOAT_EQ(win->expProgressBar->fillAmount, static_cast<float>(exp) / need);
    EXPECT_TRUE(win->continueBtn->GetGameObject()->ActiveSelf());
    EXPECT_EQ(LevelUp(), nullptr);

    // One cell per item won but the experience, with its count.
    std::vector<ItemData> shownItems;
    // Keeps the order of the rewards, so that cell i can be compared with entry i below.
    for (const ItemData& item : GameData::instance->levelWinGetItem)
        if (item.itemId != ItemIdEnum::Exp) shownItems.push_back(item);
    platform::Transform* cells = win->rewardItemContainer->GetTransform();
    ASSERT_EQ(cells->ChildCount(), static_cast<int>(shownItems.size()));
    ASSERT_FALSE(shownItems.empty());
    EXPECT_EQ(cells->GetChild(0)->GetGameObject()->GetComponentInChildren<platform::Text>()->text,
              "×" + std::to_string(shownItems[0].num));
    // Each item shows on its quality's drawn bottom.
    int onBottoms = 0;
    for (int i = 0; i < cells->ChildCount(); ++i) {
        const QualityEnum quality = shownItems[static_cast<size_t>(i)].quality();
        platform::Transform* bg = cells->GetChild(i)->Find("bg");
        ASSERT_TRUE(bg);
        auto* image = bg->GetGameObject()->GetComponent<platform::Image>();
        // Items without a quality have no bottom to compare. The count after the loop makes sure
        // that at least one item was really checked.
        if (quality == QualityEnum::None) continue;
        ASSERT_TRUE(image->sprite) << "item " << shownItems[static_cast<size_t>(i)].itemId;
        EXPECT_EQ(image->sprite, TexMgr::instance->GetEqUiItemBottomByQuality(quality));
        // Equality alone would also hold if both sides were the same placeholder, so the sprite
        // must be a drawn one.
        EXPECT_FALSE(image->sprite->placeholder);
        ++onBottoms;
    }
    EXPECT_GT(onBottoms, 0);

    ASSERT_TRUE(Press(kWin + "continueBtn"));
    ASSERT_TRUE(ArrivedHome());
    // Read right on arrival, before the home page has carried the action out and reset it.
    EXPECT_EQ(MainMgr::instance->afterGoMainPageHandleType, H::WinAndContinue);
}

TEST_F(ResultWindows, AnExperienceOnlyRewardGivesNoCell) {
    StartAndGoHome();
    PrepareSaveWithoutLevelUp();
    auto stage = StageAs(1, 1);
    // One pair of item id and count, here the experience item and nothing else.
    stage->reward = "50003,20";
    // Takes the chest away, so that it cannot add an item with a cell of its own.
    stage->chestId = -1;
    WinAndOpenWinWindow(stage);
    // An empty reward list would give no cells either, so this shows that the experience was won
    // and then left out.
    ASSERT_FALSE(GameData::instance->levelWinGetItem.empty());
    EXPECT_EQ(Win()->rewardItemContainer->GetTransform()->ChildCount(), 0);
}

// Where each way out of the win window leads home.
struct AfterHomeCase {
    const char* name;
    int chapterId, levelId;
    LevelType type;
    bool levelUp;  // left through the level-up window, else by continue
    H expected;
};

TEST_F(ResultWindows, TheWinWindowsAfterHomeAction) {
    // Level 12 ends a chapter. A chapter's end sets its own action whichever way the player
    // leaves: a new chapter after 1 and 2, the gift after 3. Elsewhere continue gives
    // WinAndContinue, while the level-up window gives None.
    const AfterHomeCase cases[] = {
        {"MidChapterContinue", 1, 1, LevelType::Normal, false, H::WinAndContinue},
        {"ChapterOneEndContinue", 1, 12, LevelType::Normal, false, H::NewChapter},
        {"ChapterTwoEndContinue", 2, 12, LevelType::Normal, false, H::NewChapter},
        {"ChapterThreeEndContinue", 3, 12, LevelType::Normal, false, H::GiftForWarrior},
        {"MidChapterLevelUp", 1, 1, LevelType::Normal, true, H::None},
        {"ChapterTwoEndLevelUp", 2, 12, LevelType::Normal, true, H::NewChapter},
        {"ChapterThreeEndLevelUp", 3, 12, LevelType::Normal, true, H::GiftForWarrior},
        // An entrust stage without its task falls back to this window; it has no chapter.
        {"EntrustWithoutTask", 0, 91101, LevelType::Entrust, false, H::WinAndContinue},
    };
    StartAndGoHome();
    for (const AfterHomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that an action left by the case before cannot pass for this one's.
        MainMgr::instance->afterGoMainPageHandleType = H::None;
        if (c.levelUp) {
            // Every case may have moved the save on, so the starting level is set again each time;
            // from level 1 with nothing, the win brings the level-up.
            UserSvr::instance().userData.level = 1;
            ItemSvr::instance().GetExpUserItem()->num = 0;
        } else {
            PrepareSaveWithoutLevelUp();
        }
        // The log check at the end of the pass must see this case's messages only.
        log.Clear();
        WinAndOpenWinWindow(StageAs(c.chapterId, c.levelId, c.type));
        if (c.levelUp) {
            ASSERT_TRUE(host.RunUntil([this] { return LevelUp() != nullptr; }, 300));
            ASSERT_TRUE(Press(kLevelUp + "confirmBtn"));
        } else {
            // Continue appears only when the bar has stopped, so the press has to wait for it.
            host.RunSeconds(1.2);
            ASSERT_TRUE(Press(kWin + "continueBtn"));
        }
        ASSERT_TRUE(ArrivedHome());
        EXPECT_EQ(MainMgr::instance->afterGoMainPageHandleType, c.expected);
        EXPECT_FALSE(log.Contains("GetChapterConfigById error"));
    }
}

TEST_F(ResultWindows, EachLoseButtonGoesHomeOnceWithItsAction) {
    // The restart last: the home page takes the player straight back into the battle.
    const std::pair<const char*, H> cases[] = {
        {"goEnhanceBtn", H::GoEnhancePage},
        {"goChangeEqBtn", H::GoRoleDetailPage},
        {"closeBtn", H::None},
        {"restartBtn", H::LoseAndContinue},
    };
    StartAndGoHome();
    for (const auto& [button, expected] : cases) {
        SCOPED_TRACE(button);
        MainMgr::instance->afterGoMainPageHandleType = H::None;
        EnterStage(LevelSvr::instance().GetCurLevelConfig());
        LevelMgrBase::instance->DoGameLose();
        // One step is enough here: unlike the win window, the lose window has no delay before it.
        host.Step();
        ASSERT_NE(Lose(), nullptr);
        EXPECT_EQ(platform::Time::TimeScale(), 0);
        // Drops the switch into the stage, so only what the button causes is counted.
        scenes.clear();
        ASSERT_TRUE(Press(kLose + button));
        // The action is set by the press itself, so it is read now; once home, the page resets it.
        EXPECT_EQ(MainMgr::instance->afterGoMainPageHandleType, expected);
        // A second press during the close does nothing.
        host.Click(kLose + button);
        ASSERT_TRUE(ArrivedHome());
        // Gives the home page time to act, so that None below means carried out and not merely
        // never set.
        host.RunSeconds(1);
        // The home page carries the action out once and resets it.
        EXPECT_EQ(MainMgr::instance->afterGoMainPageHandleType, H::None);
        // Restart does not stay at home, so its pass waits for the second switch and ends in
        // battle. The other buttons must show one switch and no more.
        if (expected == H::LoseAndContinue) {
            ASSERT_TRUE(host.RunUntil([] { return Scene() == "Game" && !MainMgr::instance->IsSwitchingScene(); }, 600));
            EXPECT_EQ(scenes, (std::vector<SceneEnum>{SceneEnum::Home, SceneEnum::Game})) << "home once, then the stage again";
        } else {
            EXPECT_EQ(scenes, std::vector<SceneEnum>{SceneEnum::Home}) << "home once";
        }
        EXPECT_EQ(Lose(), nullptr);
        EXPECT_EQ(platform::Time::TimeScale(), 1);
    }
}

// A record that offers the advert: ×5 through the advert, ×1 by a tap beside the panel.
TEST_F(ResultWindows, ALevelUpThatOffersTheAdvert) {
    StartAndGoHome();
    // This is the loaded table's own row, so one change serves both passes; it must be made before
    // the win builds its record.
    auto row = HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(1);
    row->diamondAcceptMultiple = LevelUpWindow::kAdMultiple;
    for (const bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "advert" : "tap beside");
        // The pass before has raised the level, so both passes have to start again from level 1.
        UserSvr::instance().userData.level = 1;
        ItemSvr::instance().GetExpUserItem()->num = 0;
        WinAndOpenWinWindow(StageAs(1, 1));
        ASSERT_TRUE(host.RunUntil([this] { return LevelUp() != nullptr; }, 300));
        LevelUpWindow* up = LevelUp();
        ASSERT_EQ(levelUp.acceptMultiple, LevelUpWindow::kAdMultiple);
        EXPECT_TRUE(up->adBtn->GetGameObject()->ActiveSelf());
        // The advert button replaces confirm, and the tap beside the panel becomes the way to take
        // the plain amount, the reverse of a record without an advert.
        EXPECT_FALSE(up->confirmBtn->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(up->clickContinueText->GetGameObject()->ActiveSelf());
        const int diamonds = Diamonds();
        if (watch) {
            ASSERT_TRUE(Press(kLevelUp + "adBtn"));
            EXPECT_EQ(Diamonds(), diamonds) << "granted when the advert has run";
            // Waits on the scene first, because the advert must run to its end before the way home
            // starts.
            ASSERT_TRUE(host.RunUntil([this] { return Scene() == "Home"; }, 8 * 60));
        } else {
            ASSERT_TRUE(TapBesideLevelUpPanel());
        }
        ASSERT_TRUE(ArrivedHome());
        // With a record of 10 diamonds, the advert brings 50 and the tap 10.
        EXPECT_EQ(Diamonds(), diamonds + levelUp.getDiamondNum * (watch ? LevelUpWindow::kAdMultiple : 1));
        EXPECT_EQ(MainMgr::instance->afterGoMainPageHandleType, H::None);
    }
}

// An advert that cannot be shown grants nothing and keeps the level-up window, so the player
// can still leave.
TEST_F(ResultWindows, AFailedLevelUpAdvertKeepsTheWindowOpen) {
    StartAndGoHome();
    HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(1)->diamondAcceptMultiple = LevelUpWindow::kAdMultiple;
    WinAndOpenWinWindow(StageAs(1, 1));
    ASSERT_TRUE(host.RunUntil([this] { return LevelUp() != nullptr; }, 300));
    // Without the prefab no advert can be shown, so the request fails while the window is already
    // open.
    AdMgr::instance->mockAdPrefab = nullptr;
    const int diamonds = Diamonds();
    ASSERT_TRUE(Press(kLevelUp + "adBtn"));
    host.RunSeconds(4);
    EXPECT_TRUE(log.Contains("观看广告失败"));
    EXPECT_EQ(Diamonds(), diamonds);
    ASSERT_NE(LevelUp(), nullptr);
    // Still being there is not enough: a window on its way out would be found too.
    EXPECT_FALSE(LevelUp()->IsClosing());
    EXPECT_NE(Win(), nullptr);
    // The failed request must not have used up the grant: leaving by the tap still pays the single
    // amount.
    ASSERT_TRUE(TapBesideLevelUpPanel());
    ASSERT_TRUE(ArrivedHome());
    EXPECT_EQ(Diamonds(), diamonds + levelUp.getDiamondNum);
}

TEST_F(ResultWindows, TheReviveOfferRunsOutOnRealTimeAndLoses) {
    StartAndGoHome();
    EnterStage(std::make_shared<DeadlyStage>(*LevelSvr::instance().GetCurLevelConfig()));
    // The hero really has to fall in battle for the offer to come, hence the long limit.
    ASSERT_TRUE(host.RunUntil([this] { return Revive() != nullptr; }, 90 * 60));
    host.Step();
    ReviveWindow* revive = Revive();
    EXPECT_EQ(platform::Time::TimeScale(), 0);
    // The seconds shown are rounded up: a fresh countdown reads 5s, and after 4.5 s the remaining
    // half second reads 1s.
    EXPECT_EQ(revive->countDownText->text, "5s");
    EXPECT_EQ(revive->remainTimeText->text,
              "今日剩余复活次数：" + std::to_string(BattleSvr::instance().GetNormalStageRemainReviveTimes()));
    // While the countdown runs, it is what ends the offer; the close button comes only once the
    // countdown has been stopped.
    EXPECT_FALSE(revive->closeBtn->GetGameObject()->ActiveSelf());
    host.RunSeconds(4.5);
    EXPECT_EQ(revive->countDownText->text, "1s");
    EXPECT_FALSE(LevelMgrBase::instance->isGameLose);
    // Brings the total to 5.1 s, just past the five seconds, so the loss falls between the two
    // checks.
    host.RunSeconds(0.6);
    EXPECT_TRUE(LevelMgrBase::instance->isGameLose) << "the ring ran out";
    // The loss is decided first; this leaves time for the offer to close and the lose window to
    // open.
    host.RunSeconds(0.5);
    EXPECT_EQ(Revive(), nullptr);
    EXPECT_NE(Lose(), nullptr);
}

TEST_F(ResultWindows, AFailedReviveAdvertKeepsTheOfferUntilItsCloseButton) {
    StartAndGoHome();
    // Read before the battle, so the last check can show that a failed advert uses up no revive.
    const int revives = BattleSvr::instance().GetNormalStageRemainReviveTimes();
    EnterStage(std::make_shared<DeadlyStage>(*LevelSvr::instance().GetCurLevelConfig()));
    ASSERT_TRUE(host.RunUntil([this] { return Revive() != nullptr; }, 90 * 60));
    AdMgr::instance->mockAdPrefab = nullptr;
    ASSERT_TRUE(Press(kRevive + "confirmBtn"));
    // Longer than the whole countdown, so an offer that is still open proves that the countdown
    // stopped.
    host.RunSeconds(6);
    EXPECT_TRUE(log.Contains("观看广告失败"));
    ASSERT_NE(Revive(), nullptr) << "the countdown stopped with the request";
    EXPECT_TRUE(Revive()->closeBtn->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(HeroMain::instance->IsDie());
    // The hero is dead, yet the battle is undecided for as long as the offer stands.
    EXPECT_FALSE(StageOver());
    ASSERT_TRUE(Press(kRevive + "closeBtn"));
    // Closing the offer decides the battle as lost, just as running out of time does.
    EXPECT_TRUE(LevelMgrBase::instance->isGameLose);
    EXPECT_EQ(BattleSvr::instance().GetNormalStageRemainReviveTimes(), revives);
}

TEST_F(ResultWindows, TheReviveAdvertRevivesTheHero) {
    StartAndGoHome();
    const int revives = BattleSvr::instance().GetNormalStageRemainReviveTimes();
    EnterStage(std::make_shared<DeadlyStage>(*LevelSvr::instance().GetCurLevelConfig()));
    ASSERT_TRUE(host.RunUntil([this] { return Revive() != nullptr; }, 90 * 60));
    ASSERT_TRUE(Press(kRevive + "confirmBtn"));
    host.RunSeconds(2);
    // The revive must wait for the advert's end and not come with the press.
    EXPECT_TRUE(HeroMain::instance->IsDie()) << "the advert is still running";
    ASSERT_TRUE(host.RunUntil([this] { return Revive() == nullptr; }, 4 * 60));
    EXPECT_FALSE(HeroMain::instance->IsDie());
    EXPECT_EQ(platform::Time::TimeScale(), 1);
    // A successful revive costs exactly one of the day's remaining revives.
    EXPECT_EQ(BattleSvr::instance().GetNormalStageRemainReviveTimes(), revives - 1);
}

// The level-up flight aims at the top bar, or at its place on this screen in battle.
TEST_F(ResultWindows, TheTopBarPointsFallBackWithoutATopBar) {
    StartAndGoHome();
    EnterStage(LevelSvr::instance().GetCurLevelConfig());
    ASSERT_EQ(MainPageTopBar::instance, nullptr);
    const float h = WindowMgr::instance->GetViewPortHeight();
    // A long screen moves both points down by 50 pixels, which is half a unit at 100 pixels to the
    // unit.
    const float d = FixScreenUtil::IsLongIphoneScreen() ? -50.0f : 0.0f;
    const platform::Vec3 diamond = MainPageTopBar::GetDiamondIconPos(), head = MainPageTopBar::GetHeadIconPos();
    EXPECT_FLOAT_EQ(diamond.x, 2);
    // For a height of 1334 and no shift, the diamond lies at (667 - 20) / 100 = 6.47 and the head
    // at (667 - 70) / 100 = 5.97.
    EXPECT_FLOAT_EQ(diamond.y, (h * 0.5f - 20 + d) / 100);
    EXPECT_FLOAT_EQ(head.x, -3);
    EXPECT_FLOAT_EQ(head.y, (h * 0.5f - 70 + d) / 100);

    // A tall screen: both points half a unit lower.
    platform::Camera::Main()->SetAspect(0.5f);
    // If the screen was long from the start, the shift is already in the first reading and nothing
    // more may be taken off.
    EXPECT_FLOAT_EQ(MainPageTopBar::GetDiamondIconPos().y, diamond.y - (d == 0 ? 0.5f : 0));
    EXPECT_FLOAT_EQ(MainPageTopBar::GetHeadIconPos().y, head.y - (d == 0 ? 0.5f : 0));
    // Put back at once, so that the rest of the test runs with the screen's own ratio.
    platform::Camera::Main()->ResetAspect();

    platform::GameObject* bar = platform::GameObject::Create("topBar");
    auto* top = bar->AddComponent<MainPageTopBar>();
    platform::GameObject* gem = platform::GameObject::Create("diamond", bar->GetTransform());
    gem->GetTransform()->SetPosition({1.5f, 6, 0});
    // With a top bar in place, the point comes from this transform and no longer from the screen
    // height, so y must read exactly 6.
    top->diamondTransform = gem->GetTransform();
    EXPECT_FLOAT_EQ(MainPageTopBar::GetDiamondIconPos().y, 6);
    platform::Destroy(bar);
    // Destroy takes effect with the next step; only then is the instance cleared.
    host.Step();
    EXPECT_EQ(MainPageTopBar::instance, nullptr);
}

// A picture of the win window over its battle, written where RESULT_PICTURE says
// (`RESULT_PICTURE=$PWD/docs/win.png ./build/tests/results_tests --gtest_filter=*Picture*`).
TEST_F(ResultWindows, APictureOfTheWinWindow) {
    auto rs = platform::RenderSystem::CreateOffscreen();
    // Here the skip stands in the test body itself, so it ends the test before the game is
    // started.
    if (!rs) GTEST_SKIP() << "no software renderer";
    StartAndGoHome();
    PrepareSaveWithoutLevelUp();  // the win window alone, without the level-up over it
    WinAndOpenWinWindow(LevelSvr::instance().GetCurLevelConfig());
    // Long enough for the bar to stop and the continue button to show, so the picture has the
    // finished window.
    host.RunSeconds(2.5);
    const char* env = std::getenv("RESULT_PICTURE");
    const std::string file = env && *env ? std::string(env)
                                         : (std::filesystem::temp_directory_path() / ("win-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    // Rules out an empty or broken file by its size only; what the picture shows is left to the
    // eye.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    // Only the temporary picture is removed; one written to a path the caller gave is kept.
    if (!env || !*env) std::filesystem::remove(file);
}

}  // namespace
}  // namespace game::test
