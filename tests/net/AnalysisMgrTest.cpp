// Analytics events: names, data keys in order, the first-run variants, the once-per-run rules,
// the SDK sign-in and the start-up time, all seen through a recording Java bridge.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/HttpUtil.h"
#include "foundation/SvrEvent.h"
#include "framework/AnalysisMgr.h"
#include "framework/ChannelVardoxAnalysisMgr.h"
#include "framework/MainMgr.h"
#include "platform/bridge/RecordingJavaBridge.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "platform/host/TestHost.h"
#include "platform/scene/GameObject.h"

using namespace game;
using platform::LogCapture;
using platform::LogLevel;
using platform::RecordingJavaBridge;

namespace {

constexpr const char* kUMeng = "com.example.umeng.UMengMgr";

struct Sent {
    std::string name;
    std::string data;
    bool operator==(const Sent&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Sent& s) { return os << s.name << " " << s.data; }

class AnalysisMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        *AnalysisMgr::instance = AnalysisMgr();  // a new run
        AnalysisMgr::account.getUserId = [this] { return userId; };
        AnalysisMgr::account.isFirstTimeOpenGame = [this] { return firstRun; };
    }
    void TearDown() override {
        AnalysisMgr::account = {};
        *AnalysisMgr::instance = AnalysisMgr();
        SvrEvent::UserSignInSuccess.RemoveListenersOf(ChannelVardoxAnalysisMgr::instance);
    }

    std::vector<Sent> Reported() const {
        std::vector<Sent> out;
        for (const auto& c : bridge->CallsTo(kUMeng, "reportEvent")) out.push_back({c.args.at(0), c.args.at(1)});
        return out;
    }

    std::shared_ptr<RecordingJavaBridge> bridge = std::make_shared<RecordingJavaBridge>();
    platform::JavaBridgeOverride useBridge{bridge};
    std::string userId = "u1";
    bool firstRun = false;
};

}  // namespace

TEST_F(AnalysisMgrTest, EventsCarryTheUserIdFirstThenTheirOwnKeysInOrder) {
    struct Case {
        const char* name;
        std::function<void(AnalysisMgr&)> call;
        Sent expected;
    };
    const std::vector<Case> cases = {
        {"WatchAd", [](AnalysisMgr& a) { a.WatchAd(); }, {"Ad_WatchAd", R"({"userId":"u1"})"}},
        {"WatchRewardAdSucess",
         [](AnalysisMgr& a) { a.WatchRewardAdSucess(); },
         {"Ad_WatchRewardAdSucess", R"({"userId":"u1"})"}},
        {"EnterPlotWindow", [](AnalysisMgr& a) { a.EnterPlotWindow(); }, {"Tutorial_newer_1", R"({"userId":"u1"})"}},
        {"TutorialNewerEvent15",
         [](AnalysisMgr& a) { a.TutorialNewerEvent15(); },
         {"Tutorial_newer_15", R"({"userId":"u1"})"}},
        {"TutorialEnhanceEvent0",
         [](AnalysisMgr& a) { a.TutorialEnhanceEvent0(); },
         {"Tutorial_enhance0", R"({"userId":"u1"})"}},
        {"TutorialSuppressEvent8",
         [](AnalysisMgr& a) { a.TutorialSuppressEvent8(); },
         {"Tutorial_suppress8", R"({"userId":"u1"})"}},
        {"TutorialEntrustEvent10",
         [](AnalysisMgr& a) { a.TutorialEntrustEvent10(); },
         {"Tutorial_entrust10", R"({"userId":"u1"})"}},
        {"NormalOpenShop", [](AnalysisMgr& a) { a.NormalOpenShop(); }, {"Normal_ClickShop", R"({"userId":"u1"})"}},
        {"NormalRefreshEntrustRefreshByAd",
         [](AnalysisMgr& a) { a.NormalRefreshEntrustRefreshByAd(); },
         {"Normal_EntrustRefreshByAd", R"({"userId":"u1"})"}},
        {"NormalQualityUpToSSR",
         [](AnalysisMgr& a) { a.NormalQualityUpToSSR(); },
         {"Normal_QualityUpToSSR", R"({"userId":"u1"})"}},
        {"NormalBuySelection",
         [](AnalysisMgr& a) { a.NormalBuySelection(2, "none"); },
         {"Normal_BuySelection2", R"({"userId":"u1","itemName":"none"})"}},
        {"NormalEnterStage",
         [](AnalysisMgr& a) { a.NormalEnterStage(1, 3); },
         {"GamePlay_EnterStage", R"({"userId":"u1","stageId":"1_3"})"}},
        {"UserPassStage",
         [](AnalysisMgr& a) { a.UserPassStage(3, 12); },
         {"GamePlay_UserPassStage", R"({"userId":"u1","stageId":"3_12"})"}},
        {"MainStageLose",
         [](AnalysisMgr& a) { a.MainStageLose(2, 10, 33); },
         {"GamePlay_StageLose", R"({"userId":"u1","stageId":"2_10"})"}},
        {"ReportUserSkillTime",
         [](AnalysisMgr& a) {
             a.ReportUserSkillTime({101, 101, 205}, {3, 4, 1});
         },
         {"GamePlay_StageEndUseSkillTime", R"({"userId":"u1","101":"3","205":"1"})"}},
        {"FinalReport",
         [](AnalysisMgr& a) {
             a.FinalReport(5, "很好玩", {0, 2});
         },
         {"finalReport", R"({"userId":"u1","star":"5","feedback":"很好玩","expectedContent":"0|2|"})"}},
        {"FinalReport without options",
         [](AnalysisMgr& a) { a.FinalReport(1, "", {}); },
         {"finalReport", R"({"userId":"u1","star":"1","feedback":"","expectedContent":""})"}},
        {"FeedBackInSetting",
         [](AnalysisMgr& a) { a.FeedBackInSetting("a \"quoted\" line"); },
         {"feedBackInSetting", R"({"userId":"u1","feedback":"a \"quoted\" line"})"}},
    };
    for (const Case& c : cases) {
        bridge->ClearCalls();
        c.call(*AnalysisMgr::instance);
        EXPECT_EQ(Reported(), std::vector<Sent>{c.expected}) << c.name;
    }
}

