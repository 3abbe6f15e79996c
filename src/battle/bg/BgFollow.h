#pragma once
// One scenery layer. It follows its share (`rate`) of the camera's moves, so that far layers
// crawl and near ones pass with the road, and keeps three copies of its tile that leapfrog each
// other around the camera. The sky follows the camera exactly and never tiles.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

namespace game {

class BgFollow : public platform::Component {
public:
    BgFollow() { SetWantsUpdate(false); }

    float rate = 1;  // 1: fixed on screen, 0: fixed in the world
    // The layer's first tile, a child of the layer (`template` in the scene data; a keyword here).
    platform::Ref<platform::GameObject> template_;
    bool isJustFollowCamera = false;
    bool isNeedToBeCloseToBottomBoardTop = false;
    float length = 0;
    std::vector<platform::Ref<platform::GameObject>> gameObjInsList;

    void Init();
    void OnCameraMove(platform::Vec2 camera, float cameraOffset);

    // Where the bottom board's top edge is in the world.
    static float BottomBoardTopY();
    // The board's top edge on the design screen (290 units up from the bottom of a camera at
    // y = 2.6): where the verge is drawn until it is aligned, and the top without a board.
    static constexpr float kDefaultBoardTopY = -1.17f;

private:
    void CloseToBottomBoardTop();
};

}  // namespace game
