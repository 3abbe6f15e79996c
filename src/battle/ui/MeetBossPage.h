#pragma once
// The banner shown when a boss first finds the hero.
#include <functional>
#include <string>

#include "framework/WindowBase.h"

namespace game {

class MeetBossPage : public PageBase {
public:
    void UpdateData(const std::string& bossIcon, Action complete1);
};

}  // namespace game
