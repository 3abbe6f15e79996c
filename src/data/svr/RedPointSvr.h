#pragma once
// Whether the notification dots on the home entrances and the equipment pages show. A dot shows
// only while its feature is unlocked; beyond that each position has its own rule over the flags
// of the record and the state of other services. Other services' events raise the flags; opening
// the matching window clears them. Dot widgets ask CheckIsShowRedPoint and listen to
// RedPointShowEvent / RedPointClearEvent.
#include "data/svr/ISvr.h"
#include "data/svr/UserRedPointData.h"
#include "foundation/CoreEnums.h"

namespace game {

class RedPointSvr : public ISvr {
public:
    static RedPointSvr& instance();
    static void ResetInstance();

    UserRedPointData userRedPointData;

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    void BindEvent();
    void InitMainTaskRedPointData();
    void InitQuickOfflineEarnRedPointData();

    bool CheckIsShowRedPoint(RedPointPos pos);
    // The conditions without their entrance check (Recast and QualityUp keep theirs).
    // CheckMainTaskRedPoint drops a stale flag in memory.
    bool CheckMainTaskRedPoint();
    bool CheckIsShowQuickOfflineEarnRedPoint() const;
    bool CheckIsShowShopRedPoint() const;
    bool CheckIsShowRecastRedPoint() const;
    bool CheckIsShowQualityUpRedPoint() const;
    bool CheckIsShowEntrustRedPoint() const;
    bool CheckIsShowEqPageRedPoint() const;

    void OnEntrustRefresh();
    void OnMainTaskCanReceiveTask();
    void OnMainTaskChestStarFull();
    void OnShopSelectionsAutoRefresh();

    void CleanEntrustRedPoint();
    void CleanMainTaskRedPoint();
    void CleanQuickOfflineEarnRedPoint();
    void CleanShopRedPoint();
    void CleanRecastRedPoint();
    void CleanQualityUpRedPoint();

    // First-time explanations of the recast and quality-up pages.
    bool ShouldShowRecastInfo() const { return !userRedPointData.isRecastClick; }
    bool ShouldShowQualityPageInfo() const { return !userRedPointData.isQualityClick; }

private:
    void RemoveEvent();
    // The equipment tab's dot goes once neither of its page dots is left.
    void ClearEqPageWhenNothingLeft();
};

}  // namespace game
