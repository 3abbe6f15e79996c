#pragma once
// The home page's entrust board window (its screen comes with the home windows).
#include "framework/WindowBase.h"

namespace game {

class EntrustTaskWindow : public WindowBase {};

}  // namespace game
