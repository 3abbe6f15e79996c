#include "data/svr/EqSvr.h"

#include "data/config/EqConfigMgr.h"
#include "data/config/EqPieceConfigMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/SvrStore.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumNames.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"

namespace game {

namespace {
// Wears the piece `record` names, or warns and leaves the slot as it was.
void Wear(int& slot, const std::shared_ptr<EqUserItem>& record, int eqId) {
    if (record) slot = record->uuId;
    else DebugLogUtil::LogWarning(Format("new game: starting piece {0} could not be gained", {std::to_string(eqId)}));
}

struct Slot {
    const char* name;
    int UserEqData::*uuid;
    bool (*inSlot)(int itemId);
    int starterId;
};
}  // namespace

void UserEqData::Init() {
    EqSvr& eq = EqSvr::instance();
    Wear(wearWeaponUUid, eq.GainUserEqItem(GameConfig::initNoobWeaponId, 1), GameConfig::initNoobWeaponId);
    Wear(wearSubWeaponUUid, eq.GainUserEqItem(GameConfig::initNoobSubWeaponId, 1), GameConfig::initNoobSubWeaponId);
    Wear(wearArmorUUid, eq.GainUserEqItem(GameConfig::initNoobArmorId, 1), GameConfig::initNoobArmorId);
    // The first weapon stays owned; the new game wears this one.
    Wear(wearWeaponUUid, eq.GainUserEqItem(GameConfig::initNewerWeaponId, 1), GameConfig::initNewerWeaponId);
}

EqSvr& EqSvr::instance() {
    static EqSvr svr;
    return svr;
}

void EqSvr::ResetInstance() { instance() = EqSvr(); }

void EqSvr::Init() { LoadLocalData(); }

void EqSvr::LoadLocalData() {
    if (auto record = SvrStore::Load<UserEqData>(SaveDataPath::USER_EQ_DATA_SAVE_PATH)) {
        userEqData = std::move(*record);
        RepairWornPieces();
        return;
    }
    userEqData = UserEqData();
    userEqData.Init();
}

void EqSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_EQ_DATA_SAVE_PATH, userEqData); }

std::shared_ptr<EqData> EqSvr::PickRandomEqByComposeOnceEqPiece(QualityEnum quality) {
    if (quality != QualityEnum::R && quality != QualityEnum::SR) {
        DebugLogUtil::Log("PickRandomEqByComposeOnceEqPiece error, quality is" + EnumName(quality));
        return nullptr;
    }
    auto table = EqPieceConfigMgr::instance().GetEqPieceConfig();
    if (!table) return nullptr;
    int id = quality == QualityEnum::SR ? table->EqPieceSRRandomPick() : table->EqPieceRRandomPick();
    if (!ItemIdEnum::IsEq(id)) return nullptr;
    auto record = GainUserEqItem(id, 1);
    if (!record) return nullptr;
    return EqConfigMgr::instance().GetEqData(record);
}

void EqSvr::RepairWornPieces() {
    // The pieces a new game wears.
    const Slot slots[] = {
        {"weapon", &UserEqData::wearWeaponUUid, &ItemIdEnum::IsWeaponId, GameConfig::initNewerWeaponId},
        {"sub-weapon", &UserEqData::wearSubWeaponUUid, &ItemIdEnum::IsSubWeapon, GameConfig::initNoobSubWeaponId},
        {"armour", &UserEqData::wearArmorUUid, &ItemIdEnum::IsArmorId, GameConfig::initNoobArmorId},
    };
    ItemSvr& items = ItemSvr::instance();
    for (const Slot& slot : slots) {
        int& uuid = userEqData.*slot.uuid;
        auto worn = items.GetEqUserItemByUUidUnSafe(uuid);
        if (worn && slot.inSlot(worn->itemId)) continue;

        // The best owned piece of the slot: highest level, then highest quality.
        std::shared_ptr<EqUserItem> best;
        for (const auto& piece : items.userItemSvrData.userOwnEqItems) {
            if (!slot.inSlot(piece->itemId)) continue;
            if (!best || piece->level > best->level || (piece->level == best->level && piece->quality > best->quality))
                best = piece;
        }
        if (!best) best = GainUserEqItem(slot.starterId, 1);
        int replacement = best ? best->uuId : 0;
        DebugLogUtil::LogWarning(Format("worn {0} uuid {1} names no owned {0}; wearing uuid {2}",
                                        {slot.name, std::to_string(uuid), std::to_string(replacement)}));
        uuid = replacement;
    }
}

}  // namespace game
