#pragma once
// The chapter map with hand-placed points, built when it starts: each point takes its stage's look
// (a passed stage with a chest shows the chest, whose press opens its rewards), the current stage
// shows its label, and the flag stands on the current stage or, after a won battle, jumps there
// from the stage before. The home page shows the template-built map instead
// (MainPageMapContainer); this one is the template "Prefab/ChapterMap/MainPageChapterMap".
#include <memory>
#include <vector>

#include "data/config/ChestConfig.h"
#include "data/config/LevelConfig.h"
#include "data/model/ItemData.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class MainPageChapterMap;

class MainPageMapPoint : public platform::Component {
public:
    platform::Ref<platform::Image> pointImg;
    platform::Ref<platform::Text> levelText;
    std::shared_ptr<LevelConfig> levelConfig;
    int thisPointChapterId = 0;
    int thisPointLevelId = 0;
    platform::Ref<MainPageChapterMap> mainPageChapterMap;

    MainPageMapPoint() { SetWantsUpdate(false); }

    void UpdateData(int chapterId, int levelId, MainPageChapterMap* map);
    // Only the stage number is compared with the current stage, not the chapter.
    void UpdatePointImg();
    void OnChestBtnClick();
};

class MainPageChapterMapItem : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/ChapterMap/MainPageChapterMapItem";

    platform::Ref<platform::Image> bgImg;
    platform::Ref<platform::Image> itemImg;

    MainPageChapterMapItem() { SetWantsUpdate(false); }

    void UpdateData(const ItemData& itemData);
};

class MainPageChapterMapChestContent : public platform::Component {
public:
    platform::Ref<platform::RectTransform> body;
    std::shared_ptr<const platform::TemplateAsset> itemPrefab;
    platform::Ref<platform::Transform> itemContainer;
    platform::Ref<platform::Button> fullScreenButton;
    std::vector<platform::Ref<platform::GameObject>> itemGameObjIns;
    // The bubble inside `body`, sized to the cells.
    platform::Ref<platform::RectTransform> bubble;

    void UpdateData(const std::shared_ptr<ChestConfig>& chestConfig, platform::Vec3 pos);
    void OnFullScreenBtnClick();

protected:
    void Start() override;

private:
    void GenOneItem(const ItemData& itemData);
    void DestroyItems();
};

class MainPageChapterMap : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/ChapterMap/MainPageChapterMap";
    static constexpr float kJumpPower = 1.5f;
    static constexpr float kJumpDelay = 1;
    static constexpr float kJumpDuration = 0.8f;
    static constexpr float kPrepareWait = 0.2f;

    // Entry i is stage i + 1.
    std::vector<platform::Ref<MainPageMapPoint>> mapPointList;
    int chapterId = 1;
    platform::Ref<platform::Image> flagImg;
    platform::Ref<MainPageChapterMapChestContent> chestContent;

    void Init();
    void InitFlagPos();
    void OnChestClick(MainPageMapPoint* point, const LevelConfig& levelConfig);

protected:
    void Start() override;

private:
    void JumpFlag(int stage);
    // The flag on point `index` (clamped into the list); false, with the flag hidden, when there is none.
    bool PutFlagOn(int index);
    MainPageMapPoint* PointAt(int index) const;
};

}  // namespace game
