#pragma once
// The gold chest's page: the chest jumps, opens and throws out three face-down cards (weapon,
// armour, sub-weapon); the player picks one, which is granted and saved at once and turns up;
// an advert then grants the other two as well, or the player keeps the one. The items-obtained
// page follows and this page raises onPageClose and goes. All waits are in game time.
#include <memory>
#include <vector>

#include "data/model/ItemData.h"
#include "data/svr/ShopSvr.h"
#include "foundation/Event.h"
#include "home/main/ShopPageOpenGoldChestCard.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace game {

class ShopPageOpenGoldChestPage : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Shop/ShopPageOpenGoldChestPage";
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kJumpPower = 100;
    static constexpr float kJumpSeconds = 0.4f;
    static constexpr float kOpenDelay = 0.8f;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kPickScale = 1.3f;
    static constexpr float kPickScaleSeconds = 0.5f;

    // Raised just before the page destroys itself.
    Event<> onPageClose;
    std::vector<platform::Ref<platform::GameObject>> cardTypeNameList;
    std::vector<platform::Ref<ShopPageOpenGoldChestCard>> cardList;
    std::vector<platform::Ref<platform::Transform>> cardPosPoint;
    platform::Ref<platform::Image> chestImg;
    platform::Ref<platform::Image> chestLightImg;
    std::shared_ptr<const platform::Sprite> chestOpenSprite;
    platform::Ref<platform::Button> rewardAdBtn;
    platform::Ref<platform::Button> freeBtn;
    std::shared_ptr<const platform::TemplateAsset> shopPageOpenGoldChestCongratulationPrefab;
    std::vector<ItemData> itemDataList;
    int pickCardIndex = -1;
    bool isPickSecondEq = false;

    ShopPageOpenGoldChestPage() { SetWantsUpdate(false); }

    void UpdateData(const ShopGoldChestReward& shopGoldChestContent);
    void PlayOpenChestAnim();
    void OnPickCard(int index);
    void FirstCardOpenAnimComplete();
    void CardDoScale(ShopPageOpenGoldChestCard* card);
    void ChestFadeOut();
    void BindEvent();
    void OnRewardAdBtnClick();
    void OnFreeBtnClick();
    std::vector<ShopPageOpenGoldChestCard*> GetOtherCard() const;
    std::vector<ItemData> GetOtherRewardItem() const;
    void ShowCongratulationPage();
    void ClosePage();

protected:
    void OnDestroy() override;

private:
    void ChestJump();
    void HideChoice();
};

}  // namespace game
