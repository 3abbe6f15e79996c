#pragma once
// The battle's pause window.
#include "framework/WindowBase.h"

namespace game {

class PauseWindow : public WindowBase {};

}  // namespace game
