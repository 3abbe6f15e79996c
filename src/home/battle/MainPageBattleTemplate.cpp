// The idle battle's template (MainPageBattleMgr::kTemplatePath), built in code. Its root sits at
// the world origin while shown; under the home camera (7.5 units across, centred on the origin)
// its strip covers y -1.45 to 2.6, which is the screen's rows 407 to 812 from the top:
//   strip           the current chapter's road with a slice of its scenery behind, cut from the
//                   chapter's background pictures at the battle's heights (the roles stand at
//                   y -0.3, the road's back edge is at 0.4), framed by a rim at the top and bottom
//   mainPageBattleHero/skeleton   the hero (enters from the left to x -1)
//   coinPileCanvas/coinPile       the coin pile (a world-space canvas, so its button takes
//                   presses like any control; coinPile/btn is the button, coinPile/star the sparkle)
// The monsters are built under the root at run time.
#include <algorithm>
#include <memory>
#include <string>

#include "battle/bg/BgShapes.h"
#include "battle/hero/HeroAnimationCtrl.h"
#include "data/config/PrefabPathConfig.h"
#include "data/svr/LevelSvr.h"
#include "home/battle/MainPageBattleCoinPile.h"
#include "home/battle/MainPageBattleHero.h"
#include "home/battle/MainPageBattleMgr.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFactory.h"

