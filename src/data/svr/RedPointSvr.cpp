/*
 * Answers each dot query from flags in the saved record combined with live questions to the task,
 * shop, offline and tutorial services. Event handlers only raise flags, and the Clean methods
 * change a flag first and announce the clearing afterwards, so a listener that asks again sees the
 * new state. The recast and quality-up flags work the other way round: they start the dot as shown
 * and hide it once clicked.
 */
#include "data/svr/RedPointSvr.h"

#include "data/config/SaveDataPath.h"
#include "data/svr/MainSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/ShopSvr.h"
#include "data/svr/SvrStore.h"
#include "foundation/SvrEvent.h"
#include "tutorial/TutorialMgr.h"

namespace game {

namespace {
bool Unlocked(FunctionEntranceEnum entrance) { return TutorialMgr::instance().CheckIsFunctionUnlock(entrance); }
}  // namespace

RedPointSvr& RedPointSvr::instance() {
    static RedPointSvr svr;
    return svr;
}

void RedPointSvr::ResetInstance() {
    // Listeners are registered under this object's address, which the assignment below does not
    // change. Without the removal the old handlers would keep firing into the fresh record.
    instance().RemoveEvent();
    instance() = RedPointSvr();
}

void RedPointSvr::Init() {
    BindEvent();
    // Loading replaces the whole record, so it must come before the two steps below; otherwise it
    // would overwrite the flags they set.
    LoadLocalData();
    InitMainTaskRedPointData();
    // The record may carry true from an earlier run, while this flag is meant to count for the
    // current run only.
    userRedPointData.hasCheckQuickOfflineEarnInThisGame = false;
}

void RedPointSvr::LoadLocalData() {
    auto record = SvrStore::Load<UserRedPointData>(SaveDataPath::USER_RED_POINT_DATA_SAVE_PATH);
    userRedPointData = record ? std::move(*record) : UserRedPointData();
}

void RedPointSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_RED_POINT_DATA_SAVE_PATH, userRedPointData); }

void RedPointSvr::BindEvent() {
    // Binding twice must not double the handlers.
    RemoveEvent();
    SvrEvent::EntrustAutoRefreshEvent.AddListener(this, &RedPointSvr::OnEntrustRefresh);
    SvrEvent::MainTaskCanReceiveTaskEvent.AddListener(this, &RedPointSvr::OnMainTaskCanReceiveTask);
    SvrEvent::MainTaskChestStarFullEvent.AddListener(this, &RedPointSvr::OnMainTaskChestStarFull);
    SvrEvent::ShopSelectionsAutoRefresh.AddListener(this, &RedPointSvr::OnShopSelectionsAutoRefresh);
}

void RedPointSvr::RemoveEvent() {
    SvrEvent::EntrustAutoRefreshEvent.RemoveListenersOf(this);
    SvrEvent::MainTaskCanReceiveTaskEvent.RemoveListenersOf(this);
    SvrEvent::MainTaskChestStarFullEvent.RemoveListenersOf(this);
    SvrEvent::ShopSelectionsAutoRefresh.RemoveListenersOf(this);
}

// Only raises the flag, and needs MainTaskSvr to hold its loaded state. A saved flag that no
// longer applies is left for CheckMainTaskRedPoint to drop.
void RedPointSvr::InitMainTaskRedPointData() {
    const MainTaskSvr& task = MainTaskSvr::instance();
    if (task.IsMainTaskChestStarFull() || task.HasFinishButNotReceiveRewardTask())
        userRedPointData.isMainTaskShow = true;
}

// Lets the dot appear again within the same run, provided the free grant is available.
void RedPointSvr::InitQuickOfflineEarnRedPointData() { userRedPointData.hasCheckQuickOfflineEarnInThisGame = false; }

// Recast and QualityUp test their unlock inside their own checks because EqPage combines both.
// EqPage thus needs Enhance unlocked plus at least one page that is unlocked and not yet clicked.
bool RedPointSvr::CheckIsShowRedPoint(RedPointPos pos) {
    switch (pos) {
        case RedPointPos::EntrustEnter:
            return Unlocked(FunctionEntranceEnum::Entrust) && CheckIsShowEntrustRedPoint();
        case RedPointPos::MainTask:
            return Unlocked(FunctionEntranceEnum::MainTask) && CheckMainTaskRedPoint();
        case RedPointPos::QuickOfflineEarn:
            return Unlocked(FunctionEntranceEnum::QuickOffline) && CheckIsShowQuickOfflineEarnRedPoint();
        case RedPointPos::Shop:
            return Unlocked(FunctionEntranceEnum::ShopPage) && CheckIsShowShopRedPoint();
        case RedPointPos::EqPage:
            return Unlocked(FunctionEntranceEnum::Enhance) && CheckIsShowEqPageRedPoint();
        case RedPointPos::Recast:
            return CheckIsShowRecastRedPoint();
        case RedPointPos::QualityUp:
            return CheckIsShowQualityUpRedPoint();
    }
    return false;
}

