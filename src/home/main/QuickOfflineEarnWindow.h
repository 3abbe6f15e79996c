#pragma once
// The quick offline earnings: an instant payment worth some offline minutes, once a day for free
// and three times a day after an advert (150, then 180, then 210 minutes).
#include <memory>
#include <vector>

#include "data/model/ItemData.h"
#include "framework/WindowBase.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class RewardAdCdBtn;

class QuickOfflineEarnWindow : public WindowBase {
public:
    platform::Ref<platform::Text> offlineTipsText;
    platform::Ref<platform::Text> remainTimeText;
    platform::Ref<platform::Text> recoverTimeText;
    platform::Ref<platform::Text> resetTimeTipsText;
    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::Button> freeQuickOfflineEarnBtn;
    platform::Ref<RewardAdCdBtn> rewardAdCdBtn;
    platform::Ref<platform::Text> noWatchRewardTimeText;
    std::shared_ptr<const platform::TemplateAsset> congratulationPage;

    virtual void UpdateData();
    void UpdateBtn();
    void AddEvent() override;
    void OnFreeQuickOfflineEarnBtnClick();
    void OnWatchAdSuccess();
    void RewardBtnOnClick();

protected:
    void Awake() override;

private:
    void ShowItems(const std::vector<ItemData>& items);
    // The template's texts, each "{0}" replaced afresh at every UpdateData.
    std::string offlineTipsTemplate_, remainTimeTemplate_, recoverTimeTemplate_;
};

}  // namespace game
