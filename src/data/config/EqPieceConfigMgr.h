#pragma once
// The equipment-piece draw table, one object read on first use and kept.
#include <memory>

#include "data/config/EqPieceConfig.h"

namespace game {

class EqPieceConfigMgr {
public:
    static EqPieceConfigMgr& instance();

    std::shared_ptr<EqPieceConfig> eqPieceConfig;

    // Null while the file does not load; tried again on the next call.
    std::shared_ptr<EqPieceConfig> GetEqPieceConfig();
};

}  // namespace game
