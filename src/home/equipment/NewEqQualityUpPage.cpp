#include "home/equipment/NewEqQualityUpPage.h"

#include "data/svr/EqSvr.h"

namespace game {

bool NewEqQualityUpPage::OnEqBoardSelect(std::shared_ptr<EqData> eqData) {
    boardSelectList.push_back(std::move(eqData));
    return acceptBoardSelect;
}

void NewEqQualityUpPage::Init() { EqSvr::instance().SetQualityUpPagePreSelectEqUuid(-1); }

}  // namespace game
