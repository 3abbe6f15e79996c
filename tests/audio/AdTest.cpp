// Rewarded adverts: the mock page, the native callback protocol, the cooldowns and the button.
#include <memory>

#include "AudioFixture.h"
#include "framework/ChannelVardoxTouTiaoAdMgr.h"
#include "framework/RewardAdBtnCdMgr.h"
#include "home/common/MockAd.h"
#include "home/common/RewardAdCdBtn.h"
#include "platform/bridge/NativeCallbacks.h"
#include "platform/bridge/RecordingJavaBridge.h"
#include "platform/core/WallClock.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Templates.h"

namespace game::test {
namespace {

// The lookup runs afresh on every call, so Page() follows the live scene: it finds the mock
// advert's page while one is open on layer2 and gives nullptr once it has closed. Tests use that
// as proof of opening and closing, so a pointer taken from it should not be kept past the page's
// end.
class AdTest : public AudioFixture {
protected:
    platform::GameObject* Page() { return host.GetEngine().FindByPath("App/WindowMgr/layer2/MockAd"); }
};

TEST_F(AdTest, MockAdWhilePausedCompletesAfterThreeAndAHalfRealSeconds) {
    platform::Time::SetTimeScale(0);
    int success = 0, fail = 0;
    AdMgr::instance->WatchRewardAd([&] { ++success; }, [&] { ++fail; });
    ASSERT_NE(Page(), nullptr);
    MockAd* mock = Page()->GetComponent<MockAd>();
    ASSERT_NE(mock, nullptr);
    host.Step();
    EXPECT_EQ(mock->remainTimeText->text, "2");
    EXPECT_LT(mock->ringImg->fillAmount, 1.0f);

    host.RunSeconds(3.0);
    EXPECT_FALSE(mock->isRunning);
    EXPECT_EQ(success, 0);
    host.RunSeconds(0.4);
    EXPECT_EQ(success, 0);
    host.RunSeconds(0.15);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(Page(), nullptr);
    // Two more seconds show that the success callback does not repeat after the page has gone.
    host.RunSeconds(2);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 0);
    // totalSeeAdTime is a count of adverts, not a duration: one advert of about 3.5 s leaves it at
    // 1.
    EXPECT_EQ(UserSvr::instance().userData.totalSeeAdTime, 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "观看激励视频广告"), 1);
}

// The first and third requests both succeed within four seconds, so adverts overlap rather than
// queue; one after another they would need about 7 s. The middle request passes null for both
// callbacks and must still be counted, hence 3 in the user data against 2 successes.
TEST_F(AdTest, TwoRequestsPlayTwoPagesAndSucceedTwice) {
    int success = 0;
    AdMgr::instance->WatchRewardAd([&] { ++success; }, nullptr);
    AdMgr::instance->WatchRewardAd(nullptr, nullptr);
    AdMgr::instance->WatchRewardAd([&] { ++success; }, nullptr);
    host.RunSeconds(4);
    EXPECT_EQ(success, 2);
    EXPECT_EQ(UserSvr::instance().userData.totalSeeAdTime, 3);
}

// ---- native callbacks ----------------------------------------------------------

class NativeAdTest : public AdTest {
protected:
    // Binds the counters without showing an advert, so a test can feed messages straight to
    // OnNativeCallBack with no Java bridge involved.
    void Bind() {
        ChannelVardoxTouTiaoAdMgr::instance->BindRewardCallBack([this] { ++success; }, [this] { ++fail; });
    }
    // Reads the listener count of the whole SdkMgr event, so it tells about the advert binding
    // only as long as nothing else listens there.
    bool Bound() const { return SdkMgr::instance->nativeCallBackEvent.ListenerCount() > 0; }
    void TearDown() override {
        // The bound callbacks capture this test object, so they are dropped before the base tears
        // down and the object is destroyed.
        ChannelVardoxTouTiaoAdMgr::instance->RemoveNativeListenner();
        AdTest::TearDown();
    }
    int success = 0, fail = 0;
};

