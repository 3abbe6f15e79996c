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
#include "data/svr/SvrStore.h"
#include "data/svr/TutorialSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/GameEvent.h"
#include "data/svr/HttpResponseData.h"
#include "foundation/HttpMgr.h"
#include "foundation/JsonUtil.h"
#include "foundation/StoreUtil.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"

namespace game {

MainSvr& MainSvr::instance() {
    static MainSvr svr;
    return svr;
}

void MainSvr::ResetAllForTests() {
    GameEvent::SceneSwitch.RemoveListenersOf(&instance());
    instance() = MainSvr();
    StoreUtil::ResumeSaving();
    StoreUtil::ResetCommitState();
    SvrStore::SetNewGameDecision(std::nullopt);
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
    // Before anything is read: a save stopped half-way is finished or dropped, and the files as
    // they are now count as the last save, so the next save writes only what changes.
    StoreUtil::RecoverInterruptedSave(std::string(SaveDataPath::PREFIX));
    for (const std::string& path : SvrStore::RecordPaths()) StoreUtil::RememberCommitted(path);
    // One decision for the whole save: a record that is missing or damaged in a saved game is
    // rebuilt without the starting grant.
    newGame_ = SvrStore::FolderHoldsNewGame();
    SvrStore::SetNewGameDecision(newGame_);
    if (newGame_) SvrStore::MarkFirstSavePending();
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
    if (svrList.empty() || StoreUtil::SavingStopped()) return;
    bool saved = false;
    {
        StoreUtil::SaveBatch batch;
        for (ISvr* svr : svrList) svr->SaveLocalData();
        saved = batch.Commit();
    }
    if (!saved && !lastSaveFailed_) {
        // Once per run of failures; the records stay unsaved and go into the next save.
        SvrEvent::SaveFailed.Invoke();
    }
    lastSaveFailed_ = !saved;
    // Only a commit that holds every record ends the new game; until then a restart finishes it.
    if (newGame_ && saved && StoreUtil::AllCommitted(SvrStore::RecordPaths()) && SvrStore::ClearFirstSavePending()) {
        newGame_ = false;
        SvrStore::SetNewGameDecision(false);
    }
}

void MainSvr::RefreshSvr() {
    EntrustSvr::instance().TryRefreshEntrustTask();
    ShopSvr::instance().TryAutoRefreshSelectionGood();
}

void MainSvr::OnSceneSwitch(SceneEnum scene) {
    if (scene == SceneEnum::Home) RefreshSvr();
}

StringDict MainSvr::BuildReportForm() {
    const UserData& user = UserSvr::instance().userData;
    const UserLevelData& stage = LevelSvr::instance().userLevelData;
    const UserShopData& shop = ShopSvr::instance().userShopData;
    HeroPropertySvr& hero = HeroPropertySvr::instance();
    hero.ComputedHeroCurBattleValue();
    const int battleValue = hero.curBattleValue;
    StringDict form;
    form.Set("userId", user.userId);
    form.Set("battleValue", std::to_string(battleValue));
    form.Set("diamond", std::to_string(ItemSvr::instance().GetDiamondItem()->num));
    form.Set("chapter", std::to_string(stage.curChapter));
    form.Set("level", std::to_string(stage.curLevel));
    form.Set("seeAdTime", std::to_string(user.totalSeeAdTime));
    form.Set("silverChestTime", std::to_string(shop.totalOpenSilverChestTime));
    form.Set("goldChestTime", std::to_string(shop.totalOpenGoldChestTime));
    form.Set("userStorage", BuildUserStorage());
    return form;
}

std::string MainSvr::BuildUserStorage() {
    // Each value is the record's own JSON text, as in its save file, embedded as a string.
    StringDict storage;
    storage.Set("userData", JsonUtil::ToString(UserSvr::instance().userData));
    storage.Set("eqData", JsonUtil::ToString(EqSvr::instance().userEqData));
    storage.Set("stageData", JsonUtil::ToString(LevelSvr::instance().userLevelData));
    storage.Set("itemData", JsonUtil::ToString(ItemSvr::instance().userItemSvrData));
    storage.Set("offlineData", JsonUtil::ToString(OfflineEarnSvr::instance().userOfflineEarnSvrData));
    storage.Set("mainTaskData", JsonUtil::ToString(MainTaskSvr::instance().userMainTaskData));
    storage.Set("entrustData", JsonUtil::ToString(EntrustSvr::instance().userEntrustData));
    storage.Set("shopData", JsonUtil::ToString(ShopSvr::instance().userShopData));
    storage.Set("redPointData", JsonUtil::ToString(RedPointSvr::instance().userRedPointData));
    storage.Set("battleData", JsonUtil::ToString(BattleSvr::instance().userBattleData));
    storage.Set("tutorialData", JsonUtil::ToString(TutorialSvr::instance().userTutorialData));
    return JsonUtil::ToString(storage);
}

void MainSvr::ReportUserDataAndStorageToServer() {
    // HttpMgr calls sucess only for a responseCode of 0. The form holds the whole save: it is
    // never logged.
    auto fail = [](int code, const std::string& msg) {
        DebugLogUtil::LogWarning(Format("user data report fail, code is {0}, msg is {1}", {std::to_string(code), msg}));
    };
    auto callback = std::make_shared<WebCallBack<HttpNoResponseData>>();
    callback->sucess = [](const BaseResult<HttpNoResponseData>&) { DebugLogUtil::Log("user data report succ"); };
    callback->fail = fail;
    callback->error = fail;
    HttpMgr::instance->Post<HttpNoResponseData>(REPORT_PATH, BuildReportForm(), callback);
}

void MainSvr::DeleteAllData() {
    StoreUtil::RemoveDir(std::string(SaveDataPath::PREFIX));
    // The game quits next; a save on the way (the quit hook's among them) would bring the old
    // game back at the next start.
    StoreUtil::StopSaving();
}

}  // namespace game
