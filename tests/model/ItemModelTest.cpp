// Merging reward lists, the fixed item records of the constants, the older skill record and
// the role records' defaults.
#include <gtest/gtest.h>

#include <vector>

#include "ModelTestSupport.h"
#include "data/config/EntrustRewardConfigMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/ShopModuleConfig.h"
#include "data/config/SkillConfigMgr.h"
#include "data/model/ModelExpond.h"
#include "data/model/RoleData.h"
#include "data/model/SkillData.h"
#include "foundation/ItemIdEnum.h"

namespace game::test {
namespace {

// Coins occur twice in the list on purpose. The 30 go to the first entry, 20 + 30 = 50, and the
// later entry keeps its 5, so duplicates already present are not joined.
TEST(AddItem, AStackableIdAddsToTheFirstEntryOfThatId) {
    std::vector<ItemData> list = {ItemData::InsCoinItemData(20), ItemData::InsDiamondItemData(1),
                                  ItemData::InsCoinItemData(5)};
    auto& same = ModelExpond::AddItem(list, ItemData::InsCoinItemData(30));
    // The call returns the list it was given, changed in place, and not a copy.
    EXPECT_EQ(&same, &list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].num, 50);
    EXPECT_EQ(list[2].num, 5);
}

// Two pieces with the same id 20001 stay two entries of one each, because equipment is not
// stacked. The enhance item is stackable but has no entry yet, so it is appended as well.
TEST(AddItem, EquipmentAndNewIdsAreAppended) {
    std::vector<ItemData> list;
    ModelExpond::AddItem(list, ItemData::InsItemData(20001, 1));
    ModelExpond::AddItem(list, ItemData::InsItemData(20001, 1));
    ModelExpond::AddItem(list, ItemData::InsEnhanceResItemData(4));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].itemId, 20001);
    EXPECT_EQ(list[2].itemId, ItemIdEnum::EnhanceRes);
}

TEST(AddItem, AListIsMergedItemByItemInOrder) {
    std::vector<ItemData> list = {ItemData::InsCoinItemData(1)};
    // The coins join the existing entry, 1 + 2 = 3, and 23001 is appended. The first break-through
    // item is appended too, and the second then finds it and makes it 3 + 4 = 7: each item sees
    // the result of the ones before it.
    ModelExpond::AddItem(list, std::vector<ItemData>{ItemData::InsItemData(23001, 1), ItemData::InsCoinItemData(2),
                                                     ItemData::InsBreawkThroughResItemData(3),
                                                     ItemData::InsBreawkThroughResItemData(4)});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].num, 3);
    EXPECT_EQ(list[1].itemId, 23001);
    EXPECT_EQ(list[2].num, 7);
    // A list merged into itself doubles.
    ModelExpond::AddItem(list, list);
    // Source and target are the same list here. Coins become 3 + 3 = 6, and the equipment 23001 is
    // appended again as the fourth entry. The merge must stop after the three original items and
    // survive the list growing while it is being read.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].num, 6);
    EXPECT_EQ(list[3].itemId, 23001);
}

TEST(FixedItems, ThePresentAndTheTenSilverChestPrice) {
    // These records are read straight from static members, so the test needs no fixture and no
    // config entries. Prices and presents use the same item type, with the currency given as the
    // item id.
    EXPECT_EQ(GameConfig::GitForWarrior.itemId, 53100);
    EXPECT_EQ(GameConfig::GitForWarrior.num, 15);
    EXPECT_EQ(GameConfig::GitForWarrior.level, 1);
    EXPECT_EQ(ShopModuleConfig::openTenSilverChestPrice.itemId, ItemIdEnum::Diamond);
    EXPECT_EQ(ShopModuleConfig::openTenSilverChestPrice.num, 800);
    EXPECT_EQ(ShopModuleConfig::openTenSilverChestPrice.level, 1);
}

class EntrustRewards : public ModelFixture {};

TEST_F(EntrustRewards, TheDrawsGiveItemsAtLevelOne) {
    auto& mgr = EntrustRewardConfigMgr::instance();
    // The reward is drawn at random, so the test repeats the draw and accepts either outcome. The
    // amount must match the item drawn: 182 for coins, 72 for anything else.
    for (int i = 0; i < 50; ++i) {
        ItemData reward = mgr.GetRewardItemByDifficult(EntrustTaskDiffculty::Easy, 1);
        EXPECT_EQ(reward.level, 1);
        EXPECT_EQ(reward.num, reward.itemId == ItemIdEnum::Coin ? 182 : 72);
        EXPECT_EQ(mgr.GetLetterReward(1).level, 1);
    }
}

