// Reward drops and flights through the real facade: how many icons a drop shows and where they
// land, when each flight's icons arrive and when it ends (also on a paused game), the burst's
// input mask and cap, and the drops a scene switch would strand.
#include <set>
#include <string>
#include <vector>

#include "../effect/HitEffectFixture.h"
#include "battle/effect/GameEffectDropItem.h"
#include "battle/effect/GameEffectFlyRes.h"
#include "foundation/GameEvent.h"
#include "foundation/ItemIdEnum.h"
#include "framework/TexMgr.h"
#include "framework/WindowMgr.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace game::test {

using platform::LogCapture;
using platform::LogLevel;
using platform::Vec3;

namespace {

class DropsTest : public HitEffectFixture {
protected:
    // The icons under a drop, by their renderers.
    static std::vector<platform::SpriteRenderer*> Icons(GameEffectDropBase* drop) {
        std::vector<platform::SpriteRenderer*> out;
        platform::Transform* t = drop->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i)
            if (auto* r = t->GetChild(i)->GetGameObject()->GetComponent<platform::SpriteRenderer>();
                r && r->GetGameObject()->ActiveSelf())
                out.push_back(r);
        return out;
    }
    static int Shown(const std::vector<platform::Ref<platform::GameObject>>& coins) {
        int n = 0;
        for (const auto& c : coins)
            if (c && c->ActiveSelf()) ++n;
        return n;
    }
    // Steps until `t` seconds after the start (kept by the caller).
    void Until(double& now, double t) {
        host.RunSeconds(t - now);
        now = t;
    }
};

}  // namespace

// A single id gives 6 to 8 copies of its icon, all landing right of the start and near its
// height; they fade and go back, then the drop does. Seeded, over enough drops to meet every count.
TEST_F(DropsTest, ADropShowsSixToEightIconsThatLandRightOfItsStartAndFade) {
    LogCapture log;
    const Vec3 start{3, -1, 0};
    const auto coin = TexMgr::instance->GetItemIconById(ItemIdEnum::Coin);
    std::set<int> counts;
    for (int drop = 0; drop < 20; ++drop) {
        SCOPED_TRACE(drop);
        facade->PlayDropItemAndFadeOutEffect(start, {ItemIdEnum::Coin}, 0.45f, nullptr);
        auto* effect = Last<GameEffectDropAndFadeOutItem>();
        ASSERT_TRUE(effect);
        auto icons = Icons(effect);
        counts.insert(static_cast<int>(icons.size()));
        ASSERT_GE(icons.size(), 6u);
        ASSERT_LE(icons.size(), 8u);
        for (auto* r : icons) {
            EXPECT_EQ(r->sprite, coin);
            EXPECT_FLOAT_EQ(r->color.a, 1);
            EXPECT_FLOAT_EQ(r->GetTransform()->LocalScale().x, 0.45f);
        }
        Seconds(1.02);  // both jumps done
        for (auto* r : icons) {
            const Vec3 p = r->GetTransform()->Position();
            EXPECT_GE(p.x - start.x, 0.5f - 1e-4f);
            EXPECT_LE(p.x - start.x, 2.2f + 1e-4f);
            EXPECT_LE(std::abs(p.y - start.y), 0.7f + 1e-4f);
        }
        Seconds(0.35);
        for (auto* r : icons) EXPECT_LT(r->color.a, 0.6f) << "fading";
        Seconds(0.4);
        EXPECT_EQ(Out<platform::SpriteRenderer>(), 0) << "the icons went back at 1.7 s";
        EXPECT_EQ(Out<GameEffectDropAndFadeOutItem>(), 1);
        Seconds(0.3);
        EXPECT_EQ(Out<GameEffectDropAndFadeOutItem>(), 0) << "the drop went back at 2 s";
    }
    EXPECT_EQ(counts, (std::set<int>{6, 7, 8}));
    EXPECT_EQ(log.Count(LogLevel::Warning, ""), 0);
}

// A drop destroyed while its icons still bounce (its scene going) takes their chains with it:
// none is left to call back into the gone component.
TEST_F(DropsTest, ADropDestroyedMidFlightLeavesNoChainBehind) {
    const int before = platform::TweenManager::ActiveCount();
    facade->PlayDropItemAndFadeOutEffect({3, -1, 0}, {ItemIdEnum::Coin}, 0.45f, nullptr);
    auto* effect = Last<GameEffectDropAndFadeOutItem>();
    ASSERT_TRUE(effect);
    Seconds(0.3);
    ASSERT_GT(platform::TweenManager::ActiveCount(), before);
    platform::Destroy(effect->GetGameObject());
    Seconds(0.1);
    EXPECT_EQ(platform::TweenManager::ActiveCount(), before);
    Seconds(2);  // the chains' end would have freed icons into the gone component
}

