#pragma once
// An authoring aid for the chapter map: places pointNum evenly spaced markers along a road drawn
// as a chain of preset points (the children of `container`, in order).
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class RectTransform;
class Transform;
}  // namespace platform

namespace game {

class MapPointGenerator : public platform::Component {
public:
    static constexpr const char* kBlackPointPath = "Prefab/Dev/BlackPoint";

    platform::Ref<platform::Transform> container;
    platform::Ref<platform::Transform> blackPointContainer;
    std::string blackPoint = kBlackPointPath;  // the marker's template
    int pointNum = 60;
    platform::Ref<platform::RectTransform> chapterMapContainer;
    platform::Ref<platform::RectTransform> roadImgRT;
    std::vector<platform::Ref<platform::RectTransform>> preSetPoint;
    float totalDistance = 0;
    float averageDistance = 0;
    float accumulateDistance = 0;

    void GenBlackPoint();
    void ClearBlackPointAndSaveMark();
    void ClearBlackPointAndMark();

    MapPointGenerator() { SetWantsUpdate(false); }

private:
    void CreateOnePoint(platform::Vec2 pos);
};

}  // namespace game
