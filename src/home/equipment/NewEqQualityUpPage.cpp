#include "home/equipment/NewEqQualityUpPage.h"

namespace game {

bool NewEqQualityUpPage::OnEqBoardSelect(std::shared_ptr<EqData> eqData) {
    boardSelectList.push_back(std::move(eqData));
    return acceptBoardSelect;
}

}  // namespace game
