#pragma once
// The equipment that composing pieces can give, with draw weights (one object in its file).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    // Run time: the two texts decoded on first use.
    mutable std::optional<std::vector<ItemIdAndWeight>> eqPieceRList;
    mutable std::optional<std::vector<ItemIdAndWeight>> eqPieceSRList;

    const std::vector<ItemIdAndWeight>& GetEqPieceRConfigList() const;
    const std::vector<ItemIdAndWeight>& GetEqPieceSRConfigList() const;
    // One equipment id drawn by weight.
    int EqPieceRRandomPick() const;
    int EqPieceSRRandomPick() const;
    // The reader of both texts; entries of fewer than two fields are skipped with a warning.
    static std::vector<ItemIdAndWeight> GetEqPieceRList(std::string_view str);

    JSON_FIELDS(EqPieceConfig, eqPieceR, eqPieceSR)
};

}  // namespace game
