// The skeletal-animation stand-in: data files and placeholders, tracks and their callbacks,
// skins and attachments, colour and drawing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/host/TestHost.h"
#include "platform/render/Fonts.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/ResourceSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

using namespace platform;

namespace {

// The tests below depend on details here. The attack lists swing (0.6) before hit (0.4), so
// sorting by time shows. The run has an event at time 0, the edge where a loop begins. The
// subWeapon slot has no attachment, so it draws nothing until a test gives it one.
const char* kHero = R"({
  "atlas": "Atlas/hero",
  "slots": [{"name": "body", "attachment": "body_1"},
            {"name": "weapon", "attachment": "sword", "offset": [0.5, 0.2]},
            {"name": "subWeapon"}],
  "skins": {"armour_2": {"body": "body_2"}},
  "animations": {
    "attack": {"duration": 0.8, "events": [{"name": "swing", "time": 0.6}, {"name": "hit", "time": 0.4}]},
    "run": {"duration": 0.5, "events": [{"name": "step", "time": 0}, {"name": "mid", "time": 0.25}]},
    "idle": {"duration": 1}
  }
})";

const char* kAtlas = R"({"image": "", "regions": {"body_1": [0, 0, 100, 100], "body_2": [100, 0, 100, 100],
                                                  "sword": [0, 100, 40, 120], "bow": [40, 100, 40, 120]}})";

