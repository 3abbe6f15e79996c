// Skill visuals, short and long effects, speech, stars, the enhance burst, the camera shake and
// the pulse, through the facade over real pools and templates; then the monsters that show them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../monster/MonsterFixture.h"
#include "SkillVisualFixture.h"
#include "battle/BattleRoleWord.h"
#include "battle/effect/GameEffectRoleMark.h"
#include "battle/effect/GameEffectSkillEffect.h"
#include "battle/effect/SkillVisualEffect.h"
#include "battle/skill/SkillAddProperty.h"
#include "data/config/PrefabPathConfig.h"
#include "data/config/SkillVisualEffectData.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using platform::Vec3;

// Compares each axis on its own with a strict limit of 1e-4, for positions that come through
// parent transforms or float sums. Where a test uses == on a Vec3 instead, it expects the exact
// value.
bool Near(Vec3 a, Vec3 b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

// Rows in the first test hold references to these two strings, so they must outlive every test
// body. They are also the last part of the template paths registered in SetUp.
const std::string kAnimVisual = "TestAnim";
const std::string kFxVisual = "TestFx";

class SkillVisualTest : public SkillVisualFixture {
protected:
    // The base SetUp goes first because it builds the pools and the facade the tests play through.
    // Both templates are registered anew for each test, since TearDown unregisters every path that
    // Register recorded.
    void SetUp() override {
        SkillVisualFixture::SetUp();
        // The builder wires the animator into the component by hand, as no prefab is there to do
        // it. An instance of this template has no particle system, which the tests use to tell the
        // two kinds apart.
        Register(PrefabPathConfig::SKILL_VISUAL_EFFECT + kAnimVisual, [](platform::GameObject& root) {
            auto* a = root.AddComponent<platform::Animator>();
            root.AddComponent<SkillVisualEffectAnimBase>()->animator = a;
        });
        Register(PrefabPathConfig::SKILL_VISUAL_EFFECT + kFxVisual, [](platform::GameObject& root) {
            auto* ps = root.AddComponent<platform::ParticleSystem>();
            // With play on awake off, the particles emit only once something starts them, so a
            // later IsEmitting check shows that the visual did it.
            ps->playOnAwake = false;
            root.AddComponent<SkillVisualEffectFxBase>()->fx = ps;
        });
    }
    // Plays a visual at the fixed point (3, 1, 0), which the placement checks rely on. It returns
    // a Ref rather than a raw pointer, because visuals are destroyed at their end and the tests
    // watch the Ref turn false.
    platform::Ref<SkillVisualEffectBase> Visual(const std::string& name, float duration, RoleBase* follow = nullptr,
                                                bool faceRight = true,
                                                std::function<void(platform::Transform&)> action = nullptr) {
        return fx->PlaySkillEffect(SkillVisualEffectData::InsSingleEffect(name, {3, 1, 0}, duration, follow,
                                                                          std::move(action), faceRight));
    }
};

TEST_F(SkillVisualTest, VisualsEndAtTheirDurationOrAtTheStopAndParticlesRunOutForASecond) {
    // A duration of 0 means no end of its own. For the particle visual goneAt is the end of
    // emission plus one second.
    struct Row {
        const std::string& name;
        float duration;
        float stopAt;  // below 0: never stopped
        float goneAt;
    };
    // Worked rows: particles with duration 0.5 end at 0.5 and go at 0.5 + 1 = 1.5. With duration
    // 0.6 and a stop at 0.2 they go at 1.2, not at 1.6, so the second counts from the stop and the
    // old end no longer matters.
    const Row rows[] = {
        {kAnimVisual, 0, 3, 3},       // stays until stopped
        {kAnimVisual, 100, 0.5f, 0.5f},
        {kAnimVisual, 0.5f, -1, 0.5f},
        {kFxVisual, 0, 3, 4},
        {kFxVisual, 100, 0.5f, 1.5f},
        {kFxVisual, 0.5f, -1, 1.5f},
        // Stopped before its duration: removed a second after the stop.
        {kFxVisual, 0.6f, 0.2f, 1.2f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name + " " + std::to_string(r.duration) + " stop " + std::to_string(r.stopAt));
        platform::Ref<SkillVisualEffectBase> v = Visual(r.name, r.duration);
        ASSERT_TRUE(v);
        // Null for the animator visual, so the emission check below runs for the particle rows
        // only.
        auto* ps = v->GetComponent<platform::ParticleSystem>();
        float t = 0;
        bool stopped = false;
        // The loop ends when the visual is destroyed and its Ref turns false. The cap of 10
        // seconds turns a visual that never goes into a failed time check instead of an endless
        // loop.
        while (v && t < 10) {
            // t is a sum of float steps and can land just under stopAt. Without the small slack
            // the stop would slip to the next step.
            if (r.stopAt >= 0 && !stopped && t >= r.stopAt - 1e-4f) {
                v->Stop();
                v->Stop();  // a second stop changes nothing
                stopped = true;
                // Checked before the next step, so no time has passed since the stop and the
                // particle system still exists.
                if (ps) {
                    EXPECT_FALSE(ps->IsEmitting()) << "emission stops at once";
                }
            }
            host.Step();
            t += Frame();
        }
        // The slack of two and a half steps covers the rounding of t and the step in which the
        // removal is carried out. At 60 steps a second that is about 0.04 s, far less than the one
        // second that separates the two kinds of visual.
        EXPECT_NEAR(t, r.goneAt, 2.5f * Frame());
    }
}

TEST_F(SkillVisualTest, VisualRequestsFaceFollowAndSeeTheVisualBeforeItMoves) {
    RoleBase* role = Role("role", {5, 0, 0});
    Vec3 seen{-1, -1, -1};
    platform::Ref<SkillVisualEffectBase> anim =
        Visual(kAnimVisual, 0, role, false, [&](platform::Transform& t) { seen = t.Position(); });
    ASSERT_TRUE(anim);
    EXPECT_NE(seen, Vec3(3, 1, 0)) << "the callback runs before the visual is placed";
    // The position asked for is a world position even with a role to follow: the role stands at x
    // 5, so the visual sits at an offset of -2 from it.
    EXPECT_EQ(anim->GetTransform()->Position(), Vec3(3, 1, 0));
    EXPECT_EQ(anim->GetTransform()->LocalScale().x, -1) << "an animator visual turns";
    // No step has run yet, so this one evaluation comes from the play call itself and the first
    // pose is there before the first frame.
    EXPECT_EQ(anim->GetComponent<platform::Animator>()->Evaluations(), 1);
    role->GetTransform()->SetPosition({6, 0, 0});
    // The offset of -2 is kept: the role at 6 puts the visual at 4, without a step in between.
    EXPECT_EQ(anim->GetTransform()->Position(), Vec3(4, 1, 0)) << "it moves with its role";

    // Also asked to face left, but without a role: it keeps its scale and hangs under the facade.
    platform::Ref<SkillVisualEffectBase> particles = Visual(kFxVisual, 0, nullptr, false);
    ASSERT_TRUE(particles);
    EXPECT_EQ(particles->GetTransform()->LocalScale().x, 1) << "particle visuals are not turned";
    EXPECT_EQ(particles->GetTransform()->Parent(), fx->GetTransform());
    EXPECT_TRUE(particles->GetComponent<platform::ParticleSystem>()->IsEmitting());

    // The failure shows as an empty Ref and a log line, not as a crash, so callers have to test
    // the result before they use it.
    EXPECT_FALSE(Visual("NoSuchVisual", 1)) << "a missing template gives none";
    EXPECT_TRUE(log.Contains("try create pool error, load prefab fail"));
}

TEST_F(SkillVisualTest, PooledEffectsGiveThemselvesBackAfterTheirTimeAndAreReused) {
    const std::string plain = "TestPlain", animated = "TestAnimated";
    for (const std::string& name : {plain, animated})
        Register(PrefabPathConfig::SKILL_VISUAL_SHORT_EFFECT + name, [name, animated](platform::GameObject& root) {
            // name and animated are captured by copy because the builder is kept and run later,
            // when the loop's own variable is gone.
            if (name == animated) root.AddComponent<platform::Animator>();
            root.AddComponent<GameVisualActiveShortEffectBase>()->duration = 0.5f;
        });
    RoleBase* role = Role("role", {1, 0, 0});
    // play is a function rather than a finished effect, because each row is played twice to see
    // whether the pool hands out the same copy.
    struct Row {
        const char* what;
        std::function<GameEffectBase*()> play;
        float lifetime;
        bool underRole;
    };
    // The lifetimes come from different places: the short effects take the 0.5 set in their
    // template, the stars take the 0.7 passed with the call, and the burst has its own 1 second.
    const Row rows[] = {
        {"short effect without animator", [&] { return fx->PlaySkillShortEffect(plain, {2, 1, 0}); }, 0.5f, false},
        {"short effect with animator", [&] { return fx->PlaySkillShortEffect(animated, {2, 1, 0}); }, 0.5f, false},
        {"enhance burst", [&] { return fx->PlayEnhanceEqEffect({2, 1, 0}); }, 1, false},
        {"stars", [&] { return fx->PlayDizzyOverHeadEffect(role, 0.7f); }, 0.7f, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A raw pointer is enough here: a pooled effect is parked at its end, not destroyed, so it
        // can still be read afterwards.
        GameEffectBase* e = r.play();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->GetTransform()->Parent(), r.underRole ? role->GetTransform() : fx->GetTransform());
        if (std::string(r.what) == "short effect with animator") {
            EXPECT_EQ(e->GetComponent<platform::Animator>()->Evaluations(), 1) << "evaluated once when placed";
        }
        // The two checks bracket the lifetime. For 0.5 s the effect must still be active at 0.45 s
        // and be parked at 0.55 s.
        host.RunSeconds(r.lifetime - 0.05f);
        EXPECT_TRUE(e->GetGameObject()->ActiveSelf());
        host.RunSeconds(0.1f);
        EXPECT_TRUE(Parked(e));
        EXPECT_EQ(r.play(), e) << "the next play takes the same copy";
        // Lets the second play run out too, so that its copy is back in the pool before the next
        // row starts.
        host.RunSeconds(r.lifetime + 0.1f);
    }
    // Covers eight plays and returns, two for each of the four rows.
    EXPECT_EQ(log.CountContaining("not in list"), 0);
}

TEST_F(SkillVisualTest, LongEffectsFollowTheirRoleUntilStopped) {
    RoleBase* role = Role("role", {1, 0, 0});
    platform::Ref<GameEffectActiveLongEffectBase> e = fx->PlaySkillLongEffect(CommonGameLongEffectEnum::BiLei, {1, 0.8f, 0}, role);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetTransform()->Parent(), role->GetTransform());
    // Long effects take no duration, so five seconds without a stop must leave this one active.
    host.RunSeconds(5);
    EXPECT_TRUE(e->GetGameObject()->ActiveSelf());
    e->Stop();
    // No step runs between the stop and this check: the return to the pool happens inside Stop.
    EXPECT_TRUE(Parked(e.Get()));
    e->Stop();  // stopped twice: the parked copy stays as it is
    EXPECT_EQ(log.CountContaining("not in list"), 0);
    EXPECT_FALSE(fx->PlaySkillLongEffect("NoSuchEffect", {}, role));
}

