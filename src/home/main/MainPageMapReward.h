#pragma once
// The chapter map's chest preview: a bubble over the chest's point with one cell per reward of the
// chest (its item on its quality background, no count). One reusable object: every opening
// replaces the cells of the last.
#include <memory>
#include <string>
#include <vector>

#include "data/model/ItemData.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

class MainPageMapRewardItem : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/ChapterMap/MainPageMapRewardItem";

    platform::Ref<platform::Image> bgImg;
    platform::Ref<platform::Image> itemiconImg;

    MainPageMapRewardItem() { SetWantsUpdate(false); }

    void UpdateData(const ItemData& itemData);
};

class MainPageMapReward : public platform::Component {
public:
    platform::Ref<platform::Transform> container;
    std::shared_ptr<const platform::TemplateAsset> rewardItemPrefab;
    std::vector<platform::Ref<platform::GameObject>> rewardItemGameObjList;
    // The bubble behind the cells; it is kept on the screen when the chest sits near an edge.
    platform::Ref<platform::RectTransform> body;

    MainPageMapReward() { SetWantsUpdate(false); }

    void UpdateData(int chestId, platform::Vec3 pos);
    void Close();

    // The preview's look under `preview`, shared with the scene-placed map's preview: an arrow
    // whose tip is the preview's origin (put on the chest) and the sliced bubble above it with a
    // row for the cells, which it returns.
    static platform::Transform* BuildBubble(platform::GameObject* preview, platform::Ref<platform::RectTransform>& bubble);
    // Sizes the bubble to `cells` cells and moves it sideways to keep it on the screen; the arrow
    // stays on `pos`.
    static void FitBubble(platform::RectTransform* bubble, size_t cells, platform::Vec3 pos);
};

}  // namespace game
