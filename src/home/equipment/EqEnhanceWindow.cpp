/*
 * Adds to the base window its plain-number cost text and the way back to the detail window, which
 * CloseBtnClick reopens with the same piece when UpdateData was told it came from there.
 */
#include "home/equipment/EqEnhanceWindow.h"

#include "foundation/StringFormat.h"
#include "framework/AudioMgr.h"
#include "framework/WindowMgr.h"
#include "home/equipment/EqDetailWindow.h"

namespace game {

void EqEnhanceWindow::UpdateData(std::shared_ptr<EqData> eqData1, bool isOpenInEqDetailWindow1) {
    eqData = std::move(eqData1);
    isOpenInEqDetailWindow = isOpenInEqDetailWindow1;
    Refresh();
}

std::string EqEnhanceWindow::CostText(int need, int have) const {
    // Needing 50 with 20 held gives 50/20, the need in red.
    return Format(have < need ? "<color=red>{0}</color>/{1}" : "{0}/{1}", {std::to_string(need), std::to_string(have)});
}

void EqEnhanceWindow::CloseBtnClick() {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::Click, 1);
    if (isOpenInEqDetailWindow && WindowMgr::instance)
        if (auto* detail = WindowMgr::instance->Show<EqDetailWindow>(false)) detail->UpdateData(eqData);
    Close();
}

}  // namespace game
