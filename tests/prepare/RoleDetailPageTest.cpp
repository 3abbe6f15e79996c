// The role detail tab: its five lines and ten-line board as a battle would start, the worn cells
// and board marks, and what a wear from the detail window redraws.
#include <filesystem>
#include <set>

#include <unistd.h>

#include "framework/WindowMgr.h"
#include "home/equipment/EqDetailWindow.h"
#include "PrepareFixture.h"
#include "data/svr/HeroPropertySvr.h"
#include "foundation/ClassExpond.h"
#include "foundation/EnumExpond.h"
#include "home/equipment/EqDisplayBoard.h"
#include "home/equipment/RoleDetailPage.h"
#include "battle/hero/HeroAnimationCtrl.h"
#include "platform/render/RenderSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game::test {
namespace {

// Opens the role tab by clicking its bottom-bar button, then compares what the scene shows with
// values worked out from the same services the game uses. Pieces are gained and worn through EqSvr
// before the tab opens, so that its first drawing already has them; later changes go through
// clicks on the page itself. Expected texts are built with the game's own formatting helpers, so
// these tests check which value lands on which line rather than how numbers are formatted. The
// last test draws the tab off screen and inspects the pixels.
class RoleDetail : public PrepareFixture {
protected:
    std::string R(const std::string& rest) const { return std::string(kRole) + "/" + rest; }
    // Hides the fixture's Page(), which returns the prepare page. This one looks the tab up by
    // path on each call and is null when no such object is found.
    static RoleDetailPage* Page() { return Get<RoleDetailPage>(kRole); }
    void OpenTab() {
        ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn1"));
        host.RunSeconds(0.2);
        ASSERT_TRUE(Shown(kRole));
    }
    // The hero's values as the battle computes them from the worn pieces.
    static float Expected(PropertyTypeEnum type) {
        // Asked at the moment of the call, so an expectation evaluated after a wear is compared
        // with the new pieces, not with a value kept from before.
        return HeroPropertySvr::instance().GetRoleStateValueMgr(nullptr)->GetPropertyByPropertyName(type);
    }
    static std::string Whole(PropertyTypeEnum type) { return ClassExpond::ToDisplayStr(Expected(type)); }
};

TEST_F(RoleDetail, TheFiveLinesAndTheDetailBoardShowTheBattleValues) {
    Wear(Gain(23033));
    OpenTab();
    using P = PropertyTypeEnum;
    EXPECT_EQ(TextOf(R("maxHpTextPlate/maxHpText")), "生命:  " + Whole(P::MaxHp));
    EXPECT_EQ(TextOf(R("adAtkTextPlate/adAtkText")), "物攻:  " + Whole(P::AdAtkValue));
    EXPECT_EQ(TextOf(R("apAtkTextPlate/apAtkText")), "法攻:  " + Whole(P::ApAtkValue));
    EXPECT_EQ(TextOf(R("adDefenceTextPlate/adDefenceText")), "物防:  " + Whole(P::AdDefenceValue));
    EXPECT_EQ(TextOf(R("apDefenceTextPlate/apDefenceText")), "法防:  " + Whole(P::ApDefenceValue));

    EXPECT_FALSE(Shown(R("detailPropertyBoard")));
    ASSERT_TRUE(host.Click(R("propertyDetailBtn")));
    EXPECT_TRUE(Shown(R("detailPropertyBoard")));
    EXPECT_TRUE(Shown(R("fullScreenBtn")));
    struct Line {
        const char* name;
        P type;
        float times;
    };
    // Each name is used twice in the looked-up path, as in
    // detailPropertyBoard/detailHpTextPlate/detailHpText, so it must match the scene's spelling
    // letter for letter. A miss makes TextOf return its "<no text at ...>" string, which fails the
    // comparison. The factor 100 turns a fraction into a percentage before formatting: a dodge of
    // 0.25 is passed on as 25.
    for (const Line& l : std::vector<Line>{{"detailHpText", P::MaxHp, 1},
                                           {"detailAdAtkText", P::AdAtkValue, 1},
                                           {"detailAdDefenceText", P::AdDefenceValue, 1},
                                           {"detailApAtkText", P::ApAtkValue, 1},
                                           {"detailApADefenceText", P::ApDefenceValue, 1},
                                           {"detailDodgeText", P::Dodge, 100},
                                           {"detailCritRateText", P::CritRate, 100},
                                           {"detailCritEffectext", P::CritDamageRate, 100},
                                           {"detailToughnessText", P::Toughness, 100},
                                           {"detailDamageReduceRateText", P::DamageReductionPercent, 100}}) {
        const std::string text = TextOf(R("detailPropertyBoard/" + std::string(l.name) + "Plate/" + l.name));
        EXPECT_EQ(text, EnumExpond::ToSimpleName(l.type) + ":  " + EnumExpond::GetDisplayStr(l.type, Expected(l.type) * l.times)) << l.name;
        // The rates read as percentages, the rest as whole numbers.
        EXPECT_EQ(text.back() == '%', l.times == 100) << text;
    }
    // Hiding the tab leaves the board open; the full-screen button closes it.
    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn2"));
    OpenTab();
    EXPECT_TRUE(Shown(R("detailPropertyBoard")));
    ASSERT_TRUE(host.Click(R("fullScreenBtn")));
    EXPECT_FALSE(Shown(R("detailPropertyBoard")));
    EXPECT_FALSE(Shown(R("fullScreenBtn")));
}

TEST_F(RoleDetail, WearingFromTheDetailWindowMovesTheMarkAndRedrawsTheCellModelAndLines) {
    auto light = Gain(23012), plate = Gain(23033);  // the starting pieces have no board cell
    Wear(light);
    OpenTab();
    RoleDetailPage* page = Page();
    ASSERT_TRUE(page);
    auto* board = page->eqDisplayBoard.Get();
    // Reads the board's dictionary afresh on each call, because the wear below replaces the marked
    // cell and a pointer kept from here would still name the old one.
    auto marked = [board] { return board->selectingEqDict[EqType::Armor].Get(); };
    ASSERT_TRUE(marked());
    EXPECT_EQ(marked()->Uuid(), light->uuId);
    EXPECT_EQ(page->armorEqUiItem->Uuid(), light->uuId);
    const std::string hpBefore = TextOf(R("maxHpTextPlate/maxHpText"));
    auto* ske = page->heroDisplay->GetGameObject()->GetComponent<platform::SkeletonAnimation>();
    ASSERT_TRUE(ske);
    // A copy taken before the wear, as is hpBefore. The inequality checks below rely on the two
    // armours differing in both skin and maximum health, so other ids must keep that difference.
    const std::string skinBefore = ske->SkinName();

    // A board cell opens the detail window, and its wear button wears the piece.
    ASSERT_TRUE(host.Click(BoardCell(kRole, plate->uuId)));
    // Lets the window opened by the cell click come up before its wear button is looked for.
    host.RunSeconds(0.4);
    ASSERT_TRUE(WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<EqDetailWindow>());
    ASSERT_TRUE(host.Click("MainMgr/WindowMgr/layer1/EqDetailWindow/body/wearBtn"));
    EXPECT_EQ(EqSvr::instance().GetCurWearArmorUserEqItem(), plate);
    ASSERT_TRUE(marked());
    EXPECT_EQ(marked()->Uuid(), plate->uuId);
    EXPECT_TRUE(marked()->isSelecting);
    // The old cell must lose its own flag as well; the dictionary alone would not show two cells
    // left highlighted.
    auto* lightCell = Get<EqUiItem>(BoardCell(kRole, light->uuId));
    ASSERT_TRUE(lightCell);
    EXPECT_FALSE(lightCell->isSelecting);
    EXPECT_EQ(page->armorEqUiItem->Uuid(), plate->uuId);
    EXPECT_NE(ske->SkinName(), skinBefore);
    EXPECT_NE(TextOf(R("maxHpTextPlate/maxHpText")), hpBefore);
    EXPECT_EQ(TextOf(R("maxHpTextPlate/maxHpText")), "生命:  " + Whole(PropertyTypeEnum::MaxHp));
}

TEST_F(RoleDetail, AWornPieceWithoutItsTableRowShowsAnEmptyPlaceAndAddsNothing) {
    auto sub = EqSvr::instance().GetCurWearSubWeaponUserEqItem();
    ASSERT_TRUE(sub);
    // Changes the worn item itself, not a copy, which the next assertion confirms. It has to
    // happen before the tab opens, since the page is expected to meet the missing row while
    // drawing.
    sub->itemId = 99999;  // its row is gone
    ASSERT_FALSE(EqSvr::instance().GetCurWearSubWeaponData());
    OpenTab();
    EXPECT_FALSE(Shown(R("subWeaponEqUiItem/" + std::string(EqUiItem::kNamePrefix) + std::to_string(sub->uuId))));
    EXPECT_FALSE(Page()->subWeaponEqUiItem->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Page()->weaponEqUiItem->GetGameObject()->ActiveSelf());
    // The lines as without a sub-weapon.
    EqSvr& eq = EqSvr::instance();
    auto weapon = eq.GetCurWearWeaponData();
    auto armor = eq.GetCurWearArmorData();
    // Leaves the sub-weapon out by hand, giving an expected total that does not depend on how the
    // service treats the missing row.
    std::vector<std::shared_ptr<EqData>> worn{weapon, armor};
    RoleStateValueMgr store;
    store.Init(nullptr, HeroPropertySvr::instance().GetHeroRolePropertyData(), weapon->weaponType, armor->armorType, &worn);
    EXPECT_EQ(TextOf(R("maxHpTextPlate/maxHpText")), "生命:  " + ClassExpond::ToDisplayStr(store.GetPropertyByPropertyName(PropertyTypeEnum::MaxHp)));
}

// ---- the picture ---------------------------------------------------------------------------------

// The role tab with the detail board open: written where ROLEDETAIL_PICTURE says (the
// repository's docs/roledetail.png when it is made again), else to a temporary file that is
// checked and removed.
TEST_F(RoleDetail, APictureOfTheTab) {
    auto rs = platform::RenderSystem::CreateOffscreen();
    // Without a renderer the test is reported as skipped and returns here, before any piece is
    // gained.
    if (!rs) GTEST_SKIP() << "no software renderer";
    for (int id : {20005, 20023, 25004, 20052, 23012, 20031, 23021, 20006}) Gain(id);
    Wear(Gain(23033));
    Wear(Gain(20007));
    OpenTab();
    ASSERT_TRUE(host.Click(R("propertyDetailBtn")));
    host.RunSeconds(0.5);
    const char* env = std::getenv("ROLEDETAIL_PICTURE");
    // An empty variable counts as unset. The process id keeps test processes running at the same
    // time from writing to the same temporary file.
    const std::string file = env && *env ? std::string(env)
                                         : (std::filesystem::temp_directory_path() / ("roledetail-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
    EXPECT_EQ(w, 750);
    EXPECT_EQ(h, 1334);
    // A set keeps each distinct pixel value once, so a blank or nearly flat picture fails the
    // check below even when its size is right.
    std::set<uint32_t> colours(px.begin(), px.end());
    EXPECT_GT(colours.size(), 50u);
    // Only the temporary file is removed; a picture written to a requested path stays.
    if (!env || !*env) std::filesystem::remove(file);
}

}  // namespace
}  // namespace game::test
