// The hero's battle value and its events.
#include "SvrTestSupport.h"
#include "data/config/ConfigPathConfig.h"
#include "data/config/EnhanceAndBreakThroughNeedResConfigMgr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/HeroPropertySvr.h"
#include "foundation/SvrEvent.h"

namespace game::test {
namespace {

// Checks that the hero's cached view of the worn equipment and the battle value follow changes
// made through EqSvr. The fixture supplies enhancement costs, restarts the services and then
// collects the battle values that are announced. The tests enhance, swap or preview pieces and
// compare the cached pieces and collected values with the result.
class HeroPropertySvrTest : public SvrFixture {
protected:
    // The cost table is in place before the restart and the enhancements. The listener comes last,
    // so anything raised while loading is not collected and tests count from an empty list.
    void SetUp() override {
        SvrFixture::SetUp();
        AddConfig(std::string(ConfigPathConfig::ENHANCE_AND_BREAK_THROUGH_CONFIG_PATH),
                  R"([{"level":1,"coin":1,"enhanceRes":1,"breakThroughRes":0},{"level":2,"coin":1,"enhanceRes":1,"breakThroughRes":0}])");
        EnhanceAndBreakThroughNeedResConfigMgr::instance().Init();
        Restart();
        SvrEvent::BattleValueChange.AddListener(this, "t", [this](int v) { values.push_back(v); });
    }
    // The listener captures this fixture, so it must go before the fixture is destroyed.
    void TearDown() override {
        SvrEvent::BattleValueChange.RemoveListenersOf(this);
        SvrFixture::TearDown();
    }
    std::vector<int> values;
};

TEST_F(HeroPropertySvrTest, CachesTheWornPieces) {
    auto& hero = HeroPropertySvr::instance();
    ASSERT_TRUE(hero.wearWeapon && hero.wearArmor && hero.wearSubWeapon);
    EXPECT_EQ(hero.wearWeapon->userItem->itemId, 20001);
    // The field holds -1 until the value is asked for; after the getter runs, field and result
    // must agree.
    EXPECT_EQ(hero.curBattleValue, -1);
    EXPECT_EQ(hero.GetHeroCurBattleValue(), hero.curBattleValue);
}

TEST_F(HeroPropertySvrTest, OnlyTheWornPieceRaisesBattleValueChange) {
    auto& eq = EqSvr::instance();
    // This piece is owned but not worn, so enhancing it must succeed without announcing a value.
    auto spare = eq.GetEqDataByUserItem(eq.GainUserEqItem(20002, 1));
    ASSERT_EQ(eq.EnhanceEq(spare), EnhanceResult::Success);
    EXPECT_TRUE(values.empty());

    auto worn = eq.GetEqDataByUserItem(eq.GetCurWearWeaponUserEqItem());
    ASSERT_EQ(eq.EnhanceEq(worn), EnhanceResult::Success);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], HeroPropertySvr::instance().GetHeroCurBattleValue());
    EXPECT_EQ(HeroPropertySvr::instance().wearWeapon->level, 2);  // the cached view refreshed
}

TEST_F(HeroPropertySvrTest, WearingAnotherWeaponRecachesIt) {
    auto& eq = EqSvr::instance();
    auto other = eq.GainUserEqItem(20003, 1);
    eq.ChangeWearingEqByUserItem(other);
    // Compares pointers, not contents: the cached view must refer to the very record that was
    // gained.
    EXPECT_EQ(HeroPropertySvr::instance().wearWeapon->userItem, std::static_pointer_cast<UserItem>(other));
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(HeroPropertySvrTest, PreviewPieceTakesItsSlot) {
    auto& eq = EqSvr::instance();
    auto preview = eq.GetEqDataByUserItem(eq.GainUserEqItem(20100, 1));
    auto store = HeroPropertySvr::instance().GetRoleStateValueMgr(preview);
    // Still three pieces: the preview replaces the worn weapon at index 0 and is not appended.
    ASSERT_EQ(store->wearEqList.size(), 3u);
    EXPECT_EQ(store->wearEqList[0], preview);
    EXPECT_EQ(store->weaponType, static_cast<WeaponType>(1));  // the piece's sub-type
}

}  // namespace
}  // namespace game::test
