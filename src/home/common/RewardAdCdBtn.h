#pragma once
// The rewarded-advert button with a cooldown per position. A click records the cooldown first,
// then asks for the advert; the button shows the cooldown when its owner calls UpdateData again.
#include <memory>
#include <string>

#include "foundation/CoreEnums.h"
#include "foundation/Event.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class RewardAdCdBtn : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Common/RewardAdCdBtn";
    static constexpr int kDefaultCdSec = 10;

    platform::Ref<platform::Button> btn;
    platform::Ref<platform::Text> text;
    std::shared_ptr<const platform::Sprite> canClickSprite;
    std::shared_ptr<const platform::Sprite> canNotClickSprite;
    Event<> onClick;
    Event<> watchAdSuccess;
    Event<> watchAdFail;
    std::string originBtnText;
    AdBtnPosEnum adBtnPos = AdBtnPosEnum::QuickOfflineEarn;
    int curRemainTime = 0;

    RewardAdCdBtn() { SetWantsUpdate(false); }

    void UpdateData(AdBtnPosEnum adBtnPosEnum, const std::string& btnText);
    void OnBtnClick();

private:
    void SetClickable();
    void SetCooldown();
    void Tick();

    bool bound_ = false;
};

}  // namespace game