// The bubble and the stars sit above the role's centre wherever the role stands on the road.
TEST_F(SkillVisualTest, SpeechAndStarsSitAboveTheCentre) {
    // On the road at y 0 the centre's world height equals its height above the feet, 0.8, so a
    // mix-up of the two would pass. At y -1.5 they differ: the centre is at -0.7, the bubble
    // belongs at -0.7 + 1.32 = 0.62 and the stars at -0.7 + 1.2 = 0.5.
    for (float y : {0.0f, -1.5f}) {
        SCOPED_TRACE(y);
        RoleBase* role = Role("role", {2, y, 0}, 0.8f);
        const float centreY = y + 0.8f;
        BattleRoleWord* word = fx->ShowRoleWord("看招", role, 1, nullptr);
        ASSERT_TRUE(word);
        EXPECT_EQ(word->GetTransform()->Parent(), role->GetTransform());
        EXPECT_EQ(word->text->text, "看招");
        EXPECT_NEAR(word->GetTransform()->Position().x, 2, 1e-5f);
        EXPECT_NEAR(word->GetTransform()->Position().y, centreY + 1.65f * 0.8f, 1e-5f);
        GameEffectBase* stars = fx->PlayDizzyOverHeadEffect(role, 1);
        ASSERT_TRUE(stars);
        EXPECT_NEAR(stars->GetTransform()->Position().x, 2, 1e-5f);
        EXPECT_NEAR(stars->GetTransform()->Position().y, centreY + 1.5f * 0.8f, 1e-5f);
        // Both effects hang under the role, so they are stopped first and go back to their pools.
        // Otherwise they would be destroyed along with it.
        word->Stop();
        stars->Stop();
        platform::Destroy(role->GetGameObject());
        host.Step();
    }
}

