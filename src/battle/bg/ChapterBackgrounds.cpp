// The chapter backgrounds "Prefab/Background/Chapter{bgId}Bg": a sky that stays on the screen,
// cloud, far, middle and near layers that follow less and less of the camera (so the far hills
// crawl and the near trees pass), the road, world-fixed, and the verge at the road's front edge,
// which sits on the battle board. Each layer's tile is one picture from Texture/bg/chapter<c>/
// (drawn by scripts/art/scenery.py over the same boxes as below, at 100 pixels a unit).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/bg/BgFollow.h"
#include "battle/bg/BgMainMgr.h"
#include "battle/bg/BgShapes.h"
#include "battle/bg/BgTile.h"
#include "battle/bg/RoadMgr.h"
#include "data/config/PrefabPathConfig.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

namespace game {
namespace {

using platform::Color;
using platform::GameObject;
using Picture = std::shared_ptr<const platform::Sprite>;

// Planned heights, world units. Each layer's ground reaches only a little below the top of the
// layer in front of it: a software-drawn frame pays for every pixel drawn over. The battle camera
// looks at y = 2.6 and shows 7.5 units across; the roles stand at about y = -0.3, the board's top
// edge is near y = -1.2.
constexpr float kSkyY = 2.6f;
constexpr float kRoadTop = 0.4f;
constexpr float kRoadBottom = -4.2f;  // under the whole board, which lets a little through
constexpr float kRoadWidth = 8;
constexpr float kVergeHeight = 0.5f;

// Farther layers draw first; everything stays behind the roles (order 0 and up).
enum Order : int { kSky = -1000, kCloud = -950, kFar = -900, kMid = -800, kNear = -700, kRoad = -500, kVerge = -400 };

struct LayerPlan {
    const char* name;
    float rate;
    bool followCamera = false;
    bool closeToBoard = false;
    float width;   // one tile
    float height;  // the tile's sprite: only the verge's is seen (its lower edge meets the board)
    float y;       // the layer's height
    int order;
    // The picture's lower and upper edges in planned heights; it is as wide as the tile.
    float bottom, top;
};

const LayerPlan kLayers[] = {
    {"sky", 1, true, false, 9, 17, kSkyY, kSky, 1.5f, 11.1f},
    {"cloud", 0.96f, false, false, 12, 4, 6.5f, kCloud, 5.0f, 8.2f},
    {"far", 0.9f, false, false, 12, 4, 1, kFar, 1.0f, 6.4f},
    {"mid", 0.6f, false, false, 10, 4, 0.5f, kMid, 0.5f, 5.2f},
    {"near", 0.3f, false, false, 9, 4, 0.2f, kNear, 0.2f, 4.4f},
    {"verge", 0, false, true, kRoadWidth, kVergeHeight, BgFollow::kDefaultBoardTopY + kVergeHeight / 2, kVerge,
     BgFollow::kDefaultBoardTopY, BgFollow::kDefaultBoardTopY + 0.75f},
};

// The road's decorations, each a picture a tile may hide: its centre x and its box's edges.
struct RoadItem {
    float x, width, bottom, top;
};
const RoadItem kRoadItems[] = {{-2.2f, 1.2f, kRoadTop - 0.15f, kRoadTop + 0.75f}, {1.9f, 1.0f, kRoadTop - 0.15f, kRoadTop + 0.75f}};

std::string FolderOf(int chapter) { return "Texture/bg/chapter" + std::to_string(chapter) + "/"; }

// The picture shown over a box of w x h world units, whatever its pixels (the sky and the far
// layer are drawn at half the pixels: the software renderer faults on textured triangles from
// pictures that large).
Picture Load(const std::string& path, float w, float h) {
    Picture picture = platform::Resources::LoadSprite(path);
    if (!picture) {
        platform::Log::Warning("background picture " + path + " is missing");
        return picture;
    }
    auto sized = std::make_shared<platform::Sprite>(*picture);
    sized->size = {w, h};
    return sized;
}

// A child of `tile` showing `picture` centred at (x, y) in the tile's own units.
GameObject* AddPicture(GameObject& tile, const std::string& name, const Picture& picture, float x, float y, int order) {
    GameObject* go = GameObject::Create(name, tile.GetTransform());
    go->GetTransform()->SetLocalPosition({x, y, 0});
    if (!picture) return go;
    auto* r = go->AddComponent<platform::SpriteRenderer>();
    r->sprite = picture;
    r->sortingLayerName = bg_shapes::kLayer;
    r->sortingOrder = order;
    return go;
}

// ---- the template -------------------------------------------------------------------------

// The tile keeps a clear sprite of the planned size, which the layer tiles and aligns by; the
// picture is its child.
void BuildLayer(GameObject& root, BgMainMgr& main, const LayerPlan& plan, const std::string& folder) {
    GameObject* go = GameObject::Create(plan.name, root.GetTransform());
    // The tile sits at the layer's origin: the bottom alignment moves the layer by the tile's height.
    go->GetTransform()->SetLocalPosition({0, plan.y, 0});
    auto* layer = go->AddComponent<BgFollow>();
    layer->rate = plan.rate;
    layer->isJustFollowCamera = plan.followCamera;
    layer->isNeedToBeCloseToBottomBoardTop = plan.closeToBoard;
    const Picture picture = Load(folder + plan.name, plan.width, plan.top - plan.bottom);
    const float w = plan.width, h = plan.height, pictureY = (plan.bottom + plan.top) / 2 - plan.y;
    const int order = plan.order;
    GameObject* tile = BgTile::Make("template", go->GetTransform(), [=](GameObject& t) {
        bg_shapes::AddSprite(t, w, h, Color::Clear(), order);
        AddPicture(t, "picture", picture, 0, pictureY, order + 1);
    });
    layer->template_ = tile;
    main.bgFollows.emplace_back(layer);
}

void BuildRoad(GameObject& root, const std::string& folder) {
    GameObject* go = GameObject::Create("road", root.GetTransform());
    auto* road = go->AddComponent<RoadMgr>();
    road->container = GameObject::Create("container", go->GetTransform())->GetTransform();
    const float y = (kRoadTop + kRoadBottom) / 2;
    const Picture picture = Load(folder + "road", kRoadWidth, kRoadTop - kRoadBottom);
    std::vector<Picture> items;
    for (size_t i = 0; i < std::size(kRoadItems); ++i) items.push_back(Load(folder + "road_item" + std::to_string(i), kRoadItems[i].width, kRoadItems[i].top - kRoadItems[i].bottom));
    GameObject* mock = BgTile::Make("roadMockPrefab", go->GetTransform(), [=](GameObject& t) {
        bg_shapes::AddSprite(t, kRoadWidth, kRoadTop - kRoadBottom, Color::Clear(), kRoad);
        AddPicture(t, "picture", picture, 0, 0, kRoad + 1);
        auto* tileRoad = t.AddComponent<Road>();
        for (size_t i = 0; i < items.size(); ++i) {
            const RoadItem& at = kRoadItems[i];
            tileRoad->mayHideItems.emplace_back(
                AddPicture(t, "item" + std::to_string(i), items[i], at.x, (at.bottom + at.top) / 2 - y, kRoad + 4));
        }
    });
    mock->GetTransform()->SetLocalPosition({0, y, 0});
    road->roadMockPrefab = mock;
}

void BuildBackground(GameObject& root, int chapter) {
    auto* main = root.AddComponent<BgMainMgr>();
    const std::string folder = FolderOf(chapter);
    BuildRoad(root, folder);
    for (const LayerPlan& layer : kLayers) BuildLayer(root, *main, layer, folder);
}

std::string PathOf(int bgId) { return PrefabPathConfig::BACKGROUND_PREFAB_PATH + "/Chapter" + std::to_string(bgId) + "Bg"; }

// 1 the misty forest, 2 the bone canyon, 3 the undead castle.
const bool registered = [] {
    for (int chapter : {1, 2, 3})
        platform::Templates::Register(PathOf(chapter), [chapter](GameObject& root) { BuildBackground(root, chapter); });
    return true;
}();

}  // namespace
}  // namespace game
