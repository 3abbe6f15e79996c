#pragma once
// Red points. The subscriptions and the show/clear rules join here; for now the record and the
// flag cleared at every start.
#include "data/svr/ISvr.h"
#include "data/svr/UserRedPointData.h"

namespace game {

class RedPointSvr : public ISvr {
public:
    static RedPointSvr& instance();
    static void ResetInstance();

    UserRedPointData userRedPointData;

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    // Stub: the subscriptions join here.
    void BindEvent() {}
    // Stub: raises isMainTaskShow from the main-task state once the main-task rules exist.
    void InitMainTaskRedPointData() {}
};

}  // namespace game
