/*
 * Relays the battle start and each camera move to the road first and then to the layers, skipping
 * whichever is gone; cameraMoved sums the offsets, so a negative one lowers it.
 */
#include "battle/bg/BgMainMgr.h"

#include "battle/bg/BgFollow.h"
#include "battle/bg/RoadMgr.h"

namespace game {

void BgMainMgr::InitInGameScene() {
    if (RoadMgr::instance) RoadMgr::instance->Init();
    for (auto& layer : bgFollows)
        if (BgFollow* f = layer.Get()) f->Init();
}

void BgMainMgr::OnCameraMove(platform::Vec3 pos, float offest) {
    cameraPos = pos;
    cameraMoved += offest;
    if (RoadMgr::instance) RoadMgr::instance->OnCameraPosChange(pos);
    for (size_t i = bgFollows.size(); i-- > 0;)
        if (BgFollow* f = bgFollows[i].Get()) f->OnCameraMove({pos.x, pos.y}, offest);
}

}  // namespace game