// Bubbles said at once, one by a role at the view's right edge and one long: each stays inside
// the camera's view, none meets another, and every text fits its bubble.
TEST_F(SkillVisualTest, SpeechBubblesStayInsideTheViewApartAndHoldTheirText) {
    platform::Camera* cam = platform::Camera::CreateMain();
    cam->SetOrthographicSize(5);
    // The orthographic size is half the height of the view, so the view reaches from -5 to 5 in y
    // and halfW to each side of the camera.
    const float halfW = 5 * cam->Aspect();
    struct Speaker {
        float x;
        const char* words;
    };
    // The first three stand only 0.4 apart, so their bubbles would overlap if each were simply
    // centred on its speaker. The long speech must stay at index 1, which the wrapping check at
    // the end reads.
    const std::vector<Speaker> speakers = {
        {0, "看招"},
        {0.4f, "吼！这片森林是我的，谁也别想从这里走过去！"},
        {0.8f, "站住"},
        {halfW - 0.1f, "你逃不掉的"},
        {-halfW + 0.1f, "来吧"},
    };
    std::vector<BattleRoleWord*> words;
    for (const Speaker& s : speakers) {
        // Five seconds is far longer than the four steps this test runs, so no bubble hides while
        // it is being measured.
        BattleRoleWord* w = fx->ShowRoleWord(s.words, Role("role", {s.x, -1.5f, 0}, 0.8f), 5, nullptr);
        ASSERT_TRUE(w);
        words.push_back(w);
    }
    // Placed again every frame: the view moving on keeps them inside.
    for (float camX : {0.0f, 1.5f}) {
        // With the camera at 1.5 the left edge of the view is 1.5 - halfW, while the leftmost
        // speaker stands at 0.1 - halfW, 1.4 outside it. His bubble must be inside all the same.
        cam->GetTransform()->SetPosition({camX, 0, cam->GetTransform()->Position().z});
        host.Step(2);
        for (size_t i = 0; i < words.size(); ++i) {
            SCOPED_TRACE(std::string(speakers[i].words) + " with the view at " + std::to_string(camX));
            const platform::Rect r = words[i]->WorldRect();
            EXPECT_GE(r.x, camX - halfW);
            EXPECT_LE(r.x + r.width, camX + halfW);
            EXPECT_LE(r.y + r.height, 5);
            // Looking only at earlier bubbles compares each pair once. The comparison is strict,
            // so bubbles that just touch count as apart.
            for (size_t j = 0; j < i; ++j) {
                const platform::Rect o = words[j]->WorldRect();
                EXPECT_FALSE(r.x < o.x + o.width && o.x < r.x + r.width && r.y < o.y + o.height && o.y < r.y + r.height)
                    << "meets " << speakers[j].words;
            }
            const platform::Text* t = words[i]->text.Get();
            const platform::Vec2 box = t->GetGameObject()->GetRectTransform()->SizeDelta();
            // Laid out again at the width of the text's own box, so the line breaks, and with them
            // the height, are those for the space it has.
            const platform::TextLayout laid = t->Layout(box.x);
            EXPECT_LE(laid.width, box.x);
            EXPECT_LE(laid.height, box.y) << "no line cut off";
        }
    }
    EXPECT_GT(words[1]->text->Layout(words[1]->text->GetGameObject()->GetRectTransform()->SizeDelta().x).lines.size(), 1u)
        << "a long speech wraps";
    for (BattleRoleWord* w : words) w->Stop();
}

