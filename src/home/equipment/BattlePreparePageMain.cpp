#include "home/equipment/BattlePreparePageMain.h"

#include "framework/MainMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

void BattlePreparePageMain::Show() {
    GetGameObject()->SetActive(true);
    showBattlePreparePageEvent.Invoke();
    if (!MainMgr::instance) {
        platform::Log::Warning("BattlePreparePageMain: no application manager, no battle");
        return;
    }
    goPending_ = true;
    Update();
}

void BattlePreparePageMain::Update() {
    if (!goPending_ || !MainMgr::instance || MainMgr::instance->IsSwitchingScene()) return;
    goPending_ = false;
    MainMgr::instance->GoGame(nullptr);
}

void BattlePreparePageMain::Hide() { GetGameObject()->SetActive(false); }

}  // namespace game
