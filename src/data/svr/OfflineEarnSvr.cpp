/*
 * Pays coins and enhance resources for time away, and for quick claims worth a set number of
 * minutes. The user's level gives a rate per minute; time away runs from lastSaveTimeStamp up to a
 * cap. Despite its name, that time moves only when an offline claim pays or a load repairs it, not
 * on each save. Quick claims leave it alone and use the day's own flag and counter, which loading
 * resets when due. Each paid claim changes the record first and then saves everything through
 * MainSvr.
 */
#include "data/svr/OfflineEarnSvr.h"

#include <algorithm>
#include <cmath>

#include "data/config/ChestConfigMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/OfflineEarnModuleConfig.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/DailyReset.h"
#include "data/model/ModelExpond.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/MainSvr.h"
#include "data/svr/SvrStore.h"
#include "data/svr/UserSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"
#include "foundation/DateUtil.h"

namespace game {

OfflineEarnSvr& OfflineEarnSvr::instance() {
    static OfflineEarnSvr svr;
    return svr;
}

void OfflineEarnSvr::ResetInstance() { instance() = OfflineEarnSvr(); }

void OfflineEarnSvr::Init() { LoadLocalData(); }

void OfflineEarnSvr::LoadLocalData() {
    auto record = SvrStore::Load<UserOfflineEarnSvrData>(SaveDataPath::USER_OFF_LINE_EARN_DATA_SAVE_PATH);
    // A new record starts the offline clock now (its constructor reads the clock).
    userOfflineEarnSvrData = record ? std::move(*record) : UserOfflineEarnSvrData();
    // No record ever holds 0 (a new one starts at now): it is a damaged time raised to the bound,
    // and counting from 1970 would pay the longest offline time for the damage. Now is kept.
    if (userOfflineEarnSvrData.lastSaveTimeStamp <= 0) {
        DebugLogUtil::LogWarning(SaveDataPath::USER_OFF_LINE_EARN_DATA_SAVE_PATH +
                                 ": lastSaveTimeStamp is not a time; the offline clock starts now");
        userOfflineEarnSvrData.lastSaveTimeStamp = DateUtil::GetTimestamp();
    }
    // Has to follow the load, because it compares the day stored in the record.
    TryResetOfflineTime();
}

void OfflineEarnSvr::SaveLocalData() {
    StoreUtil::Save(SaveDataPath::USER_OFF_LINE_EARN_DATA_SAVE_PATH, userOfflineEarnSvrData);
}

void OfflineEarnSvr::TryResetOfflineTime() {
    // This allowance comes back at 7:00 itself, not after it.
    auto& d = userOfflineEarnSvrData;
    if (!DailyReset::IsDue(d.lastQuickOfflineEarnDate, OfflineEarnModuleConfig::everyDayRecoverQuickOfflineEarnOclock))
        return;
    d.todayHasFreeQuickOfflineEarnTime = true;
    d.todayQuickOfflineEarnTime = 0;
    // Stored together with the flag and the counter, as the next IsDue call is given this day.
    d.lastQuickOfflineEarnDate = DateUtil::GetDayOfYear();
}

namespace {
// A negative setting counts as 0, which also keeps the upper bound in ReceiveOfflineEarn's clamp
// from falling below its lower bound of 0. 12 hours give 43200 seconds.
int64_t CapSec() { return static_cast<int64_t>(std::max(GameConfig::maxOfflineHour, 0)) * 3600; }
}  // namespace

int64_t OfflineEarnSvr::GetOfflineSec() {
    const int64_t sec = DateUtil::GetTimestamp() - userOfflineEarnSvrData.lastSaveTimeStamp;
    // Happens when the clock was set back after the last claim; 0 keeps the payout from going
    // negative.
    if (sec < 0) {
        DebugLogUtil::LogWarning(Format("offline sec error, offlineSec < 0 {0}", {std::to_string(sec)}));
        return 0;
    }
    return sec;
}

int OfflineEarnSvr::GetOfflineMinute() {
    // Not limited by the offline cap. The minimum is taken in 64 bits, so a very long time cannot
    // wrap when narrowed to int.
    return static_cast<int>(std::min<int64_t>(GetOfflineSec() / 60, INT32_MAX));
}

int OfflineEarnSvr::GetOfflineMinuteAfterLimit12Hour() {
    // The limit comes from maxOfflineHour, not from the 12 in the name. With 12 hours set, 50000
    // seconds are cut to 43200 and give 720 minutes.
    return static_cast<int>(std::min(GetOfflineSec(), CapSec()) / 60);
}

int OfflineEarnSvr::CoinPerMinuteAtLevel(int level) {
    // Single-precision steps on purpose: the table of rates follows from them.
    const float x = static_cast<float>(level);
    // The rate is 5 * 1.2^(0.08 * level) + 2 * level, cut to a whole number. Level 1 gives 7.07,
    // so 7; level 10 gives 5.79 + 20, so 25.
    const float e = x * 0.08f;
    const double p = std::pow(static_cast<double>(1.2f), static_cast<double>(e));
    const double value = p * 5.0 + static_cast<double>(x + x);
    return static_cast<int>(value);
}

int OfflineEarnSvr::GetOfflineEachMinuteGetCoin() const { return CoinPerMinuteAtLevel(UserSvr::instance().GetCurLevel()); }

int OfflineEarnSvr::GetOfflineEachMinuteGetEnhanceRes() const {
    // Half of the already truncated coin rate, truncated again: 25 coins give 12, 7 coins give 3.
    return static_cast<int>(static_cast<float>(GetOfflineEachMinuteGetCoin()) * 0.5f);
}

// Uses the same rate and capped minutes as ReceiveOfflineEarn and must stay in step with it, so
// the amount matches the coins paid for time. Chest contents are not included.
int OfflineEarnSvr::GetOfflineTotalGetCoin() { return GetOfflineEachMinuteGetCoin() * GetOfflineMinuteAfterLimit12Hour(); }

int OfflineEarnSvr::GetOfflineTotalGetEnhanceRes() {
    return GetOfflineEachMinuteGetEnhanceRes() * GetOfflineMinuteAfterLimit12Hour();
}

OfflineEarnRate OfflineEarnSvr::GetOfflineEarnRate() const {
    return {GetOfflineEachMinuteGetCoin(), GetOfflineEachMinuteGetEnhanceRes()};
}

std::vector<ItemData> OfflineEarnSvr::ReceiveOfflineEarn(std::optional<std::vector<ItemData>>& resolveNEqgetItem) {
    // Clamped before narrowing: a save from the future gives 0, a very old one 12 hours.
    const int64_t sec = std::clamp<int64_t>(GetOfflineSec(), 0, CapSec());
    const int m = static_cast<int>(sec / 60);
    std::vector<ItemData> list;
    // Under a full minute nothing is paid and the clock is not restarted, so the seconds go on
    // adding up. resolveNEqgetItem stays as the caller passed it.
    if (m <= 0) return list;
    const int coin = m * GetOfflineEachMinuteGetCoin();
    ModelExpond::AddItem(list, ItemData::InsCoinItemData(coin));
    ModelExpond::AddItem(list, ItemData::InsEnhanceResItemData(m * GetOfflineEachMinuteGetEnhanceRes()));
    // Carries only the coins earned by time, before any chest is opened; MainTaskSvr adds them to
    // its offline coin total.
    SvrEvent::OffLineGetCoin.Invoke(coin);
    auto chest = ChestConfigMgr::instance().GetOfflineEarnSpecifyChest();
    const OfflineEarnRate rate = GetOfflineEarnRate();
    // One chest for each full 30 minutes: 95 minutes open 3. Without a configured chest the loop
    // does not run.
    for (int i = 0; chest && i < m / 30; ++i) ModelExpond::AddItem(list, chest->OpenChest(rate));
    auto gained = ItemSvr::instance().GainItem(list);
    // Works on what GainItem returned, so the items must be gained first. The result is written
    // only when auto-resolve is on.
    if (EqSvr::instance().isAutoResolve()) resolveNEqgetItem = EqSvr::instance().ResolveNEqInUserItemList(gained);
    userOfflineEarnSvrData.totalReceiveOfflineEarnTime += 1;
    // The clock restarts before the save, so the grant and the new start time are saved together;
    // otherwise a restart could pay the same time again.
    userOfflineEarnSvrData.lastSaveTimeStamp = DateUtil::GetTimestamp();
    MainSvr::instance().SaveAllLocalData();
    return list;
}

int OfflineEarnSvr::GetTodayRemainQuickOfflineEarnTime() const {
    // Counts ad claims only: the free claim clears its flag and leaves this counter alone.
    return OfflineEarnModuleConfig::everyMaxQuickOfflineEarnTime - userOfflineEarnSvrData.todayQuickOfflineEarnTime;
}

int OfflineEarnSvr::GetQuickOfflineEarnMinute() const {
    const auto& minutes = GameConfig::quickOfflinEarnMinute;
    if (minutes.empty()) {
        DebugLogUtil::LogWarning("GetQuickOfflineEarnMinute: no quick-offline minutes, 0 used");
        return 0;
    }
    // The uses so far today pick the entry. With minutes of 30 and 60, the first use gets 30, the
    // second 60, and later ones repeat the last entry.
    const int i = userOfflineEarnSvrData.todayQuickOfflineEarnTime;
    if (i < 0) return minutes.front();
    return static_cast<size_t>(i) < minutes.size() ? minutes[static_cast<size_t>(i)] : minutes.back();
}

std::vector<ItemData> OfflineEarnSvr::ReceiveFreeQuickOfflineEarn() {
    if (!userOfflineEarnSvrData.todayHasFreeQuickOfflineEarnTime) {
        DebugLogUtil::LogWarning("ReceiveFreeQuickOfflineEarn error，today has receive");
        return {};
    }
    // Cleared before the grant because the grant saves; the saved record then already shows the
    // free claim as used.
    userOfflineEarnSvrData.todayHasFreeQuickOfflineEarnTime = false;
    return ReceiveOnceQuickOfflineEarnReward();
}

std::vector<ItemData> OfflineEarnSvr::ReceiveAdQuickOfflineEarn() {
    // The amount belongs to this use, but the use is counted before the save that grants it,
    // so a restart cannot hand out the same use twice.
    const int q = GetQuickOfflineEarnMinute();
    userOfflineEarnSvrData.todayQuickOfflineEarnTime += 1;
    return GrantQuickOfflineEarnReward(q);
}

std::vector<ItemData> OfflineEarnSvr::ReceiveOnceQuickOfflineEarnReward() {
    // Does not count a use itself, so the caller has to record it beforehand.
    return GrantQuickOfflineEarnReward(GetQuickOfflineEarnMinute());
}

// Pays q minutes at the current level's rate. It opens no chest, raises no OffLineGetCoin and
// leaves the offline clock running.
std::vector<ItemData> OfflineEarnSvr::GrantQuickOfflineEarnReward(int q) {
    std::vector<ItemData> list{ItemData::InsCoinItemData(q * GetOfflineEachMinuteGetCoin()),
                               ItemData::InsEnhanceResItemData(GetOfflineEachMinuteGetEnhanceRes() * q)};
    ItemSvr::instance().GainItem(list);
    MainSvr::instance().SaveAllLocalData();
    return list;
}

}  // namespace game