namespace game {
namespace {

using platform::GameObject;
using Picture = std::shared_ptr<const platform::Sprite>;

constexpr float kRoleY = -0.3f;
constexpr float kHeroStartX = -4.3f;  // just off the screen's left edge
constexpr float kStripTop = 2.6f;
constexpr float kStripBottom = -1.45f;
constexpr float kRoadTop = 0.4f;
constexpr float kRimHeight = 0.22f;
constexpr int kHeroOrder = 1;  // in front of the monsters (order 0 at the roles' height)

// Behind the roles, farther first; the rim frames everything, fliers included.
enum Order : int { kSky = -1000, kFar = -900, kMid = -800, kNear = -700, kRoad = -500, kVerge = -400, kPile = -300, kRim = 600 };

// A layer of the chapter's background: its picture's box in the battle (width, lower and upper
// edge), and how far it is lowered here so that more of its scenery fits under the strip's top
// (the road hides what sinks below its back edge).
struct Layer {
    const char* name;
    float width, bottom, top;
    float sink;
    int order;
};
const Layer kLayers[] = {
    {"sky", 9, 1.5f, 11.1f, 1.1f, kSky},   {"far", 12, 1.0f, 6.4f, 1.6f, kFar},  {"mid", 10, 0.5f, 5.2f, 1.0f, kMid},
    {"near", 9, 0.2f, 4.4f, 0.6f, kNear},  {"road", 8, -4.2f, kRoadTop, 0, kRoad},
};
constexpr float kVergeBottom = -1.3f;
constexpr float kVergeTop = -0.55f;

// The rows of `picture` that fall between world heights `from` and `to` when the whole picture
// spans `bottom` to `top`, drawn `width` wide.
Picture Slice(const Picture& picture, float width, float bottom, float top, float from, float to) {
    auto part = std::make_shared<platform::Sprite>(*picture);
    const float perUnit = static_cast<float>(picture->height) / (top - bottom);
    const int y0 = std::clamp(static_cast<int>((top - to) * perUnit), 0, picture->height);
    const int y1 = std::clamp(static_cast<int>((top - from) * perUnit), y0, picture->height);
    part->y = picture->y + y0;
    part->height = y1 - y0;
    part->size = {width, (y1 - y0) / perUnit};
    return part;
}

void AddSprite(GameObject& parent, const std::string& name, Picture picture, float y, int order) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition({0, y, 0});
    auto* r = go->AddComponent<platform::SpriteRenderer>();
    r->sprite = std::move(picture);
    r->sortingLayerName = bg_shapes::kLayer;
    r->sortingOrder = order;
}

Picture Load(const std::string& path) {
    Picture p = platform::Resources::LoadSprite(path);
    if (!p) platform::Log::Warning("idle battle: picture " + path + " is missing");
    return p;
}

void BuildStrip(GameObject& root) {
    GameObject* strip = GameObject::Create("strip", root.GetTransform());
    auto stage = LevelSvr::instance().GetCurLevelConfig();
    const int chapter = stage && stage->bgId > 0 ? stage->bgId : 1;
    const std::string folder = "Texture/bg/chapter" + std::to_string(chapter) + "/";
    for (const Layer& l : kLayers) {
        Picture picture = Load(folder + l.name);
        if (!picture || picture->height <= 0) continue;
        const float bottom = l.bottom - l.sink, top = l.top - l.sink;
        // Each layer from where the one in front of it covers it (the road's back edge) up to the strip's top.
        const float from = std::max(bottom, l.order == kRoad ? kStripBottom : kRoadTop - 0.1f);
        const float to = std::min(top, kStripTop);
        if (to <= from) continue;
        AddSprite(*strip, l.name, Slice(picture, l.width, bottom, top, from, to), (from + to) / 2, l.order);
    }
    if (Picture verge = Load(folder + "verge")) {
        auto sized = std::make_shared<platform::Sprite>(*verge);
        sized->size = {8, kVergeTop - kVergeBottom};
        AddSprite(*strip, "verge", sized, (kVergeBottom + kVergeTop) / 2, kVerge);
    }
    if (Picture rim = Load("Texture/home/battle_strip_rim")) {
        auto sized = std::make_shared<platform::Sprite>(*rim);
        sized->size = {7.6f, kRimHeight};
        AddSprite(*strip, "rimTop", sized, kStripTop, kRim);
        AddSprite(*strip, "rimBottom", sized, kStripBottom, kRim);
    }
}

MainPageBattleHero* BuildHero(GameObject& root) {
    GameObject* go = GameObject::Create("mainPageBattleHero", root.GetTransform());
    go->GetTransform()->SetLocalPosition({kHeroStartX, kRoleY, 0});
    GameObject* skeleton = GameObject::Create("skeleton", go->GetTransform());
    auto* ske = skeleton->AddComponent<platform::SkeletonAnimation>();
    ske->SetSkeletonData(PrefabPathConfig::HERO_SKELETON);
    ske->sortingOrder = kHeroOrder;
    auto* ctrl = skeleton->AddComponent<HeroAnimationCtrl>();
    ctrl->skeAnim = ske;
    auto* hero = go->AddComponent<MainPageBattleHero>();
    hero->heroAnimationCtrl = ctrl;
    return hero;
}

// The pile lies on the road's front, left of the hero's place.
constexpr platform::Vec3 kPilePos{-2.7f, -0.5f, 0};
constexpr platform::Vec2 kPileSize{150, 110};

void BuildCoinPile(GameObject& root) {
    GameObject* canvasGo = GameObject::CreateUi("coinPileCanvas", root.GetTransform());
    canvasGo->GetTransform()->SetLocalPosition(kPilePos);
    canvasGo->GetTransform()->SetLocalScale({0.01f, 0.01f, 1});  // one canvas unit a design pixel
    canvasGo->GetRectTransform()->SetSizeDelta(kPileSize);
    auto* canvas = canvasGo->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::WorldSpace;
    canvas->sortingLayerName = bg_shapes::kLayer;
    canvas->sortingOrder = kPile;

    GameObject* pileGo = platform::UiFactory::Node(canvasGo, "coinPile", {0, 0}, kPileSize);
    platform::Image* image = platform::UiFactory::AddImage(pileGo, "Texture/home/coin_pile_small");
    image->raycastTarget = false;
    GameObject* starGo = platform::UiFactory::Node(pileGo, "star", {46, 30}, {56, 56});
    platform::UiFactory::AddImage(starGo, "Texture/home/coin_pile_star")->raycastTarget = false;
    starGo->SetActive(false);
    GameObject* btnGo = platform::UiFactory::Node(pileGo, "btn", {0, 0}, kPileSize);
    platform::UiFactory::AddImage(btnGo, "", platform::Color::Clear());
    auto* btn = btnGo->AddComponent<platform::Button>();

    auto* pile = pileGo->AddComponent<MainPageBattleCoinPile>();
    pile->btn = btn;
    pile->image = image;
    pile->star = starGo;
    pile->lessThanFourHourSprite = Load("Texture/home/coin_pile_small");
    pile->eightHourSprite = Load("Texture/home/coin_pile_middle");
    pile->greaterThanEightHourSprite = Load("Texture/home/coin_pile_large");
}

REGISTER_TEMPLATE(MainPageBattleMgr::kTemplatePath, false, [](GameObject& root) {
    auto* mgr = root.AddComponent<MainPageBattleMgr>();
    BuildStrip(root);
    mgr->mainPageBattleHero = BuildHero(root);
    BuildCoinPile(root);
});

}  // namespace
}  // namespace game