TEST_F(SkillVisualTest, SpeechCompletesOnlyWhenItHidesByItself) {
    RoleBase* role = Role("role", {0, 0, 0});
    int completions = 0;
    // Shared by all the speeches below, so each expected count includes the completions before it.
    auto done = [&] { ++completions; };

    BattleRoleWord* word = fx->ShowRoleWord("走", role, 1, done);
    ASSERT_TRUE(word);
    host.RunSeconds(0.95f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(word->GetGameObject()->ActiveSelf());
    host.RunSeconds(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Parked(word));

    word = fx->ShowRoleWord("站住", role, 1, done);
    host.RunSeconds(0.3f);
    word->Stop();
    EXPECT_TRUE(Parked(word)) << "stopped: removed at once";
    // 1.3 s after the speech began, past the 1 s at which it would have completed.
    host.RunSeconds(1);
    EXPECT_EQ(completions, 1) << "a stopped speech never completes";

    // Hidden early without a stop, then shown again: the first hide, still due, must not cut the
    // second speech short.
    word = fx->ShowRoleWord("一", role, 1, done);
    host.RunSeconds(0.3f);
    word->Hide();
    // Counted from the first show, its hide is due at 1 s. The second speech starts at 0.3 s and
    // runs until 2.3 s.
    BattleRoleWord* again = fx->ShowRoleWord("二", role, 2, done);
    // The case needs the same pooled copy: only then could the old hide reach the new speech.
    ASSERT_EQ(again, word);
    // Now at 1.3 s, past the first hide. The bubble must still be up, and the early Hide must not
    // have counted as a completion.
    host.RunSeconds(1);
    EXPECT_TRUE(again->GetGameObject()->ActiveSelf());
    EXPECT_EQ(completions, 1);
    // Now at 2.4 s, just past the second speech's own end at 2.3 s.
    host.RunSeconds(1.1f);
    EXPECT_TRUE(Parked(again));
    EXPECT_EQ(completions, 2);
}

TEST_F(SkillVisualTest, RoleDestroyedWithItsEffectsLeavesNoLateWork) {
    RoleBase* role = Role("role", {0, 0, 0});
    int completions = 0;
    // Held through Refs because all five effects are to be destroyed with the role, and a raw
    // pointer could not show that.
    platform::Ref<BattleRoleWord> word = fx->ShowRoleWord("看招", role, 1, [&] { ++completions; });
    platform::Ref<GameEffectActiveLongEffectBase> longEffect = fx->PlaySkillLongEffect("RageRed", {}, role);
    platform::Ref<SkillVisualEffectBase> anim = Visual(kAnimVisual, 0, role);
    platform::Ref<SkillVisualEffectBase> particles = Visual(kFxVisual, 0.5f, role);
    platform::Ref<GameEffectBase> stars = fx->PlayDizzyOverHeadEffect(role, 1);
    ASSERT_TRUE(word && longEffect && anim && particles && stars);
    host.RunSeconds(0.3f);
    // Stopped at 0.3 s, the particles would be removed at 1.3 s, while the role goes right now.
    particles->Stop();  // its removal is due after the role is gone
    platform::Destroy(role->GetGameObject());
    host.Step();
    EXPECT_FALSE(word || longEffect || anim || particles || stars);

    host.RunSeconds(2);  // the speech's hide comes due on the time manager
    EXPECT_EQ(completions, 0);
    // The owners' late stops go through their references and find nothing.
    if (auto* e = longEffect.Get()) e->Stop();
    // Goes through Get, as an owner must: it yields null for a destroyed visual, so nothing is
    // called on it.
    if (auto* v = anim.Get()) v->Stop();
    EXPECT_EQ(log.CountContaining("not in list"), 0);
    EXPECT_EQ(log.CountContaining("not in object pool"), 0);
    // Copies that died under the role must not stay behind in the pools, or a later play could be
    // handed a destroyed object.
    EXPECT_EQ(TypePool<BattleRoleWord>()->Size(), 0);
    EXPECT_EQ(TypePool<GameEffectDizzyOverHeadStar>()->Size(), 0);
    EXPECT_EQ(KeyPool(PrefabPathConfig::SKILL_VISUAL_LONG_EFFECT + "RageRed")->Size(), 0);

    // The pools make new copies for the next role.
    RoleBase* next = Role("next", {0, 0, 0});
    BattleRoleWord* w = fx->ShowRoleWord("再来", next, 0.5f, [&] { ++completions; });
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->GetGameObject()->IsDestroying());
    host.RunSeconds(0.6f);
    // One in total: the speech that died with the first role added nothing.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(fx->PlaySkillLongEffect("RageRed", {}, next));
}

