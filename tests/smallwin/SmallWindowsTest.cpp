// The small home windows in the whole game, pressed by path: the confirmations and their events,
// the feedback window's analytics, toast and clipboard, the present's survey and its gift, and the
// prologue a new game opens on, with the first tutorial waiting for it.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../stage/StageFixture.h"
#include "data/config/GameConfig.h"
#include "data/svr/ItemSvr.h"
#include "foundation/EnumExpond.h"
#include "foundation/ItemIdEnum.h"
#include "battle/GameEffectMgr.h"
#include "framework/BgMgr.h"
#include "framework/LoadingEffect.h"
#include "framework/WindowMgr.h"
#include "home/common/GameToast.h"
#include "home/common/ItemCellNoEqBg.h"
#include "home/main/CommonConfirmWindow.h"
#include "home/main/FeedBackWindow.h"
#include "home/main/MainPage.h"
#include "home/main/PlotWindow.h"
#include "home/main/PresentWindow.h"
#include "home/main/ShopPageOpenGoldChestCongratulationPage.h"
#include "platform/core/Clipboard.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "tutorial/TutorialMgr.h"

namespace game::test {
namespace {

// Plays the game in-process through a test host: objects are found by scene path under the window
// layer, pressed through the host's clicks, and checked by what they leave behind. Those traces
// are the windows' own fields, the storage folder with its analytics event log, and the game's
// log. Each test starts the game first, then brings up the window it needs, either through the
// interface or through the window manager, and gives it time to scale in before the first click.
// Clipboard backend and contact settings are static state outliving a test body, so the fixture
// resets them afterwards.
const std::string kLayer1 = "MainMgr/WindowMgr/layer1/";
const std::string kPlot = kLayer1 + "PlotWindow/";
const std::string kPresent = kLayer1 + "PresentWindow/body/";
const std::string kFeedBack = kLayer1 + "FeedBackWindow/body/";
constexpr const char* kTutorialOneOne = "home: tutorial of 1-1 asked to start";

class SmallWindows : public StageFixture {
protected:
    // The clipboard backends installed by the tests capture locals of the test body by reference,
    // and those are gone by now, so the backend is replaced before the base class tears the game
    // down. The contact numbers are emptied as well, because the test for missing contacts sets
    // none itself and would otherwise depend on the order of the tests.
    void TearDown() override {
        platform::Clipboard::SetBackend({});
        platform::HostSettings::Set(GameConfig::kGMWechatNumSetting, "");
        platform::HostSettings::Set(GameConfig::kGMQQNumSetting, "");
        StageFixture::TearDown();
    }