TEST_F(DropsTest, ASecondDropAtTheSamePlaceGetsItsOwnObjectAndIcons) {
    facade->PlayDropItemAndFadeOutEffect({1, 0, 0}, {ItemIdEnum::Coin, ItemIdEnum::Exp}, 0.45f, nullptr);
    auto* first = Last<GameEffectDropAndFadeOutItem>();
    Seconds(0.5);
    facade->PlayDropItemAndFadeOutEffect({1, 0, 0}, {ItemIdEnum::Coin, ItemIdEnum::Exp}, 0.45f, nullptr);
    auto* second = Last<GameEffectDropAndFadeOutItem>();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(Out<GameEffectDropAndFadeOutItem>(), 2);
    const size_t a = Icons(first).size(), b = Icons(second).size();
    EXPECT_EQ(Out<platform::SpriteRenderer>(), static_cast<int>(a + b));
    Seconds(1.6);
    EXPECT_EQ(Out<GameEffectDropAndFadeOutItem>(), 1) << "the first went back on its own time";
    EXPECT_TRUE(second->IsPlaying());
    Seconds(0.5);
    EXPECT_EQ(Out<GameEffectDropAndFadeOutItem>(), 0);
}

// Icon i pops up at 0.2 i s and lands 1.2 s later; the flight ends 0.1 s after the last lands,
// on real time, so a paused game sees it too.
TEST_F(DropsTest, SevenFlyingCoinsLandOneByOneAndEndAtTwoAndAHalfSecondsPausedOrNot) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        platform::Time::SetTimeScale(timeScale);
        int landed = 0, ended = 0;
        facade->PlayFlyCoinEffect({4, 3, 0}, TexMgr::instance->GetItemIconById(ItemIdEnum::Coin), 7, {0, 0, 0},
                                  [&] { ++ended; }, [&] { ++landed; });
        auto* effect = Last<FlyCoinEffect>();
        ASSERT_TRUE(effect);
        platform::Ref<platform::GameObject> go = effect->GetGameObject();
        const auto coins = effect->Coins();
        ASSERT_EQ(coins.size(), 7u);
        EXPECT_EQ(Shown(coins), 7);
        double now = 0;
        Until(now, 1.15);
        EXPECT_FLOAT_EQ(coins[6]->GetTransform()->LocalScale().x, 0) << "the last not up yet";
        Until(now, 1.25);
        EXPECT_GT(coins[6]->GetTransform()->LocalScale().x, 0) << "the last pops up at 1.2 s";
        Until(now, 2.35);
        EXPECT_EQ(landed, 6);
        EXPECT_TRUE(coins[6]->ActiveSelf());
        Until(now, 2.45);
        EXPECT_EQ(landed, 7);
        EXPECT_FALSE(coins[6]->ActiveSelf());
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(go);
        Until(now, 2.55);
        EXPECT_EQ(ended, 1);
        host.Step();
        EXPECT_FALSE(go) << "destroyed, coins and all";
    }
}

// Distance 5: T = 2 s, each icon follows its curve for T / 2 = 1 s after its 0.1 s pop-up, and
// the flight ends at T + 14 x 0.05 + 0.1 = 2.8 s.
TEST_F(DropsTest, FourteenIconsAlongTheirCurvesTakeASecondEachAndEndAtTwoPointEight) {
    int landed = 0, ended = 0;
    facade->PlayDiffResEffect({3, 4, 0}, TexMgr::instance->GetItemIconById(ItemIdEnum::Coin), 0.7f, [&] { ++ended; },
                              [&] { ++landed; });
    auto* effect = Last<FlyDiffResEffect>();
    ASSERT_TRUE(effect);
    platform::Ref<platform::GameObject> go = effect->GetGameObject();
    const auto coins = effect->Coins();
    ASSERT_EQ(coins.size(), 14u);
    for (size_t k = 0; k < coins.size(); ++k) {
        const Vec3 p = coins[k]->GetTransform()->Position();
        EXPECT_FLOAT_EQ(p.x, FlyDiffResEffect::paths()[k].initPosOffset.x) << k;
        EXPECT_FLOAT_EQ(p.y, FlyDiffResEffect::paths()[k].initPosOffset.y) << k;
    }
    EXPECT_FLOAT_EQ(effect->effectTime, 2.7f);
    double now = 0;
    Until(now, 1.08);
    EXPECT_EQ(landed, 0);
    Until(now, 1.12);
    EXPECT_EQ(landed, 1) << "the first at 0.1 + 1 s";
    EXPECT_FALSE(coins[0]->ActiveSelf());
    const Vec3 at = coins[0]->GetTransform()->Position();
    EXPECT_NEAR(at.x, 3, 1e-3f);
    EXPECT_NEAR(at.y, 4, 1e-3f);
    Until(now, 1.7);
    EXPECT_LT(landed, 14);
    Until(now, 1.8);
    EXPECT_EQ(landed, 14) << "the last at 13 x 0.05 + 0.1 + 1 s";
    Until(now, 2.75);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(go);
    Until(now, 2.85);
    EXPECT_EQ(ended, 1);
    host.Step();
    EXPECT_FALSE(go);
}

