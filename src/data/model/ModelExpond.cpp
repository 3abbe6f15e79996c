/*
 * Turns equipment, break-through and role configuration into the values the game works with. A
 * piece's properties go from the table string to a cached base map, are grown by the enhance row
 * of the level, and then get the break-through steps that level has reached. The parsed maps and
 * lists are stored in the shared configuration records, so each string is parsed once and the
 * returned references point into those records. The remaining methods rate pieces and roles, check
 * level and quality limits, give display words, merge item lists and assemble monster role data.
 */
#include "data/model/ModelExpond.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/model/HitData.h"
#include "framework/ObjPoolMgr.h"

#include "data/config/ConfigUtil.h"
#include "data/config/EqBreakThroughConfigMgr.h"
#include "data/config/EqEnhanceConfigMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/SkillConfigMgr.h"
#include "data/model/EqData.h"
#include "data/model/RoleData.h"
#include "foundation/BattleValueComputedUtil.h"
#include "foundation/ClassExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "platform/core/Format.h"

namespace game {

namespace {

// Taken when an equipment row gives -1 as its break-through id.
constexpr int kDefaultBreakThroughId = 60001;
// Break-throughs due at a level, and the level step the checks use: the number itself, not
// GameConfig::eqBreakThroughNeedLevel.
constexpr int kBreakThroughEvery = 20;

// What one enhance level adds on top of the ratio, by equipment kind.
float GrowStep(EqType eqType, int eqSubType, PropertyTypeEnum p) {
    using P = PropertyTypeEnum;
    // These amounts are flat per level and do not depend on the base value. A sub-type is a number
    // whose meaning depends on the kind, so it is cast only inside the matching case. A pair not
    // listed gives 0 and grows by ratio alone, if at all.
    switch (eqType) {
        case EqType::Weapon:
            switch (static_cast<WeaponType>(eqSubType)) {
                case WeaponType::Heavy:
                    return p == P::AdAtkValue ? 1.85f : 0.0f;
                case WeaponType::Light:
                    return p == P::AdAtkValue ? 0.75f : 0.0f;
                case WeaponType::Ap:
                    return p == P::ApAtkValue ? 3.245f : 0.0f;
                case WeaponType::Far:
                    return p == P::AdAtkValue ? 1.25f : 0.0f;
                default:
                    return 0.0f;
            }
        case EqType::Armor: {
            const auto armor = static_cast<ArmorType>(eqSubType);
            if (armor != ArmorType::Heavy && armor != ArmorType::Light && armor != ArmorType::Cloth) return 0.0f;
            if (p == P::MaxHp) return 1.5f;
            // The two defence steps add up to 3 for each armour type: 2.5 and 0.5 for Heavy, 1.5
            // and 1.5 for Light, 0.5 and 2.5 for Cloth.
            if (p == P::AdDefenceValue)
                return armor == ArmorType::Heavy ? 2.5f : armor == ArmorType::Light ? 1.5f : 0.5f;
            if (p == P::ApDefenceValue)
                return armor == ArmorType::Heavy ? 0.5f : armor == ArmorType::Light ? 1.5f : 2.5f;
            return 0.0f;
        }
        case EqType::SubWeapon:
            switch (p) {
                case P::MaxHp:
                case P::AdAtkValue:
                case P::ApAtkValue:
                case P::AdDefenceValue:
                case P::ApDefenceValue:
                    return 0.5f;
                default:
                    return 0.0f;
            }
        default:
            return 0.0f;
    }
}

// The five properties an enhance row holds a ratio for.
bool GrowsByRatio(PropertyTypeEnum p) {
    // Other properties, such as crit rate, keep their base value at every enhance level.
    switch (p) {
        case PropertyTypeEnum::MaxHp:
        case PropertyTypeEnum::AdAtkValue:
        case PropertyTypeEnum::ApAtkValue:
        case PropertyTypeEnum::AdDefenceValue:
        case PropertyTypeEnum::ApDefenceValue:
            return true;
        default:
            return false;
    }
}

float ValueOr0(const EqPropertyDict& dict, PropertyTypeEnum type) {
    auto it = dict.find(type);
    return it != dict.end() ? it->second : 0.0f;
}

// Shared by the new and the older step records: type and value of entry i, or None and 0.
struct RawStep {
    int type = 0;
    float value = 0;
};

std::vector<RawStep> ParseSteps(const std::string& property) {
    std::vector<RawStep> steps;
    for (const auto& entry : ConfigUtil::Split(property, '|')) {
        auto fields = ConfigUtil::Split(entry, ',');
        RawStep step;
        if (fields.size() < 2) {
            DebugLogUtil::LogError("propertyStrList length is less than 2");
        } else {
            step.type = ConfigUtil::ParseInt(fields[0]);
            step.value = ConfigUtil::ParseFloat(fields[1]);
        }
        // A malformed entry is still added, as type 0 and value 0. Step levels are counted from
        // the position in the list, so dropping it would move every later step to a lower level.
        steps.push_back(step);
    }
    return steps;
}

// If the constant is 20, entry 0 belongs to level 21 and entry 1 to level 41: a step counts from
// the level after the multiple.
int StepLevel(size_t index) { return static_cast<int>(index + 1) * GameConfig::eqBreakThroughNeedLevel + 1; }

// The saved record must be present; the level and quality checks below reach it without a null
// test.
const UserItem& Saved(const EqData& eqData) { return *eqData.userItem; }

}  // namespace

EqPropertyDict ModelExpond::ParsePropertyByEqConfigAndLevel(const EqConfig& eqConfig, int level) {
    // Enhancement comes first, so that percent steps multiply the grown value and not the base.
    EqPropertyDict dict = GetBasePropertyAfterEnhance(eqConfig, level);
    HandlePropertyByBreakThrough(dict, eqConfig, level);
    return dict;
}

const EqPropertyDict& ModelExpond::GetBasePropertyDict(const EqConfig& eqConfig) {
    // Parsed on first use and kept in the record, even though the reference is const. A later
    // change to the property string is not seen once the map exists.
    if (eqConfig.basePropertyDict) return *eqConfig.basePropertyDict;
    EqPropertyDict dict;
    for (const auto& entry : ConfigUtil::Split(eqConfig.property, '|')) {
        auto fields = ConfigUtil::Split(entry, ',');
        if (fields.size() < 2) {
            DebugLogUtil::LogWarning("propertyStrList length is less than 2");
            continue;
        }
        // A property named twice keeps its first value, so one bad entry does not sink the piece.
        const auto type = static_cast<PropertyTypeEnum>(ConfigUtil::ParseInt(fields[0]));
        // emplace leaves an existing key alone and reports it through `second`, which is what
        // keeps the first value.
        if (!dict.emplace(type, ConfigUtil::ParseFloat(fields[1])).second)
            DebugLogUtil::LogWarning("property " + fields[0] + " named twice in eq " + std::to_string(eqConfig.id) +
                                     ", first value kept");
    }
    eqConfig.basePropertyDict = std::move(dict);
    return *eqConfig.basePropertyDict;
}

EqPropertyDict ModelExpond::GetBasePropertyAfterEnhance(const EqConfig& eqConfig, int level) {
    // The row is fetched once and shared by all properties of the piece.
    auto row = EqEnhanceConfigMgr::instance().GetEqEnhanceConfig(level);
    EqPropertyDict dict;
    // The result is a new map, so the cached base map stays unenhanced for the next level asked
    // for.
    for (const auto& [type, value] : GetBasePropertyDict(eqConfig))
        dict[type] = EnhanceEqPropertyByLevel(type, row, value, eqConfig.type, eqConfig.subType);
    return dict;
}

float ModelExpond::EnhanceEqPropertyByLevel(PropertyTypeEnum propertyType,
                                            const std::shared_ptr<EqEnhanceConfig>& eqEnhanceConfig, float originValue,
                                            EqType eqType, int eqSubType) {
    // Without an enhance table nothing grows.
    if (!eqEnhanceConfig) return originValue;
    float value = originValue;
    // The ratio replaces the base value with its multiple. For a Heavy weapon with 10 AdAtkValue,
    // ratio 1.5 and a row of level 11, this gives 15, and the flat part below adds 10 times 1.85
    // for 33.5.
    if (GrowsByRatio(propertyType))
        value = EqEnhanceConfigMgr::instance().GetRatioByProperty(propertyType, eqEnhanceConfig) * originValue;
    // In 64 bits: a table row may hold any int, and level - 1 must not overflow.
    const float a = static_cast<float>(static_cast<int64_t>(eqEnhanceConfig->level) - 1);
    // The level is the one in the row, not the one requested, so the flat part follows whichever
    // row the manager returned. A row of level 1 adds nothing.
    value += a * GrowStep(eqType, eqSubType, propertyType);
    return value;
}

float ModelExpond::GetEqBaseProperty(const EqConfig& eqConfig, PropertyTypeEnum propertyType) {
    return ValueOr0(GetBasePropertyDict(eqConfig), propertyType);
}

float ModelExpond::GetEqBasePropertyByLevel(const EqConfig& eqConfig, PropertyTypeEnum propertyType, int level) {
    // Break-through steps are not included; use ParsePropertyByEqConfigAndLevel for the full
    // value. A property the piece lacks starts at 0 but still gets its flat growth.
    return EnhanceEqPropertyByLevel(propertyType, EqEnhanceConfigMgr::instance().GetEqEnhanceConfig(level),
                                    GetEqBaseProperty(eqConfig, propertyType), eqConfig.type, eqConfig.subType);
}

std::shared_ptr<EqBreakThroughConfig> ModelExpond::GetEqBreakThroughConfig(const EqConfig& eqConfig) {
    const int id = eqConfig.eqBreakThroughId == -1 ? kDefaultBreakThroughId : eqConfig.eqBreakThroughId;
    return EqBreakThroughConfigMgr::instance().GetEqBreakThroughConfigById(id);
}

const BreakThroughStepList& ModelExpond::GetNewPropertyList(const std::shared_ptr<EqBreakThroughConfig>& config) {
    static const BreakThroughStepList none;
    if (!config) return none;
    // The list is built once per record and shared by every piece that uses it, so callers must
    // treat the steps as read-only.
    if (config->newPropertyList) return *config->newPropertyList;
    BreakThroughStepList list;
    const auto steps = ParseSteps(config->property);
    for (size_t i = 0; i < steps.size(); ++i) {
        auto step = std::make_shared<EqNewBreakThroughData>();
        step->level = StepLevel(i);
        step->value = steps[i].value;
        step->type = static_cast<BreakThroughPropertyType>(steps[i].type);
        list.push_back(std::move(step));
    }
    config->newPropertyList = std::move(list);
    return *config->newPropertyList;
}

const OrderedMap<BreakThroughPropertyType, BreakThroughStepList>& ModelExpond::GetNewPropertyDict(
    const std::shared_ptr<EqBreakThroughConfig>& config) {
    static const OrderedMap<BreakThroughPropertyType, BreakThroughStepList> none;
    if (!config) return none;
    if (config->newPropertyDict) return *config->newPropertyDict;
    OrderedMap<BreakThroughPropertyType, BreakThroughStepList> dict;
    // The groups hold the same step objects as the list, in list order, so the two views cannot
    // drift apart.
    for (const auto& step : GetNewPropertyList(config)) dict[step->type].push_back(step);
    config->newPropertyDict = std::move(dict);
    return *config->newPropertyDict;
}

const std::vector<EqBreakThroughData>& ModelExpond::GetPropertyList(
    const std::shared_ptr<EqBreakThroughConfig>& config) {
    static const std::vector<EqBreakThroughData> none;
    if (!config) return none;
    if (config->propertyList) return *config->propertyList;
    std::vector<EqBreakThroughData> list;
    // The same string is read as in GetNewPropertyList, but the type numbers are cast to
    // PropertyTypeEnum here, so the two lists' types are not interchangeable.
    const auto steps = ParseSteps(config->property);
    for (size_t i = 0; i < steps.size(); ++i) {
        EqBreakThroughData step;
        step.type = static_cast<PropertyTypeEnum>(steps[i].type);
        step.value = steps[i].value;
        step.level = StepLevel(i);
        list.push_back(step);
    }
    config->propertyList = std::move(list);
    return *config->propertyList;
}

OrderedMap<BreakThroughPropertyType, float> ModelExpond::GetBreakThroughPropertyDictByLevel(const EqConfig& eqConfig,
                                                                                            int level) {
    const auto& steps = GetNewPropertyList(GetEqBreakThroughConfig(eqConfig));
    // Integer division makes level 20 give 0 steps, level 21 give 1 and level 41 give 2, which
    // means the step gained at a multiple of 20 shows from the next level. Subtracting in 64 bits
    // keeps the lowest int from overflowing.
    int n = static_cast<int>((static_cast<int64_t>(level) - 1) / kBreakThroughEvery);
    if (n > static_cast<int>(steps.size())) {
        DebugLogUtil::LogError(
            Format("GetBreakThroughPropertyDictByLevel error, breakThroughTime > eqBreakThroughPropertyDataList,  "
                   "level is {0}",
                   {std::to_string(level)}));
        // A level beyond the table keeps all the steps there are, and the loop below stays inside
        // the list.
        n = static_cast<int>(steps.size());
    }
    OrderedMap<BreakThroughPropertyType, float> dict;
    // A later step of the same type replaces the earlier one and is not added to it: 0.1 followed
    // by 0.2 gives 0.2.
    for (int i = 0; i < n; ++i) dict[steps[static_cast<size_t>(i)]->type] = steps[static_cast<size_t>(i)]->value;
    return dict;
}

EqPropertyDict& ModelExpond::HandlePropertyByBreakThrough(EqPropertyDict& propertyDictBefore, const EqConfig& eqConfig,
                                                          int level) {
    // The map is changed in place. If a flat and a percent step meet on one property, the order of
    // the steps' map decides whether the percentage also covers the flat amount.
    for (const auto& [type, v] : GetBreakThroughPropertyDictByLevel(eqConfig, level)) {
        const int t = static_cast<int>(type);
        const PropertyTypeEnum p = EnumExpond::ToPropertyType(type);
        auto it = propertyDictBefore.find(p);
        // The numbers decide how a value is applied: 1 to 10 are added, 11 to 16 are percentages,
        // so 0.1 turns 100 into 110. Other numbers, including the 0 of a malformed entry, change
        // nothing. A percentage of a property the piece lacks creates it with 0.
        if (t >= 1 && t <= 10) {
            if (it != propertyDictBefore.end())
                it->second = it->second + v;
            else
                propertyDictBefore[p] = v;
        } else if (t >= 11 && t <= 16) {
            if (it != propertyDictBefore.end())
                it->second = it->second * (1 + v);
            else
                propertyDictBefore[p] = 0;
        }
    }
    return propertyDictBefore;
}

std::vector<BreakThroughPropertyType> ModelExpond::GetBreakThroughIncludeProperty(const EqConfig& eqConfig, int level) {
    std::vector<BreakThroughPropertyType> types;
    for (const auto& step : GetNewPropertyList(GetEqBreakThroughConfig(eqConfig))) {
        // Level -1 asks for the types of all steps. Stopping at the first step above the level
        // depends on the list rising by level, as StepLevel builds it.
        if (level != -1 && step->level > level) break;
        // A type is listed once, at the place of its first step.
        if (std::find(types.begin(), types.end(), step->type) == types.end()) types.push_back(step->type);
    }
    return types;
}

std::string ModelExpond::GetValueStr(BreakThroughPropertyType propertyType, float value) {
    // Percent values are stored as fractions: 0.25 reads "25%", and anything below a whole percent
    // is cut off. Other values are printed as they are.
    if (EnumExpond::IsPercent(propertyType))
        return std::to_string(ClassExpond::FloorAsWritten(static_cast<double>(value) * 100.0)) + "%";
    return platform::ToShortestString(value);
}

std::shared_ptr<SkillConfig> ModelExpond::GetSkillConfig(const EqConfig& eqConfig) {
    // An unknown skill id falls back to the default skill, so a caller cannot tell the two cases
    // apart from the result alone.
    if (auto skill = SkillConfigMgr::instance().GetSkillConfigById(eqConfig.activeSkillId)) return skill;
    return SkillConfigMgr::instance().GetDefaultSkillConfig();
}

int ModelExpond::GetBattleValue(const EqData& eqData) {
    using P = PropertyTypeEnum;
    const auto& d = eqData.propertyDict;
    // Attack speed counts only for weapons; for other kinds, or without a configuration, the
    // neutral rate 1 is used.
    float atkSpeedRate = 1;
    if (eqData.eqType == EqType::Weapon && eqData.eqConfig)
        atkSpeedRate = EnumExpond::GetAtkSpeedRate(static_cast<WeaponType>(eqData.eqConfig->subType));
    // The crit-effect term subtracts 1.5: adding it back counts the piece's own CritDamageRate.
    return BattleValueComputedUtil::ComputedBattleValue(
        ValueOr0(d, P::AdAtkValue), ValueOr0(d, P::ApAtkValue), ValueOr0(d, P::AdDefenceValue),
        ValueOr0(d, P::ApDefenceValue), ValueOr0(d, P::MaxHp), ValueOr0(d, P::Dodge), ValueOr0(d, P::CritRate),
        ValueOr0(d, P::CritDamageRate) + 1.5f, atkSpeedRate, ValueOr0(d, P::Toughness), ValueOr0(d, P::CdReduceRate));
}

float ModelExpond::GetBattleValue(const RolePropertyData& p) {
    // The role's crit damage already contains the base 1.5, as ToRolePropertyData sets it, so
    // nothing is added here as it is for a piece. Attack speed counts as 1 and cooldown reduction
    // as 0.
    return static_cast<float>(BattleValueComputedUtil::ComputedBattleValue(
        p.adAtkValue, p.apAtkValue, p.adDefenctValue, p.apDefenctValue, p.maxHp, p.dodgeRate, p.critRate,
        p.critDamagePercent, 1, p.toughness, 0));
}

bool ModelExpond::CheckIsEqMaxLevel(const EqData& eqData) {
    // The limit comes from the saved quality, not from originQuality. Using >= also treats a level
    // past the limit as the maximum.
    return Saved(eqData).level >= EnumExpond::GetEqMaxLevel(Saved(eqData).quality);
}

bool ModelExpond::CheskIsEqMaxQuality(const EqData& eqData) {
    // The last id in originId marks the end of the piece's chain. The empty test has to come
    // first, as back() on an empty list is undefined.
    if (!eqData.eqConfig || eqData.eqConfig->originId.empty()) return false;
    return eqData.eqConfig->id == eqData.eqConfig->originId.back();
}

bool ModelExpond::CheckIsCanBreakThrough(const EqData& eqData) {
    // A piece at its quality's level limit is refused even on a multiple of 20. The saved level is
    // tested, while the properties come from the copy made at the last UpdateData.
    return !CheckIsEqMaxLevel(eqData) && Saved(eqData).level % kBreakThroughEvery == 0;
}

int ModelExpond::GetCurBreakThroughTime(const EqData& eqData) { return Saved(eqData).level; }

std::string ModelExpond::GetEqSubTypeName(const EqData& eqData) {
    // Without a configuration the sub-type is 0, which matches no armour or weapon name and ends
    // in the log line and an empty string. Sub-weapons need no sub-type.
    const int subType = eqData.eqConfig ? eqData.eqConfig->subType : 0;
    switch (eqData.eqType) {
        case EqType::SubWeapon:
            return "副武器";
        case EqType::Armor:
            if (subType == 3) return "法袍";
            if (subType == 2) return "轻甲";
            if (subType == 1) return "重甲";
            break;
        case EqType::Weapon:
            if (subType == 3) return "法术武器";
            if (subType == 2) return "敏捷武器";
            if (subType == 1) return "力量武器";
            break;
        default:
            break;
    }
    DebugLogUtil::Log(Format("GetEqSubTypeName fail，type is: {0} sub type is {1}",
                             {EnumName(eqData.eqType), std::to_string(subType)}));
    return "";
}

std::string ModelExpond::GetAtkDistanceStr(const EqData& eqData) {
    // A piece without the property reads as 0 and so as the shortest range. The limits belong to
    // the higher word: exactly 1.5 is the middle range and exactly 3 the long one.
    const float distance = ValueOr0(eqData.propertyDict, PropertyTypeEnum::AtkDistance);
    if (distance < 1.5f) return "近";
    if (distance < 3.0f) return "中";
    return "远";
}

std::string ModelExpond::GetAtkSpeedStr(const EqData& eqData) {
    // The word follows from the sub-type alone, not from any speed value, and the equipment kind
    // is not checked. Calling it for armour would give a weapon's word.
    switch (eqData.eqConfig ? eqData.eqConfig->subType : 0) {
        case 1:
            return "中";
        case 2:
            return "快";
        case 3:
            return "慢";
        case 0:
            DebugLogUtil::LogWarning("GetAtkSpeedStr error, weapon shouldn't has none subType");
            return "中";
        default:
            DebugLogUtil::LogWarning("GetAtkSpeedStr error, weapon has unknown subType");
            return "无";
    }
}

std::vector<ItemData>& ModelExpond::AddItem(std::vector<ItemData>& itemDataList, const ItemData& addItemData) {
    // A stackable item is merged into the first entry with its id, and only the count is added:
    // level, name and icon of the existing entry stay. Other items always get an entry of their
    // own, so the same id may then appear several times.
    if (ItemIdEnum::CanStacking(addItemData.itemId)) {
        for (auto& item : itemDataList) {
            if (item.itemId == addItemData.itemId) {
                item.num += addItemData.num;
                return itemDataList;
            }
        }
    }
    itemDataList.push_back(addItemData);
    return itemDataList;
}

std::vector<ItemData>& ModelExpond::AddItem(std::vector<ItemData>& itemDataList,
                                            const std::vector<ItemData>& addItemDatas) {
    // A copy first: the two lists may be the same one.
    const std::vector<ItemData> adding = addItemDatas;
    // Adding one by one also merges repeated stackable ids within the added list itself.
    for (const auto& item : adding) AddItem(itemDataList, item);
    return itemDataList;
}

RolePropertyData ModelExpond::ToRolePropertyData(const HeroPropertyConfig& heroPropertyConfig) {
    RolePropertyData data;
    data.adAtkValue = heroPropertyConfig.adAtkValue;
    data.apAtkValue = heroPropertyConfig.apAtkValue;
    data.adDefenctValue = heroPropertyConfig.adDefenceValue;
    data.apDefenctValue = heroPropertyConfig.apDefenceValue;
    data.maxHp = heroPropertyConfig.maxHp;
    // Crit damage is set to a fixed 1.5 instead of being read from the configuration; fields not
    // named here keep the defaults of RolePropertyData.
    data.critDamagePercent = 1.5f;
    return data;
}

namespace {
// Only the first entry is examined, so a list beginning with -1 is replaced as a whole, whatever
// follows it.
bool UsesModelList(const std::vector<int>& list) { return list.empty() || list[0] == -1; }
}  // namespace

std::shared_ptr<MonsterRoleData> ModelExpond::ConvertToRoleData(
    const std::shared_ptr<MonsterModelConfig>& model, const RolePropertyData& property, MonsterLevelType levelType,
    CampEnum camp, RoleTypeEnum roleType, int normalAtkSkillId, int ctrlSkillId,
    const std::vector<int>& activeSkillIdList, const std::vector<int>& passiveSkillIdList) {
    auto data = std::make_shared<MonsterRoleData>();
    data->property = property;
    data->levelType = levelType;
    // These three repeat values from the property block as they are now; changing data->property
    // afterwards does not update them.
    data->weaponType = property.weaponType;
    data->armorType = property.armorType;
    data->sizeScale = property.sizeScale;
    data->isFlipX = true;
    data->camp = camp;
    data->roleType = roleType;
    data->normalAtkSkillId = normalAtkSkillId;
    data->ctrlSkillId = ctrlSkillId;
    data->activeSkillIdList = activeSkillIdList;
    data->passiveSkillIdList = passiveSkillIdList;
    // Without even the default model the role keeps the skills it was given and has no look.
    if (!model) return data;
    data->monsterIcon = model->monsterIcon;
    data->monsterModelConfig = model;
    // -1 means the model's skill is used, and any other id overrides it. The tests read the
    // arguments, so each skill is decided independently of the others.
    if (normalAtkSkillId == -1) data->normalAtkSkillId = model->normalAtkSkillId;
    if (ctrlSkillId == -1) data->ctrlSkillId = model->ctrlSkillId;
    if (UsesModelList(activeSkillIdList)) data->activeSkillIdList = model->activeSkillIdList;
    if (UsesModelList(passiveSkillIdList)) data->passiveSkillIdList = model->passiveSkillIdList;
    return data;
}

// The record must come from HitData::Ins, not from Clone or InsCopy, which return values outside
// the pool. The pointer must not be used after this call, as the next Ins may reset the same
// record.
void ModelExpond::Free(HitData* hitData) { ObjPoolMgr::hitDataObjPool.Free(hitData); }

}  // namespace game
