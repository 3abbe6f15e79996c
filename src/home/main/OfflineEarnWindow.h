#pragma once
// The offline earnings window opened from the idle battle's coin pile: it collects the earnings
// the moment it opens, then shows the time away (counting on) and what was earned.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/model/ItemData.h"
#include "framework/WindowBase.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class CommonUiItem;

class OfflineEarnWindow : public WindowBase {
public:
    platform::Ref<platform::Text> offlineTimeText;
    platform::Ref<platform::Text> getCoinText;
    platform::Ref<platform::Text> getEnhanceText;
    platform::Ref<platform::GameObject> uiItemContainer;
    std::shared_ptr<const platform::TemplateAsset> commonUiItemPrefab;
    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::Button> acceptBtn;
    platform::Ref<platform::Text> acceptBtnText;
    platform::Ref<platform::GameObject> noGetResText;
    int offLineTime = 0;
    int64_t curOfflineSec = 0;
    std::optional<std::vector<ItemData>> autoResolveNEqGetItemList;

    virtual void UpdateData();
    void AddEvent() override;
    void OnCloseClick() { Close(); }
    void OnAcceptBtnClick();

    // "hh:mm:ss", or the cap ("12:00:00") once the hours pass it.
    static std::string FormatOfflineTime(int64_t seconds);

private:
    void StartIntervalUpdateTimeText();
    void UpdateTimeText();
    void UpdateText();
    void UpdateUiItem();
};

}  // namespace game