bool RedPointSvr::CheckMainTaskRedPoint() {
    // A lowered flag ends the query even if a reward is still waiting, so after
    // CleanMainTaskRedPoint the dot stays away until an event or Init raises the flag again.
    if (!userRedPointData.isMainTaskShow) return false;
    const MainTaskSvr& task = MainTaskSvr::instance();
    if (task.IsMainTaskChestStarFull() || task.HasFinishButNotReceiveRewardTask()) return true;
    // Whatever raised the flag was claimed elsewhere since.
    userRedPointData.isMainTaskShow = false;
    return false;
}

// The grant is read live, so using it up hides the dot without any event.
bool RedPointSvr::CheckIsShowQuickOfflineEarnRedPoint() const {
    return !userRedPointData.hasCheckQuickOfflineEarnInThisGame &&
           OfflineEarnSvr::instance().userOfflineEarnSvrData.todayHasFreeQuickOfflineEarnTime;
}

// CleanShopRedPoint lowers only the first of these causes; a waiting cat diamond, free gold chest
// or ticket still makes this true afterwards.
bool RedPointSvr::CheckIsShowShopRedPoint() const {
    const ShopSvr& shop = ShopSvr::instance();
    return userRedPointData.isShopSelectionShow || shop.HasCatDiamondCanReceive() || shop.GetHasFreeGoldChestOrTicket();
}

bool RedPointSvr::CheckIsShowRecastRedPoint() const {
    return Unlocked(FunctionEntranceEnum::Recast) && !userRedPointData.isRecastClick;
}

bool RedPointSvr::CheckIsShowQualityUpRedPoint() const {
    return Unlocked(FunctionEntranceEnum::QualityUp) && !userRedPointData.isQualityClick;
}

bool RedPointSvr::CheckIsShowEntrustRedPoint() const { return userRedPointData.isEntrustShow; }

bool RedPointSvr::CheckIsShowEqPageRedPoint() const {
    return CheckIsShowRecastRedPoint() || CheckIsShowQualityUpRedPoint();
}

void RedPointSvr::OnEntrustRefresh() { userRedPointData.isEntrustShow = true; }

void RedPointSvr::OnMainTaskCanReceiveTask() {
    userRedPointData.isMainTaskShow = true;
    // The other handlers just set their flag, which shows at the next query; this one also tells
    // listening widgets at once.
    SvrEvent::RedPointShowEvent.Invoke(RedPointPos::MainTask);
}

void RedPointSvr::OnMainTaskChestStarFull() { userRedPointData.isMainTaskShow = true; }

void RedPointSvr::OnShopSelectionsAutoRefresh() { userRedPointData.isShopSelectionShow = true; }

void RedPointSvr::CleanEntrustRedPoint() {
    // Without a raised flag there is nothing to store or announce, which spares a full save.
    if (!userRedPointData.isEntrustShow) return;
    userRedPointData.isEntrustShow = false;
    MainSvr::instance().SaveAllLocalData();
    SvrEvent::RedPointClearEvent.Invoke(RedPointPos::EntrustEnter);
}

void RedPointSvr::CleanMainTaskRedPoint() {
    // Lowered before the save so that the stored record already has the dot cleared.
    userRedPointData.isMainTaskShow = false;
    MainSvr::instance().SaveAllLocalData();
    SvrEvent::RedPointClearEvent.Invoke(RedPointPos::MainTask);
}

void RedPointSvr::CleanQuickOfflineEarnRedPoint() {
    userRedPointData.hasCheckQuickOfflineEarnInThisGame = true;
    SvrEvent::RedPointClearEvent.Invoke(RedPointPos::QuickOfflineEarn);
}

void RedPointSvr::CleanShopRedPoint() {
    userRedPointData.isShopSelectionShow = false;
    SvrEvent::RedPointClearEvent.Invoke(RedPointPos::Shop);
}

void RedPointSvr::CleanRecastRedPoint() {
    // Set before ClearEqPageWhenNothingLeft, which reads this flag to decide about the equipment
    // tab.
    userRedPointData.isRecastClick = true;
    SvrEvent::RedPointClearEvent.Invoke(RedPointPos::Recast);
    ClearEqPageWhenNothingLeft();
}

void RedPointSvr::CleanQualityUpRedPoint() {
    userRedPointData.isQualityClick = true;
    SvrEvent::RedPointClearEvent.Invoke(RedPointPos::QualityUp);
    ClearEqPageWhenNothingLeft();
}

// A locked page counts as nothing left. With recast clicked and quality-up locked the tab's dot is
// cleared; with quality-up unlocked and unclicked it stays.
void RedPointSvr::ClearEqPageWhenNothingLeft() {
    if (!CheckIsShowRecastRedPoint() && !CheckIsShowQualityUpRedPoint())
        SvrEvent::RedPointClearEvent.Invoke(RedPointPos::EqPage);
}

}  // namespace game
