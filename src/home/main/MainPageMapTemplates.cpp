// The chapter maps "Prefab/ChapterMap/ChapterMap1" to "ChapterMap3": the drawn map of the chapter
// (Texture/chaptermap/map<n>, scripts/art/chaptermap.py draws its road through these markers, so
// keep kMarkers in step with MARKERS there) and one marker per stage along the road.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "home/main/MainPageMap.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiFactory.h"

namespace game {

namespace {

using platform::Vec2;

// Canvas units from the map's centre, y up; the map is 560 x 300.
const std::array<std::vector<Vec2>, MainPageMap::kTemplateCount> kMarkers{{
    {{-215, -95}, {-110, -108}, {0, -92}, {110, -106}, {210, -50}, {105, -12}, {0, -25}, {-105, -8},
     {-215, 35}, {-120, 92}, {-10, 88}, {150, 58}},
    {{-215, 95}, {-205, 5}, {-215, -92}, {-110, -102}, {-95, -10}, {-110, 85}, {0, 98}, {10, 5},
     {0, -95}, {105, -100}, {115, -5}, {200, 45}},
    {{-220, -100}, {-110, -112}, {0, -100}, {110, -112}, {215, -82}, {222, 8}, {165, 88}, {60, 100},
     {-50, 95}, {-160, 90}, {-175, 10}, {-25, -12}},
}};

const std::array<const char*, MainPageMap::kTemplateCount> kArt{"Texture/chaptermap/map1", "Texture/chaptermap/map2",
                                                             "Texture/chaptermap/map3"};

// The road ends in a wide clearing for the chapter's boss, whose model stands larger there.
constexpr float kLastMarkerScale = 2;

const bool registered = [] {
    for (int n = 1; n <= MainPageMap::kTemplateCount; ++n)
        platform::Templates::Register(MainPageMap::TemplatePath(n), [n](platform::GameObject& root) { MainPageMap::BuildTemplate(root, n); }, true);
    return true;
}();

}  // namespace

const std::vector<Vec2>& MainPageMap::MarkerSpots(int number) { return kMarkers[std::clamp(number, 1, kTemplateCount) - 1]; }

void MainPageMap::BuildTemplate(platform::GameObject& root, int number) {
    (void)registered;
    using platform::UiFactory;
    root.GetRectTransform()->Stretch();
    auto* map = root.AddComponent<MainPageMap>();
    const int index = std::clamp(number, 1, kTemplateCount) - 1;
    platform::Image* art = UiFactory::AddImage(UiFactory::FullScreen(&root, "map"), kArt[index]);
    art->raycastTarget = false;
    platform::GameObject* markers = UiFactory::FullScreen(&root, "markPointContainer");
    map->markPointContainer = markers->GetTransform();
    const std::vector<Vec2>& spots = kMarkers[index];
    for (size_t i = 0; i < spots.size(); ++i) {
        platform::GameObject* mark = UiFactory::Node(markers, "mark" + std::to_string(i + 1), spots[i], {40, 40});
        // The marker's own dot, which a point replaces.
        platform::Image* dot = UiFactory::AddImage(mark, "", {0.35f, 0.22f, 0.1f, 0.6f});
        dot->raycastTarget = false;
        if (i + 1 == spots.size()) mark->GetTransform()->SetLocalScale({kLastMarkerScale, kLastMarkerScale, 1});
    }
}

}  // namespace game
