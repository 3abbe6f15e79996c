// The battle-prepare page as the player meets it: what it shows of the stage and its monsters,
// the restraint hint of both sides, wearing a piece from its board, start and back.
#include <filesystem>
#include <set>

#include <unistd.h>

#include "home/main/EntrustTaskWindow.h"
#include "PrepareFixture.h"
#include "battle/hero/HeroAnimationCtrl.h"
#include "battle/monster/MonsterBase.h"
#include "battle/ui/RestraintWindow.h"
#include "data/config/GameConfig.h"
#include "framework/WindowMgr.h"
#include "framework/TexMgr.h"
#include "home/equipment/EqDisplayBoard.h"
#include "home/equipment/HeroDisplayInPreparePage.h"
#include "home/equipment/HomeHero.h"
#include "home/equipment/PrepareBattleMonsterDisplay.h"
#include "home/main/MainPageTopBar.h"
#include "platform/render/RenderSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game::test {
namespace {

class PreparePage : public PrepareFixture {
protected:
    std::string P(const std::string& rest) const { return std::string(kPage) + "/" + rest; }
    static const platform::Sprite* Icon(EqType type, int subType) {
        return TexMgr::instance->GetEqSubTypeIcon(static_cast<int>(type), subType).get();
    }
    static const platform::Sprite* SpriteOf(const platform::Ref<platform::Image>& img) { return img ? img->sprite.get() : nullptr; }
};

// The hero side (left) has a restraint when the hero's weapon beats the first monster's armour
// or the hero's armour weakens its weapon; the monster side (right) the other way round.
TEST_F(PreparePage, TheRestraintBadgesFollowTheHeroAndTheFirstMonster) {
    using W = WeaponType;
    using A = ArmorType;
    struct Case {
        int heroWeaponId;  // 20001 heavy, 20031 far; the hero wears the cloth robe 23021
        W monsterWeapon;
        A monsterArmor;
        int h, m;
        bool left, right;
    };
    const std::vector<Case> cases{
        {20001, W::Light, A::Cloth, 1, 3, true, false},   // heavy beats cloth
        {20001, W::Light, A::Light, 2, 3, false, true},   // heavy is weakened by light armour
        {20031, W::Light, A::Cloth, 3, 3, false, false},  // far: no restraint
        {20031, W::Ap, A::Cloth, 3, 2, true, false},      // the robe weakens a magic weapon
        {20031, W::Heavy, A::Cloth, 3, 1, false, true},   // a heavy weapon beats the robe
    };
    Wear(Gain(23021));
    auto heavy = Gain(20001), far = Gain(20031);
    for (const Case& c : cases) {
        SCOPED_TRACE("weapon " + std::to_string(c.heroWeaponId) + " h " + std::to_string(c.h) + " m " + std::to_string(c.m));
        Wear(c.heroWeaponId == 20001 ? heavy : far);
        // A second monster that would restrain everything: only the first one counts.
        OpenFor(Stage({Monster(c.monsterWeapon, c.monsterArmor), Monster(W::Heavy, A::Light)}, 2));
        EXPECT_EQ(Page()->CheckHeroWeaponRestraint(), c.h);
        EXPECT_EQ(Page()->CheckMonsterWeaponRestraint(), c.m);
        EXPECT_EQ(Shown(P("suppressLeftBtn")), c.left);
        EXPECT_EQ(Shown(P("suppressLeftBottomBtn")), !c.left);
        EXPECT_EQ(Shown(P("suppressRightBtn")), c.right);
        EXPECT_EQ(Shown(P("suppressRightBottomBtn")), !c.right);
        EXPECT_FALSE(Shown(P("leftDetail")));
        EXPECT_FALSE(Shown(P("rightDetail")));
        if (c.left) {
            ASSERT_TRUE(host.Click(P("suppressLeftBtn")));
            EXPECT_TRUE(Shown(P("leftDetail")));
            EXPECT_EQ(Shown(P("leftDetail/leftWeaponRestraint")), c.h == 1);
            EXPECT_EQ(Shown(P("leftDetail/leftArmorRestraint")), c.m == 2);
            if (c.h == 1) {
                EXPECT_EQ(SpriteOf(Page()->leftDetailHeroWeaponSubTypeImg), Icon(EqType::Weapon, 1));
                EXPECT_EQ(SpriteOf(Page()->leftDetailMonsterArmorSubTypeImg), Icon(EqType::Armor, static_cast<int>(c.monsterArmor)));
            }
            if (c.m == 2) {
                EXPECT_EQ(SpriteOf(Page()->leftDetailHeroArmorSubTypeImg), Icon(EqType::Armor, 3));
                EXPECT_EQ(SpriteOf(Page()->leftDetailMonsterWeaponSubTypeImg), Icon(EqType::Weapon, static_cast<int>(c.monsterWeapon)));
            }
        }
        if (c.right) {
            ASSERT_TRUE(host.Click(P("suppressRightBtn")));
            EXPECT_TRUE(Shown(P("rightDetail")));
            EXPECT_EQ(Shown(P("rightDetail/rightArmorRestraint")), c.h == 2);
            EXPECT_EQ(Shown(P("rightDetail/rightWeaponRestraint")), c.m == 1);
        }
        // A tap beside the controls closes both; the plain badges take no press.
        ASSERT_TRUE(host.Click(P("clickToCloseBtn")));
        EXPECT_FALSE(Shown(P("leftDetail")));
        EXPECT_FALSE(Shown(P("rightDetail")));
        if (c.left) EXPECT_EQ(Page()->suppressLeftBtn->onClick.ListenerCount(), 1u);
        if (c.right) EXPECT_EQ(Page()->suppressRightBtn->onClick.ListenerCount(), 1u);
        ASSERT_TRUE(host.Click(P("header/backBtn")));
    }
}

TEST_F(PreparePage, ASuppressFactorIsClassifiedByExactSinglePrecisionEquality) {
    const float s = GameConfig::suppressValue;
    EXPECT_EQ(BattlePreparePageMain::ClassifySuppressValue(1), 3);
    EXPECT_EQ(BattlePreparePageMain::ClassifySuppressValue(1 - s), 2);
    EXPECT_EQ(BattlePreparePageMain::ClassifySuppressValue(1 + s), 1);
    log.Clear();
    EXPECT_EQ(BattlePreparePageMain::ClassifySuppressValue(1.1f), 0);
    EXPECT_TRUE(log.Contains("GetSuppressValue return an invalid float"));
}

// Reopening the page several times within one visit rebinds nothing twice.
TEST_F(PreparePage, ReopeningKeepsOneListenerPerBadgeAndRebuildsTheBoard) {
    Wear(Gain(23021));
    for (int i = 0; i < 3; ++i) {
        log.Clear();
        OpenFor(Stage({Monster(WeaponType::Ap, ArmorType::Cloth)}, 1));  // the first sword beats cloth: left
        EXPECT_TRUE(log.Contains(i == 0 ? "未初始化" : "已经初始化"));
        EXPECT_EQ(Page()->suppressLeftBtn->onClick.ListenerCount(), 1u);
        ASSERT_TRUE(host.Click(P("header/backBtn")));
    }
}

TEST_F(PreparePage, WearingFromTheBoardChangesTheWornPieceTheHeroAndTheHint) {
    Wear(Gain(23021));
    auto far = Gain(20031);
    OpenFor(Stage({Monster(WeaponType::Light, ArmorType::Cloth)}, 1));  // the first sword beats cloth
    ASSERT_TRUE(host.Click(P("suppressLeftBtn")));
    ASSERT_TRUE(Shown(P("leftDetail")));
    const std::string before = TextOf(P("heroDisplayInPreparePage/battleValueText"));
    HeroDisplayInPreparePage* hero = Page()->heroDisplayInPreparePage.Get();
    ASSERT_TRUE(hero);
    ASSERT_EQ(SpriteOf(hero->weaponTypeIconImg), Icon(EqType::Weapon, 1));
    platform::Audio::ClearRecords();
    const int clicksBefore = 0;

    ASSERT_TRUE(host.Click(BoardCell(kPage, far->uuId)));
    EXPECT_EQ(EqSvr::instance().GetCurWearWeaponUserEqItem(), far);
    EXPECT_EQ(Page()->heroWeaponData->weaponType, WeaponType::Far);
    EXPECT_NE(TextOf(P("heroDisplayInPreparePage/battleValueText")), before);
    EXPECT_EQ(TextOf(P("heroDisplayInPreparePage/battleValueText")), std::to_string(hero->roleStateValueMgr->ComputedBattleValue()));
    EXPECT_EQ(SpriteOf(hero->weaponTypeIconImg), Icon(EqType::Weapon, 4));
    // The model holds the bow now.
    HeroAnimationCtrl* model = hero->heroAnimationCtrl.Get();
    ASSERT_TRUE(model && model->weaponSlot);
    auto* board = Page()->eqDisplayBoard.Get();
    EXPECT_EQ(board->curSelectEqItemDict[EqType::Weapon].Get()->Uuid(), far->uuId);
    // No restraint is left on the hero's side: the open panel closes, the badges switch.
    EXPECT_FALSE(Shown(P("leftDetail")));
    EXPECT_FALSE(Shown(P("suppressLeftBtn")));
    EXPECT_TRUE(Shown(P("suppressLeftBottomBtn")));
    EXPECT_EQ(Clicks(), clicksBefore);  // the board plays its own change sound, not a click
}

TEST_F(PreparePage, TwoStartPressesStartOneBattleWithOneClick) {
    OpenFromStartButton();
    platform::Audio::ClearRecords();  // a long run trims them
    const int clicks = 0;
    ASSERT_TRUE(host.Click(P("startBtn")));
    EXPECT_TRUE(MainMgr::instance->IsSwitchingScene());
    // The second press, and a tutorial calling the handler after the tap, change nothing.
    host.Click(P("startBtn"));
    Page()->OnStartBtnClick();
    EXPECT_EQ(Clicks(), clicks + 1);
    ASSERT_TRUE(host.RunUntil([] { return Scene() == "Game" && !MainMgr::instance->IsSwitchingScene(); }, 600));
    EXPECT_EQ(LevelSvr::instance().curLevelConfig->chapterId, 2);
}

TEST_F(PreparePage, MonsterSlotsFollowTheAnnouncedMonsters) {
    using W = WeaponType;
    using A = ArmorType;
    struct Case {
        int shown;
        int activeSlots;
    };
    for (const Case& c : std::vector<Case>{{2, 2}, {3, 3}, {4, 3}, {1, 1}}) {
        SCOPED_TRACE(std::to_string(c.shown) + " announced");
        std::vector<std::shared_ptr<MonsterRoleData>> monsters;
        for (int i = 0; i < c.shown; ++i) monsters.push_back(Monster(W::Light, A::Heavy));
        OpenFor(Stage(monsters, 5));
        for (int i = 0; i < 3; ++i) {
            PrepareBattleMonsterDisplay* slot = Page()->monsterDisplayList[i].Get();
            EXPECT_EQ(slot->GetGameObject()->ActiveSelf(), i < c.activeSlots) << "slot " << i;
            if (i >= c.activeSlots) continue;
            platform::GameObject* model = slot->monsterDisplayGameObj.Get();
            ASSERT_TRUE(model);
            // One model per slot: the previous visit's is gone.
            int models = 0;
            for (int k = 0; k < slot->GetTransform()->ChildCount(); ++k)
                models += slot->GetTransform()->GetChild(k)->GetGameObject()->GetComponent<MonsterBase>() &&
                          !slot->GetTransform()->GetChild(k)->GetGameObject()->IsDestroying();
            EXPECT_EQ(models, 1);
            auto* ske = model->GetComponentInChildren<platform::SkeletonAnimation>(true);
            ASSERT_TRUE(ske);
            EXPECT_EQ(ske->sortingOrder, i);
            EXPECT_FALSE(model->GetComponent<MonsterBase>()->Enabled());
            EXPECT_EQ(slot->battleValueText->text,
                      std::to_string(model->GetComponent<MonsterBase>()->roleStateValueMgr->ComputedBattleValue()));
            EXPECT_EQ(SpriteOf(slot->weaponTypeIconImg), Icon(EqType::Weapon, 2));
            EXPECT_EQ(SpriteOf(slot->armorTypeIconImg), Icon(EqType::Armor, 1));
            // The head panel sits over the monster.
            EXPECT_GT(slot->battleMsgBoard->GetTransform()->Position().y, model->GetTransform()->Position().y + 1);
        }
        // The goal counts every appearance, not the announced ones.
        EXPECT_EQ(TextOf(P("header/goalText")), "X5");
        EXPECT_TRUE(Shown(P("header/goalMonsterImg")));
        EXPECT_FALSE(Shown(P("header/goalTimeImg")));
        ASSERT_TRUE(host.Click(P("header/backBtn")));
    }
}

// With nothing announced no slot shows and neither side has a restraint.
TEST_F(PreparePage, AStageAnnouncingNoMonsterShowsNoSlotAndNoRestraint) {
    auto stage = Stage({}, 0);
    stage->winRule = WinRule::SurvivalInAppointTime;
    OpenFor(stage);
    for (const auto& slot : Page()->monsterDisplayList) EXPECT_FALSE(slot->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Page()->CheckHeroWeaponRestraint(), 3);
    EXPECT_EQ(Page()->CheckMonsterWeaponRestraint(), 3);
    EXPECT_TRUE(Shown(P("suppressLeftBottomBtn")));
    EXPECT_TRUE(Shown(P("suppressRightBottomBtn")));
    EXPECT_EQ(TextOf(P("header/goalText")), "90");
    EXPECT_TRUE(Shown(P("header/goalTimeImg")));
    EXPECT_FALSE(Shown(P("header/goalMonsterImg")));
}

TEST_F(PreparePage, RankTagsAndTheTitleFollowTheStageType) {
    using R = MonsterLevelType;
    const auto monsters = std::vector<std::shared_ptr<MonsterRoleData>>{Monster(WeaponType::Light, ArmorType::Heavy, R::Elite),
                                                                        Monster(WeaponType::Light, ArmorType::Heavy, R::Boss),
                                                                        Monster(WeaponType::Light, ArmorType::Heavy, R::Normal)};
    auto tag = [](int i) { return Page()->monsterDisplayList[i]->monsterLevelTypeText.Get(); };
    OpenFor(Stage(monsters, 3));
    EXPECT_TRUE(Shown(P("header/levelText")));
    EXPECT_EQ(TextOf(P("header/levelText")), "关卡2-1");
    ASSERT_TRUE(tag(0) && tag(1) && tag(2));
    EXPECT_TRUE(tag(0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(tag(0)->text, "精 英");
    EXPECT_EQ(tag(1)->text, "BOSS");
    EXPECT_FALSE(tag(2)->GetGameObject()->ActiveSelf());  // a normal monster shows none
    ASSERT_TRUE(host.Click(P("header/backBtn")));

    OpenFor(Stage(monsters, 3, LevelType::Entrust));
    EXPECT_FALSE(Shown(P("header/levelText")));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(tag(i)->GetGameObject()->ActiveSelf()) << i;
    ASSERT_TRUE(host.Click(P("header/backBtn")));

    // The main stage again within the same visit (the entrust board that back opened closed
    // first): the title is back.
    host.Step();
    if (auto* board = WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<EntrustTaskWindow>()) board->Close();
    host.RunSeconds(0.5);
    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn2"));
    OpenFromStartButton();
    EXPECT_TRUE(Shown(P("header/levelText")));
}

TEST_F(PreparePage, BackReturnsToTheMainPageOrForAnEntrustStageToTheActivityTab) {
    Wear(Gain(23021));
    OpenFor(Stage({Monster(WeaponType::Light, ArmorType::Cloth)}, 1));
    EXPECT_FALSE(Shown("HomeUi/MainPage"));
    EXPECT_FALSE(Shown("HomeUi/MainPageTopBar"));
    ASSERT_TRUE(host.Click(P("suppressLeftBtn")));
    platform::Audio::ClearRecords();  // a long run trims them
    const int clicks = 0;
    log.Clear();
    ASSERT_TRUE(host.Click(P("header/backBtn")));
    EXPECT_TRUE(log.Contains("on back btn click"));
    EXPECT_FALSE(Shown(kPage));
    EXPECT_FALSE(Page()->gameScene->ActiveSelf());
    EXPECT_TRUE(Shown("HomeUi/MainPage"));
    EXPECT_TRUE(Shown("HomeUi/MainPageTopBar"));
    EXPECT_FALSE(Page()->leftDetail->ActiveSelf());
    EXPECT_EQ(Clicks(), clicks + 1);

    OpenFor(Stage({Monster(WeaponType::Light, ArmorType::Cloth)}, 1, LevelType::Entrust));
    ASSERT_TRUE(host.Click(P("suppressLeftBtn")));
    platform::Audio::ClearRecords();  // the board's rebuild plays its tag's click
    log.Clear();
    ASSERT_TRUE(host.Click(P("header/backBtn")));
    EXPECT_TRUE(log.Contains("点击委托备战返回按钮"));
    EXPECT_FALSE(Shown(kPage));
    EXPECT_EQ(MainPage::instance->bottomBtnCurIndex, MainPageBottomPageIndex::ACTIVITY_PAGE);
    EXPECT_TRUE(Shown("HomeUi/ActivityPage"));
    EXPECT_TRUE(Shown("HomeUi/MainPageTopBar"));
    // The entrust window opens again.
    host.Step();
    EntrustTaskWindow* board = WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<EntrustTaskWindow>();
    EXPECT_TRUE(board);
    EXPECT_EQ(Clicks(), 0);  // no sound
    EXPECT_TRUE(Page()->leftDetail->ActiveSelf());  // left as it was
    if (board) board->Close();  // the window layer outlives the scene
}

TEST_F(PreparePage, TheTutorialLookUpsFindTheirCellsAndTheInfoButtonOpensTheRestraintWindow) {
    auto quick = Gain(GameConfig::firstQuickWeaponIdInC1L12);
    OpenFromStartButton();
    EXPECT_EQ(Page()->GetFirstMonsterDisplayForTutorial(), Page()->monsterDisplayList[0].Get());
    EqUiItem* cell = Page()->GetFirstQuickWeaponForTutorial();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Uuid(), quick->uuId);
    EXPECT_EQ(cell->GetTransform()->GetSiblingIndex(), 0);
    Page()->ClickEqUiItemForTutorial(cell);
    EXPECT_EQ(EqSvr::instance().GetCurWearWeaponUserEqItem(), quick);
    EXPECT_EQ(Page()->heroWeaponData->itemId, GameConfig::firstQuickWeaponIdInC1L12);
    Page()->HideBackBtnForTutorial();
    EXPECT_FALSE(Shown(P("header/backBtn")));

    log.Clear();
    ASSERT_TRUE(host.Click(P("header/infoBtn")));
    EXPECT_TRUE(log.Contains("-------------打开一次"));
    EXPECT_TRUE(WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<RestraintWindow>());
}

// A home-scene hero stands where it is put and never picks a fight.
TEST_F(PreparePage, AHomeHeroNeitherWalksNorAttacks) {
    platform::GameObject* go = platform::GameObject::Create("homeHero");
    go->GetTransform()->SetPosition({1, 2, 0});
    auto* hero = go->AddComponent<HomeHero>();
    host.Step();
    const HeroStateEnum state = hero->curState;
    hero->MoveBySpeed();
    hero->CheckAndTryAtkOrMove();
    host.Step(30);
    EXPECT_FLOAT_EQ(go->GetTransform()->Position().x, 1);
    EXPECT_EQ(hero->curState, state);
    platform::Destroy(go);
}

// ---- the picture ---------------------------------------------------------------------------------

// The prepare page of stage 1-12 (an elite and a boss announced) with a few pieces: written where PREPARE_PICTURE says (the
// repository's docs/prepare.png when it is made again), else to a temporary file that is
// checked and removed.
TEST_F(PreparePage, APictureOfThePage) {
    auto rs = platform::RenderSystem::CreateOffscreen();
    if (!rs) GTEST_SKIP() << "no software renderer";
    GoHomeAt(1, 12);
    for (int id : {20005, 23033, 20023, 25004, 20052, 23012, 20031, 25012, 23021, 20006}) Gain(id);
    Wear(Gain(23045));
    OpenFromStartButton();
    host.RunSeconds(0.5);
    const char* env = std::getenv("PREPARE_PICTURE");
    const std::string file = env && *env ? std::string(env)
                                         : (std::filesystem::temp_directory_path() / ("prepare-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
    EXPECT_EQ(w, 750);
    EXPECT_EQ(h, 1334);
    std::set<uint32_t> colours(px.begin(), px.end());
    EXPECT_GT(colours.size(), 50u);
    if (!env || !*env) std::filesystem::remove(file);
}

}  // namespace
}  // namespace game::test