    // Gives null when nothing has that path, when the object is already being destroyed, or when
    // it carries no W. The name is the object's, so W may be a base class, as the confirmation
    // test uses it.
    template <class W>
    W* Window(const std::string& name) {
        platform::GameObject* go = host.GetEngine().FindByPath(kLayer1 + name);
        return go && !go->IsDestroying() ? go->GetComponent<W>() : nullptr;
    }
    PlotWindow* Plot() { return Window<PlotWindow>("PlotWindow"); }
    // A press once the window has scaled in, as a player's would land.
    bool Press(const std::string& path) {
        // Only the first press in a freshly opened window needs this wait; later ones go straight
        // to host.Click.
        host.RunSeconds(0.4);
        return host.Click(path);
    }
    // Start-up of a new game to the home page, which opens under the prologue.
    void ArriveHomeUnderThePrologue() {
        // Unlike StartAndGoHome, this does not skip the new player guidance, which is why the
        // prologue appears. A fatal assertion in a helper like this returns from the helper only,
        // and the calling test carries on.
        ASSERT_TRUE(host.LoadScene("Init"));
        // This waits for the window, not for the end of the scene switch, so the loading cover can
        // still lie over the prologue on return.
        ASSERT_TRUE(host.RunUntil([this] { return Plot() != nullptr; }, 600)) << "no prologue";
        ASSERT_EQ(Scene(), "Home");
    }
    // Home again at a stage with the after-home action a battle window would leave.
    void GoHomeAt(int chapter, int stage, AfterGoMainPageHandleType action) {
        // Stage and action are set before the switch so that the main page coming up finds them.
        LevelSvr::instance().userLevelData.curChapter = chapter;
        LevelSvr::instance().userLevelData.curLevel = stage;
        MainMgr::instance->afterGoMainPageHandleType = action;
        MainMgr::instance->GoHome(nullptr);
        // The switch has to be seen starting first. The callers are already at home, so the second
        // wait's condition could hold at once, on the old page.
        ASSERT_TRUE(host.RunUntil([] { return MainMgr::instance->IsSwitchingScene(); }, 60));
        ASSERT_TRUE(host.RunUntil(
            [] { return Scene() == "Home" && !MainMgr::instance->IsSwitchingScene() && MainPage::instance; }, 600));
    }
    // Taps the field and types into it, a frame for each step.
    void Type(const std::string& field, const std::string& text) {
        ASSERT_TRUE(host.Click(field));
        // The text is only queued here. The click before it picks the field that receives it, and
        // the frames after it let the game take it in.
        platform::Input::State().QueueText(text);
        host.Step(2);
    }
    // The data of every analytics event of that name, in order, from the desktop stand-in's log.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> out;
        // A log file that does not exist reads as empty text, so the result is then an empty list
        // and not an error.
        std::istringstream lines(ReadStorageFile(platform::DesktopSdkWrappers::kEventLogFile));
        for (std::string line; std::getline(lines, line);) {
            // With exceptions turned off, a line that is not valid JSON yields a discarded value,
            // which is_object() rejects, so it is skipped.
            nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
            // An event without eventData is still returned, as a null; calling value() on that
            // null throws, which fails the test.
            if (j.is_object() && j.value("eventName", "") == name) out.push_back(j["eventData"]);
        }
        return out;
    }
    bool Toasted(const std::string& text) {
        // Looks through every toast under the layer and compares the whole text, so an older toast
        // still on screen does not hide a newer one.
        for (GameToast* t : WindowMgr::instance->layer1->GetGameObject()->GetComponentsInChildren<GameToast>())
            if (t->contextText && t->contextText->text == text) return true;
        return false;
    }
    // The feedback window as the player reaches it: the top bar's settings (open from 1-3), then
    // their feedback button.
    FeedBackWindow* OpenFeedBack() {
        LevelSvr::instance().userLevelData.curChapter = 1;
        LevelSvr::instance().userLevelData.curLevel = 3;
        // The settings button is on the page and can be clicked at once, while the feedback button
        // sits in a window that must scale in first. A failed click gives null, so callers assert
        // on the result.
        if (!host.Click("HomeUi/MainPageTopBar/settingBtn") || !Press(kLayer1 + "SettingWindow/body/feedBackBtn"))
            return nullptr;
        return Window<FeedBackWindow>("FeedBackWindow");
    }
    // Tests read this before and after a grant and compare the difference, so the number a new
    // game starts with does not matter.
    static int Tickets() { return ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::shopGoldTicket); }
    // A missing button counts as hidden.
    static bool Shown(const platform::Ref<platform::Button>& b) { return b && b->GetGameObject()->ActiveSelf(); }
    // Where a picture goes: the env var's file, else a temporary one removed after its check.
    static std::string PictureFile(const char* env, const char* name) {
        // A variable set to an empty text counts as unset. The process id in the temporary name
        // keeps test processes running side by side from overwriting each other's picture.
        const char* v = std::getenv(env);
        return v && *v
                   ? std::string(v)
                   : (std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()) + ".png")).string();
    }
    static void CheckPicture(const std::string& file, const char* env) {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        // When the file cannot be loaded the check returns here, and a temporary file is then left
        // in place.
        ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
        EXPECT_EQ(w, 750);
        EXPECT_EQ(h, 1334);
        EXPECT_GT(std::set<uint32_t>(px.begin(), px.end()).size(), 100u) << "drawn, not flat";
        // This must stay the same condition as in PictureFile, or a picture asked for through the
        // variable would be deleted.
        const char* v = std::getenv(env);
        if (!v || !*v) std::filesystem::remove(file);
    }
};

// ---- confirmations -----------------------------------------------------------------------

