#pragma once
// The model's operations: equipment property maths (base values, growth by enhance level,
// break-through steps), battle value and level checks of a piece, display words, merging of
// reward lists and the role-data builders. Pure apart from the parse caches on the shared
// configuration records.
#include <memory>
#include <string>
#include <vector>

#include "data/config/EqBreakThroughConfig.h"
#include "data/config/EqConfig.h"
#include "data/config/EqEnhanceConfig.h"
#include "data/config/HeroPropertyConfig.h"
#include "data/config/MonsterModelConfig.h"
#include "data/config/SkillConfig.h"
#include "data/model/ItemData.h"
#include "data/model/RolePropertyData.h"
#include "foundation/BattleEnums.h"
#include "foundation/CoreEnums.h"
#include "foundation/ItemEnums.h"
#include "foundation/OrderedMap.h"

namespace game {

struct HitData;

struct EqData;
struct MonsterRoleData;

using BreakThroughStepList = std::vector<std::shared_ptr<EqNewBreakThroughData>>;

struct ModelExpond {
    // Base values grown to `level`, then the break-through values of that level applied.
    static EqPropertyDict ParsePropertyByEqConfigAndLevel(const EqConfig& eqConfig, int level);
    // `property` decoded once and kept on the record, in the text's order.
    static const EqPropertyDict& GetBasePropertyDict(const EqConfig& eqConfig);
    static EqPropertyDict GetBasePropertyAfterEnhance(const EqConfig& eqConfig, int level);
    // One value grown by one enhance row: the row's ratio for the five enhanceable properties,
    // plus (row level - 1) times the step of the equipment kind.
    static float EnhanceEqPropertyByLevel(PropertyTypeEnum propertyType,
                                          const std::shared_ptr<EqEnhanceConfig>& eqEnhanceConfig, float originValue,
                                          EqType eqType, int eqSubType);
    static float GetEqBaseProperty(const EqConfig& eqConfig, PropertyTypeEnum propertyType);
    static float GetEqBasePropertyByLevel(const EqConfig& eqConfig, PropertyTypeEnum propertyType, int level);

    // Id -1 is the default 60001. Null only when that is missing too.
    static std::shared_ptr<EqBreakThroughConfig> GetEqBreakThroughConfig(const EqConfig& eqConfig);
    // The steps, decoded once: step i counts from level i * eqBreakThroughNeedLevel + 1. A short
    // entry is an error and still a step (type None, value 0). No configuration: no steps.
    static const BreakThroughStepList& GetNewPropertyList(const std::shared_ptr<EqBreakThroughConfig>& config);
    // The same step objects grouped by type, each list in step order.
    static const OrderedMap<BreakThroughPropertyType, BreakThroughStepList>& GetNewPropertyDict(
        const std::shared_ptr<EqBreakThroughConfig>& config);
    // The steps in the older record; nothing uses them.
    static const std::vector<EqBreakThroughData>& GetPropertyList(const std::shared_ptr<EqBreakThroughConfig>& config);
    // The first (level - 1) / 20 steps; a later step of a type replaces the earlier value.
    static OrderedMap<BreakThroughPropertyType, float> GetBreakThroughPropertyDictByLevel(const EqConfig& eqConfig,
                                                                                          int level);
    // Adds (types 1-10) or multiplies by 1 + value (types 11-16), in the order the types first appeared.
    static EqPropertyDict& HandlePropertyByBreakThrough(EqPropertyDict& propertyDictBefore, const EqConfig& eqConfig,
                                                        int level);
    // Distinct types of the steps reached at `level` (-1: all steps), in order of first appearance.
    static std::vector<BreakThroughPropertyType> GetBreakThroughIncludeProperty(const EqConfig& eqConfig, int level);
    // Percent types: the whole percent below value * 100, as written (ClassExpond::FloorAsWritten),
    // and "%"; the others the number's text.
    static std::string GetValueStr(BreakThroughPropertyType propertyType, float value);
    // The active skill, or the default skill when it has no record.
    static std::shared_ptr<SkillConfig> GetSkillConfig(const EqConfig& eqConfig);

    static int GetBattleValue(const EqData& eqData);
    static float GetBattleValue(const RolePropertyData& rolePropertyData);
    // These read the saved record (userItem).
    static bool CheckIsEqMaxLevel(const EqData& eqData);
    static bool CheskIsEqMaxQuality(const EqData& eqData);
    // Below the maximum and at a multiple of 20: enhancing waits for a break-through.
    static bool CheckIsCanBreakThrough(const EqData& eqData);
    static int GetCurBreakThroughTime(const EqData& eqData);

    static std::string GetEqSubTypeName(const EqData& eqData);
    static std::string GetAtkDistanceStr(const EqData& eqData);
    static std::string GetAtkSpeedStr(const EqData& eqData);

    // A stackable id adds its count to the first entry of that id; anything else is appended.
    static std::vector<ItemData>& AddItem(std::vector<ItemData>& itemDataList, const ItemData& addItemData);
    static std::vector<ItemData>& AddItem(std::vector<ItemData>& itemDataList,
                                          const std::vector<ItemData>& addItemDatas);

    // The hero's base properties of one hero-level row.
    static RolePropertyData ToRolePropertyData(const HeroPropertyConfig& heroPropertyConfig);
    // A monster's (or summoned role's) role data: skill ids of -1 and lists that are empty or
    // start with -1 take the model's.
    static std::shared_ptr<MonsterRoleData> ConvertToRoleData(
        const std::shared_ptr<MonsterModelConfig>& model, const RolePropertyData& property, MonsterLevelType levelType,
        CampEnum camp, RoleTypeEnum roleType, int normalAtkSkillId, int ctrlSkillId,
        const std::vector<int>& activeSkillIdList, const std::vector<int>& passiveSkillIdList);

    // Gives a hit record back to its pool; the battle keeps its records, so nothing calls it.
    static void Free(HitData* hitData);
};

}  // namespace game
