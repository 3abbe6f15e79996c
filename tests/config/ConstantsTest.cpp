// The fixed numbers and path tables, the deployment settings behind the server and contact values.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "data/config/BattleModuleConfig.h"
#include "data/config/ConfigPathConfig.h"
#include "data/config/EntrustTaskModuleConfig.h"
#include "data/config/EqModuleConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/OfflineEarnModuleConfig.h"
#include "data/config/PrefabPathConfig.h"
#include "data/config/ResPathConfig.h"
#include "data/config/SaveDataPath.h"
#include "data/config/ShopModuleConfig.h"
#include "data/config/TexturePathConfig.h"
#include "data/config/WindowPathConfig.h"
#include "foundation/EnumExpond.h"
#include "platform/core/HostSettings.h"

namespace game {
namespace {

// Every value here is a whole number or a float that a double holds exactly.
struct NumberCase {
    // Takes any type that casts to double, so int and float constants can share one list. It is
    // not explicit, which lets a row be written as a plain braced triple: {"maxOfflineHour",
    // C::maxOfflineHour, 12} stores 12.0 on both sides. Taking the value by copy also means a
    // static const member needs no definition outside its class to be used here.
    template <class A>
    NumberCase(const char* n, A a, double e) : name(n), actual(static_cast<double>(a)), expected(e) {}
    // Not owned: rows pass string literals, which live as long as the program.
    const char* name;
    double actual;
    double expected;
};

// Both sides are std::string, so the comparison is by content and not by the address of a literal.
// It is an aggregate, filled in the order label, value from the code, value wanted.
struct TextCase {
    const char* name;
    std::string actual;
    std::string expected;
};

// Compares doubles exactly, with no tolerance, so a row is only fit for this list if its value
// survives the widening. 1.5f does; 0.1f would not, because widened it differs from the double
// 0.1. EXPECT_EQ does not stop the test, so one run reports every wrong row, each with its name.
void ExpectNumbers(const std::vector<NumberCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// As with the numbers, a mismatch does not end the loop, and the row's name in the message tells
// which field is off.
void ExpectTexts(const std::vector<TextCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned. A prefix longer than the string gives npos and so false; an empty prefix matches
// everything.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Consts are compile-time; statics are plain fields that other code reads at run time.
template <class T>
constexpr bool kIsConst = std::is_const_v<T>;
// Checked while compiling: decltype of a named member gives its declared type, const included, so
// dropping const from either field stops the build before a test can run.
static_assert(kIsConst<decltype(GameConfig::emptySkillId)> && kIsConst<decltype(GameConfig::initCryStal)>);
// The opposite check: these must stay assignable, so making one of them const fails here as well.
static_assert(!kIsConst<decltype(GameConfig::initNoobWeaponId)> && !kIsConst<decltype(GameConfig::maxOfflineHour)>);
// is_same is strict about both type and const: double or const float would fail here. The tests
// below could not notice such a change, because they compare values and not types.
static_assert(std::is_same_v<decltype(GameConfig::suppressValue), float>);
static_assert(std::is_same_v<decltype(GameConfig::heroDefaultMoveSpeed), float>);
static_assert(std::is_same_v<decltype(GameConfig::damgeDivideConstant), float>);
// These two floats are expected to be const, unlike the three above.
static_assert(std::is_same_v<decltype(GameConfig::defaultCtrlDamageEffect), const float>);
static_assert(std::is_same_v<decltype(GameConfig::monsterVigilanceInvokeDistance), const float>);
// The path fields are checked as plain, non-const std::string objects. The prefab, window and save
// path rows below can therefore use them directly, without a conversion.
static_assert(std::is_same_v<decltype(PrefabPathConfig::CHAPTER_MAP), std::string>);
static_assert(std::is_same_v<decltype(WindowPathConfig::WIN), std::string>);
static_assert(std::is_same_v<decltype(SaveDataPath::USER_DATA_SAVE_PATH), std::string>);

TEST(ConstantsGameConfig, Numbers) {
    using C = GameConfig;
    // The expected numbers are written out by hand and not taken from GameConfig, so a changed
    // constant shows up as a failure. Whoever changes one on purpose has to change its row too.
    ExpectNumbers({
        {"emptySkillId", C::emptySkillId, 30000},
        {"initNoobWeaponId", C::initNoobWeaponId, 20000},
        {"initNewerWeaponId", C::initNewerWeaponId, 20001},
        {"initNoobArmorId", C::initNoobArmorId, 23000},
        {"initNewerArmorId", C::initNewerArmorId, 23001},
        {"initNoobSubWeaponId", C::initNoobSubWeaponId, 25000},
        {"initNewerSubWeaponId", C::initNewerSubWeaponId, 25001},
        {"firstQuickWeaponIdInC1L12", C::firstQuickWeaponIdInC1L12, 20007},
        {"heroDefaultMoveSpeed", C::heroDefaultMoveSpeed, 3},
        {"eqBasePropertyCount", C::eqBasePropertyCount, 3},
        {"eqBreakThroughNeedLevel", C::eqBreakThroughNeedLevel, 20},
        {"resolveGetCoin", C::resolveGetCoin, 50},
        {"resolveGetBreakThroughRes", C::resolveGetBreakThroughRes, 10},
        {"maxOfflineHour", C::maxOfflineHour, 12},
        {"eqModuleUnlockLevel", C::eqModuleUnlockLevel, 3},
        {"rewardAdBtnCdSec", C::rewardAdBtnCdSec, 3},
        {"defaultCtrlDamageEffect", C::defaultCtrlDamageEffect, 1.5},
        {"monsterVigilanceInvokeDistance", C::monsterVigilanceInvokeDistance, 2},
        {"everyDayRefreshDataOClock", C::everyDayRefreshDataOClock, 7},
        {"everyDayBattleReviveTime", C::everyDayBattleReviveTime, 5},
        {"initCoin", C::initCoin, 100},
        {"initDiamon", C::initDiamon, 100},
        {"intOre", C::intOre, 100},
        {"initCryStal", C::initCryStal, 100},
    });
    // The exact text is pinned, so raising the version means editing this line as well.
    EXPECT_EQ(C::version, "0.2.1");
    EXPECT_EQ(C::defaultEffectName, "Def");
}

TEST(ConstantsGameConfig, DamageFactorsAreExact) {
    // Compared as float against float, outside the number list. Both 0.25 and 1.0 are exact in
    // binary, so plain equality is right here; a factor such as 0.3 would need the same f suffix
    // on the expected side to match.
    EXPECT_EQ(GameConfig::suppressValue, 0.25f);
    EXPECT_EQ(GameConfig::damgeDivideConstant, 1.0f);
}

// Checks one rule in two places: the constants in GameConfig and the answer of
// EnumExpond::GetEqMaxLevel for each quality. Changing a maximum in just one of them fails here.
TEST(ConstantsGameConfig, MaxLevelPerQualityReachesTheEnumRules) {
    // The order has to follow qualityList, N to SSP, because the loop below pairs the two by
    // index.
    const std::vector<int> levels = {GameConfig::qualityNMaxLevel,  GameConfig::qualityRMaxLevel,
                                     GameConfig::qualitySrMaxLevel, GameConfig::qualitySsrMaxLevel,
                                     GameConfig::qualitySpMaxLevel, GameConfig::qualitySspMaxLevel};
    // The steps are not even: 20 more for each quality up to SSR at 80, then 40 more for SP and
    // for SSP.
    EXPECT_EQ(levels, (std::vector<int>{20, 40, 60, 80, 120, 160}));  // SSP is 160, not 150 or 200
    // ASSERT and not EXPECT: it ends the test when the sizes differ, since the loop would
    // otherwise index qualityList beyond its end. With both at six, index 3 asks for the maximum
    // of SSR and expects 80.
    ASSERT_EQ(GameConfig::qualityList.size(), levels.size());
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(EnumExpond::GetEqMaxLevel(GameConfig::qualityList[i]), levels[i]) << i;
}

// Vector equality covers length, content and order, so a reordered list fails even when it holds
// the same entries.
TEST(ConstantsGameConfig, Lists) {
    EXPECT_EQ(GameConfig::qualityList, (std::vector<QualityEnum>{QualityEnum::N, QualityEnum::R, QualityEnum::SR,
                                                                 QualityEnum::SSR, QualityEnum::SP, QualityEnum::SSP}));
    // Three entries, 30 apart.
    EXPECT_EQ(GameConfig::quickOfflinEarnMinute, (std::vector<int>{150, 180, 210}));
    EXPECT_EQ(GameConfig::level1MainTaskIdList, (std::vector<int>{70001, 70101, 70801}));
    // These ids and the three in level1MainTaskIdList do not overlap. Together they run from 70001
    // to 70801 in steps of 100: this list has 70201 to 70701, and the other has 70001, 70101 and
    // 70801.
    EXPECT_EQ(GameConfig::eqFirstMainTaskIdList, (std::vector<int>{70201, 70301, 70401, 70501, 70601, 70701}));
    // Five property types, in the order health, the two attack values, the two defence values. A
    // sixth added to the config has to be added here too.
    EXPECT_EQ(GameConfig::canEnhanceProperty,
              (std::vector<PropertyTypeEnum>{PropertyTypeEnum::MaxHp, PropertyTypeEnum::AdAtkValue,
                                             PropertyTypeEnum::ApAtkValue, PropertyTypeEnum::AdDefenceValue,
                                             PropertyTypeEnum::ApDefenceValue}));
}

TEST(ConstantsModules, Numbers) {
    // Row labels carry the class name where the field name alone would be unclear: refreshOClock
    // exists in both BattleModuleConfig and ShopModuleConfig. Those are separate constants that
    // both hold 7, so changing one leaves the other as it was.
    ExpectNumbers({
        {"BattleModuleConfig.everyDayCanReviveTimes", BattleModuleConfig::everyDayCanReviveTimes, 5},
        {"BattleModuleConfig.refreshOClock", BattleModuleConfig::refreshOClock, 7},
        {"EqModuleConfig.eqPieceRComposeNeedNum", EqModuleConfig::eqPieceRComposeNeedNum, 10},
        {"EqModuleConfig.eqPieceSRComposeNeedNum", EqModuleConfig::eqPieceSRComposeNeedNum, 10},
        {"OfflineEarnModuleConfig.everyMaxQuickOfflineEarnTime", OfflineEarnModuleConfig::everyMaxQuickOfflineEarnTime,
         3},
        {"OfflineEarnModuleConfig.everyDayRecoverQuickOfflineEarnOclock",
         OfflineEarnModuleConfig::everyDayRecoverQuickOfflineEarnOclock, 7},
        {"refreshTaskNum", EntrustTaskModuleConfig::refreshTaskNum, 5},
        {"userMaxReceiveTaskNum", EntrustTaskModuleConfig::userMaxReceiveTaskNum, 5},
        {"everyDayFreeRefreshTaskTimeNum", EntrustTaskModuleConfig::everyDayFreeRefreshTaskTimeNum, 2},
        {"everyDayAdRefreshTaskTimeNum", EntrustTaskModuleConfig::everyDayAdRefreshTaskTimeNum, 3},
        {"everyDayRefreshRefreshTaskTimeNumOClock", EntrustTaskModuleConfig::everyDayRefreshRefreshTaskTimeNumOClock,
         7},
        {"refreshSpaceHour", EntrustTaskModuleConfig::refreshSpaceHour, 2},
        {"RefreshSpaceSec", EntrustTaskModuleConfig::RefreshSpaceSec, 7200},
        {"eqPieceRewardNum", EntrustTaskModuleConfig::eqPieceRewardNum, 5},
        {"ShopModuleConfig.refreshOClock", ShopModuleConfig::refreshOClock, 7},
        {"everyDaySelectionNum", ShopModuleConfig::everyDaySelectionNum, 3},
        {"goldChestCdTime", ShopModuleConfig::goldChestCdTime, 86400},
        {"freeCatDiamond", ShopModuleConfig::freeCatDiamond, 25},
        {"everyDayGetCarAdDiamondTimeNum", ShopModuleConfig::everyDayGetCarAdDiamondTimeNum, 3},
        {"openTenSilverChestNeedDiamond", ShopModuleConfig::openTenSilverChestNeedDiamond, 1000},
        {"acceptCatAdDiamondCdSec", ShopModuleConfig::acceptCatAdDiamondCdSec, 600},
        {"refuseCatAdDiamondCdSec", ShopModuleConfig::refuseCatAdDiamondCdSec, 300},
        {"everyDayAdOpenGoldChestTime", ShopModuleConfig::everyDayAdOpenGoldChestTime, 3},
        {"selectionsRefreshSec", ShopModuleConfig::selectionsRefreshSec, 7200},
        {"selectionsAdCdSec", ShopModuleConfig::selectionsAdCdSec, 30},
        {"selectionComputedResMinute", ShopModuleConfig::selectionComputedResMinute, 80},
        {"selectionEveryDayMaxRefreshTime", ShopModuleConfig::selectionEveryDayMaxRefreshTime, 3},
    });
    // Ties the two fields to each other, beyond the fixed numbers above: 2 hours * 3600 = 7200
    // seconds. Changing the hours alone fails here even if the row for the hours was updated with
    // it.
    EXPECT_EQ(EntrustTaskModuleConfig::RefreshSpaceSec, EntrustTaskModuleConfig::refreshSpaceHour * 3600);
}

TEST(ConstantsModules, ShopLists) {
    // Two amounts, compared in order.
    EXPECT_EQ(ShopModuleConfig::catDiamond, (std::vector<int>{100, 180}));
    // Nested vectors compare row by row, so both the order of the rows and the order inside a row
    // matter. The values are whole numbers, which float holds exactly. There are three rows and
    // everyDaySelectionNum is 3, but no check here links the two.
    EXPECT_EQ(ShopModuleConfig::everyDaySelectionDiscountList,
              (std::vector<std::vector<float>>{{4, 5}, {6, 7}, {8, 9}}));
}

TEST(ConstantsModules, EntrustRewardKinds) {
    using T = EntrustTaskRewardType;
    // Reduces each entry to a (weight, type) pair, so whole lists can be compared in one step
    // without needing == on the struct itself. The order of the entries is kept and therefore
    // checked. If the struct has further fields, they are not looked at.
    auto flat = [](const std::vector<EntrustTaskRewardTypeData>& list) {
        std::vector<std::pair<int, T>> out;
        for (const auto& d : list) out.emplace_back(d.weight, d.type);
        return out;
    };
    using Rows = std::vector<std::pair<int, T>>;
    // The weights are not shares of 100: this list adds up to 100 + 70 + 50 + 50 = 270, the normal
    // one to 290 and the hard one to 320. Adding an entry therefore does not call for scaling the
    // others down.
    EXPECT_EQ(flat(EntrustTaskModuleConfig::easyEntrustTaskRewardTypeDataList),
              (Rows{{100, T::Coin}, {70, T::Diamond}, {50, T::EnhanceRes}, {50, T::EqPiece}}));
    EXPECT_EQ(flat(EntrustTaskModuleConfig::normalEntrustTaskRewardTypeDataList),
              (Rows{{100, T::Coin}, {100, T::Diamond}, {60, T::EnhanceRes}, {30, T::EqPiece}}));
    // The only one of the three lists that holds Letter, which gives it five entries where the
    // others have four.
    EXPECT_EQ(flat(EntrustTaskModuleConfig::hardEntrustTaskRewardTypeDataList),
              (Rows{{60, T::Coin}, {60, T::Diamond}, {80, T::EnhanceRes}, {80, T::EqPiece}, {40, T::Letter}}));
    // Two ids, in this order; the list is compared as plain ints and not looked up in a table.
    EXPECT_EQ(EntrustTaskModuleConfig::eqPieceRewardTypeQualityList, (std::vector<int>{53001, 53002}));
    // Pins the number behind the enumerator, which the comparisons above cannot see because they
    // use names on both sides. Renumbering the enum would pass them and fail here.
    EXPECT_EQ(static_cast<int>(T::Letter), 5);
}

// There are two kinds of path here. Those ending in "/" name a folder, such as
// "Config/level_config/"; the rest name a single table without its extension, such as
// "Config/chapter_config/chapter_config". Losing or gaining the final slash would change what a
// joined path points to, so it is part of the expected text.
TEST(ConstantsPaths, ConfigTables) {
    using P = ConfigPathConfig;
    // The explicit std::string(...) accepts a char pointer, a string view or a string alike, so
    // the rows do not depend on how the constants are declared. Some of these paths are also
    // spelled out in EmptyEagerTablesSource: HERO_PROPERTY_CONFIG_PATH plus ".json" is a file
    // added there. A table that moves has to be changed in both places.
    ExpectTexts({
        {"CHAPTER_PATH", std::string(P::CHAPTER_PATH), "Config/chapter_config/chapter_config"},
        {"LEVEL_PATH", std::string(P::LEVEL_PATH), "Config/level_config/"},
        {"MONSTER_PATH", std::string(P::MONSTER_PATH), "Config/monster_config/"},
        {"EQ_PATH", std::string(P::EQ_PATH), "Config/eq_config/"},
        {"SKILL_CONFIG_PATH", std::string(P::SKILL_CONFIG_PATH), "Config/skill_config/"},
        {"HERO_PROPERTY_CONFIG_PATH", std::string(P::HERO_PROPERTY_CONFIG_PATH),
         "Config/hero_property_config/hero_property_config"},
        {"EQ_ENHANCE_CONFIG_PATH", std::string(P::EQ_ENHANCE_CONFIG_PATH),
         "Config/eq_enhance_config/eq_enhance_config"},
        {"EQ_BREAK_THROUGH_CONFIG_PATH", std::string(P::EQ_BREAK_THROUGH_CONFIG_PATH),
         "Config/eq_break_through_config/eq_break_through_config"},
        {"EQ_PIECE_CONFIG_PATH", std::string(P::EQ_PIECE_CONFIG_PATH), "Config/eq_piece_config/eq_piece_config"},
        {"CHEST_CONFIG_PATH", std::string(P::CHEST_CONFIG_PATH), "Config/chest_config/"},
        {"ENHANCE_AND_BREAK_THROUGH_CONFIG_PATH", std::string(P::ENHANCE_AND_BREAK_THROUGH_CONFIG_PATH),
         "Config/enhance_and_break_through_need_res_config/enhance_and_break_through_need_res_config"},
        {"MAIN_TASK_CONFIG_PATH", std::string(P::MAIN_TASK_CONFIG_PATH), "Config/main_task_config/main_task_config"},
        {"MAIN_TASK_CHEST_REWARD_CONFIG_PATH", std::string(P::MAIN_TASK_CHEST_REWARD_CONFIG_PATH),
         "Config/main_task_config/main_task_chest_reward_config"},
        {"ENTRUST_TASK_CONFIG_PATH", std::string(P::ENTRUST_TASK_CONFIG_PATH),
         "Config/entrust_task_config/entrust_task_config"},
        {"ENTRUST_TASK_LEVEL_CONFIG_PATH", std::string(P::ENTRUST_TASK_LEVEL_CONFIG_PATH),
         "Config/entrust_level_config/"},
        {"SHOP_CHEST_CONFIG_PATH", std::string(P::SHOP_CHEST_CONFIG_PATH),
         "Config/shop_two_chest_config/shop_two_chest_config"},
        {"SHOP_EVERY_DAY_SELECTION_CONFIG_PATH", std::string(P::SHOP_EVERY_DAY_SELECTION_CONFIG_PATH),
         "Config/shop_every_day_selection_config/shop_every_day_selection_config"},
        {"COMMON_ITEM_CONFIG_PATH", std::string(P::COMMON_ITEM_CONFIG_PATH), "Config/common_item_config/"},
        {"MONSTER_MODEL_CONFIG_PATH", std::string(P::MONSTER_MODEL_CONFIG_PATH), "Config/monster_model_config/"},
        {"ENTRUST_MONSTER_BASE_VALUE_CONFIG_PATH", std::string(P::ENTRUST_MONSTER_BASE_VALUE_CONFIG_PATH),
         "Config/entrust_monster_base_value_config/entrust_monster_base_value_config"},
        {"BUFF_CONFIG_PATH", std::string(P::BUFF_CONFIG_PATH), "Config/buff_config/"},
    });
}

// Covers two classes in one list: the texture folders and, in the last three rows, the effect
// folders of ResPathConfig.
TEST(ConstantsPaths, TexturesAndEffectFolders) {
    using T = TexturePathConfig;
    // Every path here ends in "/", so a file name can be appended directly. The effect folders
    // nest: BE_HIT_GAME_EFFECT lies inside GAME_EFFECT.
    ExpectTexts({
        {"NORMAL_UI_ITEM_BOTTOM", std::string(T::NORMAL_UI_ITEM_BOTTOM), "Texture/eq_item_bottom_common/"},
        {"EQ_UI_ITEM_BOTTOM", std::string(T::EQ_UI_ITEM_BOTTOM), "Texture/eq_item_bottom/"},
        {"EQ_UI_ITEM_SUB_TYPE_ICON_BOTTOM", std::string(T::EQ_UI_ITEM_SUB_TYPE_ICON_BOTTOM),
         "Texture/eq_item_sub_type_icon_bottom/"},
        {"EQ_SUB_TYPE_ICON", std::string(T::EQ_SUB_TYPE_ICON), "Texture/eq_sub_type_icon/"},
        {"ITEM_ICON", std::string(T::ITEM_ICON), "Texture/item_icon/"},
        {"PACKAGE_ITEM_BG", std::string(T::PACKAGE_ITEM_BG), "Texture/package_item_bg/"},
        {"PACKAGE_ITEM_ICON", std::string(T::PACKAGE_ITEM_ICON), "Texture/package_item_icon/"},
        {"SHOP_CHEST_CARD_OUT_LIGHT", std::string(T::SHOP_CHEST_CARD_OUT_LIGHT), "Texture/shop_chest_card_outlight/"},
        {"EQ_ICON_PATH", std::string(T::EQ_ICON_PATH), "Texture/eq_icon/"},
        {"BUFF_ICON_PATH", std::string(T::BUFF_ICON_PATH), "Texture/buff_icon/"},
        {"MONSTER_HEAD_ICON", std::string(T::MONSTER_HEAD_ICON), "Texture/monster_head_icon/"},
        {"SKILL_ICON_PATH", std::string(T::SKILL_ICON_PATH), "Texture/skills_icon/"},
        {"SKILL_EFFECT", std::string(ResPathConfig::SKILL_EFFECT), "Prefab/SkillEffect/"},
        {"GAME_EFFECT", std::string(ResPathConfig::GAME_EFFECT), "Prefab/GameEffect/"},
        {"BE_HIT_GAME_EFFECT", std::string(ResPathConfig::BE_HIT_GAME_EFFECT), "Prefab/GameEffect/BeHitEffect/"},
    });
}

// Copies the current value of each field into a row, so later changes to the fields do not reach a
// list already built. The rows mix folders ending in "/", complete prefab names, and
// SKILL_VISUAL_EFFECT, which stops inside a name at "SkillEffect_". Spelling is part of the path:
// "JumpNormalDamgeNum" and "JumpSuppressDamageNum" differ in more than one word, and each has to
// stay as it is to keep matching.
std::vector<TextCase> PrefabCases() {
    using P = PrefabPathConfig;
    return {
        {"CHAPTER_MAP", P::CHAPTER_MAP, "Prefab/ChapterMap/"},
        {"BE_HIT_EFFECT1", P::BE_HIT_EFFECT1, "Prefab/GameEffect/BeHitEffect/BeHit1"},
        {"BE_HIT_EFFECT2", P::BE_HIT_EFFECT2, "Prefab/GameEffect/BeHitEffect/BeHit2"},
        {"NORMAL_JUMP_DAMAGE_NUM_EFFECT", P::NORMAL_JUMP_DAMAGE_NUM_EFFECT, "Prefab/GameEffect/JumpNormalDamgeNum"},
        {"CRIT_JUMP_DAMAGE_NUM_EFFECT", P::CRIT_JUMP_DAMAGE_NUM_EFFECT, "Prefab/GameEffect/JumpCritDamgeNum"},
        {"JUMP_SUPPRESS_DAMAGE_NUM_EFFECT", P::JUMP_SUPPRESS_DAMAGE_NUM_EFFECT,
         "Prefab/GameEffect/JumpSuppressDamageNum"},
        {"JUMP_BE_SUPPRESS_DAMAGE_NUM_EFFECT", P::JUMP_BE_SUPPRESS_DAMAGE_NUM_EFFECT,
         "Prefab/GameEffect/JumpBeSuppressDamageNum"},
        {"FADE_OUT_TREAT_NUM_EFFECT", P::FADE_OUT_TREAT_NUM_EFFECT, "Prefab/GameEffect/FadeOutTreatNum"},
        {"ROLE_BE_DIZZY_OVER_HEAD_STAR", P::ROLE_BE_DIZZY_OVER_HEAD_STAR, "Prefab/GameEffect/DizzyOverHeadStarEffect"},
        {"BE_HIT_SHARP", P::BE_HIT_SHARP, "Prefab/GameEffect/BeHitSharpEffect"},
        {"ITEM_SPRITE", P::ITEM_SPRITE, "Prefab/GameEffect/ItemSprite"},
        {"DROP_ITEM_AND_FLY_EFFECT", P::DROP_ITEM_AND_FLY_EFFECT, "Prefab/GameEffect/DropItemAndFlyEffect"},
        {"DROP_ITEM_AND_FADE_OUT_EFFECT", P::DROP_ITEM_AND_FADE_OUT_EFFECT,
         "Prefab/GameEffect/DropItemAndFadeOutEffect"},
        {"SKILL_VISUAL_EFFECT", P::SKILL_VISUAL_EFFECT, "Prefab/SkillVisualEffect/SkillEffect_"},
        {"SKILL_VISUAL_SHORT_EFFECT", P::SKILL_VISUAL_SHORT_EFFECT, "Prefab/GameEffect/SkillShortEffect/"},
        {"SKILL_VISUAL_LONG_EFFECT", P::SKILL_VISUAL_LONG_EFFECT, "Prefab/GameEffect/SkillLongEffect/"},
        {"FLY_COIN_EFFECT", P::FLY_COIN_EFFECT, "Prefab/GameEffect/FlyCoinEffect"},
        {"FLY_MANY_RES_EFFECT", P::FLY_MANY_RES_EFFECT, "Prefab/GameEffect/FlyManyResEffect"},
        {"FLY_DIFF_RES_EFFECT", P::FLY_DIFF_RES_EFFECT, "Prefab/GameEffect/FlyDiffResEffect"},
        {"TUTORIAL_C1_L1_Chest", P::TUTORIAL_C1_L1_Chest, "Prefab/GameEffect/TutorialC1L1DropChest"},
        {"BATTLE_ROLE_WORD", P::BATTLE_ROLE_WORD, "Prefab/GameEffect/BattleRoleWord"},
        {"ENERGY_NOVA_MUZZLE_SMALL_BLUE", P::ENERGY_NOVA_MUZZLE_SMALL_BLUE,
         "Prefab/GameEffect/EnergyNovaMuzzleSmallBlue"},
        {"MONSTER_PATH", P::MONSTER_PATH, "Prefab/Monster/"},
        {"MONSTER_UI_PATH", P::MONSTER_UI_PATH, "Prefab/MonsterUI/"},
        {"MAIN_PAGE_FAR_ATK_BULLET", P::MAIN_PAGE_FAR_ATK_BULLET, "Prefab/MainPageBattle/HeroBullet/"},
        {"SKILL_CTRL_PATH", P::SKILL_CTRL_PATH, "Prefab/SkillCtrl/"},
        {"BULLET_PREFAB_PATH", P::BULLET_PREFAB_PATH, "Prefab/Bullet/"},
        {"BACKGROUND_PREFAB_PATH", P::BACKGROUND_PREFAB_PATH, "Prefab/Background"},  // no trailing "/"
        {"TUTORIAL_PREFAB_PATH", P::TUTORIAL_PREFAB_PATH, "Prefab/Tutorial/"},
        {"BIG_MONSTER_BLOOD_PATH", P::BIG_MONSTER_BLOOD_PATH, "Prefab/BigMonsterBloodBelt"},
    };
}

TEST(ConstantsPaths, Prefabs) {
    // Built once and kept, because the rows are walked twice: for their values and for duplicates.
    auto cases = PrefabCases();
    ExpectTexts(cases);
    // A set drops repeats, so its size falls below the number of rows as soon as two fields share
    // a path.
    std::set<std::string> distinct;
    for (const auto& c : cases) distinct.insert(c.actual);
    // Catches what ExpectTexts cannot: if a row were copied and the same path given on both sides,
    // each row would still match by itself, but the set would come out one smaller.
    EXPECT_EQ(distinct.size(), cases.size());
}

// Here the expected column holds just the template name, so the rows do not go through
// ExpectTexts; the loop adds the folder. For the first row, "Prefab/Window/" + "WinWindow" has to
// equal W::WIN.
TEST(ConstantsPaths, WindowsAreTemplatesUnderTheWindowFolder) {
    using W = WindowPathConfig;
    // (field, template name): only three template names differ from their field's.
    const std::vector<TextCase> cases = {
        {"WIN", W::WIN, "WinWindow"},
        {"Lose", W::Lose, "LoseWindow"},
        {"EQ_ENHANCE", W::EQ_ENHANCE, "EqEnhanceWindow"},
        {"EQ_QUALITY_UP_SUCCESS_WINDOW", W::EQ_QUALITY_UP_SUCCESS_WINDOW, "EqQualityUpSuccessWindow"},
        {"EQ_DETAIL_WINDOW", W::EQ_DETAIL_WINDOW, "EqDetailPage"},
        {"EQ_RESOLVE_WINDOW", W::EQ_RESOLVE_WINDOW, "EqResolveWindow"},
        {"OFFLINE_EARN_WINDOW", W::OFFLINE_EARN_WINDOW, "OfflineEarnWindow"},
        {"TOAST", W::TOAST, "Toast"},
        {"MAIN_TASK_WINDOW", W::MAIN_TASK_WINDOW, "MainTaskWindow"},
        {"QUALITY_UP_CONFIRM_WINDOW", W::QUALITY_UP_CONFIRM_WINDOW, "QualityUpConfirmWindow"},
        {"EQ_RECAST_WINDOW", W::EQ_RECAST_WINDOW, "EqRecastWindow"},
        {"QUICK_OFFLINE_EARN_WINDOW", W::QUICK_OFFLINE_EARN_WINDOW, "QuickOfflineEarnWindow"},
        {"ENTRUST_TASK_WINDOW", W::ENTRUST_TASK_WINDOW, "EntrustTaskWindow"},
        {"ENTRUST_WIN_WINDOW", W::ENTRUST_WIN_WINDOW, "EntrustWinWindow"},
        {"ENTRUST_LOSE_WINDOW", W::ENTRUST_LOSE_WINDOW, "EntrustLoseWindow"},
        {"ENTRUST_TASK_REFUSE_CONFIRM_WINDOW", W::ENTRUST_TASK_REFUSE_CONFIRM_WINDOW, "EntrustTaskRefuseConfirmWindow"},
        {"RESET_DATA_CONFIRM_WINDOW", W::RESET_DATA_CONFIRM_WINDOW, "ResetDataConfirmWindow"},
        {"FEED_BACK_WINDOW", W::FEED_BACK_WINDOW, "FeedBackWindow"},
        {"CAT_RECEIVE_DIAMOND_WINDOW", W::CAT_RECEIVE_DIAMOND_WINDOW, "CatReceiveDiamondWindow"},
        {"PACKAGE_WINDOW", W::PACKAGE_WINDOW, "PackageWindow"},
        {"PACKAGE_ITEM_DETAIL_WINDOW", W::PACKAGE_ITEM_DETAIL_WINDOW, "PackageItemDetailWindow"},
        {"PACKAGE_ITEM_DETAIL_NUM_WINDOW", W::PACKAGE_ITEM_DETAIL_NUM_WINDOW, "PackageItemDetailNumWindow"},
        {"PAUSE_WINDOW", W::PAUSE_WINDOW, "PauseWindow"},
        {"REVIVE_WINDOW", W::REVIVE_WINDOW, "ReviveWindow"},
        {"SETTING_WINDOW", W::SETTING_WINDOW, "SettingWindow"},
        {"RESTRAINT_WINDOW", W::RESTRAINT_WINDOW, "RestraintWindow"},
        {"PACKAGE_RES_CHEST_DETAIL_WINDOW", W::PACKAGE_RES_CHEST_DETAIL_WINDOW, "PackageResChestDetailWindow"},
        {"LEVEL_UP_WINDOW", W::LEVEL_UP_WINDOW, "LevelUpWindow"},
        {"LETTER_WINDOW", W::LETTER_WINDOW, "LetterWindow"},
        {"CONGRATULATION_GET_ITEM_PAGE", W::CONGRATULATION_GET_ITEM_PAGE, "ShopPageOpenGoldChestCongratulationPage"},
        {"COMMON_GET_ITEM_DATA_WINDOW", W::COMMON_GET_ITEM_DATA_WINDOW, "CommonGetItemDataPage"},
        {"EQ_BREAK_THROUGH_WINDOW", W::EQ_BREAK_THROUGH_WINDOW, "EqBreakThroughWindow"},
        {"PLOT_WINDOW", W::PLOT_WINDOW, "PlotWindow"},
        {"MEET_BOSS_PAGE", W::MEET_BOSS_PAGE, "MeetBossPage"},
        {"PRESENT_WINDOW", W::PRESENT_WINDOW, "PresentWindow"},
        {"CHAPTER_CHANGE_WINDOW", W::CHAPTER_CHANGE_WINDOW, "ChapterChangeWindow"},
    };
    // Filled in the same loop that checks the rows, then compared with their number once all are
    // in.
    std::set<std::string> distinct;
    for (const auto& c : cases) {
        // The folder is checked by itself before the whole path, so the output shows whether the
        // folder or just the template name is wrong. The slash is part of the prefix, so a folder
        // like "Prefab/WindowOld" does not pass.
        EXPECT_TRUE(StartsWith(c.actual, "Prefab/Window/")) << c.name;
        EXPECT_EQ(c.actual, "Prefab/Window/" + c.expected) << c.name;
        distinct.insert(c.actual);
    }
    // Two fields leading to the same window would make this smaller than the number of rows.
    EXPECT_EQ(distinct.size(), cases.size());
}

// These names identify files, so a changed path no longer points at data written under the old
// one. That is a reason to treat a failure here as more than a wrong literal.
TEST(ConstantsPaths, SaveFilesUnderThePrefix) {
    using S = SaveDataPath;
    // The expected paths are written in full, prefix included, so they also fail if the prefix and
    // the fields are changed together. File names do not follow the field names exactly:
    // USER_ITEM_SVR_DATA_SAVE_PATH leads to "user_item_svr_date.json".
    const std::vector<TextCase> cases = {
        {"USER_DATA_SAVE_PATH", S::USER_DATA_SAVE_PATH, "svr/user_data.json"},
        {"USER_EQ_DATA_SAVE_PATH", S::USER_EQ_DATA_SAVE_PATH, "svr/user_eq_data.json"},
        {"USER_LEVEL_DATA_SAVE_PATH", S::USER_LEVEL_DATA_SAVE_PATH, "svr/user_level_data.json"},
        {"USER_ITEM_SVR_DATA_SAVE_PATH", S::USER_ITEM_SVR_DATA_SAVE_PATH, "svr/user_item_svr_date.json"},
        {"USER_OFF_LINE_EARN_DATA_SAVE_PATH", S::USER_OFF_LINE_EARN_DATA_SAVE_PATH, "svr/user_off_line_earn_data.json"},
        {"USER_MAIN_TASK_DATA_SAVE_PATH", S::USER_MAIN_TASK_DATA_SAVE_PATH, "svr/user_main_task_data.json"},
        {"USER_ENTRUST_Data_SAVE_PATH", S::USER_ENTRUST_Data_SAVE_PATH, "svr/user_entrust_data.json"},
        {"USER_SHOP_DATA_SAVE_PATH", S::USER_SHOP_DATA_SAVE_PATH, "svr/user_shop_data.json"},
        {"USER_RED_POINT_DATA_SAVE_PATH", S::USER_RED_POINT_DATA_SAVE_PATH, "svr/user_red_point_data.json"},
        {"USER_BATTLE_DATA_SAVE_PATH", S::USER_BATTLE_DATA_SAVE_PATH, "svr/user_battle_data.json"},
        {"USER_TUTORIAL_DATA_SAVE_PATH", S::USER_TUTORIAL_DATA_SAVE_PATH, "svr/user_tutorial_data.json"},
    };
    // Pinned separately because the loop below builds its check from PREFIX itself and would
    // follow any change to it.
    EXPECT_EQ(S::PREFIX, "svr");
    ExpectTexts(cases);
    std::set<std::string> distinct;
    for (const auto& c : cases) {
        // The conversion lets "/" be appended whatever string type PREFIX has. With the slash
        // added, "svr/user_data.json" passes and a path such as "svr2/user_data.json" does not.
        EXPECT_TRUE(StartsWith(c.actual, std::string(S::PREFIX) + "/")) << c.name;
        distinct.insert(c.actual);
    }
    // Distinct paths matter most here: two kinds of data sharing one file would overwrite each
    // other.
    EXPECT_EQ(distinct.size(), cases.size());
}

// The server address and the support contacts come from the host, never from the code.
class ConstantsHostSettings : public ::testing::Test {
protected:
    // HostSettings is reached through static calls, so what one test sets would still be there for
    // the next. Clearing before a test guards against values left by code outside this fixture;
    // clearing afterwards keeps the values of these tests from reaching others.
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // Blanks just the three settings these tests write. A test that sets another one has to add it
    // here, or it stays set after the test.
    static void Clear() {
        platform::HostSettings::SetServerUrl("");
        // The setting is named through the constant in GameConfig, so renaming the key does not
        // break the tests.
        platform::HostSettings::Set(GameConfig::kGMWechatNumSetting, "");
        platform::HostSettings::Set(GameConfig::kGMQQNumSetting, "");
    }
};

// SetUp has just blanked the three settings, so the result does not depend on which test ran
// earlier.
TEST_F(ConstantsHostSettings, EmptyWhenNotSet) {
    EXPECT_EQ(GameConfig::baseUrl(), "");
    EXPECT_EQ(GameConfig::GMWechatNum(), "");
    EXPECT_EQ(GameConfig::GMQQNum(), "");
    // Asks for a name that nothing in these tests sets, so it covers a failed lookup and not a
    // blanked value.
    EXPECT_EQ(platform::HostSettings::Get("no such setting"), "");
}

// Follows each value from the host setter to the GameConfig function that returns it, then changes
// some of them and reads again.
TEST_F(ConstantsHostSettings, GameConfigReadsWhatTheHostSet) {
    // The server address has its own setter, while the contacts go through the general Set with a
    // key. Nothing connects to this loopback address; it is handled purely as text.
    platform::HostSettings::SetServerUrl("http://127.0.0.1:9000");
    // Text outside ASCII, to show that the value comes back unchanged.
    platform::HostSettings::Set(GameConfig::kGMWechatNumSetting, "客服甲");
    // A number kept as text: it is compared as "10001" and not converted.
    platform::HostSettings::Set(GameConfig::kGMQQNumSetting, "10001");
    EXPECT_EQ(GameConfig::baseUrl(), "http://127.0.0.1:9000");
    EXPECT_EQ(GameConfig::GMWechatNum(), "客服甲");
    EXPECT_EQ(GameConfig::GMQQNum(), "10001");

    // Read at each use, not copied.
    platform::HostSettings::SetServerUrl("http://127.0.0.1:9001");
    // Blanks one contact and leaves the other alone, so the checks below can tell the keys apart.
    platform::HostSettings::Set(GameConfig::kGMQQNumSetting, "");
    // The port went from 9000 to 9001. A value stored at the first call would still show 9000 and
    // fail here.
    EXPECT_EQ(GameConfig::baseUrl(), "http://127.0.0.1:9001");
    EXPECT_EQ(GameConfig::GMQQNum(), "");
    // Not touched since it was first set, so it has to keep its value: changing one setting must
    // not disturb another.
    EXPECT_EQ(GameConfig::GMWechatNum(), "客服甲");
}

}  // namespace
}  // namespace game
