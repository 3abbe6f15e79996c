/*
 * Pins down the game's enumerations, the lookups keyed by them and the item id ranges, by
 * comparing tables of expected results with what the code returns. The first tests walk each
 * enumeration's own table, then fix chosen numbers and texts; the later ones run the helper
 * functions on known members and on numbers that no member holds. A log capture around the calls
 * checks what they write, since an unknown value is expected to give a neutral result and often a
 * log entry, not a failure. Tests that change a shared GameConfig value save it first and put it
 * back at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "foundation/AudioEnums.h"
#include "foundation/BattleEnums.h"
#include "foundation/CoreEnums.h"
#include "foundation/EnumExpond.h"
#include "foundation/ItemEnums.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/SceneEnum.h"
#include "foundation/TagEnum.h"
#include "platform/core/Log.h"

namespace game {
// Failure messages show member names.
template <NamedEnum E>
std::ostream& operator<<(std::ostream& os, E value) {
    // The operator must live in namespace game, beside the enumerations, because gtest finds it
    // there by argument-dependent lookup. A value with no member prints as its number, for example
    // 8 for a MonsterStateEnum.
    return os << EnumName(value);
}
}  // namespace game

namespace {

using namespace game;
using platform::LogCapture;
using platform::LogLevel;

// Turns a plain number into an enumeration value without any check, so a test can pass numbers
// that no member holds, such as -1 or 7 for QualityEnum.
template <class E>
E Raw(int n) {
    return static_cast<E>(n);
}

// Copies out the texts logged at one level, oldest first as the capture lists them. Comparing the
// result with a whole vector checks the number of messages and their wording in one step.
std::vector<std::string> Texts(const LogCapture& log, LogLevel level) {
    std::vector<std::string> out;
    for (const auto& e : log.Entries())
        if (e.level == level) out.push_back(e.text);
    return out;
}

// ---- Enumeration tables ----------------------------------------------------------------

template <class E>
class EnumTables : public testing::Test {};

using AllEnums =
    testing::Types<SceneEnum, LastGameResult, AfterGoMainPageHandleType, QualityEnum, EqType, WeaponType, ArmorType,
                   PropertyTypeEnum, DamageType, CampEnum, LevelType, FunctionEntranceEnum, EnhanceResult, RedPointPos,
                   AdBtnPosEnum, ItemType, BreakThroughPropertyType, CanNotQualityUpReasonEnum, ChestType,
                   ShopGoodsState, TaskState, MainTaskType, EntrustTaskType, EntrustTaskDiffculty,
                   EntrustTaskRewardType, RoleTypeEnum, HeroStateEnum, MonsterStateEnum, MainPageRoleStateEnum,
                   MonsterLevelType, MonsterSkillConditionsType, WinRule, DamageMethod, ControlType, SkillAreaType,
                   BuffType, BuffEffectType, PerSecWorkBuffSubType, NormalAtkFilterBuffSubType, DamageFilterBuffSubType,
                   LayerEnum, SkillEffectType, EffectSoundEnum, BgmAudioName>;
// Runs the typed test below once for each type in AllEnums. An enumeration left out of that list
// gets none of these table checks.
TYPED_TEST_SUITE(EnumTables, AllEnums);

// Every table lists its members in rising order: a repeated or misplaced number shows here.
TYPED_TEST(EnumTables, NumbersRiseAndNamesReadBack) {
    auto entries = EnumEntries<TypeParam>();
    // Stops here on an empty table, because the loop would then run zero times and the test would
    // pass without checking anything.
    ASSERT_FALSE(entries.empty());
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(std::string(entries[i].name));
        // The first entry has nothing before it, and i - 1 would wrap around for an unsigned 0.
        if (i > 0) {
            EXPECT_LT(static_cast<int>(entries[i - 1].value), static_cast<int>(entries[i].value));
        }
        // Name to value and value to name must agree in both directions, so a misspelt or swapped
        // name in a table fails even when the numbers rise correctly.
        EXPECT_EQ(ParseEnum<TypeParam>(entries[i].name), entries[i].value);
        EXPECT_EQ(EnumName(entries[i].value), entries[i].name);
    }
}

// One expected number: what is the expression's source text, shown on failure so that the failing
// member can be told from the others in the loop.
struct NumberRow {
    const char* what;
    int actual;
    int expected;
};
// Writes the member once and uses it twice: #expr gives its text for the failure message, and the
// cast gives its number.
#define ENUM_NUMBER(expr, n) \
    NumberRow { #expr, static_cast < int>(expr), n }

// The numbers that tables and save files hold.
TEST(EnumFileFormat, KeyMembersKeepTheirNumbers) {
    // The rising-order test can't notice a shift. A member inserted before MonsterStateEnum::BeHit
    // without fixed numbers would move it from 7 to 8 and the table would still rise, but data
    // already stored with 7 would then mean something else. These rows catch that.
    const NumberRow rows[] = {
        ENUM_NUMBER(SceneEnum::Game, 2),
        ENUM_NUMBER(LastGameResult::Lose, 2),
        ENUM_NUMBER(AfterGoMainPageHandleType::GiftForWarrior, 8),
        ENUM_NUMBER(QualityEnum::SSP, 6),
        ENUM_NUMBER(PropertyTypeEnum::DamageReductionPercent, 12),
        ENUM_NUMBER(PropertyTypeEnum::MoveSpeed, 21),
        ENUM_NUMBER(CampEnum::Justice, 1),
        ENUM_NUMBER(LevelType::Normal, 1),
        ENUM_NUMBER(LevelType::Entrust, 4),
        ENUM_NUMBER(FunctionEntranceEnum::QuickOffline, 10),
        ENUM_NUMBER(EnhanceResult::NoEnoughMoney, 0),
        ENUM_NUMBER(EnhanceResult::Success, 3),
        ENUM_NUMBER(RedPointPos::QualityUp, 6),
        ENUM_NUMBER(AdBtnPosEnum::ShopSelectionsRefresh, 4),
        ENUM_NUMBER(BreakThroughPropertyType::MaxHpRate, 16),
        ENUM_NUMBER(ChestType::WeightNotComputedAlone, 1),
        ENUM_NUMBER(TaskState::FinishAndClose, 3),
        ENUM_NUMBER(MainTaskType::OfflinGetCoin, 9),
        ENUM_NUMBER(EntrustTaskRewardType::Letter, 5),
        ENUM_NUMBER(MonsterStateEnum::Idle, 1),
        ENUM_NUMBER(MonsterStateEnum::BeHit, 7),
        ENUM_NUMBER(MonsterStateEnum::Sing, 9),
        ENUM_NUMBER(MonsterStateEnum::Die, 12),
        ENUM_NUMBER(HeroStateEnum::Die, 6),
        ENUM_NUMBER(WinRule::SurvivalInAppointTime, 2),
        ENUM_NUMBER(ControlType::StrikeFlyByDistance, 3),
        ENUM_NUMBER(BuffType::AddSpeed, 100),
        ENUM_NUMBER(BuffType::ReduceSpeed, 101),
        ENUM_NUMBER(BuffType::AddReduceDamagePercent, 102),
        ENUM_NUMBER(BuffType::AtkValue, 103),
        ENUM_NUMBER(BuffType::ContinuedDamage, 120),
        ENUM_NUMBER(BuffEffectType::DamageFilter, 7),
        ENUM_NUMBER(LayerEnum::Monster, 8),
        ENUM_NUMBER(LayerEnum::Top, 10),
        ENUM_NUMBER(SkillEffectType::Damage, 1),
        ENUM_NUMBER(SkillEffectType::Treat, 2),
        ENUM_NUMBER(SkillEffectType::Dizzy, 50),
        ENUM_NUMBER(SkillEffectType::PushBack, 51),
        ENUM_NUMBER(SkillEffectType::StikeFlyBySpeed, 52),
        ENUM_NUMBER(SkillEffectType::StrikeFlyByDistance, 53),
        ENUM_NUMBER(SkillEffectType::BuffAddSpeed, 100),
        ENUM_NUMBER(SkillEffectType::BuffAddAtkValue, 103),
        ENUM_NUMBER(SkillEffectType::BuffContinuedDamage, 120),
        ENUM_NUMBER(EffectSoundEnum::SwitchTag, 2),
        ENUM_NUMBER(EffectSoundEnum::PickCard, 24),
        ENUM_NUMBER(BgmAudioName::Game, 1),
    };
    for (const auto& r : rows) EXPECT_EQ(r.actual, r.expected) << r.what;
}

TEST(EnumFileFormat, GapsAndSizes) {
    // MonsterStateEnum has a hole at 8, between BeHit at 7 and Sing at 9, and it starts at 1, so 0
    // is no member either.
    EXPECT_FALSE(IsEnumMember(Raw<MonsterStateEnum>(8)));
    EXPECT_FALSE(IsEnumMember(Raw<MonsterStateEnum>(0)));
    // The sizes catch members added or dropped without touching the numbers above. States run from
    // 1 to 12 without 8, which makes 11; properties run from 0 to 21, which makes 22.
    EXPECT_EQ(EnumEntries<MonsterStateEnum>().size(), 11u);
    EXPECT_EQ(EnumEntries<EffectSoundEnum>().size(), 25u);
    EXPECT_EQ(EnumEntries<PropertyTypeEnum>().size(), 22u);
    EXPECT_EQ(EnumEntries<SkillEffectType>().size(), 11u);
    EXPECT_EQ(EnumName(Raw<MonsterStateEnum>(8)), "8");
}

TEST(EnumTextConstants, MatchEngineNames) {
    // The pairs hold string_view, so the comparison is by characters and not by pointer. Case
    // counts: "Bg" and "BG" would differ.
    const std::pair<std::string_view, std::string_view> rows[] = {
        {TagEnum::HERO, "Hero"},
        {TagEnum::MONSTER, "Monster"},
        {SortingLayerEnum::DEFAULT, "Default"},
        {SortingLayerEnum::BG, "Bg"},
        {SortingLayerEnum::GAME, "Game"},
        {SortingLayerEnum::GAME_EFFECT, "GameEffect"},
        {SortingLayerEnum::FG, "Fg"},
        {SortingLayerEnum::UI, "UI"},
        {SortingLayerEnum::WINDOW, "Window"},
        {SortingLayerEnum::WINDOW_EFFECT, "WindowEffect"},
    };
    for (const auto& [actual, expected] : rows) EXPECT_EQ(actual, expected);
}

// ---- Quality rules ----------------------------------------------------------------------

struct QualityRow {
    QualityEnum quality;
    const char* displayName;
    int maxLevel;
    // The quality an item of this quality can finally reach. N stays at N, while R and above lead
    // to SSP.
    QualityEnum maxQuality;
    // Pieces of material for the next step up; 0 for N and SSP, the two qualities whose maxQuality
    // is their own.
    int needMaterial;
    bool highest;
    bool canResolve;
};

TEST(EnumQuality, RulesPerQuality) {
    const QualityRow rows[] = {
        {QualityEnum::N, "普通", 20, QualityEnum::N, 0, false, true},
        {QualityEnum::R, "稀有", 40, QualityEnum::SSP, 1, false, false},
        {QualityEnum::SR, "精英", 60, QualityEnum::SSP, 1, false, false},
        {QualityEnum::SSR, "史诗", 80, QualityEnum::SSP, 2, false, false},
        {QualityEnum::SP, "传说", 120, QualityEnum::SSP, 2, false, false},
        {QualityEnum::SSP, "传说+", 160, QualityEnum::SSP, 0, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(EnumName(r.quality));
        // A new capture for each row, so that an unexpected message is reported under the quality
        // that caused it.
        LogCapture log;
        EXPECT_EQ(EnumExpond::ToDisplayName(r.quality), r.displayName);
        EXPECT_EQ(EnumExpond::GetEqMaxLevel(r.quality), r.maxLevel);
        EXPECT_EQ(EnumExpond::GetMaxQuality(r.quality), r.maxQuality);
        EXPECT_EQ(EnumExpond::GetQualityUpNeedMaterialNum(r.quality), r.needMaterial);
        EXPECT_EQ(EnumExpond::IsQualityHighest(r.quality), r.highest);
        EXPECT_EQ(EnumExpond::IsQualityCanResolve(r.quality), r.canResolve);
        EXPECT_TRUE(log.Entries().empty());
    }
}

// None and values past SSP: neutral results, each lookup warns once.
TEST(EnumQuality, UnknownQualityGivesNeutralResultsAndWarns) {
    // The three inputs are the None member, the first number past SSP (which is 6) and a negative
    // number, so both ends of the range are covered.
    for (QualityEnum q : {QualityEnum::None, Raw<QualityEnum>(7), Raw<QualityEnum>(-1)}) {
        SCOPED_TRACE(EnumName(q));
        LogCapture log;
        EXPECT_EQ(EnumExpond::ToDisplayName(q), "");
        EXPECT_EQ(EnumExpond::GetEqMaxLevel(q), 0);
        EXPECT_EQ(EnumExpond::GetMaxQuality(q), QualityEnum::N);
        EXPECT_EQ(EnumExpond::GetQualityUpNeedMaterialNum(q), 0);
        EXPECT_FALSE(EnumExpond::IsQualityHighest(q));
        EXPECT_FALSE(EnumExpond::IsQualityCanResolve(q));
        // Six calls but four warnings: the two yes-or-no checks answer false without logging.
        EXPECT_EQ(Texts(log, LogLevel::Warning).size(), 4u);
        // Two of the four warnings share this text, because the maximum level and maximum quality
        // lookups use the same wording. The count is therefore 2, not 1.
        EXPECT_EQ(log.Count(LogLevel::Warning, "通过品质获取最大品质失败，品质位置" + EnumName(q)), 2);
    }
}

TEST(EnumQuality, MaxLevelFollowsGameConfig) {
    // GameConfig values are shared by the whole process, so the old value is kept for later tests.
    // The new value 7 differs from the usual 120, which proves that the function reads the setting
    // at call time and holds no constant of its own.
    const int saved = GameConfig::qualitySpMaxLevel;
    GameConfig::qualitySpMaxLevel = 7;
    EXPECT_EQ(EnumExpond::GetEqMaxLevel(QualityEnum::SP), 7);
    // Reached even when the check above fails, because EXPECT_EQ records the failure and carries
    // on. With ASSERT_EQ the test would return early and leave 7 behind.
    GameConfig::qualitySpMaxLevel = saved;
}

// ---- Warnings name the value --------------------------------------------------------------

struct WarningRow {
    const char* what;
    // Wrapped in a function without arguments or result, since the rows call functions that take
    // different enumerations and return different types.
    std::function<void()> call;
    std::string text;
};

TEST(EnumWarnings, TextEndsWithMemberNameOrNumber) {
    // Most lookups appear twice, once with None and once with a number outside the enumeration,
    // because the message must end in the member's name for the first and in digits for the
    // second. ContinuedDamage is a real member that has no property, so it warns as well.
    const WarningRow rows[] = {
        {"max level None", [] { EnumExpond::GetEqMaxLevel(QualityEnum::None); },
         "通过品质获取最大品质失败，品质位置None"},
        {"max level 9", [] { EnumExpond::GetEqMaxLevel(Raw<QualityEnum>(9)); }, "通过品质获取最大品质失败，品质位置9"},
        {"max quality None", [] { EnumExpond::GetMaxQuality(QualityEnum::None); },
         "通过品质获取最大品质失败，品质位置None"},
        {"buff ContinuedDamage", [] { EnumExpond::GetPropertyTypeByBuffType(BuffType::ContinuedDamage); },
         "GetPropertyTypeByBuffType error, type: ContinuedDamage has no about buff type"},
        {"buff 7", [] { EnumExpond::GetPropertyTypeByBuffType(Raw<BuffType>(7)); },
         "GetPropertyTypeByBuffType error, type: 7 has no about buff type"},
        {"camp 2", [] { EnumExpond::GetEnemyRoleType(Raw<CampEnum>(2)); },
         "GetEnemyRoleType error, unknow role type: 2"},
        {"difficulty None", [] { EnumExpond::ToDisplayStr(EntrustTaskDiffculty::None); },
         "difficult to display str error, difficult unknow:None"},
        {"difficulty 4", [] { EnumExpond::ToDisplayStr(Raw<EntrustTaskDiffculty>(4)); },
         "difficult to display str error, difficult unknow:4"},
        {"break-through None", [] { EnumExpond::ToName(BreakThroughPropertyType::None); },
         "propertyType to name fail: None"},
        {"break-through 17", [] { EnumExpond::ToName(Raw<BreakThroughPropertyType>(17)); },
         "propertyType to name fail: 17"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        LogCapture log;
        r.call();
        // Exactly one warning with exactly this text; the size check after it also rules out
        // messages at other levels.
        EXPECT_EQ(Texts(log, LogLevel::Warning), std::vector<std::string>{r.text});
        EXPECT_EQ(log.Entries().size(), 1u);
    }
}

TEST(EnumNames, AreaTypeLogsInfoForUnnamedAreas) {
    {
        // The inner block ends this capture before the loop starts its own, so the silent calls
        // and the logging ones are judged separately.
        LogCapture log;
        EXPECT_EQ(EnumExpond::ToName(SkillAreaType::Single), "单体");
        EXPECT_EQ(EnumExpond::ToName(SkillAreaType::Group), "群体");
        EXPECT_TRUE(log.Entries().empty());
    }
    // GroupAverage is a real member without a display name, so it is treated just like None and an
    // unknown 9: empty text and one entry at Info level, not a warning.
    for (SkillAreaType t : {SkillAreaType::None, SkillAreaType::GroupAverage, Raw<SkillAreaType>(9)}) {
        SCOPED_TRACE(EnumName(t));
        LogCapture log;
        EXPECT_EQ(EnumExpond::ToName(t), "");
        EXPECT_EQ(Texts(log, LogLevel::Info), std::vector<std::string>{"area to name error"});
        EXPECT_EQ(log.Entries().size(), 1u);
    }
}

TEST(EnumNames, DamageTypeNamesNeverLog) {
    const std::pair<DamageType, const char*> rows[] = {
        {DamageType::Ad, "物理"}, {DamageType::Ap, "法术"}, {DamageType::Real, "真实"},
        {DamageType::None, ""},   {Raw<DamageType>(4), ""},
    };
    // One capture spans all the rows, because none of them may log. None and the unknown 4 give an
    // empty name silently here, unlike the area and break-through names.
    LogCapture log;
    for (const auto& [type, name] : rows) EXPECT_EQ(EnumExpond::ToName(type), name) << EnumName(type);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(EnumNames, EntrustDifficulty) {
    const std::pair<EntrustTaskDiffculty, const char*> rows[] = {
        {EntrustTaskDiffculty::Easy, "简单"},
        {EntrustTaskDiffculty::Normal, "普通"},
        {EntrustTaskDiffculty::Hard, "困难"},
        {EntrustTaskDiffculty::None, ""},
    };
    // None also logs a warning, which EnumWarnings checks; this loop looks only at the returned
    // text.
    for (const auto& [d, name] : rows) {
        LogCapture log;
        EXPECT_EQ(EnumExpond::ToDisplayStr(d), name) << EnumName(d);
    }
}

// ---- Properties -----------------------------------------------------------------------

struct PropertyRow {
    PropertyTypeEnum type;
    const char* simpleName;
    // Whether the value is shown with a percent sign; GetDisplayStr has rows below that rely on
    // the same split.
    bool percent;
    // Taken from the list in GameConfig::canEnhanceProperty, so these expectations hold for its
    // default contents.
    bool canEnhance;
};

TEST(EnumProperty, NamesPercentAndEnhance) {
    using P = PropertyTypeEnum;
    // Covers all 22 properties and then 22 itself, the first number past MoveSpeed. Five
    // properties, None among them, have no short name and return an empty text, and the capture
    // below expects that to happen without any message.
    const PropertyRow rows[] = {
        {P::None, "", false, false},
        {P::CurHp, "当前血量", false, false},
        {P::CurMp, "当前法力值", false, false},
        {P::MaxHp, "最大血量", false, true},
        {P::MaxMp, "最大法力值", false, false},
        {P::AdAtkValue, "物攻", false, true},
        {P::ApAtkValue, "法攻", false, true},
        {P::AdDefenceValue, "物防", false, true},
        {P::ApDefenceValue, "法防", false, true},
        {P::AtkSpeed, "攻速", false, false},
        {P::AtkInterval, "攻击间隔", false, false},
        {P::AtkDistance, "攻击距离", false, false},
        {P::DamageReductionPercent, "伤害减免率", true, false},
        {P::Dodge, "闪避率", true, false},
        {P::CritRate, "暴击率", true, false},
        {P::CritDamageRate, "暴击效果", true, false},
        {P::Toughness, "韧性", true, false},
        {P::CdReduceRate, "冷却减免", true, false},
        {P::MpRecoverSpeed, "", false, false},
        {P::InitMp, "", false, false},
        {P::DamageDeepenedRate, "", false, false},
        {P::MoveSpeed, "", false, false},
        {Raw<P>(22), "", false, false},
    };
    LogCapture log;
    for (const auto& r : rows) {
        SCOPED_TRACE(EnumName(r.type));
        EXPECT_EQ(EnumExpond::ToSimpleName(r.type), r.simpleName);
        EXPECT_EQ(EnumExpond::IsPercent(r.type), r.percent);
        EXPECT_EQ(EnumExpond::IsPropertyCanEnhance(r.type), r.canEnhance);
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST(EnumProperty, DisplayStrFloorsThenAddsPercentForRates) {
    using P = PropertyTypeEnum;
    // Values are floored, not rounded: 12.9 gives "12%" and 99.99 gives "99". Rates are already in
    // percent and are not multiplied by 100, so 0.155 shows as "0%". The 3.0e9 row lies above the
    // largest 32-bit int, 2147483647, so a conversion through int would break it.
    const struct {
        P type;
        float value;
        const char* text;
    } rows[] = {
        {P::Dodge, 12.9f, "12%"},        {P::MaxHp, 99.99f, "99"},         {P::DamageReductionPercent, 12.7f, "12%"},
        {P::CdReduceRate, 17.0f, "17%"}, {P::AtkDistance, 12.7f, "12"},    {P::MpRecoverSpeed, 5.5f, "5"},
        {P::CritRate, 0.155f, "0%"},     {P::AdAtkValue, -0.5f, "-1"},  // down, not toward zero
        {P::AdAtkValue, 0.0f, "0"},      {P::MaxHp, 3.0e9f, "3000000000"},
    };
    for (const auto& r : rows) EXPECT_EQ(EnumExpond::GetDisplayStr(r.type, r.value), r.text) << r.value;
}

TEST(EnumProperty, CanEnhanceFollowsGameConfig) {
    // Copies the whole list, because the next line replaces it. The new list reverses the default
    // answers for both properties: Dodge becomes enhanceable and MaxHp stops being so.
    const auto saved = GameConfig::canEnhanceProperty;
    GameConfig::canEnhanceProperty = {PropertyTypeEnum::Dodge};
    EXPECT_TRUE(EnumExpond::IsPropertyCanEnhance(PropertyTypeEnum::Dodge));
    EXPECT_FALSE(EnumExpond::IsPropertyCanEnhance(PropertyTypeEnum::MaxHp));
    GameConfig::canEnhanceProperty = saved;
}

struct BreakThroughRow {
    BreakThroughPropertyType type;
    const char* name;
    // A flat bonus and its rate form lead to the same property: AdAtk and AdAtkRate both give
    // AdAtkValue. The property alone therefore doesn't say how to apply the bonus; percent is
    // needed as well.
    PropertyTypeEnum property;
    bool percent;
};

TEST(EnumBreakThrough, NamePropertyAndPercent) {
    using B = BreakThroughPropertyType;
    using P = PropertyTypeEnum;
    // The first five types are flat amounts and the rest are percentages, so a new type has to be
    // placed with that split in mind.
    const BreakThroughRow rows[] = {
        {B::AdAtk, "物攻", P::AdAtkValue, false},
        {B::ApAtk, "法攻", P::ApAtkValue, false},
        {B::AdDefence, "物防", P::AdDefenceValue, false},
        {B::ApDefence, "法防", P::ApDefenceValue, false},
        {B::MaxHp, "最大生命值", P::MaxHp, false},
        {B::DodgeRate, "闪避", P::Dodge, true},
        {B::CritRate, "暴击率", P::CritRate, true},
        {B::CritEffect, "暴击效果", P::CritDamageRate, true},
        {B::Toughness, "韧性", P::Toughness, true},
        {B::DamageReduceRate, "伤害减免", P::DamageReductionPercent, true},
        {B::AtkSpeedRate, "攻击速度", P::AtkSpeed, true},
        {B::AdAtkRate, "物攻", P::AdAtkValue, true},
        {B::ApAtkRate, "法攻", P::ApAtkValue, true},
        {B::AdDefenceRate, "物防", P::AdDefenceValue, true},
        {B::ApDefenceRate, "法防", P::ApDefenceValue, true},
        {B::MaxHpRate, "能量恢复", P::MaxHp, true},
    };
    LogCapture log;
    for (const auto& r : rows) {
        SCOPED_TRACE(EnumName(r.type));
        EXPECT_EQ(EnumExpond::ToName(r.type), r.name);
        EXPECT_EQ(EnumExpond::ToPropertyType(r.type), r.property);
        EXPECT_EQ(EnumExpond::IsPercent(r.type), r.percent);
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST(EnumBreakThrough, UnknownTypesGiveNoneAndPercentByNumber) {
    using B = BreakThroughPropertyType;
    // The percent answer follows the number, not membership: 17 and 99 name no type but still
    // count as percent, while None and -3 do not. Callers can't use it to tell whether a type
    // exists.
    const std::pair<B, bool> rows[] = {{B::None, false}, {Raw<B>(-3), false}, {Raw<B>(17), true}, {Raw<B>(99), true}};
    for (const auto& [type, percent] : rows) {
        SCOPED_TRACE(EnumName(type));
        LogCapture log;
        EXPECT_EQ(EnumExpond::ToName(type), "");
        EXPECT_EQ(EnumExpond::ToPropertyType(type), PropertyTypeEnum::None);
        EXPECT_EQ(EnumExpond::IsPercent(type), percent);
        // The text given here is only the start of the message, which goes on with the value's
        // name or number. It counts the warning from ToName and says nothing about other entries.
        EXPECT_EQ(log.Count(LogLevel::Warning, "propertyType to name fail: "), 1);
    }
}

// ---- Battle factors ------------------------------------------------------------------------

TEST(EnumSuppress, WeaponAgainstArmourMatrix) {
    using W = WeaponType;
    // The three classes form a cycle with a step of 0.25. Heavy is strong against Cloth (1 + 0.25
    // = 1.25) and weak against Light armour (1 - 0.25 = 0.75); Light beats Light and loses to
    // Heavy; Ap beats Heavy and loses to Cloth. None and Far stay at 1 against everything.
    const W weapons[] = {W::None, W::Heavy, W::Light, W::Ap, W::Far};
    // Columns: None, Heavy, Light, Cloth.
    const float expected[5][4] = {
        {1, 1, 1, 1}, {1, 1, 0.75f, 1.25f}, {1, 0.75f, 1.25f, 1}, {1, 1.25f, 1, 0.75f}, {1, 1, 1, 1},
    };
    // The weapon comes from the array, so its row doesn't depend on its number. The armour is made
    // straight from the column index, so the columns must stay in the order of ArmorType's
    // numbers, 0 to 3.
    for (int w = 0; w < 5; ++w)
        for (int a = 0; a < 4; ++a)
            EXPECT_FLOAT_EQ(EnumExpond::GetSuppressValue(weapons[w], Raw<ArmorType>(a)), expected[w][a])
                << EnumName(weapons[w]) << " vs " << EnumName(Raw<ArmorType>(a));
    // An unknown value on either side gives the neutral factor 1, so damage multiplied by it would
    // stay unchanged.
    EXPECT_FLOAT_EQ(EnumExpond::GetSuppressValue(Raw<W>(9), ArmorType::Cloth), 1);
    EXPECT_FLOAT_EQ(EnumExpond::GetSuppressValue(W::Heavy, Raw<ArmorType>(9)), 1);
}

TEST(EnumSuppress, StepComesFromGameConfig) {
    // With the step set to 0.5, a strong pairing must give 1 + 0.5 = 1.5 and a weak one 1 - 0.5 =
    // 0.5. One pairing of each kind shows that both directions read the setting.
    const float saved = GameConfig::suppressValue;
    GameConfig::suppressValue = 0.5f;
    EXPECT_FLOAT_EQ(EnumExpond::GetSuppressValue(WeaponType::Heavy, ArmorType::Cloth), 1.5f);
    EXPECT_FLOAT_EQ(EnumExpond::GetSuppressValue(WeaponType::Ap, ArmorType::Cloth), 0.5f);
    GameConfig::suppressValue = saved;
}

TEST(EnumBattle, AtkSpeedRate) {
    // None and the unknown 5 share the fallback rate 2.5, which differs from the rate of every
    // named weapon class.
    const std::pair<WeaponType, float> rows[] = {
        {WeaponType::Heavy, 1.67f}, {WeaponType::Light, 5.0f}, {WeaponType::Ap, 1.0f},
        {WeaponType::Far, 4.0f},    {WeaponType::None, 2.5f},  {Raw<WeaponType>(5), 2.5f},
    };
    for (const auto& [w, rate] : rows) EXPECT_FLOAT_EQ(EnumExpond::GetAtkSpeedRate(w), rate) << EnumName(w);
}

TEST(EnumBattle, EnemyCamp) {
    LogCapture log;
    EXPECT_EQ(EnumExpond::GetEnemyRoleType(CampEnum::Evil), CampEnum::Justice);
    EXPECT_EQ(EnumExpond::GetEnemyRoleType(CampEnum::Justice), CampEnum::Evil);
    EXPECT_TRUE(log.Entries().empty());
    // An unknown camp falls back to Evil. This call comes after the empty-log check because it
    // writes a warning, which EnumWarnings covers.
    EXPECT_EQ(EnumExpond::GetEnemyRoleType(Raw<CampEnum>(5)), CampEnum::Evil);
}

TEST(EnumBattle, SkillEffectKinds) {
    // Goes over the enumeration's own table, so a newly added effect is checked against both rules
    // without editing this test.
    for (const auto& e : EnumEntries<SkillEffectType>()) {
        SCOPED_TRACE(std::string(e.name));
        const int n = static_cast<int>(e.value);
        EXPECT_EQ(EnumExpond::IsBuff(e.value), n >= 100);
        // Only Dizzy and PushBack count as control. The two strike-fly effects, 52 and 53, sit
        // right after them but must give false, so a simple range test from 50 upward would fail
        // here.
        EXPECT_EQ(EnumExpond::IsControlEffectType(e.value),
                  e.value == SkillEffectType::Dizzy || e.value == SkillEffectType::PushBack);
    }
    // The buff rule is a plain threshold at 100: 104 names no effect and still counts as a buff,
    // while 99 does not.
    EXPECT_TRUE(EnumExpond::IsBuff(Raw<SkillEffectType>(104)));
    EXPECT_FALSE(EnumExpond::IsBuff(Raw<SkillEffectType>(99)));
}

TEST(EnumBattle, BuffTypeToProperty) {
    // AddSpeed and ReduceSpeed both map to AtkSpeed, so the direction of the change is lost in the
    // result and has to come from the buff type. AtkValue maps to physical attack only.
    const std::pair<BuffType, PropertyTypeEnum> rows[] = {
        {BuffType::AddSpeed, PropertyTypeEnum::AtkSpeed},
        {BuffType::ReduceSpeed, PropertyTypeEnum::AtkSpeed},
        {BuffType::AddReduceDamagePercent, PropertyTypeEnum::DamageReductionPercent},
        {BuffType::AtkValue, PropertyTypeEnum::AdAtkValue},
        {BuffType::None, PropertyTypeEnum::None},
        {BuffType::ContinuedDamage, PropertyTypeEnum::None},
    };
    for (const auto& [buff, property] : rows) {
        LogCapture log;
        EXPECT_EQ(EnumExpond::GetPropertyTypeByBuffType(buff), property) << EnumName(buff);
        // A result of None goes with exactly one log entry, even for BuffType::None, and a real
        // property goes with none.
        EXPECT_EQ(log.Entries().size(), property == PropertyTypeEnum::None ? 1u : 0u) << EnumName(buff);
    }
}

// ---- Item ids ---------------------------------------------------------------------------------

TEST(ItemIdEnum, RangesAtTheirBounds) {
    // Both bounds belong to the range. Ranges overlap on purpose: 50002 is a diamond, money and a
    // consumable at once. An equipment id needn't have a narrower kind, since 27000 to 29999
    // passes IsEq but none of the three rows after it.
    const struct {
        const char* name;
        bool (*test)(int);
        int low;
        int high;
    } rows[] = {
        {"IsEq", &ItemIdEnum::IsEq, 20000, 29999},
        {"IsWeaponId", &ItemIdEnum::IsWeaponId, 20000, 22999},
        {"IsArmorId", &ItemIdEnum::IsArmorId, 23000, 24999},
        {"IsSubWeapon", &ItemIdEnum::IsSubWeapon, 25000, 26999},
        {"IsConsumable", &ItemIdEnum::IsConsumable, 50000, 56000},
        {"IsMoneyOrExp", &ItemIdEnum::IsMoneyOrExp, 50001, 50003},
        {"IsMoney", &ItemIdEnum::IsMoney, 50001, 50002},
        {"IsDiamond", &ItemIdEnum::IsDiamond, 50002, 50002},
        {"IsEqPiece", &ItemIdEnum::IsEqPiece, 53001, 53005},
        {"IsChest", &ItemIdEnum::IsChest, 55001, 55999},
        {"IsResChest", &ItemIdEnum::IsResChest, 55001, 55010},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Four probes around the two edges catch a bound that is off by one. For IsDiamond, whose
        // range is a single id, they are 50001, 50002, 50002 and 50003.
        EXPECT_FALSE(r.test(r.low - 1));
        EXPECT_TRUE(r.test(r.low));
        EXPECT_TRUE(r.test(r.high));
        EXPECT_FALSE(r.test(r.high + 1));
    }
}

TEST(ItemIdEnum, EquipmentNeverStacks) {
    // Stacking is refused exactly inside the equipment range, so the rows sit on both sides of its
    // edges: 19999 and 30000 stack, 20000 and 29999 do not.
    const std::pair<int, bool> rows[] = {{19999, true},  {20000, false}, {25000, false},
                                         {29999, false}, {30000, true},  {ItemIdEnum::Coin, true}};
    for (const auto& [id, stacks] : rows) EXPECT_EQ(ItemIdEnum::CanStacking(id), stacks) << id;
}

TEST(ItemIdEnum, ConstantsAndTheirKinds) {
    // Fixes the numbers themselves, because the range checks above use bare ids and would not
    // notice a constant that had moved.
    const std::pair<int, int> ids[] = {
        {ItemIdEnum::Coin, 50001},           {ItemIdEnum::Diamond, 50002},         {ItemIdEnum::Exp, 50003},
        {ItemIdEnum::EnhanceRes, 52001},     {ItemIdEnum::BreakThroughRes, 52002}, {ItemIdEnum::EqPieceN, 53001},
        {ItemIdEnum::EqPieceR, 53002},       {ItemIdEnum::EqPieceSR, 53003},       {ItemIdEnum::eqPieceSSR, 53004},
        {ItemIdEnum::eqPieceSP, 53005},      {ItemIdEnum::eqPieceSSP, 53006},      {ItemIdEnum::shopGoldTicket, 53100},
        {ItemIdEnum::entrustLetter, 53101},  {ItemIdEnum::coinChest1h, 55001},     {ItemIdEnum::coinChest2h, 55002},
        {ItemIdEnum::coinChest4h, 55003},    {ItemIdEnum::orgChest1h, 55004},      {ItemIdEnum::orgChest2h, 55005},
        {ItemIdEnum::orgChest4h, 55006},     {ItemIdEnum::crystalChest1h, 55007},  {ItemIdEnum::crystalChest2h, 55008},
        {ItemIdEnum::crystalChest4h, 55009},
    };
    for (const auto& [actual, expected] : ids) EXPECT_EQ(actual, expected);

    // Links the constants to the ranges where they lie near an edge. Pieces end at 53005, so
    // eqPieceSP is inside and eqPieceSSP, at 53006, is outside.
    EXPECT_TRUE(ItemIdEnum::IsEqPiece(ItemIdEnum::eqPieceSP));
    EXPECT_FALSE(ItemIdEnum::IsEqPiece(ItemIdEnum::eqPieceSSP));
    EXPECT_FALSE(ItemIdEnum::IsEqPiece(ItemIdEnum::shopGoldTicket));
    EXPECT_TRUE(ItemIdEnum::IsResChest(ItemIdEnum::crystalChest4h));
    // Exp is 50003, one past the money range, although IsMoneyOrExp accepts it.
    EXPECT_FALSE(ItemIdEnum::IsMoney(ItemIdEnum::Exp));
}

}  // namespace
