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
struct Slot {
    const char* name;
    int UserEqData::*uuid;
    bool (*inSlot)(int itemId);
    const int* starterId;  // the piece a new game wears there (a setting: read when used)
};

const Slot kSlots[] = {
    {"weapon", &UserEqData::wearWeaponUUid, &ItemIdEnum::IsWeaponId, &GameConfig::initNewerWeaponId},
    {"sub-weapon", &UserEqData::wearSubWeaponUUid, &ItemIdEnum::IsSubWeapon, &GameConfig::initNoobSubWeaponId},
    {"armour", &UserEqData::wearArmorUUid, &ItemIdEnum::IsArmorId, &GameConfig::initNoobArmorId},
};

// Wears the piece `record` names; a piece whose table is missing is owed to a later start.
void Wear(int& slot, const std::shared_ptr<EqUserItem>& record, int eqId) {
    if (record) {
        slot = record->uuId;
        return;
    }
    DebugLogUtil::LogWarning(Format("new game: starting piece {0} could not be gained; owed", {std::to_string(eqId)}));
    ItemSvr::instance().userItemSvrData.owedStarterEqIds.push_back(eqId);
}

bool WearsOwnedPiece(const UserEqData& eq, const Slot& slot) {
    auto worn = ItemSvr::instance().GetEqUserItemByUUidUnSafe(eq.*slot.uuid);
    return worn && slot.inSlot(worn->itemId);
}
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
    auto record = SvrStore::Load<UserEqData>(SaveDataPath::USER_EQ_DATA_SAVE_PATH);
    // The starting pieces go with the starting stacks, in the same inventory file: a new game
    // whose inventory was saved before a kill has them already and only needs to wear them.
    if (ItemSvr::instance().GrantedNewGameStacks()) {
        userEqData = record ? std::move(*record) : UserEqData();
        userEqData.Init();
        RepairWornPieces(true);  // a slot whose piece is owed must not keep an old uuid
    } else if (record) {
        userEqData = std::move(*record);
        if (RepairWornPieces(false)) SvrStore::CopyAsideBeforeRepair(SaveDataPath::USER_EQ_DATA_SAVE_PATH);
    } else {
        userEqData = UserEqData();
        RepairWornPieces(SvrStore::IsNewGame());
    }
    GainOwedStarterPieces();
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

bool EqSvr::RepairWornPieces(bool preferStarters) {
    ItemSvr& items = ItemSvr::instance();
    bool changed = false;
    for (const Slot& slot : kSlots) {
        int& uuid = userEqData.*slot.uuid;
        if (WearsOwnedPiece(userEqData, slot)) continue;

        // The best owned piece of the slot: highest level, then highest quality. Nothing is
        // gained here: a lost inventory leaves the slot empty rather than granting again.
        std::shared_ptr<EqUserItem> best;
        for (const auto& piece : items.userItemSvrData.userOwnEqItems) {
            if (!slot.inSlot(piece->itemId)) continue;
            if (preferStarters && piece->itemId == *slot.starterId) {
                best = piece;
                break;
            }
            if (!best || piece->level > best->level || (piece->level == best->level && piece->quality > best->quality))
                best = piece;
        }
        int replacement = best ? best->uuId : 0;
        if (replacement == uuid) continue;
        DebugLogUtil::LogWarning(Format("worn {0} uuid {1} names no owned {0}; wearing uuid {2}",
                                        {slot.name, std::to_string(uuid), std::to_string(replacement)}));
        uuid = replacement;
        changed = true;
    }
    return changed;
}

void EqSvr::GainOwedStarterPieces() {
    auto& owed = ItemSvr::instance().userItemSvrData.owedStarterEqIds;
    std::vector<int> still;
    for (int eqId : owed) {
        auto piece = GainUserEqItem(eqId, 1);
        if (!piece) {
            still.push_back(eqId);
            continue;
        }
        DebugLogUtil::Log(Format("owed starting piece {0} gained", {std::to_string(eqId)}));
        for (const Slot& slot : kSlots)
            if (slot.inSlot(eqId) && !WearsOwnedPiece(userEqData, slot)) userEqData.*slot.uuid = piece->uuId;
    }
    owed = std::move(still);
}

}  // namespace game
