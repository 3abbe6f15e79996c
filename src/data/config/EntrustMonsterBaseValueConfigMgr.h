#pragma once
// The monster property bases of entrust stages, one list read on first use and kept.
#include <memory>
#include <optional>
#include <vector>

#include "data/config/EntrustTaskConfig.h"

namespace game {

class EntrustMonsterBaseValueConfigMgr {
public:
    static EntrustMonsterBaseValueConfigMgr& instance();

    std::optional<std::vector<std::shared_ptr<EntrustMonsterBaseValueConfig>>> configList;  // absent until first use

    // The first row of that equipment kind; row 0, with a warning, when none matches.
    std::shared_ptr<EntrustMonsterBaseValueConfig> GetConfig(EqType eqType, int eqSubType, QualityEnum quality);
};

}  // namespace game
