#pragma once
// The shared plain-object pools, each made with 3 objects and grown on demand.
#include "battle/role/RoleBuffMgr.h"
#include "data/model/HitData.h"
#include "framework/CountDownTimer.h"
#include "framework/ObjPool.h"

namespace game {

struct ObjPoolMgr {
    static inline ObjPool<CountDownTimer> countDownTimerObjPool{3};
    static inline ObjPool<HitData> hitDataObjPool{3};
    // Buffs are still made new for each use; these pools stand ready for them.
    static inline ObjPool<RolePropertyBuffCtrl> propertyBuffCtrlObjPool{3};
    static inline ObjPool<RolePerSecWorkBuffCtrl> roleBuffCtrlObjPool{3};
};

}  // namespace game
