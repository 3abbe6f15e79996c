/*
 * Initialises the table managers in turn and reduces the outcome to one flag, using the count of
 * failed tables that ConfigUtil keeps.
 */
#include "data/config/MainConfigMgr.h"

#include "data/config/ConfigUtil.h"
#include "data/config/EnhanceAndBreakThroughNeedResConfigMgr.h"
#include "data/config/EntrustTaskConfigMgr.h"
#include "data/config/EqBreakThroughConfigMgr.h"
#include "data/config/EqConfigMgr.h"
#include "data/config/EqEnhanceConfigMgr.h"
#include "data/config/HeroPropertyConfigMgr.h"
#include "data/config/MainTaskConfigMgr.h"
#include "data/config/MonsterModelConfigMgr.h"
#include "data/config/ShopConfigMgr.h"

namespace game {

MainConfigMgr& MainConfigMgr::instance() {
    static MainConfigMgr mgr;
    return mgr;
}

bool MainConfigMgr::Init() {
    // Failures counted before this call must not fail it, so only the difference matters: 2 before
    // and 2 after gives true, 2 and 3 gives false.
    const int before = ConfigUtil::TablesNotLoaded();
    EqConfigMgr::instance().Init();
    HeroPropertyConfigMgr::instance().Init();
    EqEnhanceConfigMgr::instance().Init();
    EqBreakThroughConfigMgr::instance().Init();
    EnhanceAndBreakThroughNeedResConfigMgr::instance().Init();
    MainTaskConfigMgr::instance().Init();
    EntrustTaskConfigMgr::instance().Init();
    ShopConfigMgr::instance().Init();
    // This Init is empty: models still load on first lookup.
    MonsterModelConfigMgr::instance().Init();
    return ConfigUtil::TablesNotLoaded() == before;
}

}  // namespace game
