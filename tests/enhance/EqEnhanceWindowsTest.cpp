// The enhance and break-through windows in the whole game at home: the enhance window opened
// by the test as the detail window will open it, the break-through window from the panel's
// button; the hold timeline on scaled time, the three states, the break-through rows and the
// cost texts of the twins.
#include <cmath>

#include "EnhanceFixture.h"
#include "framework/WindowMgr.h"
#include "home/equipment/EqDetailWindow.h"
#include "data/model/ModelExpond.h"
#include "foundation/ClassExpond.h"
#include "home/equipment/EqBreakThroughWindow.h"
#include "home/equipment/EqEnhanceWindow.h"
#include "platform/input/PointerDriver.h"
#include "platform/scene/Time.h"

namespace game::test {
namespace {

// Windows hang under the window layer rather than the equipment page, so the helpers build each
// path from the window's own object and its "body" child.
class EnhanceWindows : public EnhanceFixture {
protected:
    // Returns null after a reported failure, so callers assert on the result before using it.
    // `fromDetail` decides whether the window's close button brings the detail window back.
    EqEnhanceWindow* OpenEnhanceWindow(const std::shared_ptr<EqUserItem>& piece, bool fromDetail = true) {
        view = EqSvr::instance().GetEqDataByUserItem(piece);
        auto* w = WindowMgr::instance->Show<EqEnhanceWindow>(false);
        EXPECT_TRUE(w);
        if (!w) return nullptr;
        w->UpdateData(view, fromDetail);
        host.Step(30);  // past the opening
        return w;
    }
    static std::string PathIn(const platform::Component* w, const std::string& child) {
        return w->GetGameObject()->Path() + "/body/" + child;
    }
    static bool ShownIn(const platform::Component* w, const std::string& child) { return Shown(PathIn(w, child)); }
    static std::string TextIn(const platform::Component* w, const std::string& child) { return TextAt(PathIn(w, child)); }
    static std::string Row(const platform::Component* w, int i, const std::string& part) {
        return TextIn(w, "enhanceBreakThroughPropertyItemList_" + std::to_string(i) + "/" + part);
    }
    // An empty `part` asks about the row itself instead of one of its children.
    static bool RowShows(const platform::Component* w, int i, const std::string& part) {
        return ShownIn(w, "enhanceBreakThroughPropertyItemList_" + std::to_string(i) + (part.empty() ? "" : "/" + part));
    }
    // Holds the enhance button for `seconds` of game time, then lets go.
    void Hold(const platform::Component* w, double seconds) {
        const std::string btn = PathIn(w, "enhanceBtn");
        ASSERT_TRUE(platform::PointerDriver::Press(btn));
        host.RunSeconds(seconds);
        platform::PointerDriver::Release(btn);
        host.Step(2);
    }

