#pragma once
// The wear record: "svr/user_eq_data.json". The uuids name owned pieces of the inventory.
#include "data/svr/SaveBounds.h"
#include "foundation/JsonCodec.h"

namespace game {

struct UserEqData {
    int wearWeaponUUid = 0;
    int wearSubWeaponUUid = 0;
    int wearArmorUUid = 0;
    bool isAutoResolveNEq = true;

    // Gains the starting pieces and wears them (EqSvr.cpp).
    void Init();

    JSON_FIELDS(UserEqData, wearWeaponUUid, wearSubWeaponUUid, wearArmorUUid, isAutoResolveNEq)
    JSON_MIN((wearWeaponUUid, 0), (wearSubWeaponUUid, 0), (wearArmorUUid, 0))
    JSON_MAX((wearWeaponUUid, SaveBounds::kCount), (wearSubWeaponUUid, SaveBounds::kCount), (wearArmorUUid, SaveBounds::kCount))
};

}  // namespace game
