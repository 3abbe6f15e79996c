#pragma once
// Break-through steps, one list loaded at start-up, rows kept by id once found.
#include <map>
#include <memory>
#include <vector>

#include "data/config/EqBreakThroughConfig.h"

namespace game {

class EqBreakThroughConfigMgr {
public:
    static EqBreakThroughConfigMgr& instance();

    std::map<int, std::shared_ptr<EqBreakThroughConfig>> eqBreakThroughConfigDict;
    std::vector<std::shared_ptr<EqBreakThroughConfig>> configList;

    void Init();
    // The first row of the id; config 60001 after a warning when there is none, null when
    // 60001 is missing too.
    std::shared_ptr<EqBreakThroughConfig> GetEqBreakThroughConfigById(int id);

private:
    std::shared_ptr<EqBreakThroughConfig> Find(int id);
};

}  // namespace game
