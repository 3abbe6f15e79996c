#pragma once
// Which stage tutorials were passed.
#include "data/svr/ISvr.h"
#include "data/svr/UserTutorialData.h"

namespace game {

class TutorialSvr : public ISvr {
public:
    static TutorialSvr& instance();
    static void ResetInstance();

    UserTutorialData userTutorialData;

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    bool CheckHasTutorialPass(int chapter, int stage) const;
    // Saves all.
    void RecordTutorialHasPass(int chapter, int stage);
    // The pass without a save, for a step whose own save is to carry it.
    void NoteTutorialPass(int chapter, int stage);
};

}  // namespace game