TEST_F(SmallWindows, AConfirmationRaisesOnlyThePressedButtonsEventOnceAndCloses) {
    StartAndGoHome();
    struct Case {
        const char* window;
        const char* button;
        bool agree;  // else refuse
    };
    const std::vector<Case> cases{
        {"ConfirmQualityUpWindow", "agreeBtn", true},         {"ConfirmQualityUpWindow", "refuseBtn", false},
        {"ResetDataConfirmWindow", "agreeBtn", true},         {"ResetDataConfirmWindow", "refuseBtn", false},
        {"ResetDataConfirmWindow", "closeBtn", false},  // closing counts as refusing
        {"EntrustTaskRefuseConfirmWindow", "agreeBtn", true}, {"EntrustTaskRefuseConfirmWindow", "refuseBtn", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.button);
        const std::string name = c.window;
        // The three Show calls return different pointer types, and a conditional expression needs
        // one common type. Casting the middle branch to the base class is enough: the other two
        // then convert to it implicitly.
        CommonConfirmWindow* w =
            name == "ConfirmQualityUpWindow" ? WindowMgr::instance->Show<ConfirmQualityUpWindow>(false)
            : name == "ResetDataConfirmWindow"
                ? static_cast<CommonConfirmWindow*>(WindowMgr::instance->Show<ResetDataConfirmWindow>(false))
                : WindowMgr::instance->Show<EntrustTaskRefuseConfirmWindow>(false);
        ASSERT_NE(w, nullptr);
        // The counters belong to one pass of the loop and are captured by reference, so each case
        // starts from zero.
        int agreed = 0, refused = 0;
        w->agreeBtnClickEvent.AddListener(this, "agree", [&agreed] { ++agreed; });
        w->refuseBtnClickEvent.AddListener(this, "refuse", [&refused] { ++refused; });
        const std::string button = kLayer1 + name + "/body/" + c.button;
        ASSERT_TRUE(Press(button));
        // The results of this click and the next are ignored on purpose: whether a closing window
        // still takes the tap is open, only the counts matter. For closeBtn the row has agree
        // false, so closeBtn is tapped twice and then agreeBtn, and the expected outcome is agreed
        // 0, refused 1.
        host.Click(button);  // again, during the closing
        host.Click(kLayer1 + name + "/body/" + (c.agree ? "refuseBtn" : "agreeBtn"));
        EXPECT_EQ(agreed, c.agree ? 1 : 0);
        EXPECT_EQ(refused, c.agree ? 0 : 1);
        host.RunSeconds(0.4);
        EXPECT_EQ(Window<CommonConfirmWindow>(name), nullptr) << "closed";
    }
}

TEST_F(SmallWindows, TheQualityUpTipNamesTheQualityWhereItsTextAsksForIt) {
    StartAndGoHome();
    ConfirmQualityUpWindow* w = WindowMgr::instance->Show<ConfirmQualityUpWindow>(false);
    ASSERT_NE(w, nullptr);
    const std::string sr = EnumExpond::ToDisplayName(QualityEnum::SR);
    // The label's current text is the template that UpdateData fills in, so it is set before the
    // call. Two placeholders show that the replacement does not stop at the first one.
    w->tipText->text = "{0}装备{0}";
    w->UpdateData("某把剑", QualityEnum::SR);
    EXPECT_EQ(w->tipText->text, sr + "装备" + sr) << "every {0}, and not the piece's name";
    // The previous call has overwritten the template, so a new one is needed. Without a
    // placeholder the text must come out unchanged, with no quality added to it.
    w->tipText->text = "确定升品吗？";
    w->UpdateData("某把剑", QualityEnum::SR);
    EXPECT_EQ(w->tipText->text, "确定升品吗？");
}

// ---- feedback ----------------------------------------------------------------------------

