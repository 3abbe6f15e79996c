/*
 * Decodes the two weight texts of the piece record and draws equipment ids from them. Each text is
 * parsed on the first request and the list is kept in the record, so later draws reuse it and a
 * text changed afterwards is not noticed.
 */
#include "data/config/EqPieceConfig.h"

#include "data/config/ConfigUtil.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/WeightUtil.h"

namespace game {

const std::vector<ItemIdAndWeight>& EqPieceConfig::GetEqPieceRConfigList() const {
    // The optional tells "not decoded yet" from "decoded to nothing", so a text without usable
    // entries is not parsed again.
    if (!eqPieceRList) eqPieceRList = GetEqPieceRList(eqPieceR);
    return *eqPieceRList;
}

const std::vector<ItemIdAndWeight>& EqPieceConfig::GetEqPieceSRConfigList() const {
    if (!eqPieceSRList) eqPieceSRList = GetEqPieceRList(eqPieceSR);
    return *eqPieceSRList;
}

int EqPieceConfig::EqPieceRRandomPick() const {
    return WeightUtil::ComputedWeightInListOnlyOne(GetEqPieceRConfigList()).id;
}

int EqPieceConfig::EqPieceSRRandomPick() const {
    return WeightUtil::ComputedWeightInListOnlyOne(GetEqPieceSRConfigList()).id;
}

std::vector<ItemIdAndWeight> EqPieceConfig::GetEqPieceRList(std::string_view str) {
    std::vector<ItemIdAndWeight> list;
    for (const auto& entry : ConfigUtil::Split(str, '|')) {
        auto fields = ConfigUtil::Split(entry, ',');
        // Fields after the second are ignored: "20001,5|20002" gives one item, id 20001 with
        // weight 5, and one warning.
        if (fields.size() < 2) {
            DebugLogUtil::LogWarning("GetEqPieceRList error, length < 2");
            continue;
        }
        ItemIdAndWeight item;
        item.id = ConfigUtil::ParseInt(fields[0]);
        item.weight = ConfigUtil::ParseInt(fields[1]);
        list.push_back(item);
    }
    return list;
}

}  // namespace game
