#include "data/svr/MainSvr.h"

#include "data/config/SaveDataPath.h"
#include "data/svr/BattleSvr.h"
#include "data/svr/EntrustSvr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/HeroPropertySvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/RedPointSvr.h"
#include "data/svr/ShopSvr.h"
#include "data/svr/TutorialSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/GameEvent.h"
#include "foundation/StoreUtil.h"

namespace game {

MainSvr& MainSvr::instance() {
    static MainSvr svr;
    return svr;
}

void MainSvr::ResetAllForTests() {
    GameEvent::SceneSwitch.RemoveListenersOf(&instance());
    instance() = MainSvr();
    LevelSvr::ResetInstance();
    ItemSvr::ResetInstance();
    UserSvr::ResetInstance();
    EqSvr::ResetInstance();
    OfflineEarnSvr::ResetInstance();
    HeroPropertySvr::ResetInstance();
    MainTaskSvr::ResetInstance();
    EntrustSvr::ResetInstance();
    ShopSvr::ResetInstance();
    RedPointSvr::ResetInstance();
    BattleSvr::ResetInstance();
    TutorialSvr::ResetInstance();
}

void MainSvr::Init() {
    if (isInit_) {
        DebugLogUtil::LogWarning("MainSvr.Init: the services are up already");
        return;
    }
    isInit_ = true;
    // Each service may read those before it: items before equipment (the starting pieces),
    // equipment before hero properties, main tasks before red points.
    LevelSvr::instance().Init();
    ItemSvr::instance().Init();
    UserSvr::instance().Init();
    EqSvr::instance().Init();
    OfflineEarnSvr::instance().Init();
    HeroPropertySvr::instance().Init();
    MainTaskSvr::instance().Init();
    EntrustSvr::instance().Init();
    ShopSvr::instance().Init();
    RedPointSvr::instance().Init();
    BattleSvr::instance().Init();
    TutorialSvr::instance().Init();

    svrList = {
        &LevelSvr::instance(),       &ItemSvr::instance(),     &UserSvr::instance(),
        &EqSvr::instance(),          &OfflineEarnSvr::instance(), &HeroPropertySvr::instance(),
        &MainTaskSvr::instance(),    &EntrustSvr::instance(),  &ShopSvr::instance(),
        &RedPointSvr::instance(),    &BattleSvr::instance(),   &TutorialSvr::instance(),
    };
    GameEvent::SceneSwitch.AddListener(this, &MainSvr::OnSceneSwitch);

    // A new user id, a first board and the start-up resets would otherwise live only in memory
    // until some later save: a player quitting now would come back as someone else.
    SaveAllLocalData();
}

void MainSvr::SaveAllLocalData() {
    for (ISvr* svr : svrList) svr->SaveLocalData();
}

void MainSvr::RefreshSvr() {
    EntrustSvr::instance().TryRefreshEntrustTask();
    ShopSvr::instance().TryAutoRefreshSelectionGood();
}

void MainSvr::OnSceneSwitch(SceneEnum scene) {
    if (scene == SceneEnum::Home) RefreshSvr();
}

void MainSvr::DeleteAllData() { StoreUtil::RemoveDir(std::string(SaveDataPath::PREFIX)); }

}  // namespace game