TEST_F(SmallWindows, FeedbackIsSentWithAToastAndTheContactsAreCopied) {
    // The contacts are set before the window opens, since its labels are expected to show them
    // from the start.
    platform::HostSettings::Set(GameConfig::kGMWechatNumSetting, "roadhero_gm");
    platform::HostSettings::Set(GameConfig::kGMQQNumSetting, "800123456");
    std::vector<std::string> copied;
    platform::Clipboard::SetBackend([&copied](std::string_view text) {
        // The view is copied into a string of its own, because it need not stay valid after the
        // call. Returning true reports the copy as done.
        copied.emplace_back(text);
        return true;
    });
    StartAndGoHome();
    FeedBackWindow* w = OpenFeedBack();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->wechatNumText->text, "roadhero_gm");
    EXPECT_EQ(w->qqNumText->text, "800123456");
    ASSERT_TRUE(Press(kFeedBack + "wechatCopyBtn"));
    ASSERT_TRUE(host.Click(kFeedBack + "qqCopyBtn"));
    EXPECT_EQ(copied, (std::vector<std::string>{"roadhero_gm", "800123456"}));

    Type(kFeedBack + "inputField", "第三章的骷髅太强了");
    ASSERT_EQ(w->inputField->GetText(), "第三章的骷髅太强了");
    ASSERT_TRUE(host.Click(kFeedBack + "submitBtn"));
    EXPECT_TRUE(Toasted(FeedBackWindow::kSubmitToast));
    EXPECT_EQ(w->inputField->GetText(), "") << "cleared";
    EXPECT_FALSE(w->IsClosing()) << "the window stays";
    // The field was cleared by the first submission, so this one carries no text.
    ASSERT_TRUE(host.Click(kFeedBack + "submitBtn"));  // an empty text is sent too
    const std::vector<nlohmann::json> sent = Events("feedBackInSetting");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value("feedback", "?"), "第三章的骷髅太强了");
    // The default "?" tells a missing key from an empty text: an event without "feedback" would
    // give "?" and fail here.
    EXPECT_EQ(sent[1].value("feedback", "?"), "");

    ASSERT_TRUE(host.Click(kFeedBack + "closeBtn"));
    host.RunSeconds(0.4);
    EXPECT_EQ(Window<FeedBackWindow>("FeedBackWindow"), nullptr);
}

TEST_F(SmallWindows, WithoutConfiguredContactsTheFeedbackWindowSaysSoAndCopiesNothing) {
    int copies = 0;
    // Counts the call and returns true in one expression, as the counter is above zero after the
    // increment.
    platform::Clipboard::SetBackend([&copies](std::string_view) { return ++copies > 0; });
    StartAndGoHome();
    FeedBackWindow* w = OpenFeedBack();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->wechatNumText->text, "暂无");
    EXPECT_EQ(w->qqNumText->text, "暂无");
    // The buttons still take the press; it is only the copying that must not happen.
    ASSERT_TRUE(Press(kFeedBack + "wechatCopyBtn"));
    ASSERT_TRUE(host.Click(kFeedBack + "qqCopyBtn"));
    EXPECT_EQ(copies, 0) << "the player's clipboard is left as it was";
}

// ---- present -----------------------------------------------------------------------------

