#include "data/svr/LevelSvr.h"

#include "data/config/SaveDataPath.h"
#include "data/svr/SvrStore.h"

namespace game {

LevelSvr& LevelSvr::instance() {
    static LevelSvr svr;
    return svr;
}

void LevelSvr::ResetInstance() { instance() = LevelSvr(); }

void LevelSvr::Init() { LoadLocalData(); }

void LevelSvr::LoadLocalData() {
    auto record = SvrStore::Load<UserLevelData>(SaveDataPath::USER_LEVEL_DATA_SAVE_PATH);
    userLevelData = record ? std::move(*record) : UserLevelData();
}

void LevelSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_LEVEL_DATA_SAVE_PATH, userLevelData); }

}  // namespace game
