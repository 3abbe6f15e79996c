#pragma once
// The equipment that composing pieces can give, with draw weights (one object in its file).
#include <string>

#include "foundation/IGetWeight.h"
#include "foundation/JsonCodec.h"

namespace game {

struct ItemIdAndWeight : IGetWeight {
    int id = 0;
    int weight = 0;
    int GetWeight() const override { return weight; }
    JSON_FIELDS(ItemIdAndWeight, id, weight)
};

struct EqPieceConfig {
    std::string eqPieceR;   // "equipmentItemId,weight|..."
    std::string eqPieceSR;  // the same

    // eqPieceRList and eqPieceSRList with their readers (GetEqPieceRList, GetEqPieceRConfigList,
    // GetEqPieceSRConfigList, the random picks) join here with the item and equipment model.

    JSON_FIELDS(EqPieceConfig, eqPieceR, eqPieceSR)
};

}  // namespace game
