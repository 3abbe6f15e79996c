/*
 * Turns the text fields of a stage record into monsters and rewards, and scales the monsters of
 * entrust stages to the task being fought. Both monster lists start from the monster's
 * configuration and pass through the virtual ProcessMonsterRoleData, which a plain stage leaves as
 * a pass-through. The entrust version replaces attack, defence and HP with values built from
 * equipment bases, growth, a task coefficient and the hero's own level row, then sets fixed rates
 * by task type. UpdateData must bind the task before the lists are asked for, or the monsters stay
 * unscaled.
 */
#include "data/config/LevelConfig.h"

#include "data/config/ChestConfigMgr.h"
#include "data/config/ConfigUtil.h"
#include "data/config/EntrustMonsterBaseValueConfigMgr.h"
#include "data/config/EntrustMosnterPropertyComputedCoefficientConfigMgr.h"
#include "data/config/EqEnhanceConfigMgr.h"
#include "data/config/HeroPropertyConfigMgr.h"
#include "data/config/ItemConfigMgr.h"
#include "data/config/MonsterConfigMgr.h"
#include "data/model/ModelExpond.h"
#include "data/model/RoleData.h"
#include "data/svr/EntrustTaskData.h"
#include "foundation/DebugLogUtil.h"

namespace game {

std::shared_ptr<ChestConfig> LevelConfig::GetChest() const {
    if (chestId == -1) return nullptr;
    return ChestConfigMgr::instance().GetChestConfigById(chestId);
}

std::vector<std::shared_ptr<MonsterRoleData>> LevelConfig::GetDisplayMonsterDataList() const {
    std::vector<std::shared_ptr<MonsterRoleData>> list;
    for (int id : displayMonster) {
        // A monster without configuration is skipped; the manager has logged it.
        auto monster = MonsterConfigMgr::instance().GetMonsterConfigById(id);
        if (!monster) continue;
        // The hook is virtual, so the preview of an entrust stage shows scaled monsters too.
        list.push_back(ProcessMonsterRoleData(monster->ToMonsterData()));
    }
    return list;
}

std::vector<std::shared_ptr<MonsterRoleData>> LevelConfig::GetMonsterDataList() const {
    std::vector<std::shared_ptr<MonsterRoleData>> list;
    for (const auto& entry : ConfigUtil::Split(monsterAppear, '|')) {
        auto fields = ConfigUtil::Split(entry, ',');
        // Exactly three fields are required: "10001,3,1.5" places monster 10001 at x 3 with patrol
        // radius 1.5. Any other count drops that entry alone, and the rest of the stage still
        // spawns.
        if (fields.size() != 3) {
            DebugLogUtil::LogError("monster data and pos length isn't 2");
            continue;
        }
        auto monster = MonsterConfigMgr::instance().GetMonsterConfigById(ConfigUtil::ParseInt(fields[0]));
        if (!monster) continue;
        auto data = monster->ToMonsterData();
        data->generateX = ConfigUtil::ParseFloat(fields[1]);
        data->patrolRadius = ConfigUtil::ParseFloat(fields[2]);
        // Position has to be set before this call, because the entrust version can copy generateX
        // into the detect distance.
        data = ProcessMonsterRoleData(std::move(data));
        // Set after processing, so the id is the configuration's whatever the hook returned. The
        // display list leaves it unset.
        data->id = monster->id;
        list.push_back(std::move(data));
    }
    return list;
}

std::shared_ptr<MonsterRoleData> LevelConfig::ProcessMonsterRoleData(std::shared_ptr<MonsterRoleData> data) const {
    return data;
}

std::vector<ItemData> LevelConfig::GetLevelFinalReward() const {
    std::vector<ItemData> list;
    for (const auto& entry : ConfigUtil::Split(reward, '|')) {
        auto fields = ConfigUtil::Split(entry, ',');
        // Short entries are dropped without a log, and fields after the second are ignored.
        if (fields.size() < 2) continue;
        const int id = ConfigUtil::ParseInt(fields[0]);
        ItemData item = ItemData::InsItemData(id, ConfigUtil::ParseInt(fields[1]), 1);
        // An id without an item record still yields a reward, only with the empty name of the
        // default record.
        item.name = ItemConfigMgr::instance().GetNameByItemId(id);
        list.push_back(std::move(item));
    }
    return list;
}

std::shared_ptr<LevelConfig> LevelConfig::GetDefault() {
    auto config = std::make_shared<LevelConfig>();
    config->levelId = 1;
    config->chapterId = 1;
    config->levelType = LevelType::Normal;
    config->displayMonster = {10001};
    config->monsterAppear = "10001,3|10001,6|10001,9";
    config->time = 90;
    config->reward = "";
    config->chestId = -1;
    config->winRule = WinRule::AppointTimeAndAppointMonster;
    return config;
}

namespace {

// One value grown to the task's equipment level, as a piece of that kind would be.
float Grown(PropertyTypeEnum property, int level, float base, EqType eqType, int subType) {
    return ModelExpond::EnhanceEqPropertyByLevel(property, EqEnhanceConfigMgr::instance().GetEqEnhanceConfig(level),
                                                 base, eqType, subType);
}

// The hero's base properties at a level (what the hero property service gives for it).
RolePropertyData HeroBaseAt(int heroLevel) {
    // A level above the table's end takes the last row and logs an error, so the hero's share
    // stops growing there.
    auto row = HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(heroLevel);
    // No hero table: the hero adds nothing.
    if (!row) return ModelExpond::ToRolePropertyData(HeroPropertyConfig{});
    return ModelExpond::ToRolePropertyData(*row);
}

}  // namespace

std::shared_ptr<MonsterRoleData> EntrustLevelConfig::ProcessMonsterRoleData(
    std::shared_ptr<MonsterRoleData> data) const {
    // Not bound to a task: nothing to scale to.
    if (!entrustTaskData) {
        DebugLogUtil::LogWarning("EntrustLevelConfig ProcessMonsterRoleData error, entrustTaskData is null");
        return data;
    }
    const EntrustTaskData& t = *entrustTaskData;
    // The monster's own weapon and armour kinds choose both the base row and the growth rule, so
    // they must be set in the data before it gets here.
    const int weaponSub = static_cast<int>(data->weaponType);
    const int armorSub = static_cast<int>(data->armorType);
    auto& baseMgr = EntrustMonsterBaseValueConfigMgr::instance();
    // An empty base table reads as bases of 0 (the manager has warned).
    const EntrustMonsterBaseValueConfig none;
    // The two row pointers are kept in locals because w and a below refer into them, or into none
    // when a row is missing.
    auto wRow = baseMgr.GetConfig(EqType::Weapon, weaponSub, t.monsterEqQuality);
    auto aRow = baseMgr.GetConfig(EqType::Armor, armorSub, t.monsterEqQuality);
    const auto& w = wRow ? *wRow : none;
    const auto& a = aRow ? *aRow : none;
    const auto& c = *EntrustMosnterPropertyComputedCoefficientConfigMgr::instance().GetConfig(t.type, t.diffculty);
    const RolePropertyData h = HeroBaseAt(t.heroLevel);
    const int lv = t.monsterEqLevel;

    auto& p = data->property;
    // Each value is the grown equipment base times the task coefficient, plus the hero's value. A
    // grown base of 200 with coefficient 1.5 and hero attack 30 gives 330. The hero's part is
    // added after the multiplication, so the coefficient does not scale it. The monster's
    // configured value is overwritten, not added to. Attack comes from the weapon row, defence and
    // HP from the armour row.
    p.adAtkValue =
        Grown(PropertyTypeEnum::AdAtkValue, lv, w.adAtkValue, EqType::Weapon, weaponSub) * c.adAtkValue + h.adAtkValue;
    p.apAtkValue =
        Grown(PropertyTypeEnum::ApAtkValue, lv, w.apAtkValue, EqType::Weapon, weaponSub) * c.apAtkValue + h.apAtkValue;
    p.adDefenctValue =
        Grown(PropertyTypeEnum::AdDefenceValue, lv, a.adDefenceValue, EqType::Armor, armorSub) * c.adDefenceValue +
        h.adDefenctValue;
    p.apDefenctValue =
        Grown(PropertyTypeEnum::ApDefenceValue, lv, a.apDefenceValue, EqType::Armor, armorSub) * c.apDefenceValue +
        h.apDefenctValue;
    p.maxHp = Grown(PropertyTypeEnum::MaxHp, lv, a.maxHp, EqType::Armor, armorSub) * c.maxHp + h.maxHp;
    // The monster notices the hero where it stands (display entries stand at 0).
    if (t.type == EntrustTaskType::TargetDuration) p.detectDistance = data->generateX;
    // Touches only dodge, toughness and crit, so the values computed above are kept.
    return SetSpecialProperty(std::move(data));
}

std::shared_ptr<MonsterRoleData> EntrustLevelConfig::SetSpecialProperty(std::shared_ptr<MonsterRoleData> data) const {
    auto& p = data->property;
    // This method can be called without going through ProcessMonsterRoleData, so a missing task is
    // handled here too: it reads as None and changes nothing.
    switch (entrustTaskData ? entrustTaskData->type : EntrustTaskType::None) {
        case EntrustTaskType::OneMonster:
            // A lone monster is made harder than those of the group tasks below: dodge 0.2 against
            // 0.05, toughness 0.3 against 0.1, crit rate 0.2 against 0.1. Crit damage is 1.5 in
            // both cases.
            p.dodgeRate = 0.2f;
            p.toughness = 0.3f;
            p.critRate = 0.2f;
            p.critDamagePercent = 1.5f;
            break;
        case EntrustTaskType::TargetNumMonster:
        case EntrustTaskType::TargetDuration:
            p.dodgeRate = 0.05f;
            p.toughness = 0.1f;
            p.critRate = 0.1f;
            p.critDamagePercent = 1.5f;
            break;
        // Other task types keep the rates the monster came with.
        default:
            break;
    }
    return data;
}

}  // namespace game
