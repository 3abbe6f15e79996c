#pragma once
// The chapter map of the main tab: builds the current chapter's map from its template at every
// home entry, stands the flag on the current stage (after a won battle it jumps there from the
// stage before and then asks for the next battle), and shows a chest's rewards when its point is
// pressed.
#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class MainPageMap;
class MainPageMapReward;

class MainPageMapContainer : public platform::Component {
public:
    using SpritePtr = std::shared_ptr<const platform::Sprite>;
    using TemplatePtr = std::shared_ptr<const platform::TemplateAsset>;

    // The flag's jump after a won battle, in seconds of scaled time from Init.
    static constexpr float kJumpWait = 0.3f;
    static constexpr float kJumpDelay = 1;
    static constexpr float kJumpDuration = 0.8f;
    static constexpr float kJumpPower = 1.5f;  // world units
    static constexpr float kPrepareWait = 0.5f;

    static inline MainPageMapContainer* instance = nullptr;

    platform::Ref<platform::Transform> container;
    SpritePtr normalMapPointNotPassImg;
    SpritePtr normalMapPointPassImg;
    SpritePtr eliteMapPointNotPassImg;
    SpritePtr eliteMapPointPassImg;
    SpritePtr chestNotOpenMapPoingImg;
    // Held for the look of a boss stage without a model; the opened chest is not shown.
    SpritePtr bossMapPointImg;
    SpritePtr chestOpenMapPointImg;
    platform::Ref<platform::GameObject> flagImg;
    platform::Ref<platform::Text> levelTextUnderFlag;
    platform::Ref<platform::Button> fullScreenBtn;
    platform::Ref<MainPageMapReward> rewardContainer;
    platform::Ref<MainPageMap> mainPageMap;

    MainPageMapContainer() { SetWantsUpdate(false); }

    void Init();
    TemplatePtr LoadChapterMap(int chapterId);
    void InitFlagPos();
    void SetLevelTextUnderFlag(int chapterId, int stageId);
    void OnChestClick(int chestId, platform::Vec3 pos);
    void OnFullScreenBtnClick();

    // The map area's own objects under `area` (the home page's node for the map): the template's
    // container, the flag with its label, the full-screen button and the preview.
    static void BuildInto(platform::GameObject* area);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void JumpFlag(int stage);
    // The flag on point `index` of the map (clamped into the list); false, with the flag hidden,
    // when the map has no point.
    bool PutFlagOn(int index);
    platform::GameObject* PointAt(int index) const;
    int PointCount() const;
    void Delay(float seconds, std::function<void()> action);
};

}  // namespace game
