/*
 * Lays a row of road tiles and keeps it around the camera by moving end tiles instead of creating
 * new ones. Init measures the tile width that all spacing uses, so it must run before camera moves
 * have an effect. roadList stays ordered from left to right.
 */
#include "battle/bg/RoadMgr.h"

#include "battle/bg/BgTile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

void Road::ShowItem() {
    for (auto& item : mayHideItems)
        if (platform::GameObject* go = item.Get()) go->SetActive(true);
}

void Road::HideItem() {
    for (auto& item : mayHideItems)
        if (platform::GameObject* go = item.Get()) go->SetActive(false);
}

void RoadMgr::Init() {
    platform::GameObject* mock = roadMockPrefab.Get();
    if (!mock) return;
    mock->SetActive(false);
    roadLength = SpriteWidth(*mock);
    doubleRoadLength = 2 * roadLength;
    for (int i = 0; i < 4; ++i) CreateOneRoad();
}

void RoadMgr::CreateOneRoad() {
    platform::GameObject* mock = roadMockPrefab.Get();
    platform::GameObject* road = BgTile::Copy(*mock, container.Get());
    if (!road) return;
    road->SetActive(true);
    platform::Transform* t = road->GetTransform();
    if (!roadList.empty()) {
        platform::Vec3 last = roadList.back()->Position();
        t->SetPosition({last.x + roadLength, last.y, 0});
    } else {
        // The row starts one width left of the origin: with a width of 8 the four tiles land at
        // -8, 0, 8 and 16.
        t->SetPosition({-roadLength, mock->GetTransform()->Position().y, 0});
    }
    SetRoadItem(t);
    roadList.emplace_back(t);
}

void RoadMgr::OnCameraPosChange(platform::Vec3 pos) {
    if (roadList.size() < 2) return;
    platform::Transform* first = roadList.front().Get();
    platform::Transform* last = roadList.back().Get();
    if (!first || !last) return;
    // Strictly more than two widths behind: the tile at -L moves only once the camera is past L.
    if (pos.x - first->Position().x > doubleRoadLength) {
        // With a width of 8 and tiles at -8 to 16, a camera at 8.1 is 16.1 past the first, which
        // moves to 24. One call moves one tile this way, so a long jump needs several.
        platform::Vec3 end = last->Position();
        first->SetPosition({end.x + roadLength, end.y, end.z});
        roadList.erase(roadList.begin());
        roadList.emplace_back(first);
        SetRoadItem(first);
    }
    first = roadList.front().Get();
    last = roadList.back().Get();
    if (!first || !last) return;
    if (last->Position().x - pos.x > doubleRoadLength) {
        platform::Vec3 front = first->Position();
        last->SetPosition({front.x - roadLength, front.y, front.z});
        roadList.pop_back();
        roadList.insert(roadList.begin(), platform::Ref<platform::Transform>(last));
        SetRoadItem(last);
    }
}

void RoadMgr::SetRoadItem(platform::Transform* road) {
    Road* r = road->GetGameObject()->GetComponent<Road>();
    // The turn is taken before the null check, so a tile without a Road still uses one up and the
    // alternation goes on.
    const bool show = itemDisplayCtrl.GetShouldRoadDisplayItem();
    if (!r) return;
    if (show) r->ShowItem();
    else r->HideItem();
}

}  // namespace game
