/*
 * Hands a piece and the panel that opened the window to the shared enhance-window base, whose
 * hooks it fills with its own cost text and follow-up.
 */
#include "home/equipment/EqBreakThroughWindow.h"

#include "foundation/ClassExpond.h"
#include "home/equipment/EqEnhanceProperty.h"

namespace game {

void EqBreakThroughWindow::UpdateData(std::shared_ptr<EqData> eqData1, EqEnhanceProperty* eqEnhanceProperty1) {
    eqData = std::move(eqData1);
    eqEnhanceProperty = platform::Ref<EqEnhanceProperty>(eqEnhanceProperty1);
    Refresh();
}

std::string EqBreakThroughWindow::CostText(int need, int have) const {
    const std::string n = ClassExpond::ConvertUnit(need), h = ClassExpond::ConvertUnit(have);
    // With need 300 and have 200, only the 300 turns red.
    return have < need ? "<color=red>" + n + "</color>/" + h : n + "/" + h;
}

void EqBreakThroughWindow::AfterBreakThrough() {
    if (EqEnhanceProperty* panel = eqEnhanceProperty.Get()) panel->UpdateData(eqData);
    Close();
}

}  // namespace game
