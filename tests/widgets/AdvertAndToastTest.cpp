// The toast's timeline, the rewarded-advert button pressed by path, and the mock advertisement
// page while the game is paused.
#include <cstdint>
#include <string>

#include "WidgetFixture.h"
#include "foundation/EnumNames.h"
#include "framework/AdMgr.h"
#include "framework/RewardAdBtnCdMgr.h"
#include "home/common/GameToast.h"
#include "home/common/MockAd.h"
#include "home/common/RewardAdCdBtn.h"
#include "platform/core/WallClock.h"

namespace game::test {
namespace {

using platform::Ref;

// ---- toast -----------------------------------------------------------------------------

class ToastTest : public WidgetFixture {};

// The toast is sampled on its way in, at full strength and on its way out. The bands for the two
// fades are wide, so the test pins the timeline's shape and not its exact easing.
TEST_F(ToastTest, ShowTimeOneIsFullyVisibleAtHalfASecondAndGoneAtTwo) {
    WindowMgr::instance->ShowToast("强化资源不足", 1);
    platform::GameObject* go = Find(std::string(kLayer1) + "GameToast");
    ASSERT_NE(go, nullptr);
    auto* toast = go->GetComponent<GameToast>();
    // This handle turns false once the toast is destroyed, so it is checked before each read
    // through the raw toast pointer.
    Ref<platform::GameObject> ref(go);
    EXPECT_EQ(toast->contextText->text, "强化资源不足");
    EXPECT_EQ(toast->bgImg->color, (platform::Color{1, 1, 1, 0}));
    // The text's alpha at times after opening; the background follows it.
    const struct {
        double at;
        float alphaMin, alphaMax;
    } samples[] = {{0.25, 0.2f, 0.8f}, {0.5, 0.999f, 1}, {1.45, 1, 1}, {1.75, 0.2f, 0.8f}};
    double t = 0;
    for (const auto& s : samples) {
        // Sample times count from the opening, so only the gap since the last one is run: 0.25,
        // 0.25, 0.95 and 0.3 s. The run after the loop adds the 0.25 s left up to 2 s.
        host.RunSeconds(s.at - t);
        t = s.at;
        ASSERT_TRUE(ref) << s.at;
        EXPECT_GE(toast->contextText->color.a, s.alphaMin) << s.at;
        EXPECT_LE(toast->contextText->color.a, s.alphaMax) << s.at;
        EXPECT_NEAR(toast->bgImg->color.a, toast->contextText->color.a, 1e-4f) << s.at;
    }
    host.RunSeconds(2.0 - t);
    EXPECT_FALSE(ref) << "gone 2 s after it opened";
}

// ---- advert button ---------------------------------------------------------------------

class AdButtonTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // Cooldowns are kept in a shared manager. Clearing them here, and again before the base
        // tears the game down, keeps a press in one test from blocking the button in another.
        RewardAdBtnCdMgr::instance->dict.clear();
    }
    void TearDown() override {
        RewardAdBtnCdMgr::instance->dict.clear();
        WidgetFixture::TearDown();
    }
    RewardAdCdBtn* MakeBtn() {
        RewardAdCdBtn* b = Make<RewardAdCdBtn>(RewardAdCdBtn::kTemplatePath);
        if (b) {
            b->onClick.AddListener(this, "click", [this] { ++clicks; });
            b->watchAdSuccess.AddListener(this, "ok", [this] { ++successes; });
        }
        return b;
    }
    bool Press() { return host.Click(std::string(kLayer1) + "RewardAdCdBtn/btn"); }
    // Pages already being destroyed are left out, so a finished advert does not count.
    int AdPages() { return LiveChildren(WindowMgr::instance->layer2->GetGameObject(), "MockAd"); }
    int Remain(AdBtnPosEnum pos) const { return RewardAdBtnCdMgr::instance->GetAdBtnCdRemainSec(pos); }
    // The wall clock moves with the frames, one second of clock per second of frames.
    void Advance(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the frames, so a countdown tick inside that second already
            // reads the new time.
            nowMillis += 1000;
            host.RunSeconds(1);
        }
    }

    // Declared before the clock, whose lambda reads it. As both are members, the time is fixed
    // before SetUp starts the game, and it stands still unless Advance moves it.
    int64_t nowMillis = 1'700'000'000'000LL;
    platform::WallClockOverride clock{[this] { return nowMillis; }};
    int clicks = 0, successes = 0;
};