TEST_F(NativeAdTest, ResultsAsTheProtocolSays) {
    struct Row {
        std::string text;
        int success, fail;
        // True for progress messages, after which the request is still waiting for its final
        // result.
        bool staysBound;
        bool error;
    };
    // The first field must be exactly RewardAd and a second field must exist, or the message is
    // malformed. The second field is matched with case, so "close" is ignored where "CLOSE" grants
    // the reward, and further fields change nothing. Final results unbind; unknown or progress
    // states leave the request bound and call neither callback.
    const Row rows[] = {
        {"RewardAd|CLOSE", 1, 0, false, false},
        {"RewardAd|CLOSE|more", 1, 0, false, false},
        {"RewardAd|SKIP", 0, 1, false, false},
        {"RewardAd|PLAY_FAILED", 0, 1, false, false},
        {"RewardAd|LOAD_FAILED", 0, 1, false, false},
        {"RewardAd|LOAD_SUCCESS", 0, 0, true, false},
        {"RewardAd|PLAY_SUCCESS", 0, 0, true, false},
        {"RewardAd|SHOW", 0, 0, true, false},
        {"RewardAd|CLICK", 0, 0, true, false},
        {"RewardAd|IMPRESSION", 0, 0, true, false},
        {"RewardAd|OTHER", 0, 0, true, false},
        {"RewardAd|close", 0, 0, true, false},
        {"RewardAd|", 0, 0, true, false},
        // Malformed: failed and, unlike before, unbound.
        {"Ad|CLOSE", 0, 1, false, true},
        {"RewardAd", 0, 1, false, true},
        {"", 0, 1, false, true},
    };
    for (const Row& r : rows) {
        // The counters and the log start from zero for each row, so the expected values are per
        // message and not running totals.
        success = fail = 0;
        log.Clear();
        Bind();
        SdkMgr::instance->OnNativeCallBack(r.text);
        EXPECT_EQ(success, r.success) << r.text;
        EXPECT_EQ(fail, r.fail) << r.text;
        EXPECT_EQ(Bound(), r.staysBound) << r.text;
        // The payload follows the word "error" with no separator, so "Ad|CLOSE" is logged as
        // "reward call back str errorAd|CLOSE".
        EXPECT_EQ(log.Count(platform::LogLevel::Error, "reward call back str error" + r.text), r.error ? 1 : 0) << r.text;
        EXPECT_EQ(log.Count(platform::LogLevel::Info, "on native reward call back: " + r.text), 1) << r.text;
        ChannelVardoxTouTiaoAdMgr::instance->RemoveNativeListenner();
    }
}

// The first CLOSE unbinds the request, so the second one finds no callback to run and cannot pay
// out again.
TEST_F(NativeAdTest, CloseTwiceGrantsOnce) {
    Bind();
    SdkMgr::instance->OnNativeCallBack("RewardAd|CLOSE");
    SdkMgr::instance->OnNativeCallBack("RewardAd|CLOSE");
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 0);
}

// A malformed message ends the request as a failure and unbinds it; a valid CLOSE that arrives
// afterwards is too late to turn it into a success.
TEST_F(NativeAdTest, MalformedThenCloseGrantsNothing) {
    Bind();
    SdkMgr::instance->OnNativeCallBack("RewardAd");
    SdkMgr::instance->OnNativeCallBack("RewardAd|CLOSE");
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(success, 0);
}

// Binding replaces instead of adding: the event still has one listener after two binds, and the
// CLOSE reaches only the newer request.
TEST_F(NativeAdTest, NewBindDropsThePreviousRequest) {
    int first = 0;
    ChannelVardoxTouTiaoAdMgr::instance->BindRewardCallBack([&] { ++first; }, nullptr);
    Bind();
    EXPECT_EQ(SdkMgr::instance->nativeCallBackEvent.ListenerCount(), 1u);
    SdkMgr::instance->OnNativeCallBack("RewardAd|CLOSE");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(success, 1);
}

TEST_F(NativeAdTest, ShowCallsTheWrapperAndTheJavaCallbackArrivesThroughThePump) {
    auto bridge = std::make_shared<platform::RecordingJavaBridge>();
    // The override must stay in scope for the whole test, and the shared pointer is kept so that
    // the recorded calls can be read after ShowRewardAd.
    platform::JavaBridgeOverride use(bridge);
    ChannelVardoxTouTiaoAdMgr::instance->ShowRewardAd([this] { ++success; }, [this] { ++fail; });
    EXPECT_EQ(bridge->CallsTo(ChannelVardoxTouTiaoAdMgr::kAdClass, "ShowRewardAd").size(), 1u);
    // The callback is addressed by object path and method name, so it depends on the fixture
    // having created SdkMgr under App. The results are checked after the Step that delivers it.
    platform::RecordingJavaBridge::InjectCallback("App/SdkMgr", "OnNativeCallBack", "RewardAd|CLOSE");
    host.Step();
    EXPECT_EQ(success, 1);
    EXPECT_FALSE(Bound());
}

