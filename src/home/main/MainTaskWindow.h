/*
 * Declares the window, its task rows and the reward cells inside a row. The window holds the row
 * template, the container and the list of row objects. A row is filled from a shared TaskData plus
 * a pointer back to the window, and holds its own template, container and list for reward cells.
 * Rows and cells call SetWantsUpdate(false) in their constructors, so their content is pushed in
 * through UpdateData.
 */
#pragma once
// The main task window: the held tasks (claimable first, then in progress by falling progress,
// then claimed), claiming with a flight of the reward, and the star chest that shakes while it
// can be opened and otherwise previews its contents.
#include <memory>
#include <vector>

#include "data/model/ItemData.h"
#include "data/svr/TaskData.h"
#include "framework/WindowBase.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

// Declared ahead because MainTaskItem refers to the window, whose definition comes further down.
class MainTaskWindow;

class MainTaskRewardItem : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/MainTask/MainTaskRewardItem";
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> numText;
    MainTaskRewardItem() { SetWantsUpdate(false); }
    void UpdateData(const ItemData& itemData);
};

class MainTaskItem : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/MainTask/MainTaskItem";
    // A row is named after its task, so a script can press a given task's claim.
    static std::string RowName(int taskId) { return "MainTaskItem_" + std::to_string(taskId); }

    platform::Ref<platform::Text> descText;
    platform::Ref<platform::Text> progressBarText;
    platform::Ref<platform::Image> progressBarImg;
    platform::Ref<platform::Button> acceptBtn;
    platform::Ref<platform::GameObject> notFinishBtn;
    platform::Ref<platform::GameObject> finishTextGameObj;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    // Shared pointer to const: rows can hold the same template and cannot alter it through this
    // member.
    std::shared_ptr<const platform::TemplateAsset> rewardItemPrefab;
    platform::Ref<platform::GameObject> rewardContainer;
    std::vector<platform::Ref<MainTaskRewardItem>> commonUiItemList;
    platform::Ref<platform::Transform> rewardItem;
    // Shared, not copied: a change made to the task through another holder shows here too, but the
    // widgets keep their old look until the row is filled again.
    std::shared_ptr<TaskData> taskData;
    platform::Ref<MainTaskWindow> mainTaskWindow;

    MainTaskItem() { SetWantsUpdate(false); }
    void UpdateData(std::shared_ptr<TaskData> taskData1, MainTaskWindow* mainTaskWindow1);
    void UpdateRewardItem(const std::vector<ItemData>& itemDataList);
    void OnAcceptBtnClick();

protected:
    void Awake() override;
};

class MainTaskWindow : public WindowBase {
public:
    std::shared_ptr<const platform::TemplateAsset> taskItemPrefab;
    platform::Ref<platform::GameObject> container;
    std::vector<platform::Ref<platform::GameObject>> gameObjlist;
    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::Image> chestStarImg;
    platform::Ref<platform::Text> chestStarText;
    platform::Ref<platform::Button> chestBtn;
    platform::Ref<platform::GameObject> chestReward;
    platform::Ref<platform::GameObject> rewardContainer;
    std::shared_ptr<const platform::TemplateAsset> rewardItemGameObj;
    std::vector<platform::Ref<platform::GameObject>> chestRewardGameObjList;
    platform::Ref<platform::Button> fullScreenBtn;
    std::shared_ptr<const platform::TemplateAsset> congratulationPagr;
    // Kept as a member so that a running shake can still be reached after the method that started
    // it has returned.
    platform::TweenHandle chestShakeTween;

    void AddEvent() override;
    void UpdateData();
    void Rebuild();
    // Takes the list by non-const reference, so the caller's own vector can be reordered; pass a
    // copy if its order matters. Being static, it has no window state to rely on.
    static std::vector<std::shared_ptr<TaskData>>& SortDoingMainTask(std::vector<std::shared_ptr<TaskData>>& doingTask);
    void UpdateChest();
    void OnChestBtnClick();
    void OnFullScreenBtnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddRow(const std::shared_ptr<TaskData>& task);
    void StopShake();
};

}  // namespace game