    // The very object handed to the window last opened, kept so a test can see the window refresh
    // it in place.
    std::shared_ptr<EqData> view;
};

TEST_F(EnhanceWindows, AHoldEnhancesAtOnceThenAfterPointSevenThenEveryPointTwoSeconds) {
    Plenty();
    auto sword = Gain(20001, 1);
    EqEnhanceWindow* w = OpenEnhanceWindow(sword);
    ASSERT_TRUE(w);
    const std::string btn = PathIn(w, "enhanceBtn");

    // Released before 0.7 s: exactly one step.
    ASSERT_TRUE(platform::PointerDriver::Press(btn));
    // The first step comes with the press itself, not with the release.
    host.Step(2);
    EXPECT_EQ(Level(sword), 2);
    EXPECT_TRUE(w->isEnhanceBtnClicking);
    // Half a second stays short of the 0.7 s wait, so no second step falls due before the release.
    host.RunSeconds(0.5);
    platform::PointerDriver::Release(btn);
    host.Step(2);
    EXPECT_FALSE(w->isEnhanceBtnClicking);
    // A further second would show a repeat that outlived the release.
    host.RunSeconds(1);
    EXPECT_EQ(Level(sword), 2);

    // Held: the second step 0.7 s after the first, then one every 0.2 s.
    ASSERT_TRUE(platform::PointerDriver::Press(btn));
    // This frame takes the first step, from 2 to 3, and the marks below are timed from its end.
    host.Step(1);
    struct Mark {
        double at;
        int level;
    };
    // Steps fall at about 0, 0.7, 0.9 and 1.1 s, giving levels 3, 4, 5 and 6. Each mark keeps
    // about 0.05 s away from a step, so the exact frame a step lands on does not matter.
    const std::vector<Mark> marks{{0.05, 3}, {0.65, 3}, {0.75, 4}, {0.85, 4}, {0.95, 5}, {1.15, 6}};
    double t = 0;
    for (const Mark& m : marks) {
        // Marks are absolute times, so only the gap since the previous mark is run.
        host.RunSeconds(m.at - t);
        t = m.at;
        EXPECT_EQ(Level(sword), m.level) << "at " << m.at << " s";
    }
    platform::PointerDriver::Release(btn);
    host.Step(2);
    // Long enough for several 0.2 s beats, none of which may enhance after the release.
    host.RunSeconds(0.6);
    EXPECT_EQ(Level(sword), 6);
    EXPECT_EQ(view->level, 6) << "the window's piece is refreshed in place";
    EXPECT_EQ(TextIn(w, "enhanceBasePropertyItemList_0/curValueText"),
              std::to_string(static_cast<int>(std::floor(ModelExpond::GetBasePropertyAfterEnhance(*view->eqConfig, 6).begin()->second))));
}

TEST_F(EnhanceWindows, TheHoldRunsOnScaledTime) {
    Plenty();
    auto sword = Gain(20001, 1);
    EqEnhanceWindow* w = OpenEnhanceWindow(sword);
    ASSERT_TRUE(w);
    // Slowed only after the window has opened, so the opening frames run at normal speed.
    platform::Time::SetTimeScale(0.5f);
    const std::string btn = PathIn(w, "enhanceBtn");
    ASSERT_TRUE(platform::PointerDriver::Press(btn));
    host.Step(1);
    host.RunSeconds(1.3);  // 0.65 s of game time
    EXPECT_EQ(Level(sword), 2);
    // 1.5 s in total is 0.75 s of game time, just past the 0.7 s wait. On unscaled time the second
    // step would already have come before the check above.
    host.RunSeconds(0.2);
    EXPECT_EQ(Level(sword), 3);
    platform::PointerDriver::Release(btn);
    host.Step(2);
}

TEST_F(EnhanceWindows, AHoldFromFifteenStopsSilentlyAtTheCapInTheBreakThroughState) {
    Plenty();
    auto sword = Gain(20001, 15);
    EqEnhanceWindow* w = OpenEnhanceWindow(sword);
    ASSERT_TRUE(w);
    EXPECT_TRUE(ShownIn(w, "enhanceBtn"));
    EXPECT_FALSE(ShownIn(w, "breakThroughBtn"));
    const std::string btn = PathIn(w, "enhanceBtn");
    platform::Audio::ClearRecords();
    ASSERT_TRUE(platform::PointerDriver::Press(btn));
    // Five steps, at about 0, 0.7, 0.9, 1.1 and 1.3 s, lead from 15 to 20, and the sixth try at
    // 1.5 s is refused. Three seconds leave room to see that nothing follows.
    host.RunSeconds(3);
    EXPECT_EQ(Level(sword), 20);
    EXPECT_FALSE(w->isEnhanceBtnClicking) << "the refused step ended the routine";
    EXPECT_FALSE(w->IsRepeating());
    // Reaching the cap is not a shortage, so the refusal brings neither the toast nor the fail
    // sound.
    EXPECT_EQ(ToastCount("强化资源不足"), 0);
    EXPECT_EQ(Sounds(kFailClip), 0);
    EXPECT_EQ(Sounds(kEnhanceClip), 5);
    EXPECT_EQ(Sounds(kClick), 6) << "five steps and the refused one";
    // The window changes state while the button is still held down, without waiting for the
    // release.
    EXPECT_FALSE(ShownIn(w, "enhanceBtn"));
    EXPECT_TRUE(ShownIn(w, "breakThroughBtn"));
    platform::PointerDriver::Release(btn);
    host.Step(2);
}

TEST_F(EnhanceWindows, AHoldShortOfResourcesToastsTwice) {
    auto sword = Gain(20001, 5);
    // Too few coins for even one step from level 5.
    SetOwned(ItemIdEnum::Coin, 10);
    EqEnhanceWindow* w = OpenEnhanceWindow(sword);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->enhanceBtn->btn->interactable) << "shown but not selectable";
    EXPECT_TRUE(ShownIn(w, "enhanceBtn"));
    platform::Audio::ClearRecords();
    // The press still reaches the hold routine although the button is not interactable. The tries
    // at once and at 0.7 s are both refused, and the second ends the routine: 1.5 s would
    // otherwise hold further tries at 0.9, 1.1 and 1.3 s.
    Hold(w, 1.5);
    EXPECT_EQ(Level(sword), 5);
    EXPECT_EQ(ToastCount("强化资源不足"), 2);
    EXPECT_EQ(Sounds(kFailClip), 2);
    EXPECT_EQ(Sounds(kClick), 2);
}

TEST_F(EnhanceWindows, CostsAreWrittenInFullInTheEnhanceWindowAndCompactInTheBreakThroughWindow) {
    auto piece = Gain(20003, 60);  // SSR at 60: a break-through costing 2120 coins
    SetOwned(ItemIdEnum::Coin, 12);
    SetOwned(ItemIdEnum::EnhanceRes, 100000);
    SetOwned(ItemIdEnum::BreakThroughRes, 100000);
    EqEnhanceWindow* w = OpenEnhanceWindow(piece);
    ASSERT_TRUE(w);
    // Here the price turns red, while the panel on the equipment tab colours the count held
    // instead.
    EXPECT_EQ(TextIn(w, "needRes/needResItemGameObjList_0/numText"), "<color=red>2120</color>/12");
    EXPECT_EQ(TextIn(w, "needRes/needResItemGameObjList_1/numText"), "594/100000");
    EXPECT_TRUE(ShownIn(w, "breakThroughBtn"));
    EXPECT_FALSE(w->breakThroughBtn->interactable);
    // Closed and given its frames first, so the break-through window is read on its own.
    w->Close();
    host.Step(30);

    auto* bw = WindowMgr::instance->Show<EqBreakThroughWindow>(false);
    ASSERT_TRUE(bw);
    // No panel is passed, because this window was not opened from one.
    bw->UpdateData(EqSvr::instance().GetEqDataByUserItem(piece), nullptr);
    // The expected text goes through ConvertUnit as well, so the check follows the shared short
    // form instead of fixing its spelling here.
    EXPECT_EQ(TextIn(bw, "needRes/needResItemGameObjList_0/numText"), "<color=red>" + ClassExpond::ConvertUnit(2120) + "</color>/12");
    EXPECT_EQ(TextIn(bw, "needRes/needResItemGameObjList_1/numText"), "594/" + ClassExpond::ConvertUnit(100000));
}

TEST_F(EnhanceWindows, BreakThroughRowsShowLocksMaxAndTheStepAboutToUnlock) {
    struct Case {
        int id, level;
        const char* name;
        std::vector<std::vector<std::string>> rows;  // name shown, old, new, and "lock"/"new"/"" marks
    };
    // R 20001 steps: +15 attack at 21, crit 10% at 41, +40 attack at 61 ...; SR reaches 60.
    const std::vector<Case> cases{
        {20001, 25, "R past its only step", {{"+15", "MAX", ""}}},
        {20002, 25, "SR: attack done, crit locked", {{"+15", "MAX", ""}, {"+10%", "Lv.41", "lock"}}},
        {20001, 20, "R due: the first attack step", {{"+0", "+15", "new"}}},
        {20003, 60, "SSR due at 60: attack raised again", {{"+15", "+40", ""}, {"+10%", "MAX", ""}}},
    };
    Plenty();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto piece = Gain(c.id, c.level);
        EqEnhanceWindow* w = OpenEnhanceWindow(piece);
        ASSERT_TRUE(w);
        // Runs over all three rows, not just the expected ones, so a row left over from another
        // piece would be caught.
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            const bool used = i < static_cast<int>(c.rows.size());
            ASSERT_EQ(RowShows(w, i, ""), used);
            if (!used) continue;
            const auto& r = c.rows[i];
            EXPECT_EQ(Row(w, i, "oldText"), r[0]);
            EXPECT_EQ(Row(w, i, "newText"), r[1]);
            EXPECT_EQ(RowShows(w, i, "lockImg"), r[2] == "lock");
            EXPECT_EQ(RowShows(w, i, "newTag"), r[2] == "new");
            // The arrow belongs to a change from one value to the next, so it shows for "+15" or
            // "+40" but not for "MAX" or "Lv.41".
            EXPECT_EQ(RowShows(w, i, "arrowImg"), r[1][0] == '+');
        }
        // The next case opens the same kind of window, so this one has to be gone before its rows
        // are looked up.
        w->Close();
        host.Step(30);
    }
}

