#pragma once
// The shared plain-object pools, each made with 3 objects and grown on demand.
#include "framework/CountDownTimer.h"
#include "framework/ObjPool.h"

namespace game {

struct ObjPoolMgr {
    static inline ObjPool<CountDownTimer> countDownTimerObjPool{3};
    // The buff-controller pools (propertyBuffCtrlObjPool, roleBuffCtrlObjPool) and the hit-record
    // pool (hitDataObjPool) join here with their element types.
};

}  // namespace game
