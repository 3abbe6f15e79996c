#include "data/svr/TutorialSvr.h"

#include "data/config/SaveDataPath.h"
#include "data/svr/SvrStore.h"

namespace game {

TutorialSvr& TutorialSvr::instance() {
    static TutorialSvr svr;
    return svr;
}

void TutorialSvr::ResetInstance() { instance() = TutorialSvr(); }

void TutorialSvr::Init() { LoadLocalData(); }

void TutorialSvr::LoadLocalData() {
    auto record = SvrStore::Load<UserTutorialData>(SaveDataPath::USER_TUTORIAL_DATA_SAVE_PATH);
    userTutorialData = record ? std::move(*record) : UserTutorialData();
}

void TutorialSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_TUTORIAL_DATA_SAVE_PATH, userTutorialData); }

}  // namespace game
