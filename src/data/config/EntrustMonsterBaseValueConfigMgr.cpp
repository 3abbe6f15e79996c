/*
 * Finds the monster base values for one kind of equipment, reading the table the first time it is
 * asked for. The rows then stay in configList, and later calls scan them in file order.
 */
#include "data/config/EntrustMonsterBaseValueConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"

namespace game {

EntrustMonsterBaseValueConfigMgr& EntrustMonsterBaseValueConfigMgr::instance() {
    static EntrustMonsterBaseValueConfigMgr mgr;
    return mgr;
}

std::shared_ptr<EntrustMonsterBaseValueConfig> EntrustMonsterBaseValueConfigMgr::GetConfig(EqType eqType, int eqSubType,
                                                                                           QualityEnum quality) {
    // The optional tells "not loaded yet" from "loaded but without rows": an empty table is not
    // read again.
    if (!configList)
        configList = ConfigUtil::LoadList<EntrustMonsterBaseValueConfig>(
            ConfigPathConfig::ENTRUST_MONSTER_BASE_VALUE_CONFIG_PATH);
    // A file that does not load reads as empty (and is tried again next time).
    static const std::vector<std::shared_ptr<EntrustMonsterBaseValueConfig>> none;
    const auto& rows = configList ? *configList : none;
    for (const auto& row : rows)
        if (row->eqType == eqType && row->eqSubType == eqSubType && row->quality == quality) return row;
    DebugLogUtil::LogWarning(Format("GetEntrustMonsterBaseValueConfig error, eqType: {0}, eqSubType: {1}, quality {2}",
                                    {EnumName(eqType), std::to_string(eqSubType), EnumName(quality)}));
    // The fallback row belongs to another equipment kind, so its key fields may differ from the
    // ones asked for. Null comes back only when there are no rows.
    return rows.empty() ? nullptr : rows[0];
}

}  // namespace game
