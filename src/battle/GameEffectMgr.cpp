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

}  // namespace game
