#pragma once
// The equipment tab. A stand-in page until the enhance panel is built.
#include "home/main/IShowAndHide.h"

namespace game {

class EqPage : public ActivePage {};

}  // namespace game
