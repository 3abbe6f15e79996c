#pragma once
// The entrust board window: the accepted tasks (tab 0) and the offered ones (tab 1), accepting up
// to five, abandoning through a confirmation, going to an accepted task's battle, the free and
// advert refreshes and its own countdown to the automatic redraw. Rows are copies of their
// templates, named after their task ("EntrustWindowNotReceivedTaskItem_41101"), rebuilt from
// the service's lists.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/svr/EntrustTaskData.h"
#include "framework/WindowBase.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Wait.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class EntrustTaskWindow;
class RewardAdCdBtn;

// What both row kinds show: difficulty, the monster's head, the description and the reward.
class EntrustWindowTaskItemBase : public platform::Component {
public:
    using SpritePtr = std::shared_ptr<const platform::Sprite>;

    platform::Ref<platform::Text> difficultyText;
    platform::Ref<platform::Image> difficultyBgImg;
    SpritePtr easyDifficultyBgSprite;
    SpritePtr normalDifficultyBgSprite;
    SpritePtr hardDifficultyBgSprite;
    platform::Ref<platform::Image> headImg;
    platform::Ref<platform::Text> descText;
    platform::Ref<platform::Image> rewardIconImg;
    platform::Ref<platform::Button> rewardIconBtn;
    platform::Ref<platform::Text> rewardNum;
    std::shared_ptr<EntrustTaskData> entrustTaskData;
    platform::Ref<EntrustTaskWindow> entrustTaskWindow;

    EntrustWindowTaskItemBase() { SetWantsUpdate(false); }

    void UpdateData(std::shared_ptr<EntrustTaskData> entrustTaskData1, EntrustTaskWindow* entrustTaskWindow1);
    void UpdateDifficultyBgImg();

protected:
    virtual void BindEvent();
    void OnDestroy() override;
};

class EntrustWindowNotReceivedTaskItem : public EntrustWindowTaskItemBase {
public:
    static constexpr const char* kTemplatePath = "Prefab/Window/EntrustTaskWindow/EntrustWindowNotReceivedTaskItem";
    platform::Ref<platform::Button> ReceiveBtn;
    // Public: the entrust tutorial routes its copy of the button here.
    void OnReceiveBtnClick();

protected:
    void BindEvent() override;
    void OnDestroy() override;
};

class EntrustWindowHasReceivedTaskItem : public EntrustWindowTaskItemBase {
public:
    static constexpr const char* kTemplatePath = "Prefab/Window/EntrustTaskWindow/EntrustWindowHasReceivedTaskItem";
    platform::Ref<platform::Button> goBtn;
    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::GameObject> newTag;
    // Public: the entrust tutorial routes its copy of the button here.
    void OnGoBtnClick();
    void OnCloseBtnClick();

protected:
    void BindEvent() override;
    void OnDestroy() override;
};

class EntrustTaskWindow : public WindowBase {
public:
    static constexpr int kTabCount = 2;
    // Seconds between the countdown reaching zero and the rebuild, so the service's redraw is due.
    static constexpr double kRebuildDelay = 0.1;
    template <class T>
    using Refs = std::array<platform::Ref<T>, kTabCount>;
    using TemplatePtr = std::shared_ptr<const platform::TemplateAsset>;

    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::Text> entrustMaxNumText;
    std::string entrustMaxNumTextOriginCentent;  // the misspelling is the field's name
    Refs<platform::GameObject> taskContent;
    Refs<platform::GameObject> selectingTagList;
    Refs<platform::Button> unSelectTagList;
    TemplatePtr hasReceivedTaskItemPrefab;
    TemplatePtr notReceivedTaskItemPrefab;
    platform::Ref<platform::GameObject> hasReceivedTaskItemContainer;
    platform::Ref<platform::GameObject> notReceiveTaskItemContainer;
    platform::Ref<platform::GameObject> goToReceiveText;
    platform::Ref<platform::Button> goToReceiveBtn;
    platform::Ref<platform::GameObject> allEntrustHasReceiveTips;
    platform::Ref<platform::Text> autoRefreshRemainTimeText;
    platform::Ref<platform::Button> freeRefreshBtn;
    platform::Ref<platform::Text> freeRefreshBtnText;
    std::string freeRefreshBtnTextOriginContent;
    platform::Ref<RewardAdCdBtn> rewardAdCdBtn;
    int curTagIndex = 0;
    int autoRefreshRemainSec = 0;
    std::vector<platform::Ref<EntrustWindowNotReceivedTaskItem>> notReceiveTaskItemList;
    std::vector<platform::Ref<EntrustWindowHasReceivedTaskItem>> hasReceivedTaskItemList;
    platform::WaitHandle countDownHandle;

    // It draws itself when it starts.
    EntrustTaskWindow() { SetWantsUpdate(true); }

    void UpdateTaskMaxNumText();
    void UpdateNotReceiveTaskItem();
    void UpdateReceivedTaskItem();
    void CreateOneReceivedTaskItem(const std::shared_ptr<EntrustTaskData>& data);
    void CheckIsShowAllEntrustHasReceiveTips();
    void ResetAllTaskNewTag();
    void UpdateRefreshBtn();
    void UpdateRemainSecAndStartCountDown();
    void StartCountDown();
    void UpdateRemainTimeText();
    void RebuildHasReceivedTaskList();
    void RebuildNotReceiveTaskList();

    void OnReceiveTask(EntrustWindowNotReceivedTaskItem* receiveTaskItem);
    void OnDeleteTask(EntrustWindowHasReceivedTaskItem* entrustWindowHasReceivedTaskItem);
    void OnTagBtnClick(int newIndex);
    void OnGoToReceiveBtnClick();
    void OnFreeRefreshBtnClick();
    void OnAdRefreshBtn();
    void OnGoToBattlePage();

    // For the entrust tutorial; null when that list has no row.
    EntrustWindowNotReceivedTaskItem* GetFirstUnReceiveTaskItemForTutorial() const;
    EntrustWindowHasReceivedTaskItem* GetFirstReceivedTaskItemForTutorial() const;
    void ClickEntrustUnReceiveTagForTutorial() { OnTagBtnClick(1); }
    void ClickEntrustReceivedTagForTutorial() { OnTagBtnClick(0); }

    void RemoveEvent() override;

protected:
    void Start() override;

private:
    void BindEvent();
    // One step of the countdown routine.
    void CountDown();
    template <class Row>
    Row* MakeRow(const TemplatePtr& prefab, platform::GameObject* container, const std::shared_ptr<EntrustTaskData>& task);
};

}  // namespace game
