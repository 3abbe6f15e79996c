#pragma once
// The offline earnings window opened from the coin pile (its screen comes with the home windows;
// until it joins the window table, opening it logs and changes nothing).
#include "framework/WindowBase.h"

namespace game {

class OfflineEarnWindow : public WindowBase {
public:
    virtual void UpdateData() {}
};

}  // namespace game