// ---- cooldowns -------------------------------------------------------------------

class CooldownTest : public AdTest {
protected:
    // The manager is reached through a static instance, so cooldowns recorded by one test could
    // show up in the next; the dictionary is emptied on both sides of each test.
    void SetUp() override {
        AdTest::SetUp();
        RewardAdBtnCdMgr::instance->dict.clear();
    }
    void TearDown() override {
        RewardAdBtnCdMgr::instance->dict.clear();
        AdTest::TearDown();
    }
    // Wall time moves with the frames, one second of frames per second of clock.
    int64_t nowMillis = 1'700'000'000'000LL;
    // The lambda reads nowMillis at each call, so changing the field moves the wall clock at once.
    // Running frames through the host alone leaves it where it is.
    platform::WallClockOverride clock{[this] { return nowMillis; }};
    // The clock moves before the frames of each second, so a tick within them sees the new time.
    // Going second by second keeps the two together; a single large jump would skip the
    // countdown's intermediate values.
    void Advance(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            nowMillis += 1000;
            host.RunSeconds(1);
        }
    }
};

TEST_F(CooldownTest, TableOfCooldownSeconds) {
    const std::pair<AdBtnPosEnum, int> rows[] = {{AdBtnPosEnum::EntrustWindow, 30}, {AdBtnPosEnum::ShopGoldChest, 300}, {AdBtnPosEnum::QuickOfflineEarn, 30}};
    // The size check makes this test fail when a position is added to the table without a row
    // here.
    EXPECT_EQ(RewardAdCdTime::posAdCdTimeDict.size(), 3u);
    for (auto [pos, sec] : rows) EXPECT_EQ(RewardAdCdTime::posAdCdTimeDict.at(pos), sec) << EnumName(pos);
    EXPECT_EQ(RewardAdCdTime::SHOP_GOLD_CHEST_AD_CD, 300);
}

TEST_F(CooldownTest, NeverStartedIsZero) {
    EXPECT_EQ(RewardAdBtnCdMgr::instance->GetAdBtnCdRemainSec(AdBtnPosEnum::ShopCat), 0);
    EXPECT_FALSE(RewardAdBtnCdMgr::instance->CheckAdBtnIsInCd(AdBtnPosEnum::ShopCat));
}

// 300 s drops to 299 after 1000 ms and reaches 0 after a further 299 s. Another 50 s must still
// give 0, not -50.
TEST_F(CooldownTest, CountsDownToZero) {
    auto* cd = RewardAdBtnCdMgr::instance;
    cd->WatchRewardAd(AdBtnPosEnum::ShopGoldChest, 300);
    EXPECT_EQ(cd->GetAdBtnCdRemainSec(AdBtnPosEnum::ShopGoldChest), 300);
    nowMillis += 1000;
    EXPECT_EQ(cd->GetAdBtnCdRemainSec(AdBtnPosEnum::ShopGoldChest), 299);
    nowMillis += 299'000;
    EXPECT_FALSE(cd->CheckAdBtnIsInCd(AdBtnPosEnum::ShopGoldChest));
    nowMillis += 50'000;
    EXPECT_EQ(cd->GetAdBtnCdRemainSec(AdBtnPosEnum::ShopGoldChest), 0);
}

