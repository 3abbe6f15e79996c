#pragma once
// The hero's properties and battle value from the worn pieces. Nothing is saved. The caching of
// the worn pieces, the subscriptions and the battle value join here.
#include "data/svr/ISvr.h"

namespace game {

class HeroPropertySvr : public ISvr {
public:
    static HeroPropertySvr& instance();
    static void ResetInstance();

    int curBattleValue = -1;

    // Stub: reads the worn pieces from EqSvr and subscribes, once the equipment views exist.
    void Init() override {}
    void LoadLocalData() override {}
    void SaveLocalData() override {}
};

}  // namespace game