// Input is blocked from the start to the end step at 0.6 + 0.03 x 31 + 0.85 s; at most 31 of the
// template's 36 sprites fly, each to the target.
TEST_F(DropsTest, TheBurstMasksInputUntilItsEndAndFliesAtMostThirtyOneSprites) {
    WindowMgr* windows = WindowMgr::CreateWindowCanvas(TimeMgr::instance->GetTransform());
    ASSERT_TRUE(windows && windows->mask);
    platform::GameObject* mask = windows->mask->GetGameObject();
    host.Step();
    ASSERT_FALSE(mask->ActiveSelf());
    int ended = 0;
    const Vec3 target{2, 4, 0};
    facade->PlayFlyManyResEffect(target, [&] { ++ended; }, nullptr);
    auto* effect = Last<FlyManyResEffect>();
    ASSERT_TRUE(effect);
    ASSERT_GT(effect->resList.size(), 31u);
    EXPECT_TRUE(mask->ActiveSelf());
    const auto flying = effect->Flying();
    ASSERT_EQ(flying.size(), 31u);
    std::set<platform::SpriteRenderer*> distinct;
    for (const auto& r : flying) distinct.insert(r.Get());
    EXPECT_EQ(distinct.size(), 31u) << "no sprite twice";
    int shown = 0;
    for (const auto& r : effect->resList) shown += r->GetGameObject()->ActiveSelf();
    EXPECT_EQ(shown, static_cast<int>(effect->resList.size()));
    platform::Ref<platform::GameObject> go = effect->GetGameObject();
    double now = 0;
    Until(now, 0.65);
    EXPECT_FALSE(effect->lightImg->GetGameObject()->ActiveSelf());
    Until(now, 2.1);
    for (const auto& r : flying) {
        EXPECT_FALSE(r->GetGameObject()->ActiveSelf());
        EXPECT_NEAR(r->GetTransform()->Position().x, target.x, 1e-3f);
    }
    Until(now, 2.33);
    EXPECT_TRUE(mask->ActiveSelf()) << "still blocked just before the end";
    EXPECT_EQ(ended, 0);
    Until(now, 2.43);
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_EQ(ended, 1);
    host.Step();
    EXPECT_FALSE(go);
}

// The result windows pause the game right after the last kill, so the drops' scaled return never
// comes, and the switch home cancels it: the switch gathers them, and the curve flights whose end
// it cancelled. A copy taken again is not ended by its old return.
TEST_F(DropsTest, DropsStrandedByAPauseAndASceneSwitchGoBackAtTheSwitch) {
    LogCapture log;
    facade->PlayDropItemAndFadeOutEffect({1, 0, 0}, {ItemIdEnum::Coin}, 0.45f, nullptr);
    platform::GameObject* drop = Last<GameEffectDropAndFadeOutItem>()->GetGameObject();
    facade->PlayDropItemAndFlyEffect({2, 0, 0}, {ItemIdEnum::Coin}, {0, 3, 0}, 0.45f);
    facade->PlayDiffResEffect({3, 4, 0}, nullptr, 0.7f, nullptr, nullptr);
    platform::Ref<platform::GameObject> curves = Last<FlyDiffResEffect>()->GetGameObject();
    Seconds(0.3);
    platform::Time::SetTimeScale(0);
    Seconds(4);
    EXPECT_EQ(Out<GameEffectDropAndFadeOutItem>(), 1) << "held by the pause";
    EXPECT_EQ(Out<GameEffectDropAndFlyItem>(), 1);
    TimeMgr::instance->StopAllDelay();
    platform::Time::SetTimeScale(1);
    GameEvent::SceneSwitch.Invoke(SceneEnum::Home);
    EXPECT_EQ(Out<GameEffectDropAndFadeOutItem>(), 0);
    EXPECT_EQ(Out<GameEffectDropAndFlyItem>(), 0);
    EXPECT_EQ(Out<platform::SpriteRenderer>(), 0) << "icons still waiting to fly are back too";
    host.Step();
    EXPECT_FALSE(curves) << "the curve flight whose end was cancelled";

    // A drop mid-play at a switch (no pause): back at once, and its old return does not end the next play.
    facade->PlayDropItemAndFadeOutEffect({1, 0, 0}, {ItemIdEnum::Coin}, 0.45f, nullptr);
    Seconds(1);
    GameEvent::SceneSwitch.Invoke(SceneEnum::Game);
    EXPECT_EQ(Out<GameEffectDropAndFadeOutItem>(), 0);
    EXPECT_EQ(Out<platform::SpriteRenderer>(), 0);
    facade->PlayDropItemAndFadeOutEffect({1, 0, 0}, {ItemIdEnum::Coin}, 0.45f, nullptr);
    EXPECT_EQ(Last<GameEffectDropAndFadeOutItem>()->GetGameObject(), drop) << "the copy comes out again";
    Seconds(1.5);
    EXPECT_EQ(Out<GameEffectDropAndFadeOutItem>(), 1) << "still playing after the old return was due";
    Seconds(0.6);
    EXPECT_EQ(Out<GameEffectDropAndFadeOutItem>(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "obj not in list!"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

}  // namespace game::test
