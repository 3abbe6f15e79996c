// A save file's text through the loading code of the services: the first byte picks one of the
// eleven records, the rest is the file's JSON (without the BOM, which FileUtil strips). The text
// is read as a save is (repairing values), then loaded into its service from a file, which runs
// its repairs, daily reset and refresh timers, so that the arithmetic on loaded values is seen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "FuzzSupport.h"

#include "data/config/SaveDataPath.h"
#include "data/svr/BattleSvr.h"
#include "data/svr/EntrustSvr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/RedPointSvr.h"
#include "data/svr/ShopSvr.h"
#include "data/svr/SvrStore.h"
#include "data/svr/TutorialSvr.h"
#include "data/svr/UserSvr.h"
#include "data/svr/UserBattleData.h"
#include "data/svr/UserData.h"
#include "data/svr/UserEntrustData.h"
#include "data/svr/UserEqData.h"
#include "data/svr/UserItemSvrData.h"
#include "data/svr/UserLevelData.h"
#include "data/svr/UserMainTaskData.h"
#include "data/svr/UserOfflineEarnSvrData.h"
#include "data/svr/UserRedPointData.h"
#include "data/svr/UserShopData.h"
#include "data/svr/UserTutorialData.h"
#include "foundation/FileUtil.h"
#include "foundation/JsonUtil.h"
#include "foundation/StoreUtil.h"
#include "platform/core/AppPaths.h"

using namespace game;

namespace {

// What a service does with the file, then what its next save writes: that text must load again
// and write the same text, or a save would change or be lost at the second start.
template <class T>
void LoadRecord(const std::string& path, const std::string& text) {
    if (!SvrStore::IsObjectText(text)) return;
    std::optional<T> record;
    {
        json::ReadScope scope(path, json::NumberPolicy::Repair);
        record = JsonUtil::ToObject<T>(text, false);
    }
    if (!record) return;
    std::string saved = JsonUtil::ToString(*record);
    json::ReadScope scope(path, json::NumberPolicy::Repair);
    auto again = JsonUtil::ToObject<T>(saved, false);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(JsonUtil::ToString(*again) == saved);
}

// The service's own load from the file, then what it does with the values at a start and later.
template <class Svr, class Run>
void LoadIntoService(const std::string& path, const std::string& text, Run run) {
    MainSvr::ResetAllForTests();
    // Saves made by the resets would write every record: left out, as the loads are the point.
    StoreUtil::StopSaving();
    SvrStore::SetNewGameDecision(false);
    FileUtil::WriteFile(StoreUtil::GetFullPath(path), text);
    Svr& svr = Svr::instance();
    svr.LoadLocalData();
    run(svr);
    // Copies moved aside would pile up, and finding a free name for the next one would slow.
    std::error_code ec;
    std::filesystem::remove_all(StoreUtil::GetFullPath(std::string(SaveDataPath::PREFIX)), ec);
}

template <class T, class Svr, class Run>
void Load(const std::string& path, const std::string& text, Run run) {
    LoadRecord<T>(path, text);
    LoadIntoService<Svr>(path, text, run);
}

void Nothing(auto&) {}

using Loader = void (*)(const std::string&);
// The order of SaveDataPath.
const Loader kLoaders[] = {
    [](const std::string& t) { Load<UserData, UserSvr>(SaveDataPath::USER_DATA_SAVE_PATH, t, Nothing<UserSvr>); },
    [](const std::string& t) { Load<UserEqData, EqSvr>(SaveDataPath::USER_EQ_DATA_SAVE_PATH, t, Nothing<EqSvr>); },
    [](const std::string& t) {
        Load<UserLevelData, LevelSvr>(SaveDataPath::USER_LEVEL_DATA_SAVE_PATH, t, [](LevelSvr& s) { s.GetLastLevelConfig(); });
    },
    [](const std::string& t) {
        Load<UserItemSvrData, ItemSvr>(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH, t, [](ItemSvr& s) {
            for (const auto& item : s.userItemSvrData.userOwnCommonItem) item->AddNum(1);
        });
    },
    [](const std::string& t) {
        Load<UserOfflineEarnSvrData, OfflineEarnSvr>(SaveDataPath::USER_OFF_LINE_EARN_DATA_SAVE_PATH, t, [](OfflineEarnSvr& s) {
            s.TryResetOfflineTime();
            s.GetOfflineSec();
        });
    },
    [](const std::string& t) { Load<UserMainTaskData, MainTaskSvr>(SaveDataPath::USER_MAIN_TASK_DATA_SAVE_PATH, t, Nothing<MainTaskSvr>); },
    [](const std::string& t) {
        Load<UserEntrustData, EntrustSvr>(SaveDataPath::USER_ENTRUST_Data_SAVE_PATH, t, [](EntrustSvr& s) {
            s.TryResetRefreshTime();
            s.GetRefreshRemainTime();
        });
    },
    [](const std::string& t) {
        Load<UserShopData, ShopSvr>(SaveDataPath::USER_SHOP_DATA_SAVE_PATH, t, [](ShopSvr& s) {
            s.TrySecondDayResetData();
            s.GetRefreshSelectionRemainSec();
            s.GetCatAdDiamondCdTime();
            s.GetFreeGoldChestRemainCdTime();
        });
    },
    [](const std::string& t) { Load<UserRedPointData, RedPointSvr>(SaveDataPath::USER_RED_POINT_DATA_SAVE_PATH, t, Nothing<RedPointSvr>); },
    [](const std::string& t) {
        Load<UserBattleData, BattleSvr>(SaveDataPath::USER_BATTLE_DATA_SAVE_PATH, t, [](BattleSvr& s) { s.TryResetReviveTime(); });
    },
    [](const std::string& t) { Load<UserTutorialData, TutorialSvr>(SaveDataPath::USER_TUTORIAL_DATA_SAVE_PATH, t, Nothing<TutorialSvr>); },
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // A storage folder of its own, in memory where there is one: every input writes a file.
    char pattern[] = "/dev/shm/fuzz_save_record_XXXXXX";
    char fallback[] = "/tmp/fuzz_save_record_XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) dir = mkdtemp(fallback);
    if (dir) {
        static std::string folder = dir;
        platform::AppPaths::SetStorageRoot(folder);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    constexpr size_t kCount = sizeof(kLoaders) / sizeof(kLoaders[0]);
    kLoaders[data[0] % kCount](std::string(fuzz::AsText(data + 1, size - 1)));
    return 0;
}
