// The autoplayer's rule table on the windows and screens it knows, in the whole game: each case
// brings the real game to a screen, asks the player what it would press there, checks the rule
// and the path, presses it the way the script driver does and checks that the game went on.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../stage/StageFixture.h"
#include "data/model/RoleData.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/UserSvr.h"
#include "devtools/Autoplayer.h"
#include "framework/WindowMgr.h"
#include "home/main/MainPage.h"
#include "home/main/PackageWindow.h"
#include "platform/host/ScriptAutoplayer.h"
#include "platform/input/PointerDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "tutorial/TutorialMgr.h"
#include "tutorial/TutorialTemplateKit.h"

namespace game::test {
namespace {

using devtools::Autoplayer;
using H = AfterGoMainPageHandleType;

const std::string kLayer1 = "MainMgr/WindowMgr/layer1/";
const std::string kLayer2 = "MainMgr/WindowMgr/layer2/";

// Stage 1-1 with monsters that cannot lose: the hero falls, is offered a revive and falls again.
class DeadlyStage : public LevelConfig {
public:
    explicit DeadlyStage(const LevelConfig& base) : LevelConfig(base) {}
    std::shared_ptr<MonsterRoleData> ProcessMonsterRoleData(std::shared_ptr<MonsterRoleData> data) const override {
        data->property.maxHp *= 100;
        data->property.adAtkValue *= 20;
        data->property.apAtkValue *= 20;
        return data;
    }
};

class AutoplayerTest : public StageFixture {
protected:
    // Looks every quarter second, as the player does, until it would press by `rule`; the
    // press is then made through the driver's press, and the frames run on.
    std::optional<Autoplayer::Press> PressBy(const std::string& rule, double seconds = 30) {
        for (double t = 0; t < seconds; t += 0.25) {
            host.RunSeconds(0.25);
            std::optional<Autoplayer::Press> p = player.Decide(platform::PressableView::Capture(), platform::Time::UnscaledTime());
            if (!p || p->rule != rule || p->path.empty()) continue;
            platform::Vec2 at;
            std::string why;
            EXPECT_TRUE(platform::PointerDriver::Reaches(platform::PointerDriver::Find(p->path), at, why)) << p->path << ": " << why;
            platform::PointerDriver::ClickAt(at);
            host.Step(2);
            return p;
        }
        return std::nullopt;
    }
    static bool Shown(const std::string& path) {
        platform::GameObject* go = platform::PointerDriver::Find(path);
        return go && go->ActiveInHierarchy();
    }
    bool Home() {
        return host.RunUntil([] { return Scene() == "Home" && !MainMgr::instance->IsSwitchingScene(); }, 900);
    }
    void GoHomeWith(H action) {
        MainMgr::instance->afterGoMainPageHandleType = action;
        MainMgr::instance->GoHome(nullptr);
        ASSERT_TRUE(Home());
    }

