#pragma once
// The home page's windows that are reached through the window table before their screens are
// built. Until a type registers its template, WindowMgr::Show logs the miss and opens nothing.
#include <functional>

#include "framework/WindowBase.h"

namespace game {

class SettingWindow : public WindowBase {};
class MainTaskWindow : public WindowBase {};
class PackageWindow : public WindowBase {};

class QuickOfflineEarnWindow : public WindowBase {
public:
    virtual void UpdateData() {}
};

}  // namespace game