TEST_F(EnhanceWindows, TheHighestLevelShowsTheMaxMarkOrTheWayToQualityUp) {
    auto ssp = Gain(20005, 160);
    EqEnhanceWindow* w = OpenEnhanceWindow(ssp);
    ASSERT_TRUE(w);
    EXPECT_TRUE(ShownIn(w, "maxImg"));
    // With no level left to buy, the price row goes along with the buttons. maxBtn is hidden too,
    // since this piece has no higher quality to go to.
    for (const char* hidden : {"maxBtn", "maxText", "enhanceBtn", "breakThroughBtn", "needRes"}) EXPECT_FALSE(ShownIn(w, hidden)) << hidden;
    w->Close();
    host.Step(30);

    // From the equipment tab itself: the window's way leads to tag 1 all the same.
    auto r = Gain(20001, 40);
    // The tab is already current here, so the index alone would prove nothing: the change of tag
    // to 1 shows that the page was really taken there.
    ASSERT_TRUE(OpenEqTab());
    w = OpenEnhanceWindow(r);
    ASSERT_TRUE(w);
    EXPECT_FALSE(ShownIn(w, "maxImg"));
    EXPECT_TRUE(ShownIn(w, "maxText"));
    ASSERT_TRUE(host.Click(PathIn(w, "maxBtn")));
    EXPECT_TRUE(w->IsClosing());
    EXPECT_EQ(MainPage::instance->bottomBtnCurIndex, 3);
    EXPECT_EQ(Page()->curTagIndex, 1);
}