TEST_F(SmallWindows, ThePresentsStarsAndWishesAreReportedAndItsGiftGrantedOnce) {
    StartAndGoHome();
    GoHomeAt(3, 12, AfterGoMainPageHandleType::GiftForWarrior);
    PresentWindow* w = Window<PresentWindow>("PresentWindow");
    ASSERT_NE(w, nullptr) << "opened by the main page";
    host.RunSeconds(0.4);
    ASSERT_EQ(w->selectedStarList.size(), 5u);
    // There are four wishes, and btnState holds one flag for each by its index.
    ASSERT_EQ(w->btnState, std::vector<bool>(4, false));

    // Stars: the fourth unlit one lights four; the second lit one leaves two.
    auto lit = [w] {
        std::vector<bool> on;
        for (size_t i = 0; i < w->selectedStarList.size(); ++i) {
            // Each star is a pair of buttons, lit and unlit, of which exactly one may show. Both
            // showing, or both hidden, fails here.
            EXPECT_NE(Shown(w->selectedStarList[i]), Shown(w->unSelectedStarList[i])) << "one look of star " << i;
            on.push_back(Shown(w->selectedStarList[i]));
        }
        return on;
    };
    EXPECT_EQ(lit(), std::vector<bool>(5, false));
    // Paths count from 0 and starNum from 1, so child 3 gives starNum 4.
    ASSERT_TRUE(host.Click(kPresent + "unSelectedStarList/3"));
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(w->starNum, 4);
    // Star 1 is lit by now, so the tap has to go to its lit button; the unlit one is hidden. Index
    // 1 gives starNum 2, and the stars at 2 and 3 go out.
    ASSERT_TRUE(host.Click(kPresent + "selectedStarList/1"));
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(w->starNum, 2);

    // Wishes: the third ticked and unticked again is out of the list; the order is the ticking's.
    const std::string unticked = kPresent + "unSelectedExpectedContentBtnList/",
                      ticked = kPresent + "selectedExpectedContentBtnList/";
    // The list holds index + 1 in the order of ticking, while btnState is indexed directly.
    // Ticking 2 and 3 and then unticking 2 leaves {4}; ticking 0 appends 1, which gives {4, 1} and
    // the flags at 0 and 3.
    ASSERT_TRUE(host.Click(unticked + "2"));
    EXPECT_TRUE(Shown(w->selectedExpectedContentBtnList[2]));
    EXPECT_FALSE(Shown(w->unSelectedExpectedContentBtnList[2]));
    ASSERT_TRUE(host.Click(unticked + "3"));
    ASSERT_TRUE(host.Click(ticked + "2"));
    EXPECT_FALSE(Shown(w->selectedExpectedContentBtnList[2]));
    EXPECT_TRUE(Shown(w->unSelectedExpectedContentBtnList[2]));
    ASSERT_TRUE(host.Click(unticked + "0"));
    EXPECT_EQ(w->btnState, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(w->expectedContentSelectedList, (std::vector<int>{4, 1}));
    Type(kPresent + "inputField", "想要新的章节");

    // Confirmed: one report, the gift saved and shown on the items page, one cell.
    const int tickets = Tickets();
    ASSERT_TRUE(host.Click(kPresent + "confirmBtn"));
    // The gift is there as soon as the click returns, before the items page is closed.
    EXPECT_EQ(Tickets(), tickets + 15);
    const std::vector<nlohmann::json> reports = Events("finalReport");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].value("star", ""), "2");
    EXPECT_EQ(reports[0].value("feedback", ""), "想要新的章节");
    // Each wish is followed by a bar, the last one too, so {4, 1} becomes "4|1|".
    EXPECT_EQ(reports[0].value("expectedContent", ""), "4|1|");
    EXPECT_NE(ReadStorageFile("Storage/svr/user_item_svr_date.json").find("53100"), std::string::npos) << "saved";
    const std::string pageName = "ShopPageOpenGoldChestCongratulationPage";
    auto* page = Window<ShopPageOpenGoldChestCongratulationPage>(pageName);
    ASSERT_NE(page, nullptr);
    const std::vector<ItemCellNoEqBg*> cells = page->GetGameObject()->GetComponentsInChildren<ItemCellNoEqBg>();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->GetGameObject()->Name(), ItemCellNoEqBg::CellName(ItemIdEnum::shopGoldTicket));
    EXPECT_EQ(cells[0]->numText->text, "15");

    // A quick second tap while the present scales out: its confirm button takes no press, and the
    // tap itself lands on the items page above and closes it. Granted once.
    ASSERT_TRUE(w->IsClosing());
    // Pressing the button object directly goes past the hit test, which would find the items page
    // on top. This checks the button itself, the click after it checks the covering page.
    w->confirmBtn->Press();
    EXPECT_FALSE(host.Click(kPresent + "confirmBtn")) << "covered by the items page";
    EXPECT_EQ(Window<ShopPageOpenGoldChestCongratulationPage>(pageName), nullptr);
    host.RunSeconds(0.4);
    EXPECT_EQ(Window<PresentWindow>("PresentWindow"), nullptr);
    EXPECT_EQ(Tickets(), tickets + 15);
    EXPECT_EQ(Events("finalReport").size(), 1u);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, ""), 0);
}

TEST_F(SmallWindows, APresentConfirmedUntouchedReportsNoStarsAndStillGivesTheGift) {
    StartAndGoHome();
    // Shown directly through the window manager, so neither the stage nor the after-home action
    // matters here.
    PresentWindow* w = WindowMgr::instance->Show<PresentWindow>(false);
    ASSERT_NE(w, nullptr);
    const int tickets = Tickets();
    ASSERT_TRUE(Press(kPresent + "confirmBtn"));
    const std::vector<nlohmann::json> reports = Events("finalReport");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].value("star", ""), "0");
    // With "?" as the default, an absent key cannot pass for the empty text that is expected.
    EXPECT_EQ(reports[0].value("feedback", "?"), "");
    EXPECT_EQ(reports[0].value("expectedContent", "?"), "");
    EXPECT_EQ(Tickets(), tickets + 15);
}

