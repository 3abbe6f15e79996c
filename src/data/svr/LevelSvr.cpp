/*
 * Tracks which chapter and stage the player has reached and settles a won stage. Loading pulls the
 * saved position back to one the config tables contain, because the other methods look their rows
 * up from it. A win first moves the position, then books the rewards through ItemSvr, raises its
 * event, and finally has MainSvr save and report everything.
 */
#include "data/svr/LevelSvr.h"

#include <algorithm>

#include "data/config/ChestConfig.h"
#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "data/config/LevelConfigMgr.h"
#include "data/config/SaveDataPath.h"
#include "data/model/ModelExpond.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/MainSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/SvrStore.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"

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
    // Runs for a default record too, so a new player's position is checked against the tables as
    // well.
    BoundProgressToTables();
}

void LevelSvr::BoundProgressToTables() {
    auto& d = userLevelData;
    auto& levels = LevelConfigMgr::instance();
    if (levels.HasLevelConfig(d.curChapter, d.curLevel)) return;
    // A stage the tables do not have is asked for everywhere; the nearest one they have is kept.
    auto chapters = ConfigUtil::LoadList<ChapterConfig>(ConfigPathConfig::CHAPTER_PATH);
    // An empty list would also give the clamp below an upper bound under its lower one, which
    // std::clamp does not allow.
    if (!chapters || chapters->empty()) return;  // nothing to bound against
    // Rows are taken by position, so the table must list chapters in order from 1. With 3 chapters
    // and 10 stages in the last, a saved 5-12 becomes 3-10, and 2-0 becomes 2-1.
    const int chapter = std::clamp(d.curChapter, 1, static_cast<int>(chapters->size()));
    const auto& row = (*chapters)[chapter - 1];
    const int level = std::clamp(d.curLevel, 1, std::max(1, row ? row->levelCount : 1));
    // If the bounded stage is missing too, the saved position stays unchanged.
    if (!levels.HasLevelConfig(chapter, level)) return;
    DebugLogUtil::LogWarning(Format("{0}: stage {1}-{2} is not in the tables, {3}-{4} is kept",
                                    {SaveDataPath::USER_LEVEL_DATA_SAVE_PATH, std::to_string(d.curChapter), std::to_string(d.curLevel),
                                     std::to_string(chapter), std::to_string(level)}));
    d.curChapter = chapter;
    d.curLevel = level;
}

void LevelSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_LEVEL_DATA_SAVE_PATH, userLevelData); }

std::shared_ptr<LevelConfig> LevelSvr::GetLevelConfig(int chapterId, int levelId) {
    return LevelConfigMgr::instance().GetLevelConfig(chapterId, levelId);
}

std::shared_ptr<LevelConfig> LevelSvr::GetCurLevelConfig() {
    return GetLevelConfig(userLevelData.curChapter, userLevelData.curLevel);
}

std::shared_ptr<LevelConfig> LevelSvr::GetLastLevelConfig() {
    const int chapter = userLevelData.curChapter;
    const int level = userLevelData.curLevel;
    if (level > 1) return GetLevelConfig(chapter, level - 1);
    // Stepping back over a chapter start needs the previous chapter's stage count: from 3-1, with
    // 10 stages in chapter 2, the answer is 2-10. At 1-1, or without that chapter's row, the
    // current stage is returned.
    if (level == 1 && chapter >= 2) {
        if (auto prev = LevelConfigMgr::instance().GetChapterConfigById(chapter - 1))
            return GetLevelConfig(chapter - 1, prev->levelCount);
    }
    return GetCurLevelConfig();
}

std::vector<ItemData> LevelSvr::LevelWin(const LevelConfig& levelConfig) {
    // Other stages earn nothing here: no progress, event or save.
    if (!levelConfig.isMainStage()) return {};
    int nextChapter = userLevelData.curChapter;
    int nextLevel = userLevelData.curLevel + 1;
    auto chapter = LevelConfigMgr::instance().GetChapterConfigById(userLevelData.curChapter);
    std::vector<ItemData> rewards = levelConfig.GetLevelFinalReward();
    auto chest = levelConfig.GetChest();
    bool chapterDone = false;
    if (!chapter || chapter->levelCount <= 0) {
        // Without a chapter row the stage count is unknown: stay in the chapter.
        DebugLogUtil::LogWarning(
            Format("LevelWin: no stage count for chapter {0}", {std::to_string(userLevelData.curChapter)}));
    } else if (nextLevel > chapter->levelCount) {
        // With 10 stages in chapter 2, winning at 2-10 gives 11, which is past the count, so the
        // next stage is 3-1.
        nextChapter += 1;
        nextLevel = 1;
        chapterDone = true;
    }
    // Saving a stage that has no configuration would make every later start fail,
    // so past the last stage the progress stays and that stage can be played again.
    if (LevelConfigMgr::instance().HasLevelConfig(nextChapter, nextLevel)) {
        userLevelData.curChapter = nextChapter;
        userLevelData.curLevel = nextLevel;
        // The position has already moved, so listeners receive the chapter just entered: finishing
        // chapter 2 sends 3.
        if (chapterDone) SvrEvent::ChapterFinish.Invoke(userLevelData.curChapter);
    } else {
        DebugLogUtil::LogWarning(Format("LevelWin: no stage {0}-{1}, progress stays",
                                        {std::to_string(nextChapter), std::to_string(nextLevel)}));
    }
    if (chest) {
        // An automatic chest is opened now at the offline earn rate and its contents join the
        // rewards; any other chest is granted as an item.
        if (chest->GetIsAuto()) ModelExpond::AddItem(rewards, chest->OpenChest(OfflineEarnSvr::instance().GetOfflineEarnRate()));
        else rewards.push_back(chest->ToItemData());
    }
    // The results of GainItem are dropped, so the returned list shows what was awarded even where
    // a gain was refused.
    for (const auto& item : rewards) ItemSvr::instance().GainItem(item);
    SvrEvent::LevelWin.Invoke(userLevelData.curLevel);
    // Saving comes after the gains and the event, so progress, rewards and whatever listeners
    // changed during the call are stored together before the report goes out.
    MainSvr::instance().SaveAllLocalData();
    MainSvr::instance().ReportUserDataAndStorageToServer();
    return rewards;
}

}  // namespace game
