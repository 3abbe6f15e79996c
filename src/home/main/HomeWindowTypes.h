#pragma once
// The home page's windows that are reached through the window table before their screens are
// built. Until a type registers its template, WindowMgr::Show logs the miss and opens nothing.
#include <functional>
#include <memory>

#include "data/model/EqData.h"
#include "framework/WindowBase.h"

namespace game {

class FeedBackWindow : public WindowBase {};
class PresentWindow : public WindowBase {};

class QuickOfflineEarnWindow : public WindowBase {
public:
    virtual void UpdateData() {}
};

// The prologue shown once to a new game; its completion starts the first tutorial.
class PlotWindow : public WindowBase {
public:
    virtual void Init(std::function<void()> complete) { (void)complete; }
};

}  // namespace game
