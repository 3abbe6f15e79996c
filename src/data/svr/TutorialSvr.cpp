/*
 * Remembers passed tutorials in a map from a chapter and stage key to a flag, held by one shared
 * service. Noting and checking build the key the same way, so chapter 1, stage 2 is stored and
 * found as "1_2".
 */
#include "data/svr/TutorialSvr.h"

#include "data/config/SaveDataPath.h"
#include "data/svr/MainSvr.h"
#include "data/svr/SvrStore.h"
#include "foundation/StringFormat.h"

namespace game {

TutorialSvr& TutorialSvr::instance() {
    static TutorialSvr svr;
    return svr;
}

void TutorialSvr::ResetInstance() { instance() = TutorialSvr(); }

void TutorialSvr::Init() { LoadLocalData(); }

void TutorialSvr::LoadLocalData() {
    auto record = SvrStore::Load<UserTutorialData>(SaveDataPath::USER_TUTORIAL_DATA_SAVE_PATH);
    // When nothing loads, a fresh record replaces whatever was held before.
    userTutorialData = record ? std::move(*record) : UserTutorialData();
}

void TutorialSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_TUTORIAL_DATA_SAVE_PATH, userTutorialData); }

namespace {
std::string Key(int chapter, int stage) { return Format("{0}_{1}", {std::to_string(chapter), std::to_string(stage)}); }
}  // namespace

bool TutorialSvr::CheckHasTutorialPass(int chapter, int stage) const {
    // Uses find so that a question adds no entry; an entry holding false counts as not passed.
    auto it = userTutorialData.tutorialPassRecord.find(Key(chapter, stage));
    return it != userTutorialData.tutorialPassRecord.end() && it->second;
}

void TutorialSvr::RecordTutorialHasPass(int chapter, int stage) {
    // Noted first, so that the save-all already carries it.
    NoteTutorialPass(chapter, stage);
    MainSvr::instance().SaveAllLocalData();
}

void TutorialSvr::NoteTutorialPass(int chapter, int stage) { userTutorialData.tutorialPassRecord[Key(chapter, stage)] = true; }

}  // namespace game
