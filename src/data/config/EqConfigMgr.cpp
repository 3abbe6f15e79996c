/*
 * Loads equipment designs by item id and combines them with a player's item into the data objects
 * the game works with. Designs are fetched on demand through eqConfigDict, so there is no Init to
 * call first. The Get...Data methods share one path: a null item or a missing design gives null,
 * otherwise a new object is filled from both sources. The general EqData fills itself through
 * UpdateData, while the weapon, armour and sub-weapon views go through NewView.
 */
#include "data/config/EqConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "data/model/EqData.h"
#include "data/model/ModelExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/ItemIdEnum.h"

namespace game {

EqConfigMgr& EqConfigMgr::instance() {
    static EqConfigMgr mgr;
    return mgr;
}

std::shared_ptr<EqConfig> EqConfigMgr::GetEqConfigById(int itemId) {
    auto config = ConfigUtil::GetOrLoad(eqConfigDict, ConfigPathConfig::EQ_PATH, itemId);
    if (!config) DebugLogUtil::LogWarning("eqConfig is null, itemid: " + std::to_string(itemId));
    return config;
}

// Asks without the warning that GetEqConfigById logs, so it suits ids that may well have no
// design. The id check comes first so that other kinds of item never reach the loader.
bool EqConfigMgr::CheckIsHasEqConfigById(int itemId) {
    if (!ItemIdEnum::IsEq(itemId)) return false;
    // From the table as loaded (a miss is remembered), not a read of the disk per question.
    return ConfigUtil::GetOrLoad(eqConfigDict, ConfigPathConfig::EQ_PATH, itemId) != nullptr;
}

// A missing design reads as quality N, which a caller cannot tell from a design that really starts
// at N.
QualityEnum EqConfigMgr::GetEqOriginQuality(int itemId) {
    auto config = GetEqConfigById(itemId);
    return config ? config->originQuality : QualityEnum::N;
}

namespace {

// The fields GetWeaponData, GetArmorData and GetSubWeaponData share.
template <class T>
std::shared_ptr<T> NewView(const std::shared_ptr<EqConfig>& config, const std::shared_ptr<UserItem>& userItem) {
    // Both pointers are dereferenced unchecked, so callers must rule out null first, as the three
    // methods below do.
    auto data = std::make_shared<T>();
    data->level = userItem->level;
    data->name = config->name;
    data->itemId = config->id;
    data->eqType = config->type;
    data->icon = config->icon;
    // The level and the properties worked out from it are fixed at this moment. If userItem levels
    // up later, a new view is needed to show it, although the view still points to the same item.
    data->propertyDict = ModelExpond::ParsePropertyByEqConfigAndLevel(*config, userItem->level);
    data->eqConfig = config;
    data->userItem = userItem;
    // Skill levels count from the design's starting quality, as EqData::UpdateData sets it.
    data->originQuality = config->originQuality;
    return data;
}

}  // namespace

// Each call builds a new object, so two calls for the same item give separate EqData that share
// the item and its design.
std::shared_ptr<EqData> EqConfigMgr::GetEqData(const std::shared_ptr<UserItem>& userItem) {
    if (!userItem) return nullptr;
    auto config = GetEqConfigById(userItem->itemId);
    if (!config) return nullptr;
    auto data = std::make_shared<EqData>();
    data->UpdateData(config, userItem);
    return data;
}

std::shared_ptr<WeaponData> EqConfigMgr::GetWeaponData(const std::shared_ptr<UserItem>& userItem) {
    if (!userItem) return nullptr;
    auto config = GetEqConfigById(userItem->itemId);
    if (!config) return nullptr;
    auto data = NewView<WeaponData>(config, userItem);
    // subType is a plain number whose meaning depends on the design's type. Nothing here checks
    // that type, so the caller must pass a weapon; an armour's number would be read as a
    // WeaponType.
    data->weaponType = static_cast<WeaponType>(config->subType);
    return data;
}

std::shared_ptr<ArmorData> EqConfigMgr::GetArmorData(const std::shared_ptr<UserItem>& userItem) {
    if (!userItem) return nullptr;
    auto config = GetEqConfigById(userItem->itemId);
    if (!config) return nullptr;
    auto data = NewView<ArmorData>(config, userItem);
    // The same number is read as an ArmorType here, so this method is for armour items only.
    data->armorType = static_cast<ArmorType>(config->subType);
    return data;
}

std::shared_ptr<SubWeaponData> EqConfigMgr::GetSubWeaponData(const std::shared_ptr<UserItem>& userItem) {
    if (!userItem) return nullptr;
    auto config = GetEqConfigById(userItem->itemId);
    if (!config) return nullptr;
    return NewView<SubWeaponData>(config, userItem);
}

// Builds a weapon without any table or player item. It fills propertyList, where the real views
// fill propertyDict, and sets no eqConfig or userItem, so code that relies on those cannot use
// this object.
std::shared_ptr<WeaponData> EqConfigMgr::GetMockWeaponData() {
    auto data = std::make_shared<WeaponData>();
    data->level = 1;
    data->name = "铁剑";
    data->weaponType = WeaponType::Light;
    data->propertyList = {
        EqPropertyData::Ins(PropertyTypeEnum::AdAtkValue, 10),
        EqPropertyData::Ins(PropertyTypeEnum::AtkDistance, 0.5f),
        EqPropertyData::Ins(PropertyTypeEnum::AtkSpeed, 0.3f),
        EqPropertyData::Ins(PropertyTypeEnum::AtkInterval, 0.5f),
    };
    return data;
}

}  // namespace game
