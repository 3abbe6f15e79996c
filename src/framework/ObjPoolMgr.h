#pragma once
// The shared plain-object pools, each made with 3 objects and grown on demand.
#include "data/model/HitData.h"
#include "framework/CountDownTimer.h"
#include "framework/ObjPool.h"

namespace game {

struct ObjPoolMgr {
    static inline ObjPool<CountDownTimer> countDownTimerObjPool{3};
    static inline ObjPool<HitData> hitDataObjPool{3};
    // The buff-controller pools (propertyBuffCtrlObjPool, roleBuffCtrlObjPool) join here with
    // their element types.
};

}  // namespace game