TEST_F(SkillVisualTest, ShakePunchesTheCameraUnderTheRigOnceAtATime) {
    platform::GameObject* rig = platform::GameObject::Create("CameraMgr");
    // The camera is a child of the rig, so the follow can move the rig while the shake moves only
    // the camera's local position.
    auto* cam = platform::GameObject::Create("mainCamera", rig->GetTransform())->AddComponent<platform::Camera>();
    fx->mainCamera = cam;
    platform::Transform* camT = cam->GetTransform();

    fx->PlayCameraShockEffect();
    // A copy of the handle, kept to show that a second request leaves the running tween in place
    // instead of replacing it.
    const platform::TweenHandle first = fx->cameraShockTweener;
    EXPECT_TRUE(first.IsActive());
    float lowest = 0;
    float rigX = 0;
    // The rig moves 0.05 a step, so a shake that wrote world positions, or moved the rig itself,
    // would show up in the checks below.
    for (int i = 0; i < 30; ++i) {  // 0.5 s while the follow walks the rig on
        rigX += 0.05f;
        rig->GetTransform()->SetPosition({rigX, 0, -10});
        if (i == 6) {
            fx->PlayCameraShockEffect();  // 0.1 s in: dropped
            EXPECT_EQ(fx->cameraShockTweener, first);
        }
        host.Step();
        EXPECT_EQ(rig->GetTransform()->Position(), Vec3(rigX, 0, -10)) << "the rig never carries the shake";
        // The shake is vertical only.
        EXPECT_EQ(camT->LocalPosition().x, 0);
        lowest = std::min(lowest, camT->LocalPosition().y);
        // From here at least 15 steps, 0.25 s, have run. One shake of 0.2 s is over by then, while
        // one restarted or queued by the request at 0.1 s would still be moving the camera.
        if (i >= 14) {
            EXPECT_EQ(camT->LocalPosition(), Vec3(0, 0, 0)) << "one shake of 0.2 s, none queued";
        }
    }
    // Together the bounds ask for a dip that can be seen, more than 0.05, but no deeper than 0.3.
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GE(lowest, -0.3f);
    EXPECT_FALSE(fx->cameraShockTweener.IsActive());

    // A shake whose camera goes with the scene does not block the next battle's.
    fx->PlayCameraShockEffect();
    // The camera is destroyed in the middle of its shake, so the facade is left with a tween whose
    // target is gone.
    platform::Destroy(cam->GetGameObject());
    host.Step(2);
    fx->mainCamera = platform::GameObject::Create("mainCamera", rig->GetTransform())->AddComponent<platform::Camera>();
    fx->PlayCameraShockEffect();
    EXPECT_TRUE(fx->cameraShockTweener.IsActive());
    // An active tween alone would not be enough: it has to move the new camera, not the destroyed
    // one.
    EXPECT_EQ(fx->cameraShockTweener.Target(), fx->mainCamera->GetTransform());
}

