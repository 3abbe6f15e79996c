#pragma once
// Stage progress. The stage rules (wins, chapters, the stage chosen for the next battle) join here.
#include "data/svr/ISvr.h"
#include "data/svr/UserLevelData.h"

namespace game {

class LevelSvr : public ISvr {
public:
    static LevelSvr& instance();
    static void ResetInstance();

    UserLevelData userLevelData;

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    int GetCurChpaterId() const { return userLevelData.curChapter; }
    int GetCurLevelId() const { return userLevelData.curLevel; }
};

}  // namespace game