// 2,147,483,647 is the largest signed 32-bit number of seconds. The first row starts below it but
// ends at 2,147,486,600, above it, so both the start and the end need wider arithmetic. Each row
// also restarts the same position, which must replace the earlier end time.
TEST_F(CooldownTest, WorksPast2038) {
    const int64_t rows[] = {2'147'483'000LL, 2'147'483'647LL, 4'000'000'000LL};
    for (int64_t sec : rows) {
        nowMillis = sec * 1000;
        RewardAdBtnCdMgr::instance->WatchRewardAd(AdBtnPosEnum::EntrustWindow, 3600);
        EXPECT_EQ(RewardAdBtnCdMgr::instance->GetAdBtnCdRemainSec(AdBtnPosEnum::EntrustWindow), 3600) << sec;
    }
}

// ---- the button --------------------------------------------------------------------

class CdBtnTest : public CooldownTest {
protected:
    // The Step gives the new component a frame before it is used. EXPECT does not stop the
    // function, so a failed instantiation comes back as nullptr and callers assert on it.
    RewardAdCdBtn* MakeBtn() {
        platform::GameObject* go = platform::Templates::Instantiate(RewardAdCdBtn::kTemplatePath, WindowMgr::instance->layer1.Get());
        EXPECT_NE(go, nullptr);
        host.Step();
        return go ? go->GetComponent<RewardAdCdBtn>() : nullptr;
    }
};

TEST_F(CdBtnTest, ClickRecordsCooldownThenCountsDownAndEndsClickable) {
    RewardAdCdBtn* b = MakeBtn();
    ASSERT_NE(b, nullptr);
    int clicks = 0, successes = 0;
    b->onClick.AddListener(this, "count", [&] { ++clicks; });
    b->watchAdSuccess.AddListener(this, "ok", [&] { ++successes; });
    // Repeated calls must not stack click handlers: after three updates, one click still counts
    // once.
    for (int i = 0; i < 3; ++i) b->UpdateData(AdBtnPosEnum::EntrustWindow, "刷 新");
    EXPECT_EQ(b->text->text, "刷 新");
    EXPECT_TRUE(b->btn->Enabled());

    ASSERT_TRUE(host.Click("App/WindowMgr/layer1/RewardAdCdBtn/btn"));
    EXPECT_EQ(clicks, 1);
    // The cooldown starts at the click, while the advert is still on screen, with the table's 30 s
    // for this position.
    EXPECT_EQ(RewardAdBtnCdMgr::instance->GetAdBtnCdRemainSec(AdBtnPosEnum::EntrustWindow), 30);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(host.GetEngine().FindByPath("App/WindowMgr/layer2/MockAd"), Page());
    host.RunSeconds(4);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Page(), nullptr);

    // The owner redraws right after the reward (the wall clock has not moved).
    b->UpdateData(AdBtnPosEnum::EntrustWindow, "刷 新");
    EXPECT_EQ(b->text->text, "00:30");
    EXPECT_FALSE(b->btn->Enabled());
    // Half a second in, so each tick falls between two checks.
    host.RunSeconds(0.5);
    EXPECT_EQ(b->text->text, "00:30");
    Advance(1);
    EXPECT_EQ(b->text->text, "00:29");
    // 1 + 28 = 29 s have passed, leaving one second, and the button must still be disabled; the
    // label and the click return only at the full 30.
    Advance(28);
    EXPECT_EQ(b->text->text, "00:01");
    EXPECT_FALSE(b->btn->Enabled());
    Advance(1);
    EXPECT_EQ(b->text->text, "刷 新");
    EXPECT_TRUE(b->btn->Enabled());
    Advance(3);
    EXPECT_EQ(b->text->text, "刷 新");
}

TEST_F(CdBtnTest, CountdownStopsWhileThePauseHolds) {
    RewardAdCdBtn* b = MakeBtn();
    ASSERT_NE(b, nullptr);
    // Recording the cooldown directly shows that UpdateData picks up one already running, with no
    // click. The 5 s come from the caller and take precedence over the table's 30.
    RewardAdBtnCdMgr::instance->WatchRewardAd(AdBtnPosEnum::QuickOfflineEarn, 5);
    b->UpdateData(AdBtnPosEnum::QuickOfflineEarn, "领 取");
    EXPECT_EQ(b->text->text, "00:05");
    platform::Time::SetTimeScale(0);
    host.RunSeconds(3);
    EXPECT_EQ(b->text->text, "00:05");
}

// ShopCat is not in the cooldown table, so the click falls back to 10 s instead of failing on the
// lookup.
TEST_F(CdBtnTest, PositionWithoutEntryGetsTenSeconds) {
    RewardAdCdBtn* b = MakeBtn();
    ASSERT_NE(b, nullptr);
    b->UpdateData(AdBtnPosEnum::ShopCat, "免费");
    b->OnBtnClick();
    EXPECT_EQ(RewardAdBtnCdMgr::instance->GetAdBtnCdRemainSec(AdBtnPosEnum::ShopCat), 10);
}

}  // namespace
}  // namespace game::test
