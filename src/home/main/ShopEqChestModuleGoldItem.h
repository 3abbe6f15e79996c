#pragma once
// The gold chest's buttons in the shop: exactly one of free, ticket, advert, advert cooldown
// (with its minutes:seconds countdown) and none-left shows, by the first matching row of
// UpdateBtn. Opening shows the gold chest page; its close refreshes the buttons.
#include <memory>

#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wait.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class ShopPageOpenGoldChestPage;

class ShopEqChestModuleGoldItem : public platform::Component {
public:
    static constexpr float kCountDownStep = 1;

    std::shared_ptr<const platform::TemplateAsset> openChestPagePrefab;
    platform::Ref<platform::Button> freeBtn;
    platform::Ref<platform::Button> ticketBtn;
    platform::Ref<platform::Button> adBtn;
    platform::Ref<platform::Button> adInCdBtn;
    platform::Ref<platform::Button> noAdTimeBtn;
    platform::Ref<platform::Text> remainMainTimeText;

    ShopEqChestModuleGoldItem() { SetWantsUpdate(false); }

    void UpdateBtn();
    void Init() { UpdateBtn(); }
    void OnFreeBtnClick();
    void OnTicketBtnClick();
    void OnAdBtnClick();
    ShopPageOpenGoldChestPage* ShowOpenGoldChestPage();
    // The cooldown routine: draws the time left now and after every second of game time.
    void IntervalUpdateRemainTimeText();
    void StartAdBtnCountDown();
    bool IsCountingDown() const { return counting_; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static ShopPageOpenGoldChestPage* OpenGoldChestPage(const std::shared_ptr<const platform::TemplateAsset>& prefab,
                                                        ShopEqChestModuleGoldItem* item);

    platform::WaitHandle countDown_;
    bool counting_ = false;
};

}  // namespace game
