#pragma once
// Buffs, one resource per id, loaded on first lookup. A missing buff reads as buff 80001.
#include <map>
#include <memory>

#include "data/config/BuffConfig.h"

namespace game {

class BuffConfigMgr {
public:
    static BuffConfigMgr& instance();

    std::map<int, std::shared_ptr<BuffConfig>> dict;

    // Buff 80001 when the id has no record, silently; null (with an error) when 80001 is missing too.
    std::shared_ptr<BuffConfig> GetBuffConfigById(int id);
    std::shared_ptr<BuffConfig> GetDefault();
    // The record of a custom HP shield.
    std::shared_ptr<BuffConfig> GetOneHpShieldBuffConfig();
    std::shared_ptr<BuffConfig> GetOnePropertyBuffConfig();
    // The lowest id of that type and sub-type in the id block of its type (per second 82001..,
    // property 80101.., shield 81001.., normal-attack filter 83001.., damage filter 84001..; a
    // block ends at its first missing id). Null when there is none.
    std::shared_ptr<BuffConfig> GetBuffConfigByType(int type, int subType);
};

}  // namespace game