TEST_F(AnalysisMgrTest, TheLogLineShowsTheNameAndTheCompactData) {
    LogCapture log;
    userId = "abc123";
    AnalysisMgr::instance->NormalEnhanceSuccess();
    EXPECT_EQ(log.Count(LogLevel::Info, R"(eventName: Normal_EnhanceSuccess, eventData: {"userId":"abc123"})"), 1);
}

TEST_F(AnalysisMgrTest, WithoutTheAccountServiceTheUserIdIsEmpty) {
    AnalysisMgr::account = {};
    AnalysisMgr::instance->WatchAd();
    EXPECT_EQ(Reported(), (std::vector<Sent>{{"Ad_WatchAd", R"({"userId":""})"}}));
}

TEST_F(AnalysisMgrTest, AdButtonsSendTheCommonPartFirstAndTheFirstRunVariants) {
    struct Case {
        const char* name;
        std::function<void(AnalysisMgr&)> call;
        bool firstRun;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"show revive, first run",
         [](AnalysisMgr& a) { a.ShowReviveAdBtn(); },
         true,
         {"AdNew_TotalShowAdBtn", "Ad_TotalShowAdBtn", "AdNew_ShowReviveAdBtn", "Ad_ShowReviveAdBtn"}},
        {"show revive, later run",
         [](AnalysisMgr& a) { a.ShowReviveAdBtn(); },
         false,
         {"Ad_TotalShowAdBtn", "Ad_ShowReviveAdBtn"}},
        {"click gold chest, first run",
         [](AnalysisMgr& a) { a.ClickShopGoldChest(); },
         true,
         {"AdNew_ClickAdBtn", "Ad_ClickAdBtn", "AdNew_ClickShopGoldChest", "Ad_ClickShopGoldChest"}},
        {"show gold chest extra piece",
         [](AnalysisMgr& a) { a.ShowShopGoldChestExtraEq(); },
         false,
         {"Ad_TotalShowAdBtn", "Ad_ShowShopGoldChestExtraEqTime"}},
        {"show level-up multiple",
         [](AnalysisMgr& a) { a.ShowLevelUpMultiDiamondAdBtn(); },
         false,
         {"Ad_TotalShowAdBtn", "Ad_ShowLevelUpMultiAdBtn"}},
        {"click level-up multiple",
         [](AnalysisMgr& a) { a.ClickLevelUpMultiDiamondAdBtn(); },
         false,
         {"Ad_ClickAdBtn", "Ad_ClickLevelUpMultiAdBtn"}},
        {"click selection refresh",
         [](AnalysisMgr& a) { a.ClickRefreshSelectionByAd(); },
         false,
         {"Ad_ClickAdBtn", "Ad_ClickAdRefreshSelectionBtn"}},
        {"click quick offline earnings, first run",
         [](AnalysisMgr& a) { a.ClickQuickOffLineEarnAdBtn(); },
         true,
         {"AdNew_ClickAdBtn", "Ad_ClickAdBtn", "AdNew_ClickQuickOffLineEarnAdBtn", "Ad_ClickQuickOffLineEarnAdBtn"}},
    };
    for (const Case& c : cases) {
        bridge->ClearCalls();
        firstRun = c.firstRun;
        c.call(*AnalysisMgr::instance);
        std::vector<std::string> names;
        for (const Sent& s : Reported()) {
            names.push_back(s.name);
            EXPECT_EQ(s.data, R"({"userId":"u1"})") << c.name << " " << s.name;
        }
        EXPECT_EQ(names, c.names) << c.name;
    }
}

