/*
 * Converts stacks held by ItemSvr into other goods: fragments into random equipment drawn by
 * EqSvr, and resource chests into items drawn from their configuration. Both conversions check the
 * owned count before they change anything. Fragments are paid for after each successful draw,
 * chests before the first one. The results are in the inventory when the call returns, so a caller
 * only displays them and must not grant them again.
 */
#include "data/svr/PackageSvr.h"

#include "data/config/ChestConfigMgr.h"
#include "data/model/EqData.h"
#include "data/model/ModelExpond.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumNames.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"

namespace game {

namespace {
// Fragments paid per composed piece. GetEqPieceCanComposeTimes divides by the same 10 written out,
// so the two must change together.
constexpr int kComposeNeedNum = 10;

// The id needs an item configuration, because the pointer is dereferenced directly; the callers
// here test IsEqPiece first.
QualityEnum FragmentQuality(int id) { return ItemSvr::GetItemConfigById(id)->quality; }
}  // namespace

PackageSvr& PackageSvr::instance() {
    static PackageSvr svr;
    return svr;
}

std::vector<ItemData> PackageSvr::GetAllItemData() {
    std::vector<ItemData> result;
    auto common = ItemSvr::instance().userItemSvrData.userOwnCommonItem;  // a copy: lookups may append
    for (const auto& item : common) {
        if (item->itemId == ItemIdEnum::Exp) continue;
        result.push_back(ItemData::InsItemData(item->itemId, item->num, 1));
    }
    return result;
}

ItemData& PackageSvr::RefreshItemData(ItemData& itemData) {
    // Equipment keeps the num it came with; any other item has it overwritten in place with the
    // current stack.
    if (!ItemIdEnum::IsEq(itemData.itemId)) itemData.num = ItemSvr::instance().GetOwnItemNumById(itemData.itemId);
    return itemData;
}

// The stack counted is picked by the quality of the fragment, and the division drops the
// remainder: 27 SR fragments give 2 times.
int PackageSvr::GetEqPieceCanComposeTimes(int id) {
    if (ItemIdEnum::IsEqPiece(id)) {
        QualityEnum quality = FragmentQuality(id);
        if (quality == QualityEnum::SR) return ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::EqPieceSR) / 10;
        if (quality == QualityEnum::R) return ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::EqPieceR) / 10;
    }
    DebugLogUtil::LogWarning("GetEqPieceCanComposeTimes can't not compose");
    return 0;
}

// The two refusals differ: 0 means the id is no fragment, -1 means a fragment whose quality cannot
// be composed.
int PackageSvr::GetEqPieceComposeNeedNum(int id) {
    if (!ItemIdEnum::IsEqPiece(id)) {
        DebugLogUtil::LogWarning("GetEqPieceComposeNeedNum can't not compose");
        return 0;
    }
    QualityEnum quality = FragmentQuality(id);
    if (quality == QualityEnum::R || quality == QualityEnum::SR) return kComposeNeedNum;
    DebugLogUtil::LogWarning("GetEqPieceCanComposeTimes can't not compose");
    return -1;
}

std::optional<std::vector<std::shared_ptr<EqData>>> PackageSvr::ComposeEqPiece(int id, int times) {
    if (!ItemIdEnum::IsEqPiece(id)) {
        DebugLogUtil::LogWarning("GetEqPieceComposeNeedNum can't not compose");
        return std::nullopt;
    }
    if (times == 0) return std::nullopt;
    if (times < 0) {
        DebugLogUtil::LogWarning(Format("ComposeEqPiece refused, times: {0}", {std::to_string(times)}));
        return std::nullopt;
    }
    QualityEnum quality = FragmentQuality(id);
    // The whole request must be affordable before the first draw: with 25 fragments, times = 3 is
    // refused outright rather than cut down to 2.
    if (GetEqPieceCanComposeTimes(id) < times) return std::nullopt;

    std::vector<std::shared_ptr<EqData>> result;
    for (int i = 0; i < times; ++i) {
        if (quality != QualityEnum::R && quality != QualityEnum::SR) {
            DebugLogUtil::LogWarning(
                Format("ComposeEqPiece error, quality is {0}, id is {1}", {EnumName(quality), std::to_string(id)}));
            continue;
        }
        auto piece = EqSvr::instance().PickRandomEqByComposeOnceEqPiece(quality);
        if (!piece) {
            // Nothing was gained, so nothing is paid.
            DebugLogUtil::LogWarning(Format("ComposeEqPiece: the draw of {0} gave nothing, fragments {1} kept",
                                            {EnumName(quality), std::to_string(id)}));
            continue;
        }
        result.push_back(piece);
        // Paid once per piece gained, so three times with one empty draw cost 20 fragments and
        // return two pieces. The result can therefore be shorter than times.
        ItemSvr::instance().ReduceItem(id, GetEqPieceComposeNeedNum(id));
    }
    return result;
}

std::optional<std::vector<ItemData>> PackageSvr::OpenResChest(int chestItemId, int useNum) {
    if (!ItemIdEnum::IsResChest(chestItemId)) {
        DebugLogUtil::LogWarning("chest item id is not res chest");
        return std::nullopt;
    }
    ItemSvr& items = ItemSvr::instance();
    if (items.GetOwnItemNumById(chestItemId) < useNum) {
        DebugLogUtil::LogWarning("chest item is not enough");
        return std::nullopt;
    }
    if (!items.ReduceItem(chestItemId, useNum)) return std::nullopt;

    std::vector<ItemData> list;
    auto config = ChestConfigMgr::instance().GetChestConfigById(chestItemId);
    // Read once before the loop, so every chest of this call is valued at the same earning rate.
    const OfflineEarnRate rate = OfflineEarnSvr::instance().GetOfflineEarnRate();
    for (int i = 0; config && i < useNum; ++i) ModelExpond::AddItem(list, config->OpenChest(rate));
    // Granted in one call after all the draws; the same list is returned for display.
    items.GainItem(list);
    return list;
}

}  // namespace game
