#include "data/svr/RedPointSvr.h"

#include "data/config/SaveDataPath.h"
#include "data/svr/SvrStore.h"

namespace game {

RedPointSvr& RedPointSvr::instance() {
    static RedPointSvr svr;
    return svr;
}

void RedPointSvr::ResetInstance() { instance() = RedPointSvr(); }

void RedPointSvr::Init() {
    BindEvent();
    LoadLocalData();
    InitMainTaskRedPointData();
    userRedPointData.hasCheckQuickOfflineEarnInThisGame = false;
}

void RedPointSvr::LoadLocalData() {
    auto record = SvrStore::Load<UserRedPointData>(SaveDataPath::USER_RED_POINT_DATA_SAVE_PATH);
    userRedPointData = record ? std::move(*record) : UserRedPointData();
}

void RedPointSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_RED_POINT_DATA_SAVE_PATH, userRedPointData); }

}  // namespace game
