/*
 * Builds the view of an equipment piece from a configuration and a saved record. Every refresh
 * ends in the two-argument UpdateData, which copies the plain fields, recomputes the property map
 * for the saved level and only then takes both pointers.
 */
#include "data/model/EqData.h"

#include "data/config/EqConfigMgr.h"
#include "data/config/GameConfig.h"
#include "data/model/ModelExpond.h"
#include "foundation/DebugLogUtil.h"

namespace game {

void EqData::UpdateData(std::shared_ptr<EqConfig> eqConfig1, std::shared_ptr<UserItem> userItem1) {
    if (!eqConfig1 || !userItem1) {
        DebugLogUtil::LogError("eqconfig1 = null || userItem1 == null");
        return;
    }
    level = userItem1->level;
    name = eqConfig1->name;
    itemId = eqConfig1->id;
    eqType = eqConfig1->type;
    icon = eqConfig1->icon;
    propertyDict = ModelExpond::ParsePropertyByEqConfigAndLevel(*eqConfig1, userItem1->level);
    originQuality = eqConfig1->originQuality;
    // The moves come last because the lines above still read through both pointers.
    eqConfig = std::move(eqConfig1);
    userItem = std::move(userItem1);
}

void EqData::UpdateData() {
    std::shared_ptr<EqConfig> config = eqConfig;
    // A lookup that misses keeps the old configuration: the piece stays usable and the error is logged.
    if (config && userItem && config->id != userItem->itemId)
        config = EqConfigMgr::instance().GetEqConfigById(userItem->itemId);
    // After a missed lookup `config` is null here, and the call returns before touching any
    // member.
    UpdateData(config, userItem);
}

std::shared_ptr<EqData> EqData::Clone() const {
    auto copy = std::make_shared<EqData>();
    // Only what UpdateData sets is carried over; other members, such as num and propertyList,
    // start at their defaults.
    copy->UpdateData(eqConfig, userItem);
    return copy;
}

EqPropertyData EqData::GetProperty(PropertyTypeEnum type) const {
    auto it = propertyDict.find(type);
    return EqPropertyData::Ins(type, it != propertyDict.end() ? it->second : 0.0f);
}

std::vector<EqPropertyData> EqData::GetCanEnhanceProperty() const {
    std::vector<EqPropertyData> list;
    for (PropertyTypeEnum type : GameConfig::canEnhanceProperty) list.push_back(GetProperty(type));
    return list;
}

int EqData::GetActiveSkillLevel() const {
    if (!userItem) return 0;
    // This relies on consecutive enum numbers for consecutive qualities: two steps up gives 2.
    return static_cast<int>(userItem->quality) - static_cast<int>(originQuality);
}

}  // namespace game
