#pragma once
// The cat's gift dialog: the amount and the cat's words, accept and (for the advert offer)
// refuse. The opener subscribes to the two events right after opening it.
#include "foundation/Event.h"
#include "framework/WindowBase.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class CatReceiveDiamondWindow : public WindowBase {
public:
    platform::Ref<platform::Text> diamondNumText;
    platform::Ref<platform::Text> wordText;
    platform::Ref<platform::Button> refuseBtn;
    platform::Ref<platform::Button> acceptBtn;
    bool isAd = false;
    Event<> acceptEvent;
    Event<> refuseEvent;

    void UpdateData(bool isAd1, int diamondNum);
    void OnAcceptBtnClick();
    void OnRefuseBtnClick();

    void AddEvent() override;
    void RemoveEvent() override;

private:
    void FlyDiamonds();
    bool watchingAd_ = false;
};

}  // namespace game
