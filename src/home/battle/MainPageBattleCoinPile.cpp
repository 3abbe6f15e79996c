/*
 * Chooses the pile's look from the offline minutes at Start and opens the earnings window on a
 * press. The button's click and the component's own mouse press both end in OnClick. The button
 * listener is added in Awake with this object as its owner, and OnDestroy takes it off by that
 * same owner.
 */
#include "home/battle/MainPageBattleCoinPile.h"

#include "data/svr/OfflineEarnSvr.h"
#include "foundation/AudioEnums.h"
#include "framework/AudioMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/OfflineEarnWindow.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace game {

void MainPageBattleCoinPile::Awake() {
    instance = this;
    if (platform::Button* b = btn.Get()) b->onClick.AddListener([this] { OnClick(); }, this);
}

void MainPageBattleCoinPile::OnDestroy() {
    if (platform::Button* b = btn.Get()) b->onClick.RemoveListenersOf(this);
    if (instance == this) instance = nullptr;
}

void MainPageBattleCoinPile::InitCoinPileScale() {
    const int m = OfflineEarnSvr::instance().GetOfflineMinute();
    platform::GameObject* starObj = star.Get();
    if (m <= 0) {
        GetGameObject()->SetActive(false);
        if (starObj) starObj->SetActive(false);
        return;
    }
    // 239 minutes gives the smallest look, 240 to 479 the middle one, and 480 or more the largest,
    // together with the star.
    const SpritePtr& look = m < kFourHours ? lessThanFourHourSprite : m < kEightHours ? eightHourSprite : greaterThanEightHourSprite;
    if (platform::Image* img = image.Get()) img->sprite = look;
    if (starObj) starObj->SetActive(m >= kEightHours);
}

void MainPageBattleCoinPile::OnClick() {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::Click, 1);
    if (!WindowMgr::instance) return;
    // Show gives null when the window type is not registered or its template fails, and then there
    // is nothing to fill.
    if (auto* window = WindowMgr::instance->Show<OfflineEarnWindow>(false)) window->UpdateData();
}

}  // namespace game
