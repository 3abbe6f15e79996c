#pragma once
// Stage progress: the next stage to play, the stage chosen for the next battle, and a won stage's
// progress, rewards, events, save and report.
#include <memory>
#include <vector>

#include "data/config/LevelConfig.h"
#include "data/model/ItemData.h"
#include "data/svr/ISvr.h"
#include "data/svr/UserLevelData.h"

namespace game {

class LevelSvr : public ISvr {
public:
    static LevelSvr& instance();
    static void ResetInstance();

    UserLevelData userLevelData;
    std::shared_ptr<LevelConfig> curLevelConfig;  // memory only: set by the home page before a battle

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    int GetCurChpaterId() const { return userLevelData.curChapter; }
    int GetCurLevelId() const { return userLevelData.curLevel; }
    std::shared_ptr<LevelConfig> GetLevelConfig(int chapterId, int levelId);
    std::shared_ptr<LevelConfig> GetCurLevelConfig();
    // The stage before the current one; no caller.
    std::shared_ptr<LevelConfig> GetLastLevelConfig();
    // The rewards gained; empty for an entrust stage, which changes nothing.
    std::vector<ItemData> LevelWin(const LevelConfig& levelConfig);

private:
    // Loaded progress past the tables is moved to the nearest stage they have.
    void BoundProgressToTables();
};

}  // namespace game
