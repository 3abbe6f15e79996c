// One owned piece: built from its saved record and configuration, refreshed after changes,
// and the typed views the worn slots use.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "data/config/EqConfigMgr.h"
#include "data/model/EqData.h"
#include "data/model/ModelExpond.h"
#include "foundation/ItemIdEnum.h"

namespace game::test {
namespace {

using P = PropertyTypeEnum;
using platform::LogLevel;

// The pieces share one break-through row: its first step adds 10 physical attack from level 21,
// its second 50 health from level 41. The enhance table has ratio 1, so a value is simply base +
// growth + steps reached.
class EqPieces : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        UnitEnhanceTable(200);
        AddBreakThrough(60001, "1,10|5,50");
        // A Heavy weapon chain 20010 (R) -> 20011 (SR) -> 20012 (SSR).
        AddEq(20010, EqType::Weapon, 1, "5,100|11,1.2", QualityEnum::R, 60001, "20010,20011,20012");
        // All three weapons of the chain are configured with quality R, the quality the chain
        // starts from. The saved record carries the present quality, and the skill level follows
        // from the distance between the two.
        AddEq(20011, EqType::Weapon, 1, "5,150|11,1.2", QualityEnum::R, 60001, "20010,20011,20012");
        AddEq(20012, EqType::Weapon, 1, "5,200|11,1.2", QualityEnum::R, 60001, "20010,20011,20012");
        AddEq(23001, EqType::Armor, 3, "3,80|7,5|8,9", QualityEnum::N);
        AddEq(25001, EqType::SubWeapon, 0, "3,20", QualityEnum::N);
    }
};

// Level 21 is the first level with a break-through step, so physical attack is 100 + 20 * 1.85 +
// 10 = 147. A property the piece lacks is returned as 0 but still carries the type that was asked
// for, so callers need no separate check.
TEST_F(EqPieces, APieceTakesItsCopiesFromConfigurationAndRecord) {
    auto item = Piece(20010, 21, QualityEnum::R, 7);
    auto eq = EqConfigMgr::instance().GetEqData(item);
    ASSERT_TRUE(eq);
    EXPECT_EQ(eq->itemId, 20010);
    EXPECT_EQ(eq->name, "eq20010");
    EXPECT_EQ(eq->icon, "icon20010");
    EXPECT_EQ(eq->level, 21);
    EXPECT_EQ(eq->type, ItemType::Eq);
    EXPECT_EQ(eq->eqType, EqType::Weapon);
    EXPECT_EQ(eq->originQuality, QualityEnum::R);
    EXPECT_EQ(eq->quality(), ItemIdEnum::GetItemQuality(20010));
    EXPECT_EQ(eq->userItem, item);  // the saved record itself
    EXPECT_EQ(eq->eqConfig, EqConfigMgr::instance().GetEqConfigById(20010));
    EXPECT_FLOAT_EQ(eq->propertyDict[P::AdAtkValue], 100 + 20 * 1.85f + 10);
    EXPECT_FLOAT_EQ(eq->GetProperty(P::AtkDistance).value, 1.2f);
    EXPECT_FLOAT_EQ(eq->GetProperty(P::CritRate).value, 0);
    EXPECT_EQ(eq->GetProperty(P::CritRate).type, P::CritRate);
}

// The piece copies level and properties out of the record and does not watch it. Whoever changes
// the record has to call UpdateData before reading the piece: level 6 then gives 100 + 5 * 1.85 =
// 109.25.
TEST_F(EqPieces, ChangesToTheRecordShowAfterUpdateData) {
    auto item = Piece(20010, 5, QualityEnum::R);
    auto eq = EqConfigMgr::instance().GetEqData(item);
    item->level = 6;
    EXPECT_EQ(eq->level, 5);  // a copy, stale until refreshed
    eq->UpdateData();
    EXPECT_EQ(eq->level, 6);
    EXPECT_FLOAT_EQ(eq->propertyDict[P::AdAtkValue], 100 + 5 * 1.85f);
}

