/*
 * Moves one background layer with the camera and keeps its tiles laid end to end around it. Init
 * builds a row of up to three tiles from the template, and OnCameraMove shifts the layer and lets
 * an end tile leap to the other side. Both rely on gameObjInsList being ordered from left to right
 * and on length being the spacing of the tiles. A layer that just follows the camera has a single
 * tile and never leaps.
 */
#include "battle/bg/BgFollow.h"

#include <cstdio>

#include "battle/bg/BgTile.h"
#include "battle/ui/BattleBoard.h"
#include "foundation/DebugLogUtil.h"
#include "framework/TimeMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

float BgFollow::BottomBoardTopY() {
    return BattleBoard::instance ? BattleBoard::instance->GetBottomBoardTopY() : kDefaultBoardTopY;
}

void BgFollow::Init() {
    platform::GameObject* tile = template_.Get();
    if (!tile) return;
    length = SpriteWidth(*tile);
    gameObjInsList.clear();
    // The template itself is the first tile of the row. With length 20 and the template at x 0,
    // the copies go to -20 and 20.
    gameObjInsList.emplace_back(tile);
    if (!isJustFollowCamera) {
        if (platform::GameObject* before = BgTile::Copy(*tile, GetTransform())) {
            platform::Vec3 first = tile->GetTransform()->Position();
            before->GetTransform()->SetPosition({first.x - length, first.y, 0});
            gameObjInsList.insert(gameObjInsList.begin(), platform::Ref<platform::GameObject>(before));
        }
        if (platform::GameObject* after = BgTile::Copy(*tile, GetTransform())) {
            // The copy on the left went to the front, so the back is still the template, whether
            // or not that copy succeeded.
            platform::Vec3 last = gameObjInsList.back()->GetTransform()->Position();
            after->GetTransform()->SetPosition({last.x + length, last.y, 0});
            gameObjInsList.emplace_back(after);
        }
    }
    if (isNeedToBeCloseToBottomBoardTop && TimeMgr::instance) {
        // The layer may be destroyed before the 0.1 seconds are over; the Ref then reads empty and
        // the call is skipped.
        platform::Ref<BgFollow> self(this);
        TimeMgr::instance->DelayDoByTimer(0.1f, [self] {
            if (BgFollow* layer = self.Get()) layer->CloseToBottomBoardTop();
        });
    }
}

void BgFollow::CloseToBottomBoardTop() {
    platform::GameObject* tile = template_.Get();
    if (!tile) return;
    const float top = BottomBoardTopY();
    const float height = SpriteHeight(*tile);
    char text[96];
    std::snprintf(text, sizeof text, ": bottom board top y %.2f, tile height %.2f", top, height);
    DebugLogUtil::Log("bg layer " + GetGameObject()->Name() + text);
    platform::Vec3 p = GetTransform()->Position();
    // Half a tile above the board's top, so a tile centred on the layer rests its lower edge
    // there: top -1 and height 6 give y 2.
    GetTransform()->SetPosition({p.x, top + 0.5f * height, p.z});
}

void BgFollow::OnCameraMove(platform::Vec2 camera, float cameraOffset) {
    platform::Transform* self = GetTransform();
    platform::Vec3 p = self->Position();
    if (isJustFollowCamera) {
        self->SetPosition({p.x + cameraOffset, p.y, 0});
        return;
    }
    // At rate 1 the layer keeps pace with the camera, at 0 it stays in the world. At 0.5 a camera
    // step of 2 moves it by 1.
    self->SetPosition({p.x + rate * cameraOffset, p.y, 0});
    if (gameObjInsList.size() < 2) return;
    // Past the second tile: the first leaps to the end. Both checks run on every move.
    platform::GameObject* first = gameObjInsList.front().Get();
    platform::GameObject* second = gameObjInsList[1].Get();
    platform::GameObject* last = gameObjInsList.back().Get();
    if (!first || !second || !last) return;
    // Compared after the shift above. With tiles at -20, 0 and 20 and the camera at 21, the first
    // goes to 40 and stays there. With the camera at 5 it goes to 40 too, but the second check
    // brings it back to -20.
    if (camera.x >= second->GetTransform()->Position().x) {
        platform::Vec3 end = last->GetTransform()->Position();
        first->GetTransform()->SetPosition({end.x + length, end.y, 0});
        // The list is reordered along with the tiles, so front and back remain the leftmost and
        // the rightmost.
        gameObjInsList.erase(gameObjInsList.begin());
        gameObjInsList.emplace_back(first);
    }
    const size_t n = gameObjInsList.size();
    if (n < 3) return;
    // Read again because the leap above may have changed both ends.
    first = gameObjInsList.front().Get();
    last = gameObjInsList.back().Get();
    platform::GameObject* nextToLast = gameObjInsList[n - 2].Get();
    if (!first || !last || !nextToLast) return;
    if (camera.x <= nextToLast->GetTransform()->Position().x) {
        platform::Vec3 front = first->GetTransform()->Position();
        last->GetTransform()->SetPosition({front.x - length, front.y, 0});
        gameObjInsList.pop_back();
        gameObjInsList.insert(gameObjInsList.begin(), platform::Ref<platform::GameObject>(last));
    }
}

}  // namespace game
