#pragma once
// The shop's cat: a free diamond gift once a day, then a few gifts for watching an advert with a
// cooldown between them (kept in the shop save record), shown as one of four looks.
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Wait.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class ShopCatModule : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Shop/ShopCatModule";

    platform::Ref<platform::Button> freeBtn;
    platform::Ref<platform::Button> adBtn;
    platform::Ref<platform::Button> noAdBtn;
    platform::Ref<platform::GameObject> catWordGameObj;
    platform::Ref<platform::GameObject> coinPipeGameObj;
    platform::Ref<platform::GameObject> flashStarContainer;
    platform::Ref<platform::GameObject> time;
    platform::Ref<platform::Text> timeText;
    platform::Ref<platform::GameObject> runOutOfRewardTime;
    // The pending step of the cooldown routine; empty when none runs.
    platform::WaitHandle cdRoutine;

    ShopCatModule() { SetWantsUpdate(false); }

    void Init();
    void OnFreeBtnClick();
    void OnAdBtnClick();
    void OnNoAdBtn();
    void PlayStarFlashAnim();
    void StopStarFlashAnim();
    void IntervalUpdateRemainTimeText();
    void UpdateRemainTimeTextAndBtnIfHasAdTime();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