// UpdateData looks the configuration up again by the saved id, so a changed id is enough to move
// the piece along its chain. At level 40 only the step of level 21 counts: 150 + 39 * 1.85 + 10 =
// 232.15.
TEST_F(EqPieces, AQualityUpThatChangedTheSavedIdFetchesTheNewConfiguration) {
    auto item = Piece(20010, 40, QualityEnum::R);
    auto eq = EqConfigMgr::instance().GetEqData(item);
    item->itemId = 20011;
    item->quality = QualityEnum::SR;
    eq->UpdateData();
    EXPECT_EQ(eq->itemId, 20011);
    EXPECT_EQ(eq->eqConfig->id, 20011);
    EXPECT_FLOAT_EQ(eq->propertyDict[P::AdAtkValue], 150 + 39 * 1.85f + 10);
    EXPECT_EQ(eq->GetActiveSkillLevel(), 1);  // SR over the chain's R
}

// When the lookup fails, the old configuration and id stay in place, so the piece remains usable
// instead of ending up half updated.
TEST_F(EqPieces, ASavedIdWithoutConfigurationKeepsThePieceAsItWas) {
    auto item = Piece(20010, 3, QualityEnum::R);
    auto eq = EqConfigMgr::instance().GetEqData(item);
    item->itemId = 20999;
    eq->UpdateData();
    EXPECT_EQ(Logged(LogLevel::Error, "eqconfig1 = null || userItem1 == null"), 1);
    ASSERT_TRUE(eq->eqConfig);
    EXPECT_EQ(eq->eqConfig->id, 20010);
    EXPECT_EQ(eq->itemId, 20010);
}

// Both arguments are needed. Either one being null logs the error and returns before anything is
// copied, which is why the id and level of the valid argument do not show up.
TEST_F(EqPieces, UpdateDataWithoutConfigurationOrRecordChangesNothing) {
    auto eq = EqConfigMgr::instance().GetEqData(Piece(20010, 3, QualityEnum::R));
    eq->UpdateData(nullptr, Piece(20011, 9, QualityEnum::SR));
    eq->UpdateData(EqConfigMgr::instance().GetEqConfigById(20011), nullptr);
    EXPECT_EQ(Logged(LogLevel::Error, "eqconfig1 = null || userItem1 == null"), 2);
    EXPECT_EQ(eq->itemId, 20010);
    EXPECT_EQ(eq->level, 3);
}

// Clone copies the piece's own values but only the pointer to the record. Writing through the
// copy's userItem therefore changes the record that the original uses too.
TEST_F(EqPieces, ACloneSharesTheSavedRecord) {
    auto item = Piece(20010, 3, QualityEnum::R);
    auto eq = EqConfigMgr::instance().GetEqData(item);
    auto copy = eq->Clone();
    EXPECT_NE(copy, eq);
    EXPECT_EQ(copy->userItem, item);
    EXPECT_EQ(copy->propertyDict, eq->propertyDict);
    copy->userItem->level = 9;
    EXPECT_EQ(eq->userItem->level, 9);
}

TEST_F(EqPieces, AViewOutlivesTheListThatHeldItsRecord) {
    std::vector<std::shared_ptr<UserItem>> saved = {Piece(20010, 3, QualityEnum::R)};
    auto eq = EqConfigMgr::instance().GetEqData(saved[0]);
    // Clearing the list drops its reference, and the record lives on because the piece holds a
    // shared pointer to it. UpdateData would otherwise read a freed record.
    saved.clear();
    eq->UpdateData();
    EXPECT_EQ(eq->level, 3);
}

// The list has a fixed length and order whatever the piece owns: this armour has no attack, and
// both attacks still appear as 0. Callers can rely on the positions.
TEST_F(EqPieces, TheEnhanceablePropertiesInTheirDisplayOrder) {
    auto eq = EqConfigMgr::instance().GetEqData(Piece(23001, 1, QualityEnum::N));
    auto list = eq->GetCanEnhanceProperty();
    ASSERT_EQ(list.size(), 5u);
    const std::vector<std::pair<P, float>> expected = {
        {P::MaxHp, 80}, {P::AdAtkValue, 0}, {P::ApAtkValue, 0}, {P::AdDefenceValue, 5}, {P::ApDefenceValue, 9}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(list[i].type, expected[i].first);
        EXPECT_FLOAT_EQ(list[i].value, expected[i].second);
    }
}

// The general lookup and the three typed ones return null for an id without configuration, and
// GetEqData does the same for a null record, so callers have to test the result.
TEST_F(EqPieces, WithoutConfigurationThereIsNoPiece) {
    auto item = Piece(20999, 1, QualityEnum::N);
    EXPECT_FALSE(EqConfigMgr::instance().GetEqData(item));
    EXPECT_FALSE(EqConfigMgr::instance().GetWeaponData(item));
    EXPECT_FALSE(EqConfigMgr::instance().GetArmorData(item));
    EXPECT_FALSE(EqConfigMgr::instance().GetSubWeaponData(item));
    EXPECT_FALSE(EqConfigMgr::instance().GetEqData(nullptr));
}