// Gives each test one started skeleton on in-memory data. A test changes tracks or slots, moves
// time on through the host, and compares the lines its callbacks left in seen, so the order of the
// calls is checked as well as their number.
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        src = std::make_shared<MemoryResourceSource>();
        src->Add("Spine/hero.skel.json", kHero).Add("Atlas/hero.atlas.json", kAtlas);
        // The source has to be in place for the hero data to be found. Without it the path would
        // yield a placeholder, which accepts names these tests expect to be refused.
        Resources::SetSource(src);
        go = GameObject::Create("hero");
        sk = go->AddComponent<SkeletonAnimation>();
        sk->SetSkeletonData("Spine/hero");
        host.Step();  // Start
    }
    void TearDown() override { Resources::SetSource(nullptr); }

    // Records entry and state callbacks as "what:name" lines.
    void Watch(TrackEntry* e) {
        // A fatal assertion in a helper returns from the helper alone, so after a null entry the
        // test body goes on with no callbacks attached.
        ASSERT_NE(e, nullptr);
        std::string anim = e->AnimationName();
        // A test may assign one of these three again. That replaces this recorder only and leaves
        // the other two, so a test can react to an event and still see the end recorded.
        e->Event = [this, anim](TrackEntry*, const EventData& ev) { seen.push_back(anim + ":" + ev.name); };
        e->Complete = [this, anim](TrackEntry*) { seen.push_back(anim + ":complete"); };
        e->End = [this, anim](TrackEntry*) { seen.push_back(anim + ":end"); };
    }
    // Steps frames of the given lengths.
    void Frames(const std::vector<float>& dts) {
        for (float dt : dts) host.StepWith(dt);
    }

    TestHost host;
    LogCapture log;
    std::shared_ptr<MemoryResourceSource> src;
    GameObject* go = nullptr;
    SkeletonAnimation* sk = nullptr;
    std::vector<std::string> seen;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(SkeletonTest, LoadsTheDataFileAndFallsBackToAPlaceholderOnce) {
    auto data = sk->Data();
    ASSERT_FALSE(data->IsPlaceholder());
    ASSERT_EQ(data->Slots().size(), 3u);
    EXPECT_FLOAT_EQ(data->Slots()[1].offset.x, 0.5f);
    const AnimationData* attack = data->FindAnimation("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->duration, 0.8f);
    ASSERT_EQ(attack->events.size(), 2u);
    EXPECT_EQ(attack->events[0].name, "hit") << "events are kept in time order";
    EXPECT_EQ(data->FindAnimation("fly"), nullptr);
    EXPECT_EQ(SkeletonData::Load("Spine/hero"), data) << "cached by path";

    auto missing = SkeletonData::Load("Spine/monster_9");
    auto again = SkeletonData::Load("Spine/monster_9");
    EXPECT_TRUE(missing->IsPlaceholder());
    EXPECT_EQ(missing, again);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Spine/monster_9.skel.json"), 1) << "one warning per path";
    // A placeholder makes up an animation for any name asked of it: one second long, no events.
    // The second lookup below must give the same address, not a new copy.
    const AnimationData* any = missing->FindAnimation("whatever");
    ASSERT_NE(any, nullptr);
    EXPECT_FLOAT_EQ(any->duration, 1.0f);
    EXPECT_TRUE(any->events.empty());
    EXPECT_EQ(missing->FindAnimation("whatever"), any);

    src->Add("Spine/broken.skel.json", "{not json");
    EXPECT_TRUE(SkeletonData::Load("Spine/broken")->IsPlaceholder());
    EXPECT_EQ(log.Count(LogLevel::Error, "Spine/broken.skel.json"), 1);

    // A new resource source drops the cache.
    auto other = std::make_shared<MemoryResourceSource>();
    other->Add("Spine/monster_9.skel.json", R"({"animations": {"walk": {"duration": 2}}})");
    // This path was answered with a placeholder above. Had the cache lived through the change of
    // source, that placeholder would come back instead of the walk data.
    Resources::SetSource(other);
    EXPECT_FALSE(SkeletonData::Load("Spine/monster_9")->IsPlaceholder());
}

TEST_F(SkeletonTest, PlaceholderSkeletonPlaysAnyAnimationForOneSecond) {
    sk->SetSkeletonData("Spine/ghost");
    // The placeholder supplies skill_3 with a length of 1. At 0.9 s nothing has fired; at 1.1 s
    // the end is passed, and Complete comes before End.
    TrackEntry* e = sk->State().SetAnimation(0, "skill_3", false);
    Watch(e);
    EXPECT_TRUE(sk->SetSkin("armour_2")) << "a placeholder has nothing to dress";
    host.RunSeconds(0.9);
    EXPECT_TRUE(seen.empty());
    host.RunSeconds(0.2);
    EXPECT_EQ(seen, (Lines{"skill_3:complete", "skill_3:end"}));
}

TEST_F(SkeletonTest, NonLoopingEventsAndCompletionFireInTimeOrderHoweverTheFramesFall) {
    // Four ways to cross 0.4, 0.6 and 0.8: small frames; 0.45 twice, where the first passes hit
    // and the second passes swing and the end; one frame beyond everything; and frames that land
    // on the three times themselves. The lines must come out the same.
    const std::vector<std::vector<float>> plans = {
        std::vector<float>(60, 1.0f / 60), {0.45f, 0.45f}, {2.0f}, {0.4f, 0.2f, 0.2f}};
    for (const auto& plan : plans) {
        seen.clear();
        Watch(sk->State().SetAnimation(0, "attack", false));
        sk->State().Complete = [this](TrackEntry* e) { seen.push_back("state:complete:" + e->AnimationName()); };
        Frames(plan);
        EXPECT_EQ(seen, (Lines{"attack:hit", "attack:swing", "attack:complete", "state:complete:attack", "attack:end"}))
            << "frames of " << plan.front();
        EXPECT_EQ(sk->State().GetCurrent(0), nullptr) << "a finished entry leaves its track";
        sk->State().Complete = nullptr;
    }
}

TEST_F(SkeletonTest, LoopsCompleteAndRepeatTheirEventsOnEveryLoop) {
    // Every plan adds up to 1.1 s of a 0.5 s loop: step at 0, 0.5 and 1.0, mid at 0.25 and 0.75,
    // complete at 0.5 and 1.0. Where one loop ends and the next begins at the same moment,
    // complete comes before step.
    const Lines expected = {"run:step", "run:mid", "run:complete", "run:step", "run:mid", "run:complete", "run:step"};
    const std::vector<std::vector<float>> plans = {{1.1f}, std::vector<float>(66, 1.0f / 60), {0.5f, 0.5f, 0.1f}};
    for (const auto& plan : plans) {
        seen.clear();
        TrackEntry* e = sk->State().SetAnimation(0, "run", true);
        seen.clear();  // the previous plan's entry ends here
        Watch(e);
        Frames(plan);
        EXPECT_EQ(seen, expected) << "frames of " << plan.front();
        // A looping entry stays on its track however many loops it completes. AnimationTime is the
        // wrapped time: 1.1 - 2 * 0.5 = 0.1.
        EXPECT_EQ(sk->State().GetCurrent(0), e);
        EXPECT_NEAR(e->AnimationTime(), 0.1f, 1e-3f);
    }
}

TEST_F(SkeletonTest, TimeScalesMultiply) {
    struct Case {
        float global, component, state, entry, expected;
    };
    // Two frames of 0.25 s give 0.5 s times the product of the four scales. The fourth case
    // multiplies to 1 (0.5 * 2 * 2 * 0.5), so it fails if any one factor is left out. A single
    // zero stops the track whatever the others are.
    for (const Case& c : {Case{1, 1, 1, 1, 0.5f}, {1, 1, 2, 1, 1.0f}, {1, 1, 1, 0.5f, 0.25f}, {0.5f, 2, 2, 0.5f, 0.5f},
                          {1, 0, 1, 1, 0}, {0, 1, 1, 1, 0}}) {
        Time::SetTimeScale(c.global);
        sk->timeScale = c.component;
        sk->State().timeScale = c.state;
        TrackEntry* e = sk->State().SetAnimation(0, "idle", true);
        e->timeScale = c.entry;
        Frames({0.25f, 0.25f});
        EXPECT_NEAR(e->TrackTime(), c.expected, 1e-4f) << c.global << " " << c.component << " " << c.state << " " << c.entry;
    }
    // The last case left the global scale at 0, and it is set through a static call, so it is put
    // back here.
    Time::SetTimeScale(1);
}

TEST_F(SkeletonTest, TimeScaleZeroHoldsEventsAndCompletion) {
    Watch(sk->State().SetAnimation(0, "attack", false));
    Time::SetTimeScale(0);
    host.RunSeconds(5);
    EXPECT_TRUE(seen.empty());
    Time::SetTimeScale(1);
    host.StepWith(1);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(SkeletonTest, ReplacedEntriesEndAndNeverFireAgain) {
    TrackEntry* attack = sk->State().SetAnimation(0, "attack", false);
    Watch(attack);
    int stateEnds = 0;
    sk->State().End = [&](TrackEntry*) { ++stateEnds; };
    host.StepWith(0.1f);
    // Replacing at 0.1 s, before hit at 0.4, ends the attack inside this call: End fires on the
    // entry and on the state, with no Complete.
    Watch(sk->State().SetAnimation(0, "run", false));
    EXPECT_EQ(seen, (Lines{"attack:end"}));
    EXPECT_EQ(stateEnds, 1);
    seen.clear();
    host.StepWith(2);
    EXPECT_EQ(seen, (Lines{"run:step", "run:mid", "run:complete", "run:end"})) << "nothing more from the attack";
}

TEST_F(SkeletonTest, CallbacksMayStartAnimationsOnTheirOwnTrack) {
    // A hit that cuts the attack short: the swing after it must not fire, in the same frame or later.
    TrackEntry* attack = sk->State().SetAnimation(0, "attack", false);
    Watch(attack);
    TrackEntry* run = nullptr;
    // Takes over Watch's Event but leaves its End, which is where attack:end comes from. In the 1
    // s frame hit fires at 0.4, SetAnimation ends the attack at once, and swing and the completion
    // are dropped. The new run gets none of the frame's remaining 0.6 s: its step at time 0 shows
    // only after the next frame.
    attack->Event = [&](TrackEntry* e, const EventData& ev) {
        seen.push_back("attack:" + ev.name);
        run = sk->State().SetAnimation(e->TrackIndex(), "run", true);
        Watch(run);
    };
    host.StepWith(1);
    EXPECT_EQ(seen, (Lines{"attack:hit", "attack:end"}));
    EXPECT_EQ(sk->State().GetCurrent(0), run);
    host.StepWith(0.1f);
    EXPECT_EQ(seen.back(), "run:step");

    // The usual chain: back to idle when the attack completes.
    seen.clear();
    attack = sk->State().SetAnimation(0, "attack", false);
    // Complete runs while the attack is still finishing. The idle put on the track here must not
    // be swept off with the attack when that leaves its track.
    attack->Complete = [&](TrackEntry*) { Watch(sk->State().SetAnimation(0, "idle", true)); };
    host.StepWith(3);
    ASSERT_NE(sk->State().GetCurrent(0), nullptr);
    EXPECT_EQ(sk->State().GetCurrent(0)->AnimationName(), "idle");
}

TEST_F(SkeletonTest, ACallbackThatDestroysTheObjectStopsEverythingAfterIt) {
    TrackEntry* run = sk->State().SetAnimation(0, "run", true);
    Watch(run);
    Watch(sk->State().SetAnimation(1, "attack", false));
    run->Event = [&](TrackEntry*, const EventData& ev) {
        seen.push_back("run:" + ev.name);
        // Destroyed at 0.25 s of a 3 s frame: the run's later events, its End and the whole of
        // track 1 must stay silent. That the attack has logged nothing also shows track 0 goes
        // through its time first.
        if (ev.name == "mid") Destroy(go);
    };
    Ref<SkeletonAnimation> ref(sk);
    host.StepWith(3);
    EXPECT_EQ(seen, (Lines{"run:step", "run:mid"}));
    EXPECT_FALSE(ref);
    host.Step(3);
}

TEST_F(SkeletonTest, AddAnimationQueuesAfterTheLastEntryOrWaitsItsDelay) {
    // Empty track: waits its delay, then plays.
    TrackEntry* idle = sk->State().AddAnimation(2, "idle", false, 0.3f);
    // An entry that waits is already the track's current one, with its track time held at 0. After
    // 0.5 s in all, the 0.3 s delay leaves 0.2.
    EXPECT_EQ(sk->State().GetCurrent(2), idle);
    host.StepWith(0.25f);
    EXPECT_FLOAT_EQ(idle->TrackTime(), 0);
    host.StepWith(0.25f);
    EXPECT_NEAR(idle->TrackTime(), 0.2f, 1e-4f);
    sk->State().ClearTrack(2);

    // After a single play (delay 0: at its end) and after a loop (delay > 0: from its start),
    // all inside one long frame.
    Watch(sk->State().SetAnimation(0, "attack", false));
    // Inside the 1.5 s frame the attack takes 0 to 0.8. The queued run starts there and is cut at
    // 0.6 of its own time, so it gets one loop plus the step at 0.5, but not the mid at 0.75. Idle
    // has the remaining 0.1 s.
    Watch(sk->State().AddAnimation(0, "run", true, 0));
    TrackEntry* last = sk->State().AddAnimation(0, "idle", true, 0.6f);
    Watch(last);
    host.StepWith(0.8f + 0.6f + 0.1f);
    EXPECT_EQ(seen, (Lines{"attack:hit", "attack:swing", "attack:complete", "attack:end", "run:step", "run:mid",
                           "run:complete", "run:step", "run:end"}));
    EXPECT_EQ(sk->State().GetCurrent(0), last);
    EXPECT_NEAR(last->TrackTime(), 0.1f, 1e-3f);

    // Replacing a track drops what was queued on it, silently.
    seen.clear();
    Watch(sk->State().AddAnimation(0, "attack", false, 0));
    sk->State().ClearTracks();
    EXPECT_EQ(seen, (Lines{"idle:end"}));
    EXPECT_EQ(sk->State().GetCurrent(0), nullptr);
}

TEST_F(SkeletonTest, UnknownNamesWarnAndChangeNothing) {
    TrackEntry* run = sk->State().SetAnimation(0, "run", true);
    // A refused call must leave the track as it was: run stays current and nothing is queued
    // behind it. Each refusal returns null, and the two calls with fly log one warning each.
    EXPECT_EQ(sk->State().SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(sk->State().AddAnimation(0, "fly", true, 0), nullptr);
    EXPECT_EQ(sk->State().SetAnimation(-1, "run", true), nullptr);
    EXPECT_EQ(sk->State().GetCurrent(0), run);
    EXPECT_EQ(run->Next(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no animation \"fly\""), 2);

    EXPECT_FALSE(sk->SetSkin("armour_9"));
    EXPECT_EQ(sk->SkinName(), "");
    EXPECT_EQ(sk->FindSlot("body")->AttachmentName(), "body_1");
    EXPECT_FALSE(sk->SetAttachment("cape", "sword"));
    EXPECT_EQ(sk->FindSlot("cape"), nullptr);
    auto atlas = Resources::LoadAtlas("Atlas/hero");
    EXPECT_FALSE(sk->SetAttachment("weapon", *atlas, "axe"));
    EXPECT_EQ(sk->FindSlot("weapon")->AttachmentName(), "sword");
    EXPECT_EQ(log.Count(LogLevel::Warning, "armour_9"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "cape"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "axe"), 1);
}

TEST_F(SkeletonTest, SkinsAndAttachmentsDecideWhatIsDrawn) {
    // Collects the labels in the order the parts are handed out. That is the slot order of the
    // data, not the order of the calls: below, the bow is set before the weapon's sprite yet comes
    // last.
    auto drawn = [&] {
        Lines out;
        sk->ForEachDrawPart([&](const SkeletonAnimation::DrawPart& p) { out.push_back(p.sprite->label); });
        return out;
    };
    EXPECT_EQ(drawn(), (Lines{"body_1", "sword"}));
    auto atlas = Resources::LoadAtlas("Atlas/hero");
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(sk->SetSkin("armour_2"));
    EXPECT_TRUE(sk->SetAttachment("subWeapon", *atlas, "bow"));
    EXPECT_TRUE(sk->SetAttachment("weapon", atlas->CutSprite(*atlas->FindRegion("body_1"))));
    EXPECT_EQ(drawn(), (Lines{"body_2", "body_1", "bow"}));
    EXPECT_EQ(sk->FindSlot("subWeapon")->Attachment()->width, 40);

    // Two ways for a slot to show nothing: zero alpha keeps its attachment, a null sprite takes it
    // away. The null is typed as a shared_ptr to pick the sprite overload.
    sk->FindSlot("weapon")->color.a = 0;
    EXPECT_TRUE(sk->SetAttachment("subWeapon", std::shared_ptr<const Sprite>()));
    EXPECT_EQ(drawn(), (Lines{"body_2"})) << "hidden and empty slots draw nothing";

    sk->SetSlotsToSetupPose();
    EXPECT_EQ(drawn(), (Lines{"body_2", "sword"})) << "the setup pose keeps the skin";

    // Nothing to show: the box with the current animation's name.
    EXPECT_TRUE(sk->SetAttachment("body", ""));
    EXPECT_TRUE(sk->SetAttachment("weapon", ""));
    sk->State().SetAnimation(0, "run", true);
    EXPECT_EQ(drawn(), (Lines{"run"}));
    sk->State().SetAnimation(0, "idle", true);
    EXPECT_EQ(drawn(), (Lines{"idle"}));
}

TEST_F(SkeletonTest, DrawsThroughTheRendererWithItsColourAlphaAndFlip) {
    Camera* cam = Camera::CreateMain();
    // Half the height of a view 7.5 units wide. On 750 pixels of width this makes 100 pixels a
    // unit, with the object at the centre, (375, 667).
    cam->SetOrthographicSize(7.5f / cam->Aspect() * 0.5f);
    cam->SetBackgroundColor(Color::Black());
    auto rs = RenderSystem::CreateOffscreen();
    ASSERT_NE(rs, nullptr);
    // Draws a new frame for each sample, so a change made just before is seen. Here y counts up
    // from the bottom while the rows come from the top, hence h - 1 - y. The alpha bits are forced
    // on so that only colour is compared.
    auto at = [&](int x, int y) {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        rs->Draw(host.GetEngine());
        EXPECT_TRUE(rs->ReadPixels(px, w, h));
        return px[static_cast<size_t>(h - 1 - y) * w + x] | 0xFF000000u;
    };
    // Only the sword, 1.5 units to the right of the object (sampled clear of its label).
    sk->SetAttachment("body", "");
    sk->FindSlot("weapon")->offset = {1.5f, 0};
    Ref<IColored> colored = Ref<IColored>::FromOwner(sk, sk);
    colored->SetColor({1, 0, 0, 1});
    // 150 pixels are the 1.5 unit offset, and 45 up is inside the sword's half height of 60. The
    // point mirrored across the object shows background.
    EXPECT_EQ(at(375 + 150, 667 + 45), 0xFFFF0000u);
    EXPECT_EQ(at(375 - 150, 667 + 45), 0xFF000000u);

    go->GetTransform()->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(at(375 - 150, 667 + 45), 0xFFFF0000u) << "a negative scale x flips it";

    Color faded = colored->GetColor();
    faded.a = 0;
    colored->SetColor(faded);
    EXPECT_EQ(sk->color.a, 0);
    EXPECT_EQ(at(375 - 150, 667 + 45), 0xFF000000u) << "faded out";
    Fonts::Shutdown();
}

namespace {

// The body bobs and turns, the weapon (1.5 units out, for the pixel checks) stretches, fades,
// swings and squashes; idle keys nothing.
const char* kMotion = R"({
  "atlas": "Atlas/hero",
  "slots": [{"name": "body", "attachment": "body_1"}, {"name": "weapon", "attachment": "sword", "offset": [1.5, 0]}],
  "animations": {
    "walk": {"duration": 1, "timelines": {
      "body": {"offset": [{"time": 0.2, "value": [0, 0]}, {"time": 0.6, "value": [0, 0.4]}],
               "rotation": [{"time": 0.2, "value": 0}, {"time": 0.6, "value": 40, "curve": "ease"}]},
      "weapon": {"scale": [{"time": 0, "value": [1, 1]}, {"time": 0.5, "value": [2, 0.5], "curve": "stepped"}]}}},
    "fade": {"duration": 1, "timelines": {
      "weapon": {"color": [{"time": 0, "value": [1, 1, 1, 1]}, {"time": 1, "value": [1, 0.5, 0, 0]}]}}},
    "swing": {"duration": 1, "timelines": {"weapon": {"rotation": [{"time": 0, "value": 45}]}}},
    "squash": {"duration": 1, "timelines": {"weapon": {"scale": [{"time": 0, "value": [2, 0.5]}]}}},
    "idle": {"duration": 1}
  }
})";

class SkeletonMotionTest : public SkeletonTest {
protected:
    void SetUp() override {
        SkeletonTest::SetUp();
        src->Add("Spine/motion.skel.json", kMotion);
        sk->SetSkeletonData("Spine/motion");
    }
    // The pose holds what the animation gives, apart from the slot's own offset and colour.
    // FindSlot gives null for an unknown name, so only names in the data may be passed.
    const SlotPose& Pose(const char* slot) { return sk->FindSlot(slot)->Pose(); }
    // Plays `name` from its start and steps one frame of `t` seconds.
    void PlayTo(const char* name, bool loop, float t) {
        ASSERT_NE(sk->State().SetAnimation(0, name, loop), nullptr);
        host.StepWith(t);
    }
};

}  // namespace

TEST_F(SkeletonMotionTest, KeysInterpolateLinearlyOrEasedHoldOutsideThemAndWrapWhenLooping) {
    // The curve named on a key shapes the segment that leads to it. At 0.3 the body is (0.3 - 0.2)
    // / 0.4 = 0.25 along: 0.4 * 0.25 = 0.1 up, and eased 40 * 0.15625 = 6.25 degrees. At 0.5 it is
    // 0.75 along, eased 0.84375. When looping, 1.3 is 0.3 again, which also puts the stepped scale
    // back to 1.
    struct Case {
        float t;
        bool loop;
        float bodyY, bodyTurn, weaponScaleX;
        const char* what;
    };
    // Easing at a quarter of the segment: 3f^2 - 2f^3 = 0.15625 of the way.
    const Case cases[] = {
        {0.1f, true, 0, 0, 1, "before the first key the first value holds"},
        {0.3f, true, 0.1f, 6.25f, 1, "a quarter into the segment: linear and eased"},
        {0.5f, true, 0.3f, 40 * 0.84375f, 2, "a stepped key takes over at its time"},
        {0.8f, true, 0.4f, 40, 2, "after the last key the last value holds"},
        {1.3f, true, 0.1f, 6.25f, 1, "a loop wraps its time"},
        {1.5f, false, 0.4f, 40, 2, "a finished animation holds its last pose"},
    };
    for (const Case& c : cases) {
        PlayTo("walk", c.loop, c.t);
        EXPECT_NEAR(Pose("body").offset.y, c.bodyY, 1e-4f) << c.what;
        EXPECT_NEAR(Pose("body").offset.x, 0, 1e-6f) << c.what;
        EXPECT_NEAR(Pose("body").rotation, c.bodyTurn, 1e-3f) << c.what;
        EXPECT_NEAR(Pose("weapon").scale.x, c.weaponScaleX, 1e-6f) << c.what;
        EXPECT_NEAR(Pose("weapon").scale.y, c.weaponScaleX == 2 ? 0.5f : 1, 1e-6f) << c.what;
    }
    EXPECT_EQ(sk->State().GetCurrent(0), nullptr) << "the last case really finished";

    // Offsets add to the slot's own, as drawn.
    PlayTo("walk", true, 0.8f);
    std::vector<Vec2> offsets;
    sk->ForEachDrawPart([&](const SkeletonAnimation::DrawPart& p) { offsets.push_back(p.offset); });
    EXPECT_EQ(offsets, (std::vector<Vec2>{{0, 0.4f}, {1.5f, 0}}));
}

TEST_F(SkeletonMotionTest, ANewAnimationReturnsWhatItDoesNotKeyToTheSetupPose) {
    PlayTo("walk", true, 0.8f);
    // Fade keys only the weapon's colour, so everything walk had moved must return to setup.
    // Halfway, green has gone from 1 towards 0.5 and stands at 0.75, and alpha is 0.5.
    PlayTo("fade", true, 0.5f);
    EXPECT_EQ(Pose("body").offset, (Vec2{0, 0}));
    EXPECT_EQ(Pose("body").rotation, 0);
    EXPECT_EQ(Pose("weapon").scale, (Vec2{1, 1}));
    EXPECT_NEAR(Pose("weapon").color.g, 0.75f, 1e-5f);
    EXPECT_NEAR(Pose("weapon").color.a, 0.5f, 1e-5f);

    // Cleared mid-way, the figure keeps where it was; the next animation starts from setup.
    sk->State().ClearTracks();
    host.StepWith(0.2f);
    EXPECT_NEAR(Pose("weapon").color.a, 0.5f, 1e-5f);
    PlayTo("idle", true, 0.1f);
    EXPECT_EQ(Pose("weapon").color, Color::White());

    // A slot faded out by its animation draws nothing, yet the box stays away.
    sk->SetAttachment("body", "");
    // Two seconds finish the fade, which holds alpha 0. The weapon still has its sprite, so the
    // figure counts as having something to show and the placeholder box is not drawn.
    PlayTo("fade", false, 2);
    int parts = 0;
    sk->ForEachDrawPart([&](const SkeletonAnimation::DrawPart&) { ++parts; });
    EXPECT_EQ(parts, 0);
}

TEST_F(SkeletonMotionTest, SlotsDrawTurnedScaledAndTintedAndMirrorWithTheFigure) {
    Camera* cam = Camera::CreateMain();
    cam->SetOrthographicSize(7.5f / cam->Aspect() * 0.5f);  // 100 pixels a unit
    cam->SetBackgroundColor(Color::Black());
    auto rs = RenderSystem::CreateOffscreen();
    ASSERT_NE(rs, nullptr);
    auto at = [&](int x, int y) {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        rs->Draw(host.GetEngine());
        EXPECT_TRUE(rs->ReadPixels(px, w, h));
        return px[static_cast<size_t>(h - 1 - y) * w + x] | 0xFF000000u;
    };
    // Only the sword (0.4 x 1.2, centred 1.5 units right of the object), red. Samples keep clear
    // of its label.
    sk->SetAttachment("body", "");
    sk->color = {1, 0, 0, 1};
    const int cx = 375 + 150, cy = 667;
    EXPECT_EQ(at(cx, cy + 45), 0xFFFF0000u);

    // Half a unit up its axis turned 45 degrees counter-clockwise; its mirror is clear of it.
    sk->State().SetAnimation(0, "swing", true);
    // Up 0.5 turned by 45 degrees is (-0.354, 0.354), so 35 pixels left and 35 up. The point 45
    // straight up now lies 0.45 * sin 45 = 0.32 from the sword's axis, outside its half width of
    // 0.2.
    EXPECT_EQ(at(cx - 35, cy + 35), 0xFFFF0000u) << "drawn at once, without an Update";
    EXPECT_EQ(at(cx + 35, cy + 35), 0xFF000000u);
    EXPECT_EQ(at(cx, cy + 45), 0xFF000000u);
    go->GetTransform()->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(at(750 - (cx - 35), cy + 35), 0xFFFF0000u) << "a flipped figure mirrors the turn";
    EXPECT_EQ(at(750 - (cx + 35), cy + 35), 0xFF000000u);
    go->GetTransform()->SetLocalScale({1, 1, 1});

    // Twice as wide, half as tall, about its offset point.
    sk->State().SetAnimation(0, "squash", true);
    // The sword's 0.4 by 1.2 becomes 0.8 by 0.6, with half sizes of 40 and 30 pixels, so (35, 22)
    // is inside and 45 up is outside.
    EXPECT_EQ(at(cx + 35, cy + 22), 0xFFFF0000u);
    EXPECT_EQ(at(cx, cy + 45), 0xFF000000u);

    // The slot's colour key and the figure's own fade multiply: a quarter of (1, 0.75, 0.5).
    PlayTo("fade", true, 0.5f);
    // White, so that the key's own green and blue show. Alpha 0.5 from the key times 0.5 here is
    // 0.25. Over black, red is 255 * 0.25 = 64, green 0.75 of that, 48, and blue half of it, 32.
    sk->color = {1, 1, 1, 0.5f};
    uint32_t p = at(cx, cy + 45);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 64, 2);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 48, 2);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 32, 2);
    sk->color.a = 0;
    EXPECT_EQ(at(cx, cy + 45), 0xFF000000u) << "the whole figure fades out over the key";
    Fonts::Shutdown();
}

