#pragma once
// The channels on which the services announce changes of the player's state.
#include "foundation/TypedEvents.h"

namespace game {

struct SvrEvent {
    static inline UserLevelUpEvent UserLevelUp;
    static inline IntEvent CoinChange;
    static inline IntEvent DIamondChange;
    static inline IntEvent LevelWin;
    static inline IntEvent ChapterFinish;
    static inline IntEvent OffLineGetCoin;
    static inline UserItemEvent GainEq;
    static inline EqEvent EqChange;
    static inline EqEvent EqStronger;
    static inline EqEvent EqEnhance;
    static inline EqEvent EqQualityUp;
    static inline EqListEvent EqResolve;
    static inline UserItemEvent EqUserItemRemove;
    static inline EqEvent EqRecast;
    static inline IntEvent BattleValueChange;
    static inline BoolEvent BgmSwitch;
    static inline Event<> MainTaskCanReceiveTaskEvent;
    static inline Event<> MainTaskChestStarFullEvent;
    static inline Event<> EntrustAutoRefreshEvent;
    static inline Event<> ShopSelectionsAutoRefresh;
    static inline RedPointPosEvent RedPointShowEvent;
    static inline RedPointPosEvent RedPointClearEvent;
    static inline StringEvent UserSignInSuccess;
    // A save did not reach the disk after the last one that did.
    static inline Event<> SaveFailed;
};

}  // namespace game