// ---- prologue ----------------------------------------------------------------------------

// The story fades in on its timeline, taps count only from 8.5 s, and the first tutorial is asked
// for once the window has faded out, not before.
TEST_F(SmallWindows, ANewGameAtOneOneOpensOnThePrologueAndTheFirstTutorialWaitsForIt) {
    ArriveHomeUnderThePrologue();
    // This pointer is good only until the fade-out ends; after that the test asks Plot() again.
    PlotWindow* w = Plot();
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_1"), 1);
    // One picture or line of the story, with the second at which it starts to fade in and how long
    // the fade takes.
    struct Element {
        platform::Graphic* g;
        float start, fade;
    };
    // The timeline the window is held to. The dragon, for instance, starts at 2.5 and takes 1 s:
    // unseen at 1.7, half-way at 2.9, fully shown at 4.6.
    const std::vector<Element> story{
        {w->first1Line.Get(), 1, 1.5f}, {w->first2Line.Get(), 1, 1.5f},    {w->first3Line.Get(), 1, 1.5f},
        {w->dragonImg.Get(), 2.5f, 1},  {w->dragonTextImg.Get(), 2.5f, 1}, {w->secondLine.Get(), 4, 1.5f},
        {w->thirdLine.Get(), 4, 1.5f},  {w->fourthLine.Get(), 5.5f, 1.5f}, {w->fifthLine.Get(), 5.5f, 1.5f},
        {w->foxImg.Get(), 7, 1.5f},     {w->sixth1Line.Get(), 7, 1.5f},    {w->sixth2Line.Get(), 7, 1.5f},
        {w->sixth3Line.Get(), 7, 1.5f},
    };
    const std::string tap = kPlot + "clickToContinueBtn";
    double now = 0;
    // The moments fall before the first fade and inside each group's fade, none within 0.05 s of a
    // start or an end. All lie before 8.5 s, when taps begin to count.
    for (const double at : {0.3, 1.7, 2.9, 4.6, 5.2, 6.2, 7.7, 8.3}) {
        host.RunSeconds(at - now);
        now = at;
        SCOPED_TRACE("at " + std::to_string(at) + " s");
        for (const Element& e : story) {
            ASSERT_NE(e.g, nullptr);
            const float a = e.g->GetColor().a;
            const std::string name = e.g->GetGameObject()->Name();
            // The 0.05 s on either side allows for a few frames between the window's own timeline
            // and the time counted here.
            if (at < e.start - 0.05)
                EXPECT_EQ(a, 0) << name << " not yet";
            else if (at > e.start + e.fade + 0.05)
                EXPECT_EQ(a, 1) << name << " shown";
            else
                EXPECT_TRUE(a > 0 && a < 1) << name << " fading in: " << a;
        }
        // Every tap so far lands on the full-screen button and does nothing (on the loading
        // cover while that still opens).
        const LoadingEffect* cover = GameEffectMgr::instance ? GameEffectMgr::instance->loadingEffect.Get() : nullptr;
        // Read before the click, because the click itself runs frames in which the cover could
        // finish opening. Without an effect manager or a cover, the tap is expected to land.
        const bool covered = cover && cover->Covering();
        EXPECT_EQ(host.Click(tap), !covered);
        // A click uses up two frames. Left out, eight taps at 60 frames a second would add about
        // 0.27 s, more than the margin above, and the later samples would drift off their moments.
        now += 2 * host.StepSeconds();
        EXPECT_FALSE(w->IsClosing());
        EXPECT_FALSE(w->clickToContinueText->GetGameObject()->ActiveSelf());
        EXPECT_EQ(log.CountContaining(kTutorialOneOne), 0);
    }
    host.RunSeconds(8.6 - now);
    EXPECT_TRUE(w->clickToContinueText->GetGameObject()->ActiveSelf()) << "the hint from 8.5 s";
    ASSERT_TRUE(host.Click(tap));
    EXPECT_TRUE(w->IsClosing());
    // Half a second is inside the fade of one second, so the alpha must lie strictly between 0 and
    // 1; the further 0.6 s below passes its end.
    host.RunSeconds(0.5);
    ASSERT_EQ(Plot(), w) << "fading out for a second";
    EXPECT_TRUE(w->canvasGroup->alpha > 0 && w->canvasGroup->alpha < 1);
    EXPECT_EQ(log.CountContaining(kTutorialOneOne), 0) << "not while it fades";
    host.RunSeconds(0.6);
    EXPECT_EQ(Plot(), nullptr);
    EXPECT_EQ(log.CountContaining(kTutorialOneOne), 1);
    // The first tutorial has started: its greeting waits for a tap on its overlay.
    EXPECT_TRUE(TutorialMgr::instance().isIntutorial());
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_2"), 1);
    // The tap also moves the tutorial on, which the next event count shows.
    EXPECT_TRUE(host.Click("MainMgr/TutorialMgr/fullScreenBtn")) << "the overlay takes the tap";
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_3"), 1);

    // Home again at 1-1 in this run: the tutorial is asked for at once, with no second prologue;
    // the one already running goes on.
    GoHomeAt(1, 1, AfterGoMainPageHandleType::None);
    // Gives the new main page a moment to ask for the tutorial.
    host.Step(2);
    EXPECT_EQ(Plot(), nullptr);
    // The count covers the whole run: one request after the prologue and one from this return. The
    // second is turned down because a tutorial is running, so the event counts below stay at 1.
    EXPECT_EQ(log.CountContaining(kTutorialOneOne), 2);
    EXPECT_TRUE(log.Contains("is in tutorial now"));
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_1"), 1);
    EXPECT_EQ(AnalyticsEvents("Tutorial_newer_2"), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, ""), 0);
}

