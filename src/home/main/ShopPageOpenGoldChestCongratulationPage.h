#pragma once
// The items-obtained page of the shop and the home windows: a turning light, one reward cell per
// item; a tap closes it and then runs the caller's after-close action.
#include <functional>
#include <vector>

#include "data/model/ItemData.h"
#include "framework/WindowBase.h"

namespace game {

class ShopPageOpenGoldChestCongratulationPage : public WindowBase {
public:
    // Stand-in body until the page is built with the shop's chests: its type is not in the
    // window table yet, so Show logs the miss and nothing reaches this.
    void UpdateData(const std::vector<ItemData>&, std::function<void()>) {}
};

}  // namespace game
