#pragma once
// Which stage tutorials were passed. The lookups join here; for now the record.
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
};

}  // namespace game
