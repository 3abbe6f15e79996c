#pragma once
// The role detail tab. A stand-in page until the hero's detail screen is built.
#include "home/main/IShowAndHide.h"

namespace game {

class RoleDetailPage : public ActivePage {};

}  // namespace game
