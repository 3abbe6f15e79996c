#pragma once
// The break-through window, opened by the enhance panel's break-through button: costs in
// compact numbers; a successful break-through redraws the panel that opened it and closes.
#include "home/equipment/EqEnhanceWindowBase.h"

namespace game {

class EqEnhanceProperty;

class EqBreakThroughWindow : public EqEnhanceWindowBase {
public:
    platform::Ref<EqEnhanceProperty> eqEnhanceProperty;

    void UpdateData(std::shared_ptr<EqData> eqData1, EqEnhanceProperty* eqEnhanceProperty1);

protected:
    std::string CostText(int need, int have) const override;
    void AfterBreakThrough() override;
};

}  // namespace game
