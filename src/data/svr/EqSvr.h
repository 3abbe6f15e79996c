#pragma once
// The equipment service: which piece the hero wears in each slot. The wear, enhance,
// break-through, quality-up, recast, resolve and compose rules join here; for now it keeps the
// wear record and gains single pieces.
#include <memory>

#include "data/svr/ISvr.h"
#include "data/svr/UserEqData.h"
#include "data/svr/UserItem.h"
#include "foundation/CoreEnums.h"

namespace game {

struct EqData;

class EqSvr : public ISvr {
public:
    static EqSvr& instance();
    static void ResetInstance();

    UserEqData userEqData;

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    // One new owned piece of the configured quality; null without configuration. No event, no save.
    std::shared_ptr<EqUserItem> GainUserEqItem(int eqId, int level);
    // One random piece of quality R or SR for one fragment compose, gained into the inventory
    // (no GainEq event). Null for other qualities or when the draw table gives nothing usable.
    std::shared_ptr<EqData> PickRandomEqByComposeOnceEqPiece(QualityEnum quality);

private:
    // Worn uuids that name no owned piece of their slot (a lost or damaged item file).
    void RepairWornPieces();
};

}  // namespace game
