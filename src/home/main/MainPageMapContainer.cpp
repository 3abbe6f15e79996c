#include "home/main/MainPageMapContainer.h"

#include "data/svr/LevelSvr.h"
#include "foundation/StringFormat.h"
#include "framework/MainMgr.h"
#include "home/main/MainPage.h"

namespace game {

void MainPageMapContainer::Init() {
    LevelSvr& levels = LevelSvr::instance();
    if (platform::Text* t = levelTextUnderFlag.Get())
        t->text = Format("{0}-{1}", {std::to_string(levels.GetCurChpaterId()), std::to_string(levels.GetCurLevelId())});
    MainMgr* app = MainMgr::instance;
    if (!app || !app->isLaseGameWin) return;
    app->isLaseGameWin = false;
    if (MainPage::instance) MainPage::instance->TryOpenPrepareBattlePage();
}

}  // namespace game
