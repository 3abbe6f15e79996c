#pragma once
// The home page's windows that are reached through the window table before their screens are
// built. Until a type registers its template, WindowMgr::Show logs the miss and opens nothing.
#include <functional>
#include <memory>

#include "data/model/EqData.h"
#include "framework/WindowBase.h"

namespace game {

class MainTaskWindow : public WindowBase {};
class PackageWindow : public WindowBase {};
class EqRecastWindow : public WindowBase {};
class EqResolveWindow : public WindowBase {};

class EqDetailWindow : public WindowBase {
public:
    virtual void UpdateData(std::shared_ptr<EqData> eqData) { (void)eqData; }
};

class QuickOfflineEarnWindow : public WindowBase {
public:
    virtual void UpdateData() {}
};

}  // namespace game
