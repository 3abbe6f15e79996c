// A save file's text through the loading code of the services: the first byte picks one of the
// eleven records, the rest is the file's JSON (without the BOM, which FileUtil strips).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "data/svr/SvrStore.h"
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
#include "foundation/JsonUtil.h"

using namespace game;

namespace {

// What a service does with the file, then what its next save writes: that text must load again
// and write the same text, or a save would change or be lost at the second start.
template <class T>
void LoadRecord(const std::string& text) {
    if (!SvrStore::IsObjectText(text)) return;
    auto record = JsonUtil::ToObject<T>(text, false);
    if (!record) return;
    std::string saved = JsonUtil::ToString(*record);
    auto again = JsonUtil::ToObject<T>(saved, false);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(JsonUtil::ToString(*again) == saved);
}

using Loader = void (*)(const std::string&);
// The order of SaveDataPath.
constexpr Loader kLoaders[] = {
    LoadRecord<UserData>,          LoadRecord<UserEqData>,       LoadRecord<UserLevelData>,
    LoadRecord<UserItemSvrData>,   LoadRecord<UserOfflineEarnSvrData>, LoadRecord<UserMainTaskData>,
    LoadRecord<UserEntrustData>,   LoadRecord<UserShopData>,     LoadRecord<UserRedPointData>,
    LoadRecord<UserBattleData>,    LoadRecord<UserTutorialData>,
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    constexpr size_t kCount = sizeof(kLoaders) / sizeof(kLoaders[0]);
    kLoaders[data[0] % kCount](std::string(fuzz::AsText(data + 1, size - 1)));
    return 0;
}
