#pragma once
// The quality-up sub-page of the equipment tab. For now only the question its equipment board
// asks: may this piece be chosen? It accepts while acceptBoardSelect holds and keeps what it was
// offered; the choosing of target and materials comes with the page itself.
#include <memory>
#include <vector>

#include "data/model/EqData.h"
#include "platform/scene/Component.h"

namespace game {

class NewEqQualityUpPage : public platform::Component {
public:
    bool acceptBoardSelect = true;
    std::vector<std::shared_ptr<EqData>> boardSelectList;  // every piece offered, in order

    NewEqQualityUpPage() { SetWantsUpdate(false); }

    virtual bool OnEqBoardSelect(std::shared_ptr<EqData> eqData);
    // Run each time the equipment tab shows this page. Until the page is built it only takes
    // up a pending preselection, as the page will when it picks the piece, so that later
    // openings of the tab come back to the enhance tag.
    virtual void Init();
};

}  // namespace game
