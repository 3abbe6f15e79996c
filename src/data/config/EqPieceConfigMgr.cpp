/*
 * Reads the piece record on first request and hands the same object to every caller, so the lists
 * it decodes are shared as well.
 */
#include "data/config/EqPieceConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"

namespace game {

EqPieceConfigMgr& EqPieceConfigMgr::instance() {
    static EqPieceConfigMgr mgr;
    return mgr;
}

std::shared_ptr<EqPieceConfig> EqPieceConfigMgr::GetEqPieceConfig() {
    if (!eqPieceConfig) eqPieceConfig = ConfigUtil::LoadRecord<EqPieceConfig>(ConfigPathConfig::EQ_PIECE_CONFIG_PATH);
    return eqPieceConfig;
}

}  // namespace game