TEST_F(EqPieces, TypedViewsCarryTheSubTypeAndTheOriginQuality) {
    auto item = Piece(20011, 21, QualityEnum::SR);
    auto weapon = EqConfigMgr::instance().GetWeaponData(item);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->weaponType, WeaponType::Heavy);
    EXPECT_EQ(weapon->normalAtkId, 30002);
    EXPECT_EQ(weapon->itemId, 20011);
    EXPECT_EQ(weapon->level, 21);
    EXPECT_EQ(weapon->eqType, EqType::Weapon);
    EXPECT_EQ(weapon->icon, "icon20011");
    EXPECT_EQ(weapon->userItem, item);
    // The origin quality comes from the configuration (R), although the saved record is already
    // SR.
    EXPECT_EQ(weapon->originQuality, QualityEnum::R);
    EXPECT_EQ(weapon->propertyDict, EqConfigMgr::instance().GetEqData(item)->propertyDict);

    auto armor = EqConfigMgr::instance().GetArmorData(Piece(23001, 1, QualityEnum::N));
    ASSERT_TRUE(armor);
    EXPECT_EQ(armor->armorType, ArmorType::Cloth);
    EXPECT_EQ(armor->originQuality, QualityEnum::N);

    auto sub = EqConfigMgr::instance().GetSubWeaponData(Piece(25001, 1, QualityEnum::N));
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->eqType, EqType::SubWeapon);
    EXPECT_FLOAT_EQ(sub->propertyDict[P::MaxHp], 20);
    EXPECT_EQ(sub->originQuality, QualityEnum::N);
}

// The skill level is the number of quality steps above the origin: R over R is 0, SR is 1, SSR is
// 2. The typed view and the plain piece must agree, because worn slots read the first and the rest
// reads the second. Armour with origin N saved as R reads 1.
TEST_F(EqPieces, TypedViewsReadSkillLevelsLikeThePiece) {
    struct Row { int itemId; QualityEnum quality; int skillLevel; };
    const Row rows[] = {{20010, QualityEnum::R, 0}, {20011, QualityEnum::SR, 1}, {20012, QualityEnum::SSR, 2}};
    for (const Row& r : rows) {
        auto item = Piece(r.itemId, 1, r.quality);
        auto weapon = EqConfigMgr::instance().GetWeaponData(item);
        ASSERT_TRUE(weapon) << r.itemId;
        EXPECT_EQ(weapon->originQuality, EqConfigMgr::instance().GetEqData(item)->originQuality) << r.itemId;
        EXPECT_EQ(weapon->GetActiveSkillLevel(), r.skillLevel) << r.itemId;
        EXPECT_EQ(EqConfigMgr::instance().GetEqData(item)->GetActiveSkillLevel(), r.skillLevel) << r.itemId;
    }
    auto armor = EqConfigMgr::instance().GetArmorData(Piece(23001, 1, QualityEnum::R));
    ASSERT_TRUE(armor);
    EXPECT_EQ(armor->GetActiveSkillLevel(), 1);
    auto sub = EqConfigMgr::instance().GetSubWeaponData(Piece(25001, 1, QualityEnum::N));
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->GetActiveSkillLevel(), 0);
}

// The mock weapon is made without a saved record, so GetActiveSkillLevel has to cope with a null
// userItem and answers 0. Its values are read from propertyList by position, which fixes their
// order.
TEST_F(EqPieces, TheMockWeapon) {
    auto weapon = EqConfigMgr::instance().GetMockWeaponData();
    EXPECT_EQ(weapon->level, 1);
    EXPECT_EQ(weapon->name, "铁剑");
    EXPECT_EQ(weapon->weaponType, WeaponType::Light);
    ASSERT_EQ(weapon->propertyList.size(), 4u);
    EXPECT_EQ(weapon->propertyList[1].type, P::AtkDistance);
    EXPECT_FLOAT_EQ(weapon->propertyList[2].value, 0.3f);
    EXPECT_EQ(weapon->propertyList[3].type, P::AtkInterval);
    EXPECT_FALSE(weapon->userItem);
    EXPECT_EQ(weapon->GetActiveSkillLevel(), 0);
}

}  // namespace
}  // namespace game::test