TEST_F(SkillVisualTest, PulseGrowsAndComesBackThenCompletes) {
    platform::Transform* t = platform::GameObject::Create("timeText")->GetTransform();
    int done = 0;
    fx->PlayBreathEffect(t, [&] { ++done; }, 1.7f);
    float biggest = 1;
    int frames = 0;
    // The limit of 60 steps keeps a pulse that never completes from hanging the test.
    while (!done && frames < 60) {
        host.Step();
        ++frames;
        biggest = std::max(biggest, t->LocalScale().x);
    }
    // The scale is read once a step, so the exact peak can fall between two readings. The 0.02
    // allows for that.
    EXPECT_NEAR(biggest, 1.7f, 0.02f);
    // 0.2 s is 12 steps at 60 a second, so 10 to 14 steps pass.
    EXPECT_NEAR(frames * Frame(), 0.2f, 2.5f * Frame());
    EXPECT_EQ(t->LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(done, 1);
}

// ---------------------------------------------------------------------------------------------
// The monsters that show them, spawned from the shipped content.

class MonsterEffectTest : public MonsterFixture {
protected:
    // Without its AI the monster starts nothing by itself, so what the tests see comes from their
    // own calls.
    MonsterBase* Puppet(float x = 10) {
        MonsterBase* m = Spawn(10001, x);
        m->monsterAI = nullptr;
        return m;
    }
    // Searches the hierarchy at each call, so it finds the stars hanging under the monster now,
    // not those it once had.
    static std::vector<GameEffectDizzyOverHeadStar*> Stars(MonsterBase* m) {
        return m->GetGameObject()->GetComponentsInChildren<GameEffectDizzyOverHeadStar>();
    }
    // Works on a copy of the skill's config, because the original is shared and changed values
    // would leak into other tests. skillId must exist in the shipped config, since the lookup is
    // dereferenced directly. Empty values keep the config's own list.
    SkillCtrlBase* Start(MonsterBase* m, int skillId, std::vector<std::string> values = {}) {
        auto config = std::make_shared<SkillConfig>(*SkillConfigMgr::instance().GetSkillConfigById(skillId));
        if (!values.empty()) config->valueList = std::move(values);
        NewSkillData data;
        data.skillConfig = config;
        SkillCtrlBase* c = service->GetSkillCtrl(data, m, false);
        // gtest's ASSERT macros need a function returning void, so this reports the failure and
        // returns null. Callers assert on the result before they use it.
        EXPECT_TRUE(c);
        if (!c) return nullptr;
        c->StartSkill([] {});
        // Holds the animation still, so its events come when the test raises them through Events
        // and not as time runs.
        m->SetAnimTimeScale(0);
        return c;
    }
    static AnimationListener& Events(MonsterBase* m) { return *m->animationListener.Get(); }
};

TEST_F(MonsterEffectTest, StarsLastTheControlAndLeaveWhenItEndsEarly) {
    // Time lets the control run out, Death kills the monster during it, and Removed destroys the
    // monster's object with the stars still on it.
    enum class End { Time, Death, Removed };
    for (End end : {End::Time, End::Death, End::Removed}) {
        SCOPED_TRACE(static_cast<int>(end));
        MonsterBase* m = Puppet();
        platform::Ref<MonsterBase> ref(m);
        m->Dizzy(2);
        ASSERT_EQ(m->curState, MonsterStateEnum::BeControl);
        ASSERT_EQ(Stars(m).size(), 1u);
        platform::Ref<GameEffectDizzyOverHeadStar> stars = Stars(m)[0];
        EXPECT_TRUE(stars->animator->Enabled());
        host.RunSeconds(0.5f);
        switch (end) {
            case End::Time:
                // 1.9 s into a control of 2 s. The next 0.2 s carry it to 2.1 s, just past the
                // end.
                host.RunSeconds(1.4f);
                EXPECT_EQ(Stars(m).size(), 1u) << "shown for the whole control";
                host.RunSeconds(0.2f);
                EXPECT_NE(m->curState, MonsterStateEnum::BeControl);
                break;
            case End::Death: Kill(m); break;
            case End::Removed:
                platform::Destroy(m->GetGameObject());
                host.Step();
                // Brings the time to about 2.5 s, past the end of the control at 2 s.
                host.RunSeconds(2);  // the control's end comes due without its monster
                EXPECT_FALSE(stars);
                break;
        }
        // After a normal end or a death the stars are pooled rather than destroyed: the Ref still
        // holds, but the object is inactive and its animator is off. After a removal they are gone
        // with the monster.
        if (end != End::Removed) {
            EXPECT_TRUE(Stars(m).empty());
            ASSERT_TRUE(stars);
            EXPECT_FALSE(stars->GetGameObject()->ActiveSelf());
            EXPECT_FALSE(stars->animator->Enabled());
            platform::Destroy(m->GetGameObject());
            host.Step();
        }
    }
    EXPECT_EQ(log.CountContaining("not in list"), 0);
}

TEST_F(MonsterEffectTest, BonusShowsItsLongEffectUntilItEndsOrItsMonsterIsGone) {
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed);
        MonsterBase* m = Puppet();
        auto* bonus = dynamic_cast<SkillAddPropertyBase*>(Start(m, 30401, {"F1", "A5", "P50"}));
        ASSERT_TRUE(bonus);
        // The effect appears on this animation event, not at the start of the skill, so the test
        // has to raise it before it reads longEffect.
        Events(m).DoCallBack1();
        platform::Ref<GameEffectActiveLongEffectBase> e = bonus->longEffect;
        ASSERT_TRUE(e);
        EXPECT_EQ(e->GetTransform()->Parent(), m->GetTransform());
        EXPECT_TRUE(Near(e->GetTransform()->Position(), m->centerPoint->GetTransform()->Position()));
        EXPECT_EQ(e->key, PrefabPathConfig::SKILL_VISUAL_LONG_EFFECT + "RageRed");
        Events(m).DoCompleteCallBack();
        if (removed) {
            platform::Destroy(m->GetGameObject());
            host.Step();
            // The effect hangs under the monster, so it is destroyed with it and cannot go back to
            // its pool.
            EXPECT_FALSE(e);
        }
        host.RunSeconds(1.1f);  // the bonus ends and stops its effect
        // The bonus is read here even when its monster is gone, so the skill controller has to
        // outlive the monster. Its reference must be empty in both rounds.
        EXPECT_FALSE(bonus->longEffect);
        if (!removed) {
            ASSERT_TRUE(e);
            EXPECT_FALSE(e->GetGameObject()->ActiveSelf());
            platform::Destroy(m->GetGameObject());
            host.Step();
        }
    }
    EXPECT_EQ(log.CountContaining("not in list"), 0);
}

