// The boss figures "Prefab/MonsterUI/" + icon: a UI node holding the boss's skeleton at its
// battle size and a marker at the body's centre.
#include <string>

#include "data/config/PrefabPathConfig.h"
#include "home/common/MonsterUI.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {
namespace {

// Canvas units per world unit: a figure in a window is drawn as large as the boss in battle.
constexpr float kCanvasUnitsPerWorldUnit = 100;
// The skeletons' body slot sits this far above their feet (world units).
constexpr float kBodyCentreY = 0.7f;

void BuildFigure(platform::GameObject& root, const std::string& icon) {
    root.GetRectTransform()->SetSizeDelta({200, 200});
    auto* figure = root.AddComponent<MonsterUI>();
    platform::GameObject* skeGo = platform::GameObject::Create("ske", root.GetTransform());
    skeGo->GetTransform()->SetLocalScale({kCanvasUnitsPerWorldUnit, kCanvasUnitsPerWorldUnit, 1});
    auto* ske = skeGo->AddComponent<platform::SkeletonAnimation>();
    ske->SetSkeletonData("Skeleton/Monster/" + icon);
    // Above the window canvas it stands in.
    ske->sortingLayerName = "WindowEffect";
    figure->ske = ske;
    platform::GameObject* centre = platform::GameObject::CreateUi("centerPoint", root.GetTransform());
    centre->GetTransform()->SetLocalPosition({0, kBodyCentreY * kCanvasUnitsPerWorldUnit, 0});
    figure->centerPoint = centre;
}

const bool registered = [] {
    for (const std::string& icon : MonsterUI::BossIcons())
        platform::Templates::Register(
            PrefabPathConfig::MONSTER_UI_PATH + icon, [icon](platform::GameObject& root) { BuildFigure(root, icon); },
            /*ui=*/true);
    return true;
}();

}  // namespace
}  // namespace game
