#pragma once
// The shop tab. A stand-in page until the shop is built.
#include "home/main/IShowAndHide.h"

namespace game {

class ShopPageContainer : public ActivePage {};

}  // namespace game
