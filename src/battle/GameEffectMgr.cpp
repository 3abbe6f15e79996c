#include "battle/GameEffectMgr.h"

#include "platform/core/Log.h"

namespace game {

void GameEffectMgr::LoadingClose(Action totalComplete) {
    if (LoadingEffect* cover = loadingEffect.Get()) {
        cover->Close(std::move(totalComplete));
        return;
    }
    platform::Log::Error("GameEffectMgr: no loading cover");
    if (totalComplete) totalComplete();
}

void GameEffectMgr::LoadingOpen(Action totalComplete) {
    if (LoadingEffect* cover = loadingEffect.Get()) {
        cover->Open(std::move(totalComplete));
        return;
    }
    platform::Log::Error("GameEffectMgr: no loading cover");
    if (totalComplete) totalComplete();
}

}  // namespace game