TEST_F(MonsterEffectTest, PounceShowsItsShortEffectAheadOfTheMonster) {
    MonsterBase* m = Puppet();
    // Puts the hero to the left of the monster at x 10, 0.1 further off than the width of its
    // collider. A width of 1 would put him at 8.9.
    Hero(10 - m->colliderSize.x - 0.1f);
    ASSERT_TRUE(Start(m, 30404));
    Events(m).DoCallBack1();
    auto shown = recorder->GetGameObject()->GetComponentsInChildren<GameVisualActiveShortEffectBase>();
    std::vector<GameVisualActiveShortEffectBase*> pounces;
    // Other short effects may be showing under the same parent, so the dust is picked out by its
    // pool key.
    for (auto* s : shown)
        if (s->key == PrefabPathConfig::SKILL_VISUAL_SHORT_EFFECT + "PounceDust") pounces.push_back(s);
    ASSERT_EQ(pounces.size(), 1u);
    Vec3 expected = m->centerPoint->GetTransform()->Position();
    // Ahead means to the left, towards the hero: three half body widths from the centre, at the
    // centre's height.
    expected.x -= 3 * m->GetHalfBodyWidth();
    EXPECT_TRUE(Near(pounces[0]->GetTransform()->Position(), expected));
}

}  // namespace
}  // namespace game