TEST_F(AnalysisMgrTest, StartUpIsReportedOncePerRunWithItsCost) {
    platform::WallClockOverride now(1'700'000'005'000LL);
    AnalysisMgr::instance->startUpTimeStamp = 1'700'000'000'000LL;  // the wrapper answers null
    AnalysisMgr::instance->UserStartUpOver();
    AnalysisMgr::instance->UserStartUpOver();  // back home a second time
    EXPECT_EQ(Reported(), (std::vector<Sent>{{"Active_LoadTime", R"({"userId":"u1","startUpCostTime":"5000"})"}}));

    // A new run, the first one, with the wrapper's own start time.
    *AnalysisMgr::instance = AnalysisMgr();
    bridge->ClearCalls();
    firstRun = true;
    bridge->SetAnswer(kUMeng, "getGameStartStartUpTimeStamp", "1700000004000");
    AnalysisMgr::instance->UserStartUpOver();
    EXPECT_EQ(Reported(), (std::vector<Sent>{{"Active_FirstLoadTime", R"({"userId":"u1","startUpCostTime":"1000"})"}}));
}

TEST_F(AnalysisMgrTest, AStartTimeThatIsNoNumberFallsBackToTheGamesOwn) {
    LogCapture log;
    AnalysisMgr::instance->startUpTimeStamp = 42;
    bridge->SetAnswer(kUMeng, "getGameStartStartUpTimeStamp", "soon");
    EXPECT_EQ(AnalysisMgr::instance->GetNativeStartTimeStampMillis(), 42);
    EXPECT_EQ(log.Count(LogLevel::Warning, "start-up time stamp is not a number"), 1);
    bridge->SetAnswer(kUMeng, "getGameStartStartUpTimeStamp", "1699999999999");
    EXPECT_EQ(AnalysisMgr::instance->GetNativeStartTimeStampMillis(), 1699999999999LL);
}

TEST_F(AnalysisMgrTest, TheEnhanceTutorialsFourthStepIsSentOncePerRun) {
    AnalysisMgr::instance->TutorialEnhanceEvent4();
    AnalysisMgr::instance->TutorialEnhanceEvent4();
    AnalysisMgr::instance->TutorialEnhanceEvent3();
    EXPECT_EQ(Reported(), (std::vector<Sent>{{"Tutorial_enhance4", R"({"userId":"u1"})"},
                                             {"Tutorial_enhance3", R"({"userId":"u1"})"}}));
    *AnalysisMgr::instance = AnalysisMgr();  // the next run may send it again
    AnalysisMgr::instance->TutorialEnhanceEvent4();
    EXPECT_EQ(Reported().size(), 3u);
}

TEST_F(AnalysisMgrTest, EveryLoginReplySignsTheUserInToTheSdk) {
    LogCapture log;
    AnalysisMgr::instance->Init();
    AnalysisMgr::instance->Init();  // start-up again in the same process: still one listener
    SvrEvent::UserSignInSuccess.Invoke("u7");
    SvrEvent::UserSignInSuccess.Invoke("u8");
    auto calls = bridge->CallsTo(kUMeng, "signInGameByUserId");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"u7"});
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"u8"});
    EXPECT_EQ(log.CountContaining("umeng init by user id"), 2);
}

TEST_F(AnalysisMgrTest, StartUpBindsTheSignInRecordsTheStartTimeAndAddsTheRequester) {
    platform::AppPaths::SetStorageRoot(::testing::TempDir() + "net-startup");
    // The start-up reads its tables before anything else: the shipped ones.
    const std::string assets = platform::AppPaths::AssetsRoot();
    platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
    platform::WallClockOverride now(1'234'567'890'123LL);
    {
        platform::TestHost host;
        auto* app = platform::GameObject::Create("MainMgr");
        app->AddComponent<MainMgr>();
        host.Step();  // MainMgr starts: the start-up sequence
        EXPECT_EQ(AnalysisMgr::instance->startUpTimeStamp, 1'234'567'890'123LL);
        EXPECT_NE(HttpUtil::instance, nullptr);
        EXPECT_EQ(HttpUtil::instance->GetGameObject(), app);
        SvrEvent::UserSignInSuccess.Invoke("u5");
        EXPECT_EQ(bridge->CallsTo(kUMeng, "signInGameByUserId").size(), 1u);
    }
    EXPECT_EQ(HttpUtil::instance, nullptr);
    platform::AppPaths::SetStorageRoot("");
    platform::AppPaths::SetAssetsRoot(assets);
}