TEST(OlderSkillRecord, TheThreeMockBuilders) {
    auto& mgr = SkillConfigMgr::instance();
    struct Case {
        std::shared_ptr<SkillData> skill;
        const char* name;
        const char* ani;
        float maxDistance;
        float baseValue;
        float ratio;
    };
    // The columns hold what differs between the three builders; the loop below checks the values
    // they share, such as the effect name, level 1 and a cooldown of 3. The weapon skill has no
    // base value and a ratio of 100, the two monster attacks have 10 and 30.
    const std::vector<Case> cases = {
        {mgr.GetMockWeaponSkillData(), "劈砍", "sword_attack", 2, 0, 100},
        {mgr.GetMockMonsterNormalAtkSkillData(), "普通攻击", "attack", 3, 10, 30},
        {mgr.GetMockMonsterCtilAtkSkillData(), "普通攻击", "atk", 2, 10, 30},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.skill);
        EXPECT_EQ(c.skill->name, c.name);
        EXPECT_EQ(c.skill->aniName, c.ani);
        EXPECT_EQ(c.skill->effectName, "PikanEffect");
        EXPECT_EQ(c.skill->des, "");
        EXPECT_EQ(c.skill->releaseType, SkillReleaseType::Active);
        EXPECT_EQ(c.skill->level, 1);
        EXPECT_FLOAT_EQ(c.skill->cdTime, 3);
        // One effect with one hit is required before index 0 is read, here and again for the hit
        // list.
        ASSERT_EQ(c.skill->skillEffect.size(), 1u);
        const auto& effect = c.skill->skillEffect[0];
        EXPECT_FLOAT_EQ(effect.minDistance, 0);
        EXPECT_FLOAT_EQ(effect.maxDistance, c.maxDistance);
        ASSERT_EQ(effect.HitEffect.size(), 1u);
        const auto& hit = effect.HitEffect[0];
        EXPECT_EQ(hit.targetType, SkillEffectTargetType::Enemy);
        EXPECT_EQ(hit.areaType, SkillEffectAreaType::Group);
        EXPECT_EQ(hit.effectType, SkillEffectType::Damage);
        EXPECT_FLOAT_EQ(hit.baseValue, c.baseValue);
        EXPECT_EQ(hit.changeValueProperty, PropertyTypeEnum::AdAtkValue);
        EXPECT_FLOAT_EQ(hit.changeValueRatio, c.ratio);
        EXPECT_FLOAT_EQ(hit.value1, 0);
    }
}

TEST(RoleRecords, ConstructionDefaults) {
    // Several defaults are not zero. An untouched record already has 1 for attack, defence and
    // health, which counts in anything computed from it.
    RolePropertyData p;
    EXPECT_EQ(p.level, 1);
    EXPECT_FLOAT_EQ(p.maxHp, 1);
    EXPECT_FLOAT_EQ(p.maxMp, 10);
    EXPECT_FLOAT_EQ(p.mpRecoverSpeed, 0.3f);
    EXPECT_FLOAT_EQ(p.initMp, 1);
    EXPECT_FLOAT_EQ(p.adAtkValue, 1);
    EXPECT_FLOAT_EQ(p.apDefenctValue, 1);
    EXPECT_FLOAT_EQ(p.atkInterval, 0);
    EXPECT_FLOAT_EQ(p.critDamagePercent, 1.5f);
    EXPECT_FLOAT_EQ(p.sizeScale, 1);
    EXPECT_FLOAT_EQ(p.moveSpeed, 2);
    EXPECT_EQ(p.weaponType, WeaponType::None);

    // Each number equals its position in the argument list, so a field shows which argument it
    // received: maxMp is the 2nd, adDefenctValue the 7th, critDamagePercent the 17th. Level, size
    // and move speed are not set by the call and keep their defaults.
    RolePropertyData ins = RolePropertyData::Ins(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                                                 WeaponType::Far, ArmorType::Light);
    EXPECT_FLOAT_EQ(ins.maxMp, 2);
    EXPECT_FLOAT_EQ(ins.adDefenctValue, 7);
    EXPECT_FLOAT_EQ(ins.minAtkDistance, 10);
    EXPECT_FLOAT_EQ(ins.critDamagePercent, 17);
    EXPECT_EQ(ins.armorType, ArmorType::Light);
    EXPECT_EQ(ins.level, 1);
    EXPECT_FLOAT_EQ(ins.sizeScale, 1);
    EXPECT_FLOAT_EQ(ins.moveSpeed, 2);

    // A bare monster record is already marked as a monster of normal level, but it faces the
    // default way and has no attack skill until something fills it.
    MonsterRoleData m;
    EXPECT_EQ(m.roleType, RoleTypeEnum::Monster);
    EXPECT_EQ(m.levelType, MonsterLevelType::Normal);
    EXPECT_FLOAT_EQ(m.sizeScale, 1);
    EXPECT_FALSE(m.isFlipX);
    EXPECT_FALSE(m.normalAtkSkillData);
}

}  // namespace
}  // namespace game::test