TEST_F(EnhanceWindows, ABreakThroughFromThePanelRedrawsItAndClosesTheWindow) {
    Plenty();
    auto sword = Gain(20001, 20);
    ASSERT_TRUE(OpenEqTab());
    ASSERT_TRUE(Pick(sword));
    ASSERT_TRUE(Press("breakThroughBtn"));
    host.Step(30);
    // The panel opened this window itself, so the test has to find it by type under the layer.
    EqBreakThroughWindow* w = WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<EqBreakThroughWindow>();
    ASSERT_TRUE(w);
    // This link back to the panel is what ties the window to the redraw checked at the end.
    EXPECT_EQ(w->eqEnhanceProperty.Get(), Panel());
    int raised = 0;
    w->enhanceEvent.AddListener(this, "count", [&raised] { ++raised; });
    // Read after the window has opened and just before the press, so the difference is the
    // break-through price alone, 392 coins at level 20.
    const int coins = ItemSvr::instance().GetUserOwnItemNumById(ItemIdEnum::Coin);
    platform::Audio::ClearRecords();
    ASSERT_TRUE(host.Click(PathIn(w, "breakThroughBtn")));
    EXPECT_EQ(Level(sword), 21);
    EXPECT_EQ(ItemSvr::instance().GetUserOwnItemNumById(ItemIdEnum::Coin), coins - 392);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Sounds(kBreakThroughClip), 1);
    EXPECT_TRUE(w->IsClosing());
    // The panel has to show level 21 without a new pick, and with it the enhance button in place
    // of the break-through one.
    EXPECT_EQ(Panel()->eqData1->level, 21);
    EXPECT_TRUE(PanelShows("enhanceBtn"));
    EXPECT_FALSE(PanelShows("breakThroughBtn"));
}

TEST_F(EnhanceWindows, TheEnhanceWindowStaysOpenAfterABreakThroughAndClosingAsksForTheDetailWindow) {
    Plenty();
    auto sword = Gain(20001, 20);
    EqEnhanceWindow* w = OpenEnhanceWindow(sword);
    ASSERT_TRUE(w);
    ASSERT_TRUE(host.Click(PathIn(w, "breakThroughBtn")));
    EXPECT_EQ(Level(sword), 21);
    EXPECT_FALSE(w->IsClosing());
    EXPECT_TRUE(ShownIn(w, "enhanceBtn"));
    // The row of the step just reached is finished now.
    EXPECT_EQ(Row(w, 0, "newText"), "MAX");

    ASSERT_TRUE(host.Click(PathIn(w, "closeBtn")));
    EXPECT_TRUE(w->IsClosing());
    // The detail window is looked up a frame after the close button is pressed.
    host.Step();
    // The detail window it came from opens again, on the same piece.
    EqDetailWindow* detail = WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<EqDetailWindow>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->eqData);
    EXPECT_EQ(detail->eqData->userItem->uuId, sword->uuId);
    // Cleared away so that the null check at the end of the test cannot find this one.
    detail->Close();
    host.Step(30);

    // Opened from elsewhere it only closes.
    w = OpenEnhanceWindow(sword, false);
    log.Clear();
    ASSERT_TRUE(host.Click(PathIn(w, "closeBtn")));
    EXPECT_TRUE(w->IsClosing());
    host.Step();
    // With `fromDetail` false, the same button and the same wait must leave no detail window
    // behind.
    EXPECT_EQ(WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<EqDetailWindow>(), nullptr);
}

}  // namespace
}  // namespace game::test