TEST_F(SkeletonMotionTest, BadTimelinesAreReportedOnceAndLeftOut) {
    src->Add("Spine/bad.skel.json", R"({
      "atlas": "Atlas/hero",
      "slots": [{"name": "body", "attachment": "body_1"}, {"name": "weapon", "attachment": "sword"}],
      "animations": {
        "walk": {"duration": 1, "timelines": {
          "cape": {"offset": [{"time": 0, "value": [1, 1]}]},
          "body": {"rotation": [{"time": 0.5, "value": 10}, {"time": 0.2, "value": 20}],
                   "offset": [{"time": 0, "value": [1, 2, 3]}],
                   "color": [{"time": 0, "value": [1, 1, "x", 1]}],
                   "scale": [{"time": 0, "value": [2, 2]}]},
          "weapon": {"rotation": [{"time": 0, "value": 5, "curve": "bouncy"}], "spin": []}}},
        "run": {"duration": 1, "timelines": []}
      }
    })");
    for (int i = 0; i < 2; ++i) {
        sk->SetSkeletonData("Spine/bad");
        ASSERT_FALSE(sk->Data()->IsPlaceholder());
        PlayTo("walk", true, 0.3f);
        PlayTo("run", true, 0.3f);
        PlayTo("walk", true, 0.3f);
    }
    for (const char* what :
         {"\"cape\"", "rotation has keys out of time order", "offset has a value that is not 2 numbers",
          "color has a value that is not 4 numbers", "unknown curve", "\"spin\"", "\"run\": timelines"})
        EXPECT_EQ(log.Count(LogLevel::Error, what), 1) << what;
    // One for each text in the list above. The second round of setting the data and playing it
    // adds none.
    EXPECT_EQ(log.Count(LogLevel::Error, "Spine/bad.skel.json"), 7);
    // What was good still plays.
    EXPECT_EQ(Pose("body").scale, (Vec2{2, 2}));
    EXPECT_EQ(Pose("body").rotation, 0);
    EXPECT_EQ(Pose("body").offset, (Vec2{0, 0}));
    EXPECT_EQ(Pose("weapon").rotation, 0);
}
