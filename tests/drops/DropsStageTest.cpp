// Stage 1-1 played through with no input: every kill's drop shows 6 to 8 icons that bounce up
// and fade before they go back; the last kill's drop is held by the result window's pause.
#include <map>

#include "../stage/StageFixture.h"
#include "battle/GameEffectMgr.h"
#include "battle/effect/GameEffectDropItem.h"
#include "framework/ObjMgr.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"

namespace game::test {

namespace {

// Plays a whole stage and keeps a running record of each drop seen playing, so its launch, bounce
// and fade can be judged after the drop has gone back to its pool. PlayingDrops lists the live
// drops, and the test's watch step folds them into the records at every check of the wait loop. A
// record moves from current to done once its drop is no longer listed. At the end both groups
// together must match the launch counter.
struct DropSeen {
    int icons = 0;
    float startY = 0;
    float highest = -1e9f;
    float lowestAlpha = 1;
};

// The pool may not exist before the first drop, so the lookup uses find and a missing entry gives
// an empty list.
std::vector<GameEffectDropAndFadeOutItem*> PlayingDrops() {
    std::vector<GameEffectDropAndFadeOutItem*> out;
    auto it = ObjMgr::instance->objectPoolDict.find(typeid(GameEffectDropAndFadeOutItem));
    if (it == ObjMgr::instance->objectPoolDict.end()) return out;
    for (const auto& ref : it->second->usedObjList)
        if (ref && !ref->IsDestroying())
            if (auto* d = ref->GetComponent<GameEffectDropAndFadeOutItem>(); d && d->IsPlaying()) out.push_back(d);
    return out;
}

}  // namespace

TEST_F(StageFixture, EveryKillInStageOneOneDropsIconsThatBounceAndFade) {
    StartAndGoHome();
    EnterStage(LevelSvr::instance().GetCurLevelConfig());
    const int launchesBefore = GameEffectMgr::instance->dropItemAndFadeOutCount;
    std::map<GameEffectDropAndFadeOutItem*, DropSeen> current;
    std::vector<DropSeen> done;
    auto watch = [&] {
        std::map<GameEffectDropAndFadeOutItem*, DropSeen> next;
        for (auto* d : PlayingDrops()) {
            auto found = current.find(d);
            DropSeen seen = found != current.end() ? found->second : DropSeen{};
            if (found == current.end()) seen.startY = d->startPos.y;
            int icons = 0;
            platform::Transform* t = d->GetTransform();
            for (int i = 0; i < t->ChildCount(); ++i) {
                platform::GameObject* icon = t->GetChild(i)->GetGameObject();
                auto* r = icon->GetComponent<platform::SpriteRenderer>();
                // Icons already switched off are skipped, so they no longer affect the height,
                // alpha or count.
                if (!r || !icon->ActiveSelf()) continue;
                ++icons;
                seen.highest = std::max(seen.highest, icon->GetTransform()->Position().y);
                seen.lowestAlpha = std::min(seen.lowestAlpha, r->color.a);
            }
            // The count is kept from the first sighting only, because icons go back before their
            // drop does and a later count would fall to 0.
            if (found == current.end()) seen.icons = icons;
            next[d] = seen;
        }
        // Closing the record here lets a pooled object that is launched again later start a fresh
        // one under the same pointer.
        for (auto& [d, seen] : current)
            if (!next.count(d)) done.push_back(seen);
        current = std::move(next);
    };
    ASSERT_TRUE(host.RunUntil([&] {
        // Sampling comes before the end check, so current also reflects the moment the stage ends.
        watch();
        return StageOver();
    }, 150 * 60));
    EXPECT_TRUE(LevelMgrBase::instance->isGameWin);
    const int launches = GameEffectMgr::instance->dropItemAndFadeOutCount - launchesBefore;
    // Without a launch, the loops below would pass with nothing checked.
    EXPECT_GT(launches, 0);
    // The last drops are held by the result window's pause until the way home.
    EXPECT_EQ(static_cast<int>(done.size() + current.size()), launches);
    for (const DropSeen& seen : done) {
        EXPECT_GE(seen.icons, 6);
        EXPECT_LE(seen.icons, 8);
        EXPECT_GT(seen.highest, seen.startY + 0.5f) << "bounced up";
        EXPECT_LT(seen.lowestAlpha, 0.2f) << "faded";
    }
    // These drops may be held mid-flight, so only their icon count is checked, not height or fade.
    for (const auto& [d, seen] : current) {
        EXPECT_GE(seen.icons, 6);
        EXPECT_LE(seen.icons, 8);
    }
}

}  // namespace game::test
