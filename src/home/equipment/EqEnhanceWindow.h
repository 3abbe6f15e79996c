#pragma once
// The enhance window, opened by the detail window's enhance button: costs in plain numbers;
// after a break-through it stays open on the next state; closing brings the detail window
// back when it came from there.
#include "home/equipment/EqEnhanceWindowBase.h"

namespace game {

class EqEnhanceWindow : public EqEnhanceWindowBase {
public:
    bool isOpenInEqDetailWindow = false;

    void UpdateData(std::shared_ptr<EqData> eqData1, bool isOpenInEqDetailWindow1);
    void CloseBtnClick() override;

protected:
    std::string CostText(int need, int have) const override;
};

}  // namespace game
