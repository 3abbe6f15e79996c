#pragma once
// The lose window of a stage.
#include "framework/WindowBase.h"

namespace game {

class LoseWindow : public WindowBase {};

}  // namespace game
