#pragma once
// The endless road: four world-fixed tiles; whenever the camera gets more than two tile widths
// ahead of the last tile behind it, that tile moves to the front (and back again when walking
// back). Every tile laid or moved shows or hides its decorations, alternately.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game {

// The decorations of a road tile that may be hidden.
class Road : public platform::Component {
public:
    Road() { SetWantsUpdate(false); }

    std::vector<platform::Ref<platform::GameObject>> mayHideItems;

    void ShowItem();
    void HideItem();
};

// No, yes, no, yes ... over its whole life.
class ItemInRoadGameObjDisplayCtrl {
public:
    bool lastRoadIsDisplay = true;

    bool GetShouldRoadDisplayItem() {
        bool show = !lastRoadIsDisplay;
        lastRoadIsDisplay = show;
        return show;
    }
};

class RoadMgr : public platform::Component {
public:
    static inline RoadMgr* instance = nullptr;

    RoadMgr() { SetWantsUpdate(false); }

    platform::Ref<platform::Transform> container;
    platform::Ref<platform::GameObject> roadMockPrefab;
    std::vector<platform::Ref<platform::Transform>> roadList;
    float roadLength = 0;
    float doubleRoadLength = 0;
    ItemInRoadGameObjDisplayCtrl itemDisplayCtrl;

    void Init();
    void OnCameraPosChange(platform::Vec3 pos);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void CreateOneRoad();
    void SetRoadItem(platform::Transform* road);
};

}  // namespace game