    Autoplayer player;
};

TEST_F(AutoplayerTest, ANewGamesPrologueIsTappedAwayOnceItTakesTaps) {
    ASSERT_TRUE(host.LoadScene("Init"));
    const std::string tap = kLayer1 + "PlotWindow/clickToContinueBtn";
    ASSERT_TRUE(host.RunUntil([&] { return Shown(tap); }, 900));
    // It presses every look; the window takes the tap from 8.5 s on and fades.
    std::optional<Autoplayer::Press> p = PressBy("prologue");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->path, tap);
    bool gone = false;
    for (int i = 0; i < 60 && !gone; ++i) {
        PressBy("prologue", 0.5);
        gone = !Shown(tap);
    }
    EXPECT_TRUE(gone) << "the prologue closes under the presses";
}

// The battle's windows, each reached by playing: the press named by the table and where it leads.
TEST_F(AutoplayerTest, TheBattleWindowsArePressedByTheirRules) {
    StartAndGoHome();
    struct Case {
        const char* name;
        std::function<void()> enter;
        std::vector<std::pair<std::string, std::string>> presses;  // rule, path
    };
    const std::vector<Case> cases = {
        {"the first win's level-up goes home",
         [&] { EnterStage(LevelSvr::instance().GetCurLevelConfig()); },
         {{"level-up", kLayer2 + "LevelUpWindow/body/confirmBtn"}}},
        {"a win without a level-up is closed",
         [&] {
             UserSvr::instance().userData.level = 5;
             ItemSvr::instance().GetExpUserItem()->num = 0;
             EnterStage(LevelSvr::instance().GetCurLevelConfig());
         },
         {{"win", kLayer1 + "WinWindow/body/closeBtn"}}},
        {"a fall takes the revive, a second one closes the loss",
         [&] { EnterStage(std::make_shared<DeadlyStage>(*LevelSvr::instance().GetCurLevelConfig())); },
         {{"revive", kLayer1 + "ReviveWindow/body/confirmBtn"}, {"lose", kLayer1 + "LoseWindow/body/closeBtn"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter();
        for (const auto& [rule, path] : c.presses) {
            std::optional<Autoplayer::Press> p = PressBy(rule, 240);
            ASSERT_TRUE(p) << rule;
            EXPECT_EQ(p->path, path);
        }
        EXPECT_TRUE(Home());
        host.RunSeconds(1);
    }
}

// The home page's windows after a chapter's end, and the items page the gift opens.
TEST_F(AutoplayerTest, TheChapterEndWindowsArePressedByTheirRules) {
    StartAndGoHome();
    GoHomeWith(H::NewChapter);
    std::optional<Autoplayer::Press> p = PressBy("chapter-change");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->path, kLayer1 + "ChapterChangeWindow/maskBtn");
    EXPECT_TRUE(host.RunUntil([] { return !Shown(kLayer1 + "ChapterChangeWindow"); }, 600));

    GoHomeWith(H::GiftForWarrior);
    p = PressBy("present");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->path, kLayer1 + "PresentWindow/body/confirmBtn");
    p = PressBy("items");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->path, kLayer1 + "ShopPageOpenGoldChestCongratulationPage/fullScreenBtn");
    EXPECT_TRUE(host.RunUntil([] { return !Shown(kLayer1 + "ShopPageOpenGoldChestCongratulationPage"); }, 600));
}

// What the tutorial overlay shows comes first: the tap catcher, then what lies under the
// finger's tip (here a tab, not the start button the home page's own rule would press), then a
// lit copy alone in a step.
TEST_F(AutoplayerTest, TheTutorialOverlayTakesThePressesFirst) {
    StartAndGoHome();
    // At 2-3, where the shop is open and the home page shows no hint of its own.
    LevelSvr::instance().userLevelData.curChapter = 2;
    LevelSvr::instance().userLevelData.curLevel = 3;
    GoHomeWith(H::None);
    host.RunSeconds(1);
    TutorialMgr& tutorial = TutorialMgr::instance();
    platform::GameObject* tab = platform::PointerDriver::Find("HomeUi/bottomBar/bottomBtn4");
    ASSERT_TRUE(tab);
    tutorial.ShowBtnClickTipsLight(tab->GetTransform(), {0, 0, 0});
    std::optional<Autoplayer::Press> p = PressBy("tutorial");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->path, "HomeUi/bottomBar/bottomBtn4");
    EXPECT_EQ(MainPage::instance->bottomBtnCurIndex, 4) << "the press under the finger switched the tab";
    tutorial.HideBtnClickTipsLight();

    int taps = 0;
    tutorial.fullScreenBtn->onClick.AddListener([&] { ++taps; }, this);
    tutorial.fullScreenBtn->GetGameObject()->SetActive(true);
    p = PressBy("tutorial");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->path, "MainMgr/TutorialMgr/fullScreenBtn");
    EXPECT_EQ(taps, 1);
    tutorial.fullScreenBtn->onClick.RemoveListenersOf(this);
    tutorial.fullScreenBtn->GetGameObject()->SetActive(false);

    platform::GameObject* step = TutorialKit::StepPanel(*tutorial.container->GetGameObject(), "step1");
    step->SetActive(true);
    platform::Button* copy = TutorialKit::CopyButton(step, "startBtn", {340, 120}, "开始战斗", "");
    int copies = 0;
    copy->onClick.AddListener([&] { ++copies; }, this);
    p = PressBy("tutorial");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->path, "MainMgr/TutorialMgr/container/step1/startBtn");
    EXPECT_EQ(copies, 1);
    platform::Destroy(step);
}