TEST_F(AdButtonTest, UpdatedThriceOnePressStartsOneAdvertAndTheCooldownEndsClickable) {
    RewardAdCdBtn* b = MakeBtn();
    ASSERT_NE(b, nullptr);
    // Repeated updates must not stack listeners on the inner button, or the single press below
    // would count three clicks and open three adverts.
    for (int i = 0; i < 3; ++i) b->UpdateData(AdBtnPosEnum::EntrustWindow, "刷 新");
    EXPECT_EQ(b->text->text, "刷 新");
    EXPECT_EQ(b->btn->GetComponent<platform::Image>()->sprite, b->canClickSprite);

    ASSERT_TRUE(Press());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(AdPages(), 1) << "one advert per press";
    EXPECT_EQ(RewardAdBtnCdMgr::instance->dict.size(), 1u) << "one cooldown";
    EXPECT_EQ(Remain(AdBtnPosEnum::EntrustWindow), 30);
    EXPECT_EQ(b->text->text, "刷 新") << "the button waits for its owner";
    // Long enough for the advert's 3 s countdown and the fade after it, about half a second.
    host.RunSeconds(4);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(AdPages(), 0);

    // The owner redraws after the reward (the wall clock has not moved).
    b->UpdateData(AdBtnPosEnum::EntrustWindow, "刷 新");
    EXPECT_EQ(b->text->text, "00:30");
    EXPECT_EQ(b->btn->GetComponent<platform::Image>()->sprite, b->canNotClickSprite);
    Press();
    EXPECT_EQ(clicks, 1) << "no presses during the cooldown";
    EXPECT_EQ(AdPages(), 0);
    // Half a second in, so each tick falls between two checks.
    host.RunSeconds(0.5);
    Advance(1);
    EXPECT_EQ(b->text->text, "00:29");
    // 29 s less 28 leaves the last second, still blocked; one more brings back the owner's label
    // and the clickable sprite.
    Advance(28);
    EXPECT_EQ(b->text->text, "00:01");
    EXPECT_FALSE(b->btn->Enabled());
    Advance(1);
    EXPECT_EQ(b->text->text, "刷 新");
    EXPECT_TRUE(b->btn->Enabled());
    EXPECT_EQ(b->btn->GetComponent<platform::Image>()->sprite, b->canClickSprite);

    ASSERT_TRUE(Press());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(AdPages(), 1);
}

TEST_F(AdButtonTest, APressRecordsThePositionsCooldownOrTenSeconds) {
    RewardAdCdBtn* b = MakeBtn();
    ASSERT_NE(b, nullptr);
    const std::pair<AdBtnPosEnum, int> rows[] = {
        {AdBtnPosEnum::EntrustWindow, 30}, {AdBtnPosEnum::QuickOfflineEarn, 30}, {AdBtnPosEnum::ShopGoldChest, 300},
        {AdBtnPosEnum::ShopCat, 10},       {AdBtnPosEnum::ShopSelectionsRefresh, 10},
    };
    // One button serves all the positions in turn. Each position has its own cooldown, so the 300
    // s of the gold chest does not block the row after it, and the still clock keeps the remaining
    // seconds exact.
    for (auto [pos, sec] : rows) {
        b->UpdateData(pos, "看广告");
        ASSERT_TRUE(Press()) << EnumName(pos);
        EXPECT_EQ(Remain(pos), sec) << EnumName(pos);
        host.RunSeconds(4);
    }
    EXPECT_EQ(clicks, 5);
    EXPECT_EQ(successes, 5);
}

TEST_F(AdButtonTest, NoCooldownLeftShowsClickableAndStartsNoCountdown) {
    RewardAdCdBtn* b = MakeBtn();
    ASSERT_NE(b, nullptr);
    b->UpdateData(AdBtnPosEnum::QuickOfflineEarn, "免费领取");
    EXPECT_EQ(b->curRemainTime, 0);
    EXPECT_EQ(b->text->text, "免费领取");
    EXPECT_TRUE(b->btn->Enabled());
    // Both clocks move on, so a countdown wrongly started from 0 would show up as a changed number
    // or label.
    Advance(3);
    EXPECT_EQ(b->curRemainTime, 0) << "nothing counts";
    EXPECT_EQ(b->text->text, "免费领取");
}

// ---- mock advertisement ----------------------------------------------------------------

TEST_F(AdButtonTest, MockAdCountsDownWhilePausedAndCallsBackAfterItsFadeAndDestruction) {
    // With game time stopped, the page can only finish if it counts unscaled time.
    platform::Time::SetTimeScale(0);
    int calls = 0;
    bool pageGoingAtCall = false;
    Ref<platform::GameObject> page;
    AdMgr::instance->WatchRewardAd(
        [&] {
            ++calls;
            // An empty handle also passes this check, so page has to be set before the callback
            // can come; it is, since the callback waits for the countdown and fade.
            pageGoingAtCall = !page || page->IsDestroying();
        },
        nullptr);
    platform::GameObject* go = Find(std::string(kLayer2) + "MockAd");
    ASSERT_NE(go, nullptr);
    page = go;
    MockAd* mock = go->GetComponent<MockAd>();
    // One frame leaves a little under 3 s, and the text reads 2: the fraction is dropped, not
    // rounded up.
    host.Step();
    EXPECT_EQ(mock->remainTimeText->text, "2") << "the first frame";
    host.RunSeconds(3);
    EXPECT_FALSE(mock->isRunning) << "3 s of real time, paused or not";
    EXPECT_EQ(mock->remainTimeText->text, "0");
    EXPECT_EQ(calls, 0) << "still fading";
    // The two short runs bracket the end of the fade: not yet over 0.4 s after the countdown
    // check, over by 0.55 s.
    host.RunSeconds(0.4);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(page);
    host.RunSeconds(0.15);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(pageGoingAtCall) << "the page is destroyed before the callback";
    EXPECT_FALSE(page);
    host.RunSeconds(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game::test