// ---- pictures ----------------------------------------------------------------------------

// Written where PROLOGUE_PICTURE says
// (`PROLOGUE_PICTURE=$PWD/docs/prologue.png ./build/tests/smallwin_tests --gtest_filter=*Prologue*Picture*`).
TEST_F(SmallWindows, APictureOfThePrologue) {
    // Asked for first, so a machine without the renderer skips the test before the long start-up.
    auto rs = platform::RenderSystem::CreateOffscreen();
    if (!rs) GTEST_SKIP() << "no software renderer";
    ArriveHomeUnderThePrologue();
    // Past 8.5 s the whole story and the hint are visible, and with no tap the prologue stays open
    // for the picture.
    host.RunSeconds(9);
    const std::string file = PictureFile("PROLOGUE_PICTURE", "prologue-");
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    CheckPicture(file, "PROLOGUE_PICTURE");
}

// Written where PRESENT_PICTURE says
// (`PRESENT_PICTURE=$PWD/docs/present.png ./build/tests/smallwin_tests --gtest_filter=*Present*Picture*`).
TEST_F(SmallWindows, APictureOfThePresentWindow) {
    auto rs = platform::RenderSystem::CreateOffscreen();
    if (!rs) GTEST_SKIP() << "no software renderer";
    StartAndGoHome();
    GoHomeAt(3, 12, AfterGoMainPageHandleType::GiftForWarrior);
    ASSERT_NE(Window<PresentWindow>("PresentWindow"), nullptr);
    host.RunSeconds(0.5);
    // Each press needs the button that is showing at that time, and in a fresh window those are
    // the unselected ones. The picture then has four stars lit and the first and fourth wishes
    // ticked.
    for (const std::string& press : {kPresent + "unSelectedStarList/3", kPresent + "unSelectedExpectedContentBtnList/0",
                                     kPresent + "unSelectedExpectedContentBtnList/3"})
        ASSERT_TRUE(host.Click(press));
    Type(kPresent + "inputField", "希望有更多的首领！");
    ASSERT_TRUE(host.Click(kPresent + "panel"));  // ends the edit: no caret in the picture
    host.RunSeconds(0.5);
    const std::string file = PictureFile("PRESENT_PICTURE", "present-");
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    CheckPicture(file, "PRESENT_PICTURE");
}

}  // namespace
}  // namespace game::test
