#include "data/svr/UserSvr.h"

#include "data/config/SaveDataPath.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/SvrStore.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/UuidUtil.h"

namespace game {

UserSvr& UserSvr::instance() {
    static UserSvr svr;
    return svr;
}

void UserSvr::ResetInstance() { instance() = UserSvr(); }

void UserSvr::Init() { LoadLocalData(); }

void UserSvr::LoadLocalData() {
    if (auto record = SvrStore::Load<UserData>(SaveDataPath::USER_DATA_SAVE_PATH)) {
        userData = std::move(*record);
        userData.isFirstTimeLogin = false;
    } else {
        userData = UserData();
        userData.Init();
    }
    TryLogin();
}

void UserSvr::SaveLocalData() {
    DebugLogUtil::Log("save " + SaveDataPath::USER_DATA_SAVE_PATH);
    StoreUtil::Save(SaveDataPath::USER_DATA_SAVE_PATH, userData);
}

void UserSvr::TryLogin() {
    if (userData.userId.empty()) {
        userData.userId = UuidUtil::GenUuId();
        DebugLogUtil::Log("gen userId => " + userData.userId);
    }
    Login();
}

void UserSvr::Login() {}

void UserSvr::IncreaseExp(int num) {
    userData.totalExp += num;
    ItemSvr::instance().GetExpUserItem()->AddNum(num);
}

}  // namespace game
