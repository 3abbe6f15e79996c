#include "battle/GameEffectMgr.h"

#include "platform/core/Log.h"

namespace game {

void GameEffectMgr::WithCover(void (LoadingEffect::*move)(Action), Action totalComplete) {
    if (LoadingEffect* cover = loadingEffect.Get()) {
        (cover->*move)(std::move(totalComplete));
        return;
    }
    // Without a cover the switch still has to go on.
    platform::Log::Error("GameEffectMgr: no loading cover");
    if (totalComplete) totalComplete();
}

void GameEffectMgr::LoadingClose(Action totalComplete) { WithCover(&LoadingEffect::Close, std::move(totalComplete)); }

void GameEffectMgr::LoadingOpen(Action totalComplete) { WithCover(&LoadingEffect::Open, std::move(totalComplete)); }

void GameEffectMgr::InitInGameScene() {}
void GameEffectMgr::PlayBeHitEffect(const HitData&) {}
void GameEffectMgr::PlayBeHit1Effect(platform::Vec3) {}
void GameEffectMgr::PlayBeHit2Effect(platform::Vec3) {}
void GameEffectMgr::PlayBeHitSharpEffect(platform::Vec3) {}
void GameEffectMgr::PlayCustomBeHitEffect(const HitData&) {}
void GameEffectMgr::PlayDamageNumJumpEffect(const HitData&) {}
void GameEffectMgr::PlayNormalJumpDamageNumEffect(platform::Vec3, bool, const std::string&) {}
void GameEffectMgr::PlayCritJumpDamageNumEffect(platform::Vec3, bool, const std::string&) {}
void GameEffectMgr::PlaySuppressJumpDamageNumEffect(platform::Vec3, bool, const std::string&) {}
void GameEffectMgr::PlayBeSuppressJumpDamageNumEffect(platform::Vec3, bool, const std::string&) {}
void GameEffectMgr::PlayTreatNumEffect(platform::Vec3, int) {}

void GameEffectMgr::PlayDropItemAndFadeOutEffect(platform::Vec3, const std::vector<int>& fallItemIdList, float,
                                                 Action) {
    ++dropItemAndFadeOutCount;
    lastDropItemIdList = fallItemIdList;
}

}  // namespace game
