// The small shared widgets: the countdown label, the red point, the coin and diamond strips, the
// tall-screen adjuster, the press-and-release button, the spinner and the tips closer.
#include <string>

#include "WidgetFixture.h"
#include "data/model/ItemData.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/RedPointSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/ClassExpond.h"
#include "foundation/SvrEvent.h"
#include "home/common/CoinStrip.h"
#include "home/common/DiamondStrip.h"
#include "home/common/LongScreenTopUiFixer.h"
#include "home/common/LoopRotation.h"
#include "home/common/RedPoint.h"
#include "home/common/RemainTimeCountDownText.h"
#include "home/common/TouchStartAndTouchEndBtn.h"
#include "home/common/UiTips.h"
#include "platform/input/PointerDriver.h"
#include "platform/scene/Camera.h"
#include "platform/ui/UiFactory.h"

namespace game::test {
namespace {

using platform::Ref;

// The tests create one or more widgets, change a service, an event, the clock or the pointer, and
// then read the widget's own fields. What an event handler does is checked straight after Invoke;
// starts, timers, pointer presses and destruction need host.Step or host.RunSeconds first. The
// countdown tests use a derived fixture that pairs the label with a time source set by hand, while
// the others work on the base fixture directly. Services and events are shared instances, so the
// tests that count listeners compare with a count they took themselves and not with a fixed
// number.
class Widgets : public WidgetFixture {
protected:
    platform::GameObject* Layer1() { return WindowMgr::instance->layer1->GetGameObject(); }
};

// ---- countdown label -------------------------------------------------------------------

// A source the test sets by hand.
class FixedRemain : public platform::Component, public IGetRemainTime {
public:
    // It has no work of its own in a frame: the label asks for the time through GetRemainTime, so
    // the component opts out of updates.
    FixedRemain() { SetWantsUpdate(false); }
    int remain = 0;
    int GetRemainTime() override { return remain; }
};

class CountDown : public Widgets {
protected:
    // The source sits on the label's own game object, so the two are destroyed together and the
    // pointer given to UpdateData lasts as long as the label. The label counts nothing down until
    // a test calls UpdateData.
    void SetUp() override {
        Widgets::SetUp();
        label = Make<RemainTimeCountDownText>(RemainTimeCountDownText::kTemplatePath);
        ASSERT_NE(label, nullptr);
        source = label->GetGameObject()->AddComponent<FixedRemain>();
    }
    std::string Text() const { return label->countDownText->text; }
    RemainTimeCountDownText* label = nullptr;
    FixedRemain* source = nullptr;
    int completes = 0;
};

TEST_F(CountDown, DrawsAtOnceThenEachGameSecondAndCompletesOnceAtZero) {
    // 3661 is 1 hour, 1 minute and 1 second (3600 + 60 + 1), so a field that is swapped or not
    // carried over shows in the text.
    source->remain = 3661;
    label->UpdateData(source, [this] { ++completes; });
    EXPECT_EQ(Text(), "01:01:01") << "drawn at once";
    // The first tick is due 1 s after UpdateData. At 0.5 s the old text must still stand; at 1.5 s
    // that tick has passed and has read the new value.
    source->remain = 2;
    host.RunSeconds(0.5);
    EXPECT_EQ(Text(), "01:01:01");
    host.RunSeconds(1);
    EXPECT_EQ(Text(), "00:00:02");
    // At this point the label is halfway between two ticks. Two seconds of real time add nothing
    // to game time, so the tick due at 2 s comes only after the scale is back at 1.
    platform::Time::SetTimeScale(0);
    source->remain = 1;
    host.RunSeconds(2);
    EXPECT_EQ(Text(), "00:00:02") << "game time: a pause holds it";
    platform::Time::SetTimeScale(1);
    host.RunSeconds(1);
    EXPECT_EQ(Text(), "00:00:01");
    source->remain = 0;
    host.RunSeconds(1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(label->tickRoutine);
    // Three more seconds would give a routine that was still ticking several chances to complete
    // again.
    host.RunSeconds(3);
    EXPECT_EQ(completes, 1);
}

// Each call used to leave the routines before it running: at zero the first to see it stopped
// only the last one recorded, so another ran on, drew the time again and completed again.
TEST_F(CountDown, EachUpdateStopsTheRoutineBefore) {
    // The updates fall at 0, 0.3 and 0.6 s, so three surviving routines would tick at three
    // different moments and each could complete. With just the last one alive, its ticks fall at
    // about 1.6 and 2.6 s.
    source->remain = 5;
    for (int i = 0; i < 3; ++i) {
        label->UpdateData(source, [this] { ++completes; });
        host.RunSeconds(0.3);
    }
    host.RunSeconds(1.5);
    // About 2.4 s have passed, so the tick at about 1.6 s has drawn 5 and the next one finds zero.
    source->remain = 0;
    host.RunSeconds(4);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(label->tickRoutine);
    // Nothing may still be ticking: a new time would be drawn.
    source->remain = 4;
    host.RunSeconds(3);
    // The tick that finds zero completes without drawing, so the text keeps the last value from
    // before, 00:00:05. A routine left over would have drawn 00:00:04 here.
    EXPECT_EQ(Text(), "00:00:05");
    EXPECT_EQ(completes, 1);
}

TEST_F(CountDown, TimeAlreadyUpIsDrawnAndCompletesASecondLaterEvenWhenTheCompletionRestarts) {
    source->remain = 0;
    // The completion restarts the countdown, as the daily selections do; the time is still up.
    std::function<void()> restart = [this, &restart] {
        ++completes;
        label->UpdateData(source, restart);
    };
    // The callback starts a new countdown from inside the old one's completion. That works because
    // UpdateData with no time left waits a second before it completes; completing at once would
    // call restart again without end.
    label->UpdateData(source, restart);
    EXPECT_EQ(Text(), "00:00:00");
    EXPECT_EQ(completes, 0);
    host.RunSeconds(1.1);
    EXPECT_EQ(completes, 1) << "no recursion";
    // The restart at about 1 s sets the next completion at about 2 s, and this brings the total to
    // 2.1 s.
    host.RunSeconds(1);
    EXPECT_EQ(completes, 2);
    // Replaces the callback that restarts itself, which ends the chain. A null completion must be
    // accepted when the time runs out.
    label->UpdateData(source, nullptr);
    host.RunSeconds(2);
    EXPECT_EQ(completes, 2);
}

// ---- red point -------------------------------------------------------------------------

TEST_F(Widgets, RedPointShowsOnItsServiceAndHidesOnItsOwnClear) {
    // The entrust board is unlocked from stage 2-1 on.
    LevelSvr::instance().userLevelData.curChapter = 2;
    LevelSvr::instance().userLevelData.curLevel = 2;
    RedPointSvr::instance().userRedPointData.isEntrustShow = true;
    // The position is set after the copy is made but before the first host.Step, because the point
    // checks its position when it starts. Setting it after that step would leave the first check
    // on the template's value.
    auto make = [this](RedPointPos pos) {
        platform::GameObject* go = platform::Templates::Instantiate(RedPoint::kTemplatePath, WindowMgr::instance->layer1.Get());
        auto* point = go->GetComponent<RedPoint>();
        point->redPointPos = pos;
        return point;
    };
    RedPoint* entrust = make(RedPointPos::EntrustEnter);
    RedPoint* task = make(RedPointPos::MainTask);
    auto shown = [](RedPoint* p) { return p->redPointImg->GetGameObject()->ActiveSelf(); };
    host.Step();
    EXPECT_TRUE(shown(entrust)) << "checked at its start";
    EXPECT_FALSE(shown(task));

    SvrEvent::RedPointClearEvent.Invoke(RedPointPos::MainTask);
    EXPECT_TRUE(shown(entrust)) << "another position's clear";
    // The clear hides the point although isEntrustShow is still true. The handler goes by the
    // position in the event and does not ask the service.
    SvrEvent::RedPointClearEvent.Invoke(RedPointPos::EntrustEnter);
    EXPECT_FALSE(shown(entrust));

    // A show for another position re-checks its own.
    SvrEvent::RedPointShowEvent.Invoke(RedPointPos::Shop);
    EXPECT_TRUE(shown(entrust));
    // With the flag down, a show for the point's own position finds nothing to show and leaves the
    // image as it was. Hiding takes a clear event.
    RedPointSvr::instance().userRedPointData.isEntrustShow = false;
    SvrEvent::RedPointShowEvent.Invoke(RedPointPos::EntrustEnter);
    EXPECT_TRUE(shown(entrust)) << "the check only ever shows";

    // This count includes both points, so their removal must lower it by exactly two.
    const size_t listeners = SvrEvent::RedPointShowEvent.ListenerCount();
    platform::Destroy(entrust->GetGameObject());
    platform::Destroy(task->GetGameObject());
    host.Step();
    EXPECT_EQ(SvrEvent::RedPointShowEvent.ListenerCount(), listeners - 2);
    // Raised once more with both points gone: a listener left behind would be called on a
    // destroyed object.
    SvrEvent::RedPointShowEvent.Invoke(RedPointPos::EntrustEnter);
}

// ---- strips ----------------------------------------------------------------------------

TEST_F(Widgets, StripsShowTheServiceTotalsOnEveryChangeAndLetGoWhenDestroyed) {
    // Taken before the strips exist, so the checks at the end can prove that each strip adds one
    // listener and takes it away again.
    const size_t coinListeners = SvrEvent::CoinChange.ListenerCount();
    const size_t diamondListeners = SvrEvent::DIamondChange.ListenerCount();
    auto* coin = Make<CoinStrip>(CoinStrip::kTemplatePath);
    auto* diamond = Make<DiamondStrip>(DiamondStrip::kTemplatePath);
    ASSERT_TRUE(coin && diamond);
    EXPECT_EQ(coin->numText->text, ClassExpond::ConvertUnit(UserSvr::instance().GetCurCoin()));
    EXPECT_EQ(diamond->numText->text, ClassExpond::ConvertUnit(UserSvr::instance().GetCurDiamond()));

    // The gain changes the total and the strip follows within the same call, with no host step
    // between.
    ItemSvr::instance().GainItem(ItemData::InsCoinItemData(123456));
    ItemSvr::instance().GainItem(ItemData::InsDiamondItemData(40));
    EXPECT_EQ(coin->numText->text, ClassExpond::ConvertUnit(UserSvr::instance().GetCurCoin()));
    EXPECT_EQ(diamond->numText->text, ClassExpond::ConvertUnit(UserSvr::instance().GetCurDiamond()));
    // Comparing with ConvertUnit does not say which form the text has. This makes sure the coin
    // total is large enough to be shortened.
    EXPECT_NE(coin->numText->text.find('k'), std::string::npos) << coin->numText->text;
    // The number an event carries is not what is shown.
    SvrEvent::CoinChange.Invoke(1);
    SvrEvent::DIamondChange.Invoke(1);
    EXPECT_EQ(coin->numText->text, ClassExpond::ConvertUnit(UserSvr::instance().GetCurCoin()));
    EXPECT_EQ(diamond->numText->text, ClassExpond::ConvertUnit(UserSvr::instance().GetCurDiamond()));
    // Called directly, UpdateData draws the number it is given: 12345 / 1000 is 12.345, shown with
    // one decimal as 12.3k.
    diamond->UpdateData(12345);
    EXPECT_EQ(diamond->numText->text, "12.3k");

    EXPECT_EQ(SvrEvent::CoinChange.ListenerCount(), coinListeners + 1);
    EXPECT_EQ(SvrEvent::DIamondChange.ListenerCount(), diamondListeners + 1);
    platform::Destroy(coin->GetGameObject());
    platform::Destroy(diamond->GetGameObject());
    host.Step();
    EXPECT_EQ(SvrEvent::CoinChange.ListenerCount(), coinListeners);
    EXPECT_EQ(SvrEvent::DIamondChange.ListenerCount(), diamondListeners);
    // One more gain after both strips are gone, which must not reach a destroyed strip.
    ItemSvr::instance().GainItem(ItemData::InsCoinItemData(1));
}

// ---- tall screens ----------------------------------------------------------------------

TEST_F(Widgets, TallScreenAdjusterMovesDownOnceAtAspect051Only) {
    // The rows at 0.51 and 0.46 expect a move of 50 down, from 600 to 550, and the row at 0.52
    // expects none. The limit therefore lies between 0.51 and 0.52, and narrower screens are moved
    // by the same amount.
    const struct {
        float aspect;
        float y;
    } rows[] = {{0.51f, 550}, {0.52f, 600}, {0.46f, 550}};
    for (const auto& row : rows) {
        // The aspect is set before the component is added, so the adjuster finds it in place when
        // it first runs.
        platform::Camera::Main()->SetAspect(row.aspect);
        platform::GameObject* top = platform::UiFactory::Node(Layer1(), "topBar", {0, 600}, {750, 120});
        top->GetTransform()->SetLocalPosition({12, 600, 5});
        top->AddComponent<LongScreenTopUiFixer>();
        // Three frames and not one: a shift repeated in each frame would end at 450 and not at
        // 550.
        host.Step(3);
        const platform::Vec3 p = top->GetTransform()->LocalPosition();
        EXPECT_EQ(p.x, 12) << row.aspect;
        EXPECT_EQ(p.y, row.y) << row.aspect;
        // A move keeps x but sets z to 0; a bar that is not moved keeps its z of 5.
        EXPECT_EQ(p.z, row.y == 600 ? 5 : 0) << row.aspect;
        platform::Destroy(top);
    }
    // Otherwise the aspect of the last row would stay on the main camera.
    platform::Camera::Main()->ResetAspect();
}

// ---- press and release -----------------------------------------------------------------

TEST_F(Widgets, TouchButtonReportsPressAndReleaseEvenWhenItTakesNoClicks) {
    auto* root = platform::Templates::Instantiate(TouchStartAndTouchEndBtn::kTemplatePath, WindowMgr::instance->layer1.Get());
    // The component sits below the template's root, so it is looked up among the children.
    auto* touch = root->GetComponentInChildren<TouchStartAndTouchEndBtn>();
    ASSERT_NE(touch, nullptr);
    int starts = 0, ends = 0, clicks = 0;
    touch->onTouchStart.AddListener(this, "start", [&] { ++starts; });
    touch->onTouchEnd.AddListener(this, "end", [&] { ++ends; });
    touch->btn->onClick.AddListener([&] { ++clicks; });
    host.Step();
    const std::string path = std::string(kLayer1) + "TouchStartAndTouchEndBtn/btn";
    for (bool interactable : {true, false}) {
        SCOPED_TRACE(interactable);
        starts = ends = clicks = 0;
        touch->SwitchCanSelectState(interactable);
        EXPECT_EQ(touch->btn->interactable, interactable);
        // The press arrives in the first step and the release in the second, which lets the test
        // look at the button while it is held down.
        ASSERT_TRUE(platform::PointerDriver::Click(path));
        host.Step();
        EXPECT_EQ(starts, 1) << "held down";
        EXPECT_EQ(ends, 0);
        host.Step();
        EXPECT_EQ(ends, 1);
        // The interactable flag decides about onClick alone; the start and end events come in both
        // passes.
        EXPECT_EQ(clicks, interactable ? 1 : 0);
    }
}

// ---- spinner ---------------------------------------------------------------------------

TEST_F(Widgets, SpinnerTurnsEvenlyAndEndlessly) {
    platform::GameObject* go = platform::UiFactory::Node(Layer1(), "light", {}, {100, 100});
    // Kept inactive while its fields and start angle are set, so the rotation begins with these
    // values and not with its defaults.
    go->SetActive(false);
    auto* spin = go->AddComponent<LoopRotation>();
    spin->duration = 2;
    spin->targetAngel = 360;
    go->GetTransform()->SetLocalEulerZ(30);
    go->SetActive(true);
    // A turn of 360 degrees in 2 s is 180 degrees a second, starting from 30. At 0.5 s that gives
    // 120 and at 1 s 210; at 2.5 s it is 480, which is 120 again, and at 6.5 s 1200, also 120. The
    // late samples prove that it goes on past the first turn without a jump.
    const struct {
        double after;
        float z;
    } samples[] = {{0.5, 120}, {1.0, 210}, {2.5, 120}, {6.5, 120}};
    double t = 0;
    for (const auto& s : samples) {
        host.RunSeconds(s.after - t);
        t = s.after;
        // At 60 frames a second one frame turns it by 3 degrees, so the tolerance allows for being
        // one frame off.
        EXPECT_NEAR(go->GetTransform()->LocalEulerZ(), s.z, 3.5f) << s.after;
    }
}

// ---- tips ------------------------------------------------------------------------------

TEST_F(Widgets, TipsHideOnAPressOfTheirCloser) {
    auto* tips = Make<UiTips>(UiTips::kTemplatePath);
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->uiTips->ActiveSelf());
    platform::PointerDriver::ClickAt({40, 40});
    // Two steps, one for the press and one for the release.
    host.Step(2);
    EXPECT_FALSE(tips->uiTips->ActiveSelf());
}

}  // namespace
}  // namespace game::test
