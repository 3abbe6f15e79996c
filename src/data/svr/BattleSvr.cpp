/*
 * Keeps the number of revives left for the day. Loading takes the saved record, or a fresh one
 * when there is none, and then refills the count if the daily reset is due. A revive takes one
 * from the count and saves every service's data through MainSvr, while a refill stays in memory
 * until the next save.
 */
#include "data/svr/BattleSvr.h"

#include <algorithm>

#include "data/config/BattleModuleConfig.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/DailyReset.h"
#include "data/svr/MainSvr.h"
#include "foundation/DebugLogUtil.h"
#include "data/svr/SvrStore.h"
#include "foundation/DateUtil.h"

namespace game {

BattleSvr& BattleSvr::instance() {
    static BattleSvr svr;
    return svr;
}

void BattleSvr::ResetInstance() { instance() = BattleSvr(); }

void BattleSvr::Init() { LoadLocalData(); }

void BattleSvr::LoadLocalData() {
    auto record = SvrStore::Load<UserBattleData>(SaveDataPath::USER_BATTLE_DATA_SAVE_PATH);
    userBattleData = record ? std::move(*record) : UserBattleData();
    TryResetReviveTime();
}

void BattleSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_BATTLE_DATA_SAVE_PATH, userBattleData); }

void BattleSvr::TryResetReviveTime() {
    // From 8:00: the hour must be past the configured 7.
    if (!DailyReset::IsDue(userBattleData.lastRefreshDay, BattleModuleConfig::refreshOClock + 1)) return;
    // Sets the count instead of adding to it, so unused revives do not carry over. Storing today's
    // day makes another call on the same day find nothing due.
    userBattleData.todayRemainNormalStageReviveTime = BattleModuleConfig::everyDayCanReviveTimes;
    userBattleData.lastRefreshDay = DateUtil::GetDayOfYear();
}

int BattleSvr::NormalStateRevive() {
    // Out of revives already (or a stale negative record): stay at 0 rather than owe one.
    userBattleData.todayRemainNormalStageReviveTime = std::max(0, userBattleData.todayRemainNormalStageReviveTime - 1);
    DebugLogUtil::Log("remain revive time" + std::to_string(userBattleData.todayRemainNormalStageReviveTime));
    MainSvr::instance().SaveAllLocalData();
    return userBattleData.todayRemainNormalStageReviveTime;
}

}  // namespace game