// Between stages the habits run in their order, each once per cooldown, and then the stage
// starts; a stage lost more often than the limit ends the run with a clear message.
TEST_F(AutoplayerTest, HabitsThenTheStageAndABoundOnAttempts) {
    StartAndGoHome();
    // At 2-3, past chapter 1's soft hints, with the tabs unlocked.
    LevelSvr::instance().userLevelData.curChapter = 2;
    LevelSvr::instance().userLevelData.curLevel = 3;
    GoHomeWith(H::None);
    // Whatever it chooses, pressed, until the battle starts.
    std::vector<Autoplayer::Press> presses;
    for (int i = 0; i < 600 && Scene() != "Game"; ++i) {
        host.RunSeconds(0.25);
        if (auto p = player.Decide(platform::PressableView::Capture(), platform::Time::UnscaledTime()); p && !p->path.empty()) {
            presses.push_back(*p);
            host.Click(p->path);
        }
    }
    ASSERT_EQ(Scene(), "Game");
    ASSERT_FALSE(presses.empty());
    EXPECT_EQ(presses.back().path, "HomeUi/BattlePreparePageMain/startBtn");
    auto pressed = [&](const std::string& rule, const std::string& path) {
        return std::any_of(presses.begin(), presses.end(), [&](const Autoplayer::Press& p) { return p.rule == rule && p.path == path; });
    };
    EXPECT_TRUE(pressed("habits", "HomeUi/bottomBar/bottomBtn3")) << "the equipment tab visited before the stage";
    EXPECT_TRUE(pressed("habits", "HomeUi/bottomBar/bottomBtn2")) << "and left for the main tab";
    EXPECT_EQ(player.Attempts().at("2-3"), 1);
    EXPECT_TRUE(player.Failure().empty());

    // The limit: lost and restarted, one more start than it allows fails instead of pressing.
    auto loseAndRestart = [&] {
        ASSERT_TRUE(host.RunUntil([] { return Scene() == "Game" && LevelMgrBase::instance && !MainMgr::instance->IsSwitchingScene(); }, 600));
        LevelMgrBase::instance->DoGameLose();
        host.RunSeconds(0.5);
        ASSERT_TRUE(host.Click(kLayer1 + "LoseWindow/body/restartBtn"));
        ASSERT_TRUE(Home());
    };
    for (int i = 1; i < Autoplayer::kMaxAttemptsPerStage; ++i) {
        loseAndRestart();
        ASSERT_TRUE(PressBy("prepare-start", 10)) << "attempt " << i + 1;
    }
    loseAndRestart();
    EXPECT_FALSE(PressBy("prepare-start", 6));
    EXPECT_EQ(player.Failure(), "autoplay: stage 2-3 not won in 6 attempts");
}

// A chest window: with one picked the player opens it; with none picked its open button would do
// nothing, so the player passes over it (an empty path, for a press's time) and in the end closes it.
TEST_F(AutoplayerTest, PassesOverAChestWithNonePicked) {
    StartAndGoHome();
    auto* w = WindowMgr::instance->Show<PackageResChestDetailWindow>(false);
    ASSERT_TRUE(w);
    ItemData chest;
    chest.itemId = 55001;
    chest.num = 1;
    w->UpdateData(chest, nullptr);
    host.Step(2);
    auto decide = [&] { return player.Decide(platform::PressableView::Capture(), platform::Time::UnscaledTime()); };
    const std::string window = kLayer1 + "PackageResChestDetailWindow/";
    w->ClickAddBtn();
    std::optional<Autoplayer::Press> p = decide();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->rule, "package-item");
    EXPECT_EQ(p->path.rfind(window, 0), 0u) << p->path;
    EXPECT_NE(p->path.find("confirmBtn"), std::string::npos) << p->path;

    w->ClickMinusBtn();
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i)
        if (auto q = decide(); q && q->rule == "package-item") paths.push_back(q->path);
    ASSERT_EQ(paths.size(), 6u);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), ""), 5) << "the open button passed over while none is picked";
    EXPECT_EQ(paths.back().rfind(window, 0), 0u) << paths.back();
    EXPECT_NE(paths.back().find("closeBtn"), std::string::npos) << paths.back();
}

}  // namespace
}  // namespace game::test
