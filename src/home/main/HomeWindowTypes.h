#pragma once
// The home page's windows that are reached through the window table before their screens are
// built. Until a type registers its template, WindowMgr::Show logs the miss and opens nothing.
#include <functional>
#include <memory>

#include "data/model/EqData.h"
#include "framework/WindowBase.h"

namespace game {

class PackageWindow : public WindowBase {};

}  // namespace game
