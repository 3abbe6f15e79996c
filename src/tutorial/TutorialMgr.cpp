#include "tutorial/TutorialMgr.h"

#include <string>

#include "data/svr/LevelSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumNames.h"
#include "foundation/StringFormat.h"
#include "framework/WindowMgr.h"

namespace game {

TutorialMgr& TutorialMgr::instance() {
    static TutorialMgr mgr;
    return mgr;
}

TutorialMgr::TutorialMgr() {
    using E = FunctionEntranceEnum;
    dict = {
        {E::Setting, {1, 2}},    {E::Enhance, {1, 3}}, {E::Resolve, {1, 7}},      {E::RoleDetail, {1, 4}},
        {E::ShopPage, {1, 12}},  {E::Package, {1, 8}}, {E::Recast, {1, 8}},       {E::MainTask, {1, 10}},
        {E::QualityUp, {1, 10}}, {E::Entrust, {2, 1}}, {E::QuickOffline, {1, 7}},
    };
}

bool TutorialMgr::CheckIsFunctionUnlock(FunctionEntranceEnum entrance) const {
    auto it = dict.find(entrance);
    if (it == dict.end()) {
        DebugLogUtil::LogWarning("unhandle entrance: " + std::string(EnumName(entrance)));
        return true;
    }
    const LevelSvr& level = LevelSvr::instance();
    const int chapter = level.GetCurChpaterId();
    if (chapter < it->second.chapter) return false;
    if (chapter > it->second.chapter) return true;
    return level.GetCurLevelId() > it->second.stage;
}

FunctionEntranceUnlockConfig TutorialMgr::GetFunctionEntranceUnlockConfig(FunctionEntranceEnum entrance) const {
    auto it = dict.find(entrance);
    return it == dict.end() ? FunctionEntranceUnlockConfig(1, 1) : it->second;
}

void TutorialMgr::ShowUnlockTip(FunctionEntranceEnum entrance) const {
    const FunctionEntranceUnlockConfig config = GetFunctionEntranceUnlockConfig(entrance);
    const std::string text = Format("通关{0}-{1}解锁", {std::to_string(config.chapter), std::to_string(config.stage)});
    if (!WindowMgr::instance) {
        DebugLogUtil::LogWarning("ShowUnlockTip: no window canvas for the toast \"" + text + "\"");
        return;
    }
    WindowMgr::instance->ShowToast(text, 1);
}

void TutorialMgr::TryStartTutorial(int, int) {}

}  // namespace game
