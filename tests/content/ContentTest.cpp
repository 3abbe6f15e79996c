// The game's content under assets/Config/, loaded through the configuration managers: every
// reference resolves (skills, buffs, items, chests, monsters, models, stages, entrust stages,
// equipment, break-through rows, pictures) and the rules that hold the tables together are kept.
// Each failure names the file and the field. docs/content.md describes the content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "../config/ConfigTestSupport.h"
#include "battle/effect/GameEffectBeHit.h"
#include "battle/monster/MonsterBase.h"
#include "battle/monster/MonsterBloodBelt.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "data/config/BuffConfigMgr.h"
#include "data/config/ChestConfigMgr.h"
#include "data/config/ConfigUtil.h"
#include "data/config/EnhanceAndBreakThroughNeedResConfigMgr.h"
#include "data/config/EntrustMonsterBaseValueConfigMgr.h"
#include "data/config/EntrustMosnterPropertyComputedCoefficientConfigMgr.h"
#include "data/config/EntrustRewardConfigMgr.h"
#include "data/config/EntrustTaskConfigMgr.h"
#include "data/config/EqBreakThroughConfigMgr.h"
#include "data/config/EqConfigMgr.h"
#include "data/config/EqEnhanceConfigMgr.h"
#include "data/config/EqPieceConfigMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/HeroPropertyConfigMgr.h"
#include "data/config/ItemConfigMgr.h"
#include "data/config/LevelConfigMgr.h"
#include "data/config/MainConfigMgr.h"
#include "data/config/MainTaskConfigMgr.h"
#include "data/config/MonsterConfigMgr.h"
#include "data/config/MonsterModelConfigMgr.h"
#include "data/config/ShopConfigMgr.h"
#include "data/config/ShopModuleConfig.h"
#include "data/config/SkillConfigExpond.h"
#include "data/config/SkillConfigMgr.h"
#include "data/config/TableRules.h"
#include "data/model/ModelExpond.h"
#include "data/model/RoleData.h"
#include "data/svr/EntrustTaskData.h"
#include "foundation/EnumExpond.h"
#include "foundation/ItemIdEnum.h"
#include "home/common/MonsterUI.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/host/TestHost.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// Skill keys: the controller class each key's template ("Prefab/SkillCtrl/Skill_" + key) carries,
// and what that class reads. Kept in step with the key table of docs/content.md; when the
// controller classes exist, this table can come from their registration instead.
// ---------------------------------------------------------------------------------------------

enum class Side { None, Shared, Hero, Monster };  // who may carry a skill of the class
// The kind decides which slot of a piece or monster may name the skill (see CheckSkillRef). Empty
// and Passive also free a skill from the animation events that CheckSkillAnims otherwise demands.
enum class Kind { Empty, Normal, Active, Passive };

// One row per skill key, filled by position. The trailing fields have defaults, so a row stops at
// the last one it needs and writes {} for those it skips: call_role gives {} for buffs to reach
// modelPositions {4, 5}.
struct KeyClass {
    const char* key;
    const char* className;
    Side side;
    Kind kind;
    // Positions read and the letters accepted there: "0P 1A 2D"; "2FD" accepts F or D (the class
    // reads the position twice, one reading falls back).
    const char* reads;
    // A buff listed here must exist as a record even though no skill file mentions its id, since
    // the class itself names it. The skill test reports a missing one under the key field.
    std::vector<int> buffs{};         // buff configurations the class gives by fixed id
    std::vector<int> modelPositions{};  // F positions holding monster model ids
    // Compared with the length of heroAnim or monsterAnim, depending on who carries the skill. It
    // is a lower bound: longer lists are accepted. Rows whose class plays no animation set 0, so
    // an empty list passes.
    int anims = 1;                    // animations of the releaser's list the class plays at least
    bool needsEffect = false;         // skillEffect names a bullet or the visual the class needs
};

// Built on the first call and kept for the whole run, so the pointers FindKey hands out stay
// valid. A skill file with a key that has no row here is reported, so a new key needs a row before
// its content can pass.
const std::vector<KeyClass>& KeyTable() {
    // Positions may have gaps: "0F 1A 2P 3D 4F 6P" leaves position 5 unread, so the value there
    // needs just a known letter. The highest position still sets the length the game must count, 7
    // in this row. Two keys, heavy_weapon_passive and far_weapon_passive, share one class.
    static const std::vector<KeyClass> table = {
        {"empty", "", Side::None, Kind::Empty, "", {}, {}, 0},
        // Shared defence, shield and healing skills
        {"fu_chou_fan_ji", "SkillFuChouFanji", Side::Shared, Kind::Active, "0F 1P 2A 3P 4A 5P"},
        {"jian_ci_fang_yu", "SkillJianCiFangYu", Side::Shared, Kind::Active, "0P 1P 2F 3D"},
        {"han_bing_ping_zhang", "SkillHanBingPingZhang", Side::Shared, Kind::Active, "0F 1A 2P", {80102}},
        {"hp_shield", "SkillHpShield", Side::Shared, Kind::Active, "", {81001, 81101}},
        {"jian_shi_fang_yu", "SkillJianShiFangYu", Side::Shared, Kind::Active, "0F 1A 2P 3A 4P", {81001}},
        {"sheng_dun_zhi_nu", "SkillShengDunZhiNu", Side::Shared, Kind::Active,
         "0F 1A 2P 3F 4T 5A 6P 7A 8P 9D 10F 11P 12P", {81001}},
        {"xue_zhi_chao_xi", "SkillXueZhiChaoXi", Side::Shared, Kind::Active, "0F 1A 2P 3D 4F 6P"},
        {"hua_mu_zhi_you", "SkillHuaMuZhiYou", Side::Shared, Kind::Active, "0F 1A 2P 3A 4P"},
        {"treat", "SkillTreat", Side::Shared, Kind::Active, "0A 1P"},
        // Shared attack skills
        {"multistage_attack", "SkillMultistageAttack", Side::Shared, Kind::Active, "0P 1A 2D"},
        {"triple_attack1", "SkillTripleAttack1", Side::Shared, Kind::Active, "0P 1A 2D"},
        {"triple_attack", "SkillTripleAttack", Side::Shared, Kind::Active, "0D 1A 2P 3P 4P 5F"},
        {"close_normal_atk", "SkillCloseNormalAtk", Side::Shared, Kind::Normal, "0A 1P 2D 3T"},
        {"far_normal_atk_base", "SkillNewFarNormalAtkBase", Side::Shared, Kind::Normal, "2D", {}, {}, 1, true},
        {"call_role", "SkillCallRole", Side::Shared, Kind::Active, "0F 1P 2P 3P 4F 5F", {}, {4, 5}},
        {"charge", "SkillCharge", Side::Shared, Kind::Active, "0P 1F 2F 3A 4P 5D 6F 7A 8P 9F", {81001}},
        {"monster_charge", "SkillMonsterCharge", Side::Shared, Kind::Active, "0P 1F 2F 3A 4P 5D 6F 7A 8P 9F",
         {81001}, {}, 1, true},
        {"feng_xue_wu_chang", "SkillFengXueWuChang", Side::Shared, Kind::Active,
         "0T 1D 2P 3A 4P 5A 6P 7A 8P 9A 10P"},
        {"heavy_slash", "SkillHeavySlash", Side::Shared, Kind::Active, "0D 1A 2P 3F 4T"},
        // Hero active skills
        {"qian_shan_niao_fei_jue", "SkillQianShanNiaoFeiJue", Side::Hero, Kind::Active, "0F 1A 2P 3F 4P"},
        {"jian_yu", "SkillJianYu", Side::Hero, Kind::Active, "0F 1A 2P 3F 4P 5F"},
        {"bi_lin_du_zhen", "SkillBiLinDuZhen", Side::Hero, Kind::Active, "0F 1P 2F"},
        {"charge1", "SkillCharge1", Side::Hero, Kind::Active, "0F 1F 2F 3P 4A 5F"},
        {"chop1", "SkillChop1", Side::Hero, Kind::Active, "0P 1A 2F"},
        {"chuan_yun_bu", "SkillChuanYunBu", Side::Hero, Kind::Active, "0F 1F 2A 3P"},
        {"hp_shield1", "SkillHpShield1", Side::Hero, Kind::Active, "0F 1P 2A"},
        {"zi_shi_ying_hu_dun", "SkillZiShiYingHuDun", Side::Hero, Kind::Active, "0F 1P 2A"},
        {"treat1", "SkillTreat1", Side::Hero, Kind::Active, "0A 1P"},
        {"shang_di_yi_qian", "SkillShangDiYiQian", Side::Hero, Kind::Active, "0P 1P 2F"},
        {"si_shen_zhan_sha", "SkillSiShenZhanSha", Side::Hero, Kind::Active, "0A 1P 2P 3F"},
        {"si_wang_ru_feng", "SkillSiWangRuFeng", Side::Hero, Kind::Active, "0A 1P 2P 3P 4F", {}, {}, 3},
        {"triple_sword_wind", "SkillTripleSwordWind", Side::Hero, Kind::Active, "0A 1P 2P 3P", {}, {}, 3},
        {"xing_jian", "SkillXingJian", Side::Hero, Kind::Active, "0P 1A 2F"},
        {"zhan_ge", "SkillZhanGe", Side::Hero, Kind::Active, "0F 1F 2F 3P 4A 5F"},
        // Monster skills
        {"add_property1", "SkillAddProperty1", Side::Monster, Kind::Active, "0F 1A 2P"},
        {"add_property2", "SkillAddProperty2", Side::Monster, Kind::Active, "0F 1A 2P 3A 4P"},
        {"add_property3", "SkillAddProperty3", Side::Monster, Kind::Active, "0F 1A 2P 3A 4P 5A 6P"},
        {"monster_close_single_atk_skill1", "SkillMonsterCloseSingleAtkSkill1", Side::Monster, Kind::Active,
         "0P 1A 2D"},
        {"monster_common_multi_atk", "SkillMonsterCommonMultiAtk", Side::Monster, Kind::Active, "0F 1A 2P 3D"},
        {"monster_far_single_atk2", "SkillMonsterFarSingleAtk2", Side::Monster, Kind::Active, "0P 1A 2D 3P 4P 5P",
         {}, {}, 1, true},
        {"monster_far_single_atk_skill1", "SkillMonsterFarSingleAtkSkill1", Side::Monster, Kind::Active,
         "0P 1A 2D 3F 4F", {}, {}, 1, true},
        {"monster_pig_boss_double_atk", "SkillMonsterPigBossDoubleAtk", Side::Monster, Kind::Active, "0D 1A 2P 3P"},
        {"monster_boss_bear_triple_hit", "SkillMonsterBossBearTripleHit", Side::Monster, Kind::Active,
         "0D 1A 2P 3P 4P"},
        {"monster_close_normal_atk", "SkillMonsterCloseNormalAtk", Side::Monster, Kind::Normal, "0A 1P 2D"},
        {"monster_far_normal_atk", "SkillMonsterFarNormalAtk", Side::Monster, Kind::Normal, "0A 1P 2D 3F 4F", {},
         {}, 1, true},
        {"monster_normal_atk", "MonsterNormalAtk", Side::Monster, Kind::Normal, "0P 1A"},
        // Hero normal attacks and weapon passives
        {"sword_normal_atk", "SkillSwordNormalAtk", Side::Hero, Kind::Normal, "0P 1A"},
        {"bow_normal_atk", "SkillBowNormalAtk", Side::Hero, Kind::Normal, "0A 1P 2D 3F", {}, {}, 1, true},
        {"ap_weapon_passive", "ApWeaponPassiveSkill", Side::Hero, Kind::Passive, "0F", {}, {}, 0},
        {"heavy_weapon_passive", "HeavyWeaponPassiveSkill", Side::Hero, Kind::Passive, "0P", {}, {}, 0},
        {"far_weapon_passive", "HeavyWeaponPassiveSkill", Side::Hero, Kind::Passive, "0P", {}, {}, 0},
        {"light_weapon_passive", "LightWeaponPassiveSkill", Side::Hero, Kind::Passive, "0A 1P 2F", {}, {}, 0},
    };
    return table;
}

// Every controller class of the skill families; each must serve at least one skill.
const std::vector<std::string>& AllControllerClasses() {
    // Written out apart from the key table on purpose of the comparison made with it: the skill
    // test collects the classes that skill files reach through their keys and reports a name
    // listed here that none of them reaches. A new class therefore goes into both lists.
    static const std::vector<std::string> classes = {
        "SkillFuChouFanji", "SkillJianCiFangYu", "SkillHanBingPingZhang", "SkillHpShield", "SkillJianShiFangYu",
        "SkillShengDunZhiNu", "SkillXueZhiChaoXi", "SkillHuaMuZhiYou", "SkillTreat",
        "SkillMultistageAttack", "SkillTripleAttack1", "SkillTripleAttack", "SkillCloseNormalAtk",
        "SkillNewFarNormalAtkBase", "SkillCallRole", "SkillCharge", "SkillMonsterCharge", "SkillFengXueWuChang",
        "SkillHeavySlash",
        "SkillQianShanNiaoFeiJue", "SkillJianYu", "SkillBiLinDuZhen", "SkillCharge1", "SkillChop1",
        "SkillChuanYunBu", "SkillHpShield1", "SkillZiShiYingHuDun", "SkillTreat1", "SkillShangDiYiQian",
        "SkillSiShenZhanSha", "SkillSiWangRuFeng", "SkillTripleSwordWind", "SkillXingJian", "SkillZhanGe",
        "SkillAddProperty1", "SkillAddProperty2", "SkillAddProperty3", "SkillMonsterCloseSingleAtkSkill1",
        "SkillMonsterCommonMultiAtk", "SkillMonsterFarSingleAtk2", "SkillMonsterFarSingleAtkSkill1",
        "SkillMonsterPigBossDoubleAtk", "SkillMonsterBossBearTripleHit", "SkillMonsterCloseNormalAtk",
        "SkillMonsterFarNormalAtk", "MonsterNormalAtk",
        "SkillSwordNormalAtk", "SkillBowNormalAtk", "ApWeaponPassiveSkill", "HeavyWeaponPassiveSkill",
        "LightWeaponPassiveSkill",
    };
    return classes;
}

// Returns nullptr for a key without a row. Callers either report that or skip the skill, leaving
// the report to the skill test. The comparison is by text, as one side is a std::string.
const KeyClass* FindKey(const std::string& key) {
    for (const auto& k : KeyTable())
        if (key == k.key) return &k;
    return nullptr;
}

// "0P 1A 2FD" -> position -> accepted letters
std::map<int, std::string> Reads(const KeyClass& k) {
    // An ordered map, so the last element is the highest position read; the final test of this
    // file takes the expected value count from it. A class with an empty reads text gives an empty
    // map.
    std::map<int, std::string> out;
    std::istringstream in(k.reads);
    std::string word;
    while (in >> word) {
        // Digits first, letters after: for "2FD" the scan stops at i = 1, giving position 2 and
        // the letters "FD". A word must start with a digit, because std::stoi throws on an empty
        // string.
        size_t i = 0;
        while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) ++i;
        out[std::stoi(word.substr(0, i))] = word.substr(i);
    }
    return out;
}

// The stage and tutorial facts the content is built around.
constexpr int kChapterCount = 3;
// Together with kChapterCount this fixes the campaign at 3 * 12 = 36 stages. The chapter table,
// the stage loops and the replay of hero levels all use it, and a chapter with another levelCount
// is reported.
constexpr int kStagesPerChapter = 12;
constexpr int kMaxDisplayMonster = 3;  // monster slots of the battle-prepare page
// Lower bound for the rows of the hero table, and also the hero level used for the strongest case
// when entrust stages are built.
constexpr int kMinHeroLevels = 60;
constexpr int kTutorialMp = 5;  // the MP the tutorials of 1-1 and 1-2 give before a skill press

// ---------------------------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------------------------

std::string AssetsDir() { return GAME_SOURCE_ASSETS_DIR; }

// The integer names of the files of one per-id table folder.
std::vector<int> IdsInFolder(const std::string& folder) {
    // Gives the ids that have a file, which is what lets tests find records nobody refers to. A
    // missing folder returns an empty list without a report, so a caller that must not pass on
    // nothing has to check for that itself.
    std::vector<int> ids;
    fs::path dir = fs::path(AssetsDir()) / folder;
    if (!fs::is_directory(dir)) return ids;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::string stem = entry.path().stem().string();
        int id = 0;
        // The whole stem must be a number: "10001" is taken, while a name such as "10001_a" stops
        // the parse before the end and is left out, as are stems too large for an int.
        auto [p, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
        if (ec == std::errc{} && p == stem.data() + stem.size()) ids.push_back(id);
    }
    // Directory iteration has no defined order. Sorting makes reports repeatable, and callers run
    // std::binary_search on the result, which needs ascending order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The parse must use up the whole text, so "12" and "-1" pass while "12a", "1.5", " 1" and "+1" do
// not. A value outside the range of int fails as well.
bool IsInt(std::string_view s) {
    if (s.empty()) return false;
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc{} && p == s.data() + s.size();
}

// Same whole-text rule as IsInt, but for float: "1.5", "-2" and "1e3" pass, and "1.5s" does not.
// Table texts are checked with this before ConfigUtil converts them.
bool IsNumber(std::string_view s) {
    if (s.empty()) return false;
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc{} && p == s.data() + s.size();
}

// A compact text split into entries of fields; `minFields`/`maxFields` checked, numbers checked.
struct Entry {
    // Int and Float index this without a bounds check. That holds because ParseCompact drops
    // entries with fewer than minFields fields, so a caller may read positions below the minimum
    // it asked for and must test the size for the optional ones.
    std::vector<std::string> fields;
    int Int(size_t i) const { return ConfigUtil::ParseInt(fields[i]); }
    float Float(size_t i) const { return ConfigUtil::ParseFloat(fields[i]); }
};

// Collects problems instead of stopping at the first, so one run lists everything wrong with the
// tables. The fixture owns one, and ExpectClean turns it into a single test failure at the end.
class Failures {
public:
    void Add(const std::string& file, const std::string& field, const std::string& problem) {
        list_.push_back(file + ": " + field + ": " + problem);
    }
    // Returns its condition, so a caller can report a null record and skip it in one step. The
    // problem text is built before the call even when ok is true, so a message must not
    // dereference a pointer that the same check is testing.
    bool Check(bool ok, const std::string& file, const std::string& field, const std::string& problem) {
        if (!ok) Add(file, field, problem);
        return ok;
    }
    // One indented line per problem, starting with a line break so the text can follow the summary
    // that ExpectClean prints.
    std::string Report() const {
        std::string out;
        for (const auto& f : list_) out += "\n  " + f;
        return out;
    }
    bool Empty() const { return list_.empty(); }
    size_t Count() const { return list_.size(); }

private:
    std::vector<std::string> list_;
};

// Splits a text such as "10001,4,1.5|10001,7,1.5" into two entries of three fields. Malformed
// entries are reported and left out, so the result may be shorter than the text. What comes back
// has a field count within the limits and numbers in each field.
std::vector<Entry> ParseCompact(Failures& f, const std::string& file, const std::string& field,
                                const std::string& text, size_t minFields, size_t maxFields, bool allowEmpty = false) {
    std::vector<Entry> out;
    // An empty text returns before the split. It is a problem unless the caller allows it, because
    // an empty list would make the loops that follow check nothing.
    if (text.empty()) {
        if (!allowEmpty) f.Add(file, field, "is empty");
        return out;
    }
    for (const auto& part : ConfigUtil::Split(text, '|')) {
        Entry e{ConfigUtil::Split(part, ',')};
        if (e.fields.size() < minFields || e.fields.size() > maxFields) {
            f.Add(file, field, "entry \"" + part + "\" has " + std::to_string(e.fields.size()) + " fields, " +
                                   (minFields == maxFields ? std::to_string(minFields)
                                                           : std::to_string(minFields) + " to " +
                                                                 std::to_string(maxFields)) +
                                   " expected");
            // Dropping the entry keeps the promise callers depend on: e.Int(0) up to the minimum
            // field count can be read without looking at the size.
            continue;
        }
        bool ok = true;
        for (const auto& v : e.fields)
            if (!IsNumber(v)) ok = false;
        // One non-numeric field drops the whole entry, since converting the remaining fields would
        // lead to further reports caused by the same mistake.
        if (!f.Check(ok, file, field, "entry \"" + part + "\" holds a field that is not a number")) continue;
        out.push_back(std::move(e));
    }
    return out;
}

// Names a record the way the resource paths do, without the extension: Path("skill_config", 30000)
// is "Config/skill_config/30000". It is used for reports, not for opening files.
std::string Path(const std::string& folder, int id) { return "Config/" + folder + "/" + std::to_string(id); }

// ---------------------------------------------------------------------------------------------
// The fixture: managers started clean over the real assets folder
// ---------------------------------------------------------------------------------------------

void ResetManagers() { game::test::ResetConfigManagers(); }

class Content : public ::testing::Test {
protected:
    // The order matters. The assets root and the default source are in place before the managers
    // start over, and the log capture begins before Init, so complaints made while tables load are
    // part of what ExpectClean judges.
    void SetUp() override {
        platform::AppPaths::SetAssetsRoot(AssetsDir());
        platform::Resources::SetSource(nullptr);
        ResetManagers();
        log = std::make_unique<platform::LogCapture>();
        MainConfigMgr::instance().Init();
    }
    // The capture ends before the managers are reset, so nothing logged by the cleanup is
    // recorded. The reset then keeps records read here from reaching the next test.
    void TearDown() override {
        log.reset();
        ResetManagers();
        platform::Resources::SetSource(nullptr);
    }

    // Every warning and error logged while the test read the tables is a fault of the content.
    void ExpectClean() {
        // A warning from a manager, for example about a fallback it took, fails the test even when
        // no check in the body noticed. Tests call this as their last step, because messages and
        // problems that come later would not be judged by it.
        for (const auto& e : log->Entries())
            if (e.level != platform::LogLevel::Info) f.Add("(log)", platform::LogLevelName(e.level), e.text);
        EXPECT_TRUE(f.Empty()) << f.Count() << " content fault(s):" << f.Report();
    }

    // --- existence, through the managers (their fallbacks make a miss visible as another id) ---
    std::shared_ptr<SkillConfig> Skill(int id) { return SkillConfigMgr::instance().GetSkillConfigById(id); }
    // A non-null result is not enough: the manager may answer with a fallback record, which
    // carries another id. Comparing the id tells a real record from that substitute. Chests,
    // models, break-through rows and common items below are tested the same way.
    bool BuffExists(int id) {
        auto b = BuffConfigMgr::instance().GetBuffConfigById(id);
        return b && b->id == id;
    }
    bool ChestExists(int id) {
        auto c = ChestConfigMgr::instance().GetChestConfigById(id);
        return c && c->id == id;
    }
    bool ModelExists(int id) {
        auto m = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(id);
        return m && m->modelId == id;
    }
    // Returns the manager's answer as it is. Callers compare it with nullptr, so a missing monster
    // shows as null here and not as another id.
    std::shared_ptr<MonsterConfig> Monster(int id) { return MonsterConfigMgr::instance().GetMonsterConfigById(id); }
    bool BreakThroughExists(int id) {
        auto b = EqBreakThroughConfigMgr::instance().GetEqBreakThroughConfigById(id);
        return b && b->id == id;
    }
    std::shared_ptr<EqConfig> Eq(int id) { return EqConfigMgr::instance().GetEqConfigById(id); }
    // Equipment and common items share one id space in reward texts, so the id decides which table
    // must hold it. Equipment is looked up first by range; all other ids must match an item record
    // exactly.
    bool ItemExists(int id) {
        if (ItemIdEnum::IsEq(id)) return Eq(id) != nullptr;
        auto i = ItemConfigMgr::instance().GetItemConfigById(id);
        return i && i->itemId == id;
    }
    // Tests that the resource system returns a sprite for the path. Whether a picture file is
    // really drawn is the subject of the picture test further down, which looks at the files
    // themselves.
    static bool SpriteExists(const std::string& path) { return platform::Resources::LoadSprite(path) != nullptr; }
    // False for a missing region and also for an atlas that does not load, so one answer covers
    // both cases and no caller has to test the atlas itself.
    static bool RegionExists(const std::string& atlasPath, const std::string& name) {
        auto atlas = platform::Resources::LoadAtlas(atlasPath);
        return atlas && atlas->FindRegion(name) != nullptr;
    }

    // "itemId,count..." rewards: every item exists and counts are positive.
    void CheckItems(const std::string& file, const std::string& field, const std::vector<Entry>& entries) {
        // Reads fields 0 and 1, so the entries must come from a ParseCompact call with a minimum
        // of at least two fields. Further fields, such as weights, are left to the caller.
        for (const auto& e : entries) {
            f.Check(ItemExists(e.Int(0)), file, field, "item " + e.fields[0] + " does not exist");
            f.Check(e.Int(1) > 0, file, field, "item " + e.fields[0] + " has count " + e.fields[1]);
        }
    }

    // The placeholder forms of skill descriptions: "({a}*{b})" a property times a percentage,
    // "[x+y]" a sum of two such values or whole numbers, "{i}" a value of the list.
    void CheckSkillText(const std::string& file, const std::string& field, const std::string& text,
                        const SkillConfig& s) {
        // Out-of-range and negative indices give an empty string instead of reading past the list.
        // The letter tests that follow then fail on it, so a placeholder naming a missing value is
        // reported without a check of its own.
        auto entry = [&](int i) -> std::string {
            return i >= 0 && static_cast<size_t>(i) < s.valueList.size() ? s.valueList[static_cast<size_t>(i)] : "";
        };
        // Takes the first braced index in a part: "{12}" sets out to 12. Missing, reversed or
        // empty braces return false and leave out untouched, which is why checkGroup starts its
        // indices at -1.
        auto braceIndex = [&](std::string_view part, int& out) {
            size_t a = part.find('{'), b = part.find('}');
            if (a == std::string_view::npos || b == std::string_view::npos || b < a) return false;
            std::string_view inner = part.substr(a + 1, b - a - 1);
            if (!IsInt(inner)) return false;
            out = ConfigUtil::ParseInt(inner);
            return true;
        };
        // For a class that reads "0P 1A 2D" a valid group is ({1}*{0}): value 1 starts with A and
        // value 0 with P. The order matters, as ({0}*{1}) would fail on both sides.
        auto checkGroup = [&](std::string_view group) {  // without the parentheses
            auto parts = ConfigUtil::Split(group, '*');
            int a = -1, b = -1;
            if (parts.size() != 2 || !braceIndex(parts[0], a) || !braceIndex(parts[1], b)) {
                f.Add(file, field, "group (" + std::string(group) + ") is not ({property}*{percent})");
                return;
            }
            f.Check(entry(a).starts_with('A'), file, field,
                    "group (" + std::string(group) + "): value " + std::to_string(a) + " is not a property (A)");
            f.Check(entry(b).starts_with('P'), file, field,
                    "group (" + std::string(group) + "): value " + std::to_string(b) + " is not a percentage (P)");
        };
        // First of two passes. Each parenthesised group is checked and replaced by "0", so
        // "[({0}*{1})+({2}*{3})]" becomes "[0+0]" and the second pass sees two whole numbers
        // joined by a plus, whatever the groups held.
        std::string rest;
        for (size_t i = 0; i < text.size();) {
            if (text[i] == '(') {
                size_t close = text.find(')', i);
                // Without a closing parenthesis the extent of the group is unknown, so the text is
                // abandoned after one report. The second pass does not run on it.
                if (close == std::string::npos) {
                    f.Add(file, field, "a '(' is not closed");
                    return;
                }
                checkGroup(std::string_view(text).substr(i + 1, close - i - 1));
                rest += "0";
                i = close + 1;
            } else {
                rest += text[i++];
            }
        }
        // Second pass, over the text with its groups already reduced. The '[' case is taken before
        // '{', and it jumps past the closing bracket, so braces inside a sum are judged as part of
        // the sum and not as separate placeholders.
        for (size_t i = 0; i < rest.size();) {
            if (rest[i] == '[') {
                size_t close = rest.find(']', i);
                if (close == std::string::npos) {
                    f.Add(file, field, "a '[' is not closed");
                    return;
                }
                auto parts = ConfigUtil::Split(std::string_view(rest).substr(i + 1, close - i - 1), '+');
                // After the first pass a computed value is the text "0", so both halves must be
                // whole numbers. "[0+25]" passes, while "[0]" has one part and "[0+{2}]" keeps a
                // brace, and both are reported.
                f.Check(parts.size() == 2 && IsInt(parts[0]) && IsInt(parts[1]), file, field,
                        "a [..] sum does not hold two computed values or numbers joined by +");
                i = close + 1;
            } else if (rest[i] == '{') {
                size_t close = rest.find('}', i);
                // A missing closing brace leaves inner empty, and IsInt refuses an empty text. One
                // check therefore covers both an unclosed and a non-numeric placeholder, and the
                // return keeps the loop from using close when it is npos.
                std::string inner = close == std::string::npos ? "" : rest.substr(i + 1, close - i - 1);
                if (!f.Check(IsInt(inner), file, field, "a {..} placeholder is not an index")) return;
                int idx = ConfigUtil::ParseInt(inner);
                std::string e = entry(idx);
                // A, D, F and P values can be shown to the player; T and E are known letters of
                // the value list but are refused here. The emptiness test must come first, as e[0]
                // is read after it.
                f.Check(!e.empty() && std::string("ADFP").find(e[0]) != std::string::npos, file, field,
                        "{" + inner + "} names value " + inner + ", which is " +
                            (e.empty() ? std::string("missing") : "\"" + e + "\", not shown"));
                i = close + 1;
            } else {
                ++i;
            }
        }
    }

    // Held by pointer so that SetUp and TearDown choose when capturing starts and ends, rather
    // than the lifetime of the fixture object.
    std::unique_ptr<platform::LogCapture> log;
    Failures f;
};

// ---------------------------------------------------------------------------------------------
// Skills and buffs
// ---------------------------------------------------------------------------------------------

TEST_F(Content, SkillsReadTheValuesTheirControllerClassReads) {
    auto ids = IdsInFolder("Config/skill_config");
    // An empty or misplaced folder would let the loop below pass without looking at a single
    // skill, so this stops the test at once.
    ASSERT_FALSE(ids.empty()) << "no skill files under assets/Config/skill_config";
    std::set<std::string> classesUsed;
    for (int id : ids) {
        std::string file = Path("skill_config", id);
        auto s = Skill(id);
        // The continue is needed because the following lines dereference s. The id comparison
        // after it catches a file whose content belongs to another skill, or a substitute record.
        if (!f.Check(s != nullptr, file, "(file)", "does not decode as a skill")) continue;
        f.Check(s->skillId == id, file, "skillId", std::to_string(s->skillId) + " differs from the file name");
        f.Check(!s->skillName.empty(), file, "skillName", "is empty");
        const KeyClass* k = FindKey(s->key);
        // Without a table row nothing is known about the values the skill needs, so the rest of
        // its checks are skipped. One unknown key thus gives one report.
        if (!f.Check(k != nullptr, file, "key", "\"" + s->key + "\" has no controller class in the key table"))
            continue;
        // The empty key has an empty class name and is not counted. The set collected here is
        // compared with AllControllerClasses after the loop.
        if (*k->className) classesUsed.insert(k->className);
        // Checks just the positions the class reads. For "0P 1A 2D" the list needs at least three
        // values, starting with P, A and D in that order; longer lists are accepted.
        for (const auto& [pos, letters] : Reads(*k)) {
            std::string field = "valueList[" + std::to_string(pos) + "]";
            // The length is checked before the value is fetched, and the continue avoids reading
            // past the end of a short list.
            if (!f.Check(static_cast<size_t>(pos) < s->valueList.size(), file, field,
                         "missing: " + std::string(k->className) + " reads it as " + letters))
                continue;
            const std::string& v = s->valueList[static_cast<size_t>(pos)];
            f.Check(!v.empty() && letters.find(v[0]) != std::string::npos, file, field,
                    "\"" + v + "\": " + k->className + " reads it as " + letters);
            // The part after the letter must be a complete number: "P150" leaves "150" and passes,
            // while "P" and "P15%" do not.
            f.Check(v.size() > 1 && IsNumber(std::string_view(v).substr(1)), file, field,
                    "\"" + v + "\" has no number after its letter");
        }
        // Runs over the whole list, including values the class does not read, so a stray entry is
        // reported as well. The letters accepted here are wider than the ones each position
        // allows.
        for (size_t i = 0; i < s->valueList.size(); ++i) {
            const std::string& v = s->valueList[i];
            f.Check(!v.empty() && std::string("FPADTE").find(v[0]) != std::string::npos, file,
                    "valueList[" + std::to_string(i) + "]", "\"" + v + "\" has no known letter");
        }
        // Positions beyond the list were reported above as missing, so they are skipped here. The
        // value is stored as a float; a whole number the size of a model id is exact in that type,
        // so the cast gives the id back.
        for (int pos : k->modelPositions) {
            if (static_cast<size_t>(pos) >= s->valueList.size()) continue;
            int model = static_cast<int>(SkillConfigExpond::GetFloatInValueList(*s, pos));
            f.Check(ModelExists(model), file, "valueList[" + std::to_string(pos) + "]",
                    "summons model " + std::to_string(model) + ", which does not exist");
        }
        for (int b : k->buffs)
            f.Check(BuffExists(b), file, "key", std::string(k->className) + " gives buff " + std::to_string(b) +
                                                     ", which does not exist");
        // For these classes an empty skillEffect means a bullet or visual without a name. Whether
        // a named one has a template is checked by a later test.
        if (k->needsEffect) f.Check(!s->skillEffect.empty(), file, "skillEffect", "is empty; the class needs it");
        f.Check(SpriteExists("Texture/skills_icon/" + s->icon), file, "icon",
                "\"" + s->icon + "\" resolves to no picture under Texture/skills_icon");
        f.Check(s->cdTime >= 0, file, "cdTime", "is negative");
        f.Check(s->mp >= 0 && s->mp <= 10, file, "mp", "is outside 0..10 (the hero's MP)");
        f.Check(s->level >= 1 && s->level <= 5, file, "level", "is outside 1..5");
        CheckSkillText(file, "decsForUserDetail", s->decsForUserDetail, *s);
        CheckSkillText(file, "descForUserSimple", s->descForUserSimple, *s);
        CheckSkillText(file, "desc", s->desc, *s);
        f.Check(!s->decsForUserDetail.empty(), file, "decsForUserDetail", "is empty");
        // The sing word is demanded for a positive singTime only; skills cast at once may leave it
        // empty.
        if (s->singTime > 0) f.Check(!s->singWord.empty(), file, "singWord", "is empty although the skill is sung");
    }
    // The reverse of the key check: content must exercise each listed class, so removing the last
    // skill of a class is reported even though every remaining file is still valid.
    for (const auto& c : AllControllerClasses())
        f.Check(classesUsed.count(c) > 0, "Config/skill_config", "key", "no skill uses the controller class " + c);

    // The fixed skills
    auto empty = Skill(GameConfig::emptySkillId);
    f.Check(empty && empty->key == "empty", Path("skill_config", 30000), "key", "the empty skill must exist");
    auto def = SkillConfigMgr::instance().GetDefaultSkillConfig();
    // The individual values are tested only if the record exists, because the checks inside
    // dereference def.
    if (f.Check(def != nullptr, Path("skill_config", 30001), "(file)", "the default skill must exist")) {
        f.Check(def->skillName == "冲锋", Path("skill_config", 30001), "skillName", "must be 冲锋");
        f.Check(def->key == "charge", Path("skill_config", 30001), "key", "must be charge");
        f.Check(def->cdTime == 3, Path("skill_config", 30001), "cdTime", "must be 3");
        f.Check(def->mp == 2, Path("skill_config", 30001), "mp", "must be 2");
    }
    f.Check(Skill(30002) != nullptr, Path("skill_config", 30002), "(file)", "must exist (equipment default)");
    auto& mgr = SkillConfigMgr::instance();
    // Pairs the id used in reports with the record the manager returns for that weapon group. The
    // id takes no part in the lookup, so a changed getter needs its number changed here too.
    std::vector<std::pair<int, std::shared_ptr<NewSkillData>>> passives = {
        {31001, mgr.GetLightWeaponPassiveSkillConfig()}, {31006, mgr.GetHeavyWeaponPassiveSkillConfig()},
        {31007, mgr.GetFarWeaponPassiiiveSkillConfig()}, {31008, mgr.GetApWeaponPassiveSkillCOnfig()}};
    for (const auto& [id, data] : passives) {
        if (!f.Check(data && data->skillConfig, Path("skill_config", id), "(file)", "weapon passive must exist"))
            continue;
        const KeyClass* k = FindKey(data->skillConfig->key);
        // FindKey may return null for an unknown key. The test of k comes first, so that case is
        // reported as a non-passive controller instead of being dereferenced.
        f.Check(k && k->kind == Kind::Passive, Path("skill_config", id), "key", "is not a passive controller");
    }
    ExpectClean();
}

// Every key the content names either has its controller template, carrying the class of the
// key table, or waits for that class; the waiting keys are listed so the gap stays visible.
TEST_F(Content, EverySkillKeyHasItsTemplateOrWaitsForItsClass) {
    // Collects keys, not skills, so a key shared by several skills is looked at once. The empty
    // key has no controller and is left out.
    std::set<std::string> keys;
    for (int id : IdsInFolder("Config/skill_config"))
        if (auto s = Skill(id); s && s->key != "empty") keys.insert(s->key);
    // With no keys the loops below would have nothing to compare, and the test would pass without
    // meaning anything.
    ASSERT_FALSE(keys.empty());
    const auto& registered = SkillCtrlTemplates::Registered();
    std::vector<std::string> waiting;
    for (const std::string& key : keys) {
        const KeyClass* k = FindKey(key);
        if (!k) continue;  // reported by the key-table test above
        const std::string path = "Prefab/SkillCtrl/Skill_" + key;
        auto it = registered.find(key);
        // An unregistered key is allowed to wait, but then no template may exist for it either. A
        // template without a registration is reported, as the two are expected to appear together.
        if (it == registered.end()) {
            f.Check(platform::Resources::LoadTemplate(path) == nullptr, path, "(template)",
                    "exists without a registered controller class");
            waiting.push_back(key + " -> " + k->className);
            continue;
        }
        // For a registered key both halves must agree: the registration names the class of the key
        // table, and the template can be loaded.
        f.Check(it->second == k->className, path, "(template)",
                "carries " + it->second + ", the key table names " + k->className);
        f.Check(platform::Resources::LoadTemplate(path) != nullptr, path, "(template)", "is not registered");
    }
    // Looks from the other side: a registration whose key has no table row is reported, so the two
    // lists cannot drift apart in either direction.
    for (const auto& [key, className] : registered)
        f.Check(FindKey(key) != nullptr, "Prefab/SkillCtrl/Skill_" + key, "(template)",
                "serves a key the key table does not know (" + className + ")");
    std::string list;
    for (const auto& w : waiting) list += "\n  " + w;
    if (!waiting.empty())
        std::cout << waiting.size() << " skill keys wait for their controller class:" << list << std::endl;
    // Writes the number into the GoogleTest result file. Waiting keys are printed and counted but
    // do not fail the test.
    RecordProperty("skillKeysWaitingForTheirClass", static_cast<int>(waiting.size()));
    ExpectClean();
}

// Every hero active skill is on some equipment chain the gold chest draws, so every such class is
// met in a campaign of the three chapters.
TEST_F(Content, EveryHeroActiveSkillIsCarriedByAChainTheGoldChestDraws) {
    auto two = ShopConfigMgr::instance().GetTwoChestConfig();
    ASSERT_TRUE(two);
    // Ids the three gold chest contents can give. The third field is the weight, and an entry with
    // weight 0 is left out because it cannot be drawn. The silver chest does not count here.
    std::set<int> drawn;
    for (const std::string* text : {&two->goldChestWeaponContent, &two->goldChestArmorContent, &two->goldChestSubWeaponContent})
        for (const auto& e : ParseCompact(f, "Config/shop_two_chest_config/shop_two_chest_config", "goldChest*", *text, 3, 3))
            if (e.Int(2) > 0) drawn.insert(e.Int(0));
    // A piece counts through the first id of its chain. If a chest draws the first id of a
    // five-step chain, the skills of all five steps are carried, since the higher steps are
    // reached from it. Emplace keeps the first piece found for a key.
    std::map<std::string, int> carrier;  // key -> a drawn piece carrying it
    for (int id : IdsInFolder("Config/eq_config")) {
        auto eq = Eq(id);
        // The emptiness test must precede front(), which is undefined on an empty list. A piece
        // without a chain is reported by the equipment test.
        if (!eq || eq->originId.empty() || !drawn.count(eq->originId.front())) continue;
        if (auto skill = Skill(eq->activeSkillId)) carrier.emplace(skill->key, id);
    }
    // Shared, monster and passive classes are not demanded here: just rows marked Hero and Active
    // must have a carrier among the drawn chains.
    for (const KeyClass& k : KeyTable())
        if (k.side == Side::Hero && k.kind == Kind::Active)
            f.Check(carrier.count(k.key) > 0, "Config/eq_config", "activeSkillId",
                    std::string("no chain the gold chest draws carries ") + k.key + " (" + k.className + ")");
    ExpectClean();
}

TEST_F(Content, BuffsExistForEveryFixedIdAndReadTheirValues) {
    // Sorted by IdsInFolder, which the binary search for the fixed ids below needs. The loop then
    // goes over every buff file found, fixed or not.
    auto ids = IdsInFolder("Config/buff_config");
    for (int id : {80001, 80101, 80102, 80103, 81001, 81101})
        f.Check(std::binary_search(ids.begin(), ids.end(), id), Path("buff_config", id), "(file)", "must exist");
    // Values each buff type reads: per-second, property and shield 0A 1P; suck blood 0P; beat-back 0P 1A 2P 3A 4P
    std::map<BuffEffectType, std::string> reads = {
        {BuffEffectType::None, ""},         {BuffEffectType::PerSecWork, "AP"},       {BuffEffectType::Property, "AP"},
        {BuffEffectType::HpShield, "AP"},   {BuffEffectType::NormalAtkAfterFilter, "P"},
        {BuffEffectType::DamageFilter, "PAPAP"}};
    for (int id : ids) {
        std::string file = Path("buff_config", id);
        auto b = BuffConfigMgr::instance().GetBuffConfigById(id);
        if (!f.Check(b && b->id == id, file, "(file)", "does not decode as a buff with this id")) continue;
        f.Check(!b->name.empty(), file, "name", "is empty");
        f.Check(SpriteExists("Texture/buff_icon/" + b->icon), file, "icon",
                "\"" + b->icon + "\" resolves to no picture under Texture/buff_icon");
        // A type without an entry in the reads map has no known value layout, so it is reported
        // and the value checks are skipped. BuffEffectType::None is present with an empty text and
        // so needs no values.
        auto it = reads.find(b->type);
        if (!f.Check(it != reads.end(), file, "type", "is a type the buff manager makes nothing for")) continue;
        // For DamageFilter and PerSecWork the sub-type selects what is made, so it has a range of
        // its own. The other types are not restricted in subType here.
        if (b->type == BuffEffectType::DamageFilter)
            f.Check(b->subType == 1, file, "subType", "only the beat-back filter (1) is made");
        if (b->type == BuffEffectType::PerSecWork)
            f.Check(b->subType >= 1 && b->subType <= 3, file, "subType", "is no per-second kind");
        // The letters text works as a position list: character i is the letter value i must start
        // with. For "PAPAP" the values 0 to 4 start with P, A, P, A, P; a shorter valueList is
        // reported once per missing position.
        for (size_t i = 0; i < it->second.size(); ++i) {
            std::string field = "valueList[" + std::to_string(i) + "]";
            if (!f.Check(i < b->valueList.size(), file, field, std::string("missing: read as ") + it->second[i]))
                continue;
            f.Check(b->valueList[i].starts_with(it->second[i]), file, field,
                    "\"" + b->valueList[i] + "\" is read as " + it->second[i]);
        }
        // Buff 80001 is exempt from the duration rule; the other buffs need a positive one.
        if (id != 80001) f.Check(b->duration > 0, file, "duration", "must be positive");
    }
    ExpectClean();
}

// ---------------------------------------------------------------------------------------------
// Equipment
// ---------------------------------------------------------------------------------------------

class EquipmentContent : public Content {
protected:
    // The skill kinds each slot may name.
    void CheckSkillRef(const std::string& file, const std::string& field, int id, Kind kind, Side user) {
        // Checks a reference in the order existence, kind, side, animation count. A missing skill
        // ends the check, because the rest reads its record, and an unknown key ends it without a
        // second report.
        auto s = Skill(id);
        if (!f.Check(s != nullptr, file, field, "skill " + std::to_string(id) + " does not exist")) return;
        const KeyClass* k = FindKey(s->key);
        if (!k) return;  // reported by the skill test
        // A record that exists can still be in the wrong slot, for instance an active skill named
        // as a normal attack. The empty skill fails here, because its kind is Empty and no caller
        // asks for that.
        f.Check(k->kind == kind, file, field, "skill " + std::to_string(id) + " (" + s->key + ") is not a " +
                                                  (kind == Kind::Normal ? "normal attack" : kind == Kind::Active
                                                                                                 ? "active skill"
                                                                                                 : "passive"));
        // Shared classes fit both users. Side::None belongs to the empty key alone, which the kind
        // check above has already judged, so it is let through here.
        f.Check(k->side == Side::Shared || k->side == user || k->side == Side::None, file, field,
                "skill " + std::to_string(id) + " (" + s->key + ") is meant for " +
                    (k->side == Side::Hero ? "the hero" : "monsters"));
        // The same skill carries two animation lists and the user picks one. A hero weapon naming
        // si_wang_ru_feng needs three heroAnim entries, while the length of its monsterAnim does
        // not matter in that case.
        size_t anims = user == Side::Hero ? s->heroAnim.size() : s->monsterAnim.size();
        f.Check(static_cast<int>(anims) >= k->anims, file, field,
                "skill " + std::to_string(id) + " has " + std::to_string(anims) + " " +
                    (user == Side::Hero ? "heroAnim" : "monsterAnim") + " entries, its class plays " +
                    std::to_string(k->anims));
    }
};

TEST_F(EquipmentContent, EveryPieceIsComplete) {
    auto ids = IdsInFolder("Config/eq_config");
    // Filled at the first id of each five-step chain that starts at quality 2. After the loop it
    // must hold the four weapon sub-types, the three armour sub-types and the sub-weapons.
    std::set<std::pair<int, int>> chainsByType;  // (type, subType) of chains R..SSP
    int spareN = 0;
    for (int id : ids) {
        std::string file = Path("eq_config", id);
        auto e = Eq(id);
        if (!f.Check(e != nullptr, file, "(file)", "does not decode as equipment")) continue;
        f.Check(e->id == id, file, "id", std::to_string(e->id) + " differs from the file name");
        f.Check(!e->name.empty(), file, "name", "is empty");
        int type = static_cast<int>(e->type);
        // The type stored in the record must follow from the id. An id outside the three ranges
        // gives 0, which the check refuses through type != 0 even if the record says 0 too.
        int expectedType = ItemIdEnum::IsWeaponId(id) ? 1 : ItemIdEnum::IsArmorId(id) ? 2 : ItemIdEnum::IsSubWeapon(id) ? 3 : 0;
        f.Check(type == expectedType && type != 0, file, "type",
                std::to_string(type) + " does not match the id range (weapons 20000.., armours 23000.., sub-weapons 25000..)");
        if (type == 1) f.Check(e->subType >= 1 && e->subType <= 4, file, "subType", "is no WeaponType");
        if (type == 2) f.Check(e->subType >= 1 && e->subType <= 3, file, "subType", "is no ArmorType");
        // Sub-weapons have a single group, so their sub-type is fixed at 0; weapons use 1 to 4 and
        // armours 1 to 3. The same pair later forms the name of the sub-type icon.
        if (type == 3) f.Check(e->subType == 0, file, "subType", "sub-weapons have sub-type 0");
        int q = static_cast<int>(e->quality), oq = static_cast<int>(e->originQuality);
        // Quality is the step the piece stands on and originQuality the step its chain began at,
        // so the second may not exceed the first. The chain arithmetic below builds on this.
        f.Check(q >= 1 && q <= 6 && oq >= 1 && oq <= q, file, "quality",
                "quality " + std::to_string(q) + " with originQuality " + std::to_string(oq) + " is not a chain step");

        // The enhance and break-through windows have three break-through rows: the steps a
        // piece reaches up to its quality's highest level span at most three property types.
        if (q >= 1 && q <= 6) {
            const size_t kinds =
                ModelExpond::GetBreakThroughIncludeProperty(*e, EnumExpond::GetEqMaxLevel(e->quality)).size();
            f.Check(kinds <= 3, file, "eqBreakThroughId",
                    std::to_string(kinds) + " break-through property types up to the highest level; the windows show three");
        }

        // The chain: originId lists the design from its originQuality to SSP, ids consecutive
        const auto& chain = e->originId;
        if (f.Check(!chain.empty(), file, "originId", "is empty")) {
            // A chain starting at 1 stays alone. Others run up to 6, so the length is 6 - oq + 1:
            // a start at 2 gives 5 ids, a start at 5 gives 2 and a start at 6 gives 1.
            size_t want = static_cast<size_t>(oq == 1 ? 1 : 6 - oq + 1);
            f.Check(chain.size() == want, file, "originId",
                    "lists " + std::to_string(chain.size()) + " ids; a chain from " +
                        std::string(EnumName(e->originQuality)) + (oq == 1 ? " has 1" : " to SSP has " + std::to_string(want)));
            // Ids count up with quality. With a first id of 20010, an origin of 2 and a quality of
            // 4, the piece must be 20010 + 2 = 20012. This ties the position in the chain to the
            // id without searching the list.
            f.Check(chain[0] + (q - oq) == id, file, "originId",
                    "its first id + quality - originQuality is " + std::to_string(chain[0] + (q - oq)) + ", not the id");
            // Every member is loaded and compared with this piece, itself included. As the outer
            // loop visits each member in turn, a disagreement between two of them is reported from
            // both ends.
            for (size_t i = 0; i < chain.size(); ++i) {
                std::string field = "originId[" + std::to_string(i) + "]";
                f.Check(chain[i] == chain[0] + static_cast<int>(i), file, field, "chain ids must be consecutive");
                auto m = Eq(chain[i]);
                if (!f.Check(m != nullptr, file, field, "equipment " + std::to_string(chain[i]) + " does not exist"))
                    continue;
                // All members must carry the identical list, so the chain reads the same from
                // whichever step a piece is looked at.
                f.Check(m->originId == chain, file, field, std::to_string(chain[i]) + " lists another chain");
                f.Check(m->type == e->type && m->subType == e->subType, file, field,
                        std::to_string(chain[i]) + " has another type or sub-type");
                f.Check(m->originQuality == e->originQuality, file, field,
                        std::to_string(chain[i]) + " has another originQuality");
                // Step i has quality oq + i: in a chain starting at 2, index 0 is quality 2 and
                // index 4 is quality 6.
                f.Check(static_cast<int>(m->quality) == oq + static_cast<int>(i), file, field,
                        std::to_string(chain[i]) + " has quality " + std::to_string(static_cast<int>(m->quality)) +
                            ", its step is " + std::to_string(oq + static_cast<int>(i)));
            }
            // Counting at the first id records a chain once rather than five times. Chains that
            // begin above quality 2 are valid content but do not satisfy the demand for a full
            // one.
            if (oq == 2 && chain.size() == 5 && id == chain[0]) chainsByType.insert({type, e->subType});
        }
        // Quality 1 pieces apart from the three starters. At least one must exist, which is
        // checked after the loop.
        if (q == 1 && id != GameConfig::initNoobWeaponId && id != GameConfig::initNoobArmorId &&
            id != GameConfig::initNoobSubWeaponId)
            ++spareN;

        // Base properties: pairs, known properties, at most three the enhance windows show
        auto props = ParseCompact(f, file, "property", e->property, 2, 2);
        std::set<int> seen;
        int enhanceable = 0;
        for (const auto& p : props) {
            int pt = p.Int(0);
            f.Check(pt >= 1 && pt <= 21, file, "property", "property type " + p.fields[0] + " is unknown");
            // insert returns false in second when the type is already present, which is how a
            // property named twice is noticed. The set is used again below for the two properties
            // a weapon must have.
            f.Check(seen.insert(pt).second, file, "property", "property type " + p.fields[0] + " is named twice");
            if (std::find(GameConfig::canEnhanceProperty.begin(), GameConfig::canEnhanceProperty.end(),
                          static_cast<PropertyTypeEnum>(pt)) != GameConfig::canEnhanceProperty.end())
                ++enhanceable;
        }
        // Only types in canEnhanceProperty count towards the limit. A piece may therefore name
        // more properties than the windows show, as long as the rest cannot be enhanced.
        f.Check(enhanceable <= GameConfig::eqBasePropertyCount, file, "property",
                std::to_string(enhanceable) + " enhanceable properties, the windows show " +
                    std::to_string(GameConfig::eqBasePropertyCount));
        if (type == 1) {
            f.Check(seen.count(static_cast<int>(PropertyTypeEnum::AtkDistance)), file, "property",
                    "a weapon must give the attack distance (11)");
            f.Check(seen.count(static_cast<int>(PropertyTypeEnum::AtkSpeed)), file, "property",
                    "a weapon must give the attack speed (9)");
        }

        // Skills
        if (type == 1) {
            // Weapons supply the hero's normal and critical hits, so both must be normal attacks
            // usable by the hero. For armour and sub-weapons it is enough that the ids exist.
            CheckSkillRef(file, "normalAtkSkillId", e->normalAtkSkillId, Kind::Normal, Side::Hero);
            CheckSkillRef(file, "critSkillId", e->critSkillId, Kind::Normal, Side::Hero);
        } else {
            f.Check(Skill(e->normalAtkSkillId) != nullptr, file, "normalAtkSkillId", "skill does not exist");
            f.Check(Skill(e->critSkillId) != nullptr, file, "critSkillId", "skill does not exist");
        }
        CheckSkillRef(file, "activeSkillId", e->activeSkillId, Kind::Active, Side::Hero);
        // The skill grows with the piece: a chain starting at 2 carries level 1 on its first step
        // and 6 - 2 + 1 = 5 on its last, which fits the level range 1..5 of the skill test. Pieces
        // with origin 1 are exempt.
        if (auto s = Skill(e->activeSkillId); s && oq >= 2)
            f.Check(s->level == q - oq + 1, file, "activeSkillId",
                    "skill level " + std::to_string(s->level) + " does not follow the quality step (" +
                        std::to_string(q - oq + 1) + ")");
        for (size_t i = 0; i < e->passiveSkillIdList.size(); ++i)
            CheckSkillRef(file, "passiveSkillIdList[" + std::to_string(i) + "]", e->passiveSkillIdList[i],
                          Kind::Passive, Side::Hero);

        // -1 in the record means the default row, 60001, so the row it stands for is what must
        // exist.
        int bt = e->eqBreakThroughId == -1 ? 60001 : e->eqBreakThroughId;
        f.Check(BreakThroughExists(bt), file, "eqBreakThroughId", "break-through row " + std::to_string(bt) +
                                                                      " does not exist");

        // Pictures
        f.Check(SpriteExists("Texture/eq_icon/" + e->icon), file, "icon",
                "\"" + e->icon + "\" resolves to no picture under Texture/eq_icon");
        // A weapon's icon name is used twice, as a picture of its own and as a region of the
        // weapon atlas, and both must be there. Sub-weapons follow the same pattern with their own
        // atlas; armour has no atlas region.
        if (type == 1)
            f.Check(RegionExists("Atlas/weapon", e->icon), file, "icon", "\"" + e->icon + "\" is no region of Atlas/weapon");
        if (type == 3)
            f.Check(RegionExists("Atlas/sub_weapon", e->icon), file, "icon",
                    "\"" + e->icon + "\" is no region of Atlas/sub_weapon");
        f.Check(SpriteExists("Texture/eq_sub_type_icon/" + std::to_string(type) + "_" + std::to_string(e->subType)),
                file, "subType", "no sub-type icon Texture/eq_sub_type_icon/" + std::to_string(type) + "_" +
                                     std::to_string(e->subType));
    }
    // Coverage over the whole folder, so it comes after the loop: a sub-type whose chains are
    // incomplete or start above quality 2 is reported here.
    for (int w = 1; w <= 4; ++w)
        f.Check(chainsByType.count({1, w}), "Config/eq_config", "originId",
                "no R..SSP chain of weapon sub-type " + std::to_string(w));
    for (int a = 1; a <= 3; ++a)
        f.Check(chainsByType.count({2, a}), "Config/eq_config", "originId",
                "no R..SSP chain of armour sub-type " + std::to_string(a));
    f.Check(chainsByType.count({3, 0}), "Config/eq_config", "originId", "no R..SSP chain of sub-weapons");
    // A piece of quality 1 that is not one of the starters must exist in the content, so that
    // there is one to resolve.
    f.Check(spareN > 0, "Config/eq_config", "quality", "no spare N piece to resolve");
    ExpectClean();
}

TEST_F(EquipmentContent, StartersAndTutorialPiecesAreWhatTheRulesExpect) {
    // Expected shape of one fixed piece. A sub-type of -1 and a quality of 0 stand for "not
    // checked", which works because 0 is a real sub-type, used by sub-weapons, but no real
    // quality.
    struct Need {
        int id;
        int type;
        int subType;  // -1: any
        int quality;  // 0: any
        const char* why;
    };
    const std::vector<Need> needs = {
        {GameConfig::initNoobWeaponId, 1, -1, 1, "the starting weapon"},
        {GameConfig::initNewerWeaponId, 1, -1, 0, "the weapon a new save wears"},
        {GameConfig::initNoobArmorId, 2, -1, 1, "the starting armour"},
        {GameConfig::initNewerArmorId, 2, -1, 0, "the armour of the 1-2 tutorial"},
        {GameConfig::initNoobSubWeaponId, 3, -1, 1, "the starting sub-weapon"},
        {GameConfig::initNewerSubWeaponId, 3, -1, 0, "the sub-weapon of the 1-4 tutorial"},
        {GameConfig::firstQuickWeaponIdInC1L12, 1, 2, 0, "the light weapon of the 1-12 tutorial"},
    };
    for (const auto& n : needs) {
        std::string file = Path("eq_config", n.id);
        auto e = Eq(n.id);
        if (!f.Check(e != nullptr, file, "(file)", std::string(n.why) + " must exist")) continue;
        f.Check(static_cast<int>(e->type) == n.type, file, "type", std::string(n.why) + " has the wrong type");
        // The text can say Light because the single row that names a sub-type asks for 2. A new
        // row with another sub-type needs another message; the same goes for N in the quality
        // check below.
        if (n.subType >= 0) f.Check(e->subType == n.subType, file, "subType", std::string(n.why) + " must be Light");
        if (n.quality) f.Check(static_cast<int>(e->quality) == n.quality, file, "quality", std::string(n.why) + " must be N");
    }
    // Skill buttons 1 and 2 are pressed by the 1-1 and 1-2 tutorials with 5 MP
    for (int id : {GameConfig::initNewerWeaponId, GameConfig::initNewerArmorId}) {
        auto e = Eq(id);
        auto s = e ? Skill(e->activeSkillId) : nullptr;
        // A missing piece or skill leaves s null and is skipped: the loop above and the piece test
        // report those cases.
        if (s)
            f.Check(s->mp <= kTutorialMp, Path("skill_config", s->skillId), "mp",
                    "the tutorial presses this skill of " + std::to_string(id) + " with " +
                        std::to_string(kTutorialMp) + " MP");
    }
    ExpectClean();
}

TEST_F(EquipmentContent, BreakThroughRowsCoverEveryStep) {
    auto& mgr = EqBreakThroughConfigMgr::instance();
    std::string file = "Config/eq_break_through_config/eq_break_through_config";
    if (f.Check(!mgr.configList.empty(), file, "(file)", "is empty or does not decode")) {
        // Pieces that give -1 as their break-through row are resolved to 60001, so the default has
        // a fixed place at the head of the list.
        f.Check(mgr.configList[0]->id == 60001, file, "[0].id", "the first row must be the default 60001");
        // Number of break-throughs before the top level. With a maximum of 120 and one every 20
        // levels this is (120 - 1) / 20 = 5, at levels 20, 40, 60, 80 and 100; the - 1 keeps the
        // maximum itself from counting as a sixth.
        int steps = (GameConfig::qualitySspMaxLevel - 1) / GameConfig::eqBreakThroughNeedLevel;
        std::set<int> seen;
        for (size_t i = 0; i < mgr.configList.size(); ++i) {
            const auto& row = mgr.configList[i];
            std::string field = "[" + std::to_string(i) + "]";
            f.Check(row->id >= 60001, file, field + ".id", "break-through ids start at 60001");
            f.Check(seen.insert(row->id).second, file, field + ".id", std::to_string(row->id) + " appears twice");
            auto entries = ParseCompact(f, file, field + ".property", row->property, 2, 2);
            // A row needs at least that many steps, as the entries are taken one per
            // break-through. Extra entries are accepted.
            f.Check(static_cast<int>(entries.size()) >= steps, file, field + ".property",
                    std::to_string(entries.size()) + " steps; an SSP piece at its maximum level takes " +
                        std::to_string(steps));
            // Counts distinct types, not steps: five steps that alternate between two properties
            // make two kinds and pass.
            std::set<int> kinds;
            for (const auto& e : entries) {
                f.Check(e.Int(0) >= 1 && e.Int(0) <= 16, file, field + ".property",
                        "step type " + e.fields[0] + " is no BreakThroughPropertyType");
                f.Check(e.Float(1) > 0, file, field + ".property", "step value " + e.fields[1] + " is not positive");
                kinds.insert(e.Int(0));
            }
            f.Check(kinds.size() <= 3, file, field + ".property",
                    std::to_string(kinds.size()) + " kinds; the detail window shows three");
        }
    }
    ExpectClean();
}

// These three tables are read by row position, with level n in row n - 1. The level column is
// therefore checked against the row number throughout, since a swapped or missing row would give a
// level the wrong figures without any lookup failing.
TEST_F(Content, EnhanceAndCostTablesHaveARowPerLevel) {
    std::string hero = "Config/hero_property_config/hero_property_config";
    const auto& heroRows = HeroPropertyConfigMgr::instance().heroPropertyConfigList;
    f.Check(static_cast<int>(heroRows.size()) >= kMinHeroLevels, hero, "(file)",
            std::to_string(heroRows.size()) + " rows, at least " + std::to_string(kMinHeroLevels) + " expected");
    for (size_t i = 0; i < heroRows.size(); ++i) {
        const auto& r = *heroRows[i];
        std::string field = "[" + std::to_string(i) + "]";
        f.Check(r.level == static_cast<int>(i) + 1, hero, field + ".level", "must equal the row number");
        f.Check(r.exp > 0, hero, field + ".exp", "must be positive");
        f.Check(r.maxHp > 0 && r.adAtkValue > 0 && r.apAtkValue > 0 && r.adDefenceValue > 0 && r.apDefenceValue > 0,
                hero, field, "properties must be positive");
        f.Check(r.getDiamondNum > 0 && r.diamondAcceptMultiple >= 1, hero, field,
                "level-up diamonds and multiplier must be positive");
        // The first row has no predecessor. Equal values on neighbouring levels are allowed; a
        // drop is not. Of the properties, maxHp, adAtkValue and exp are compared.
        if (i > 0) {
            const auto& p = *heroRows[i - 1];
            f.Check(r.maxHp >= p.maxHp && r.adAtkValue >= p.adAtkValue && r.exp >= p.exp, hero, field,
                    "properties and experience must not fall with the level");
        }
    }
    std::string enh = "Config/eq_enhance_config/eq_enhance_config";
    const auto& enhRows = EqEnhanceConfigMgr::instance().eqGrowUpRatioConfigList;
    // An exact count, unlike the hero table, which may have more rows than its minimum.
    f.Check(static_cast<int>(enhRows.size()) == GameConfig::qualitySspMaxLevel, enh, "(file)",
            std::to_string(enhRows.size()) + " rows, one per level 1.." + std::to_string(GameConfig::qualitySspMaxLevel));
    for (size_t i = 0; i < enhRows.size(); ++i) {
        const auto& r = *enhRows[i];
        std::string field = "[" + std::to_string(i) + "]";
        f.Check(r.level == static_cast<int>(i) + 1, enh, field + ".level", "must equal the row number");
        // A ratio below 1 would make a piece weaker as it is enhanced, so 1 is the floor for each
        // of the five.
        f.Check(r.maxHpGrowUpRatios >= 1 && r.adAtkValueGrowUpRatios >= 1 && r.apAtkValueGrowUpRatios >= 1 &&
                    r.adDefenceValueGrowUpRatios >= 1 && r.apDefenceValueGrowUpRatios >= 1,
                enh, field, "ratios must be at least 1");
    }
    std::string cost = "Config/enhance_and_break_through_need_res_config/enhance_and_break_through_need_res_config";
    const auto& costRows = EnhanceAndBreakThroughNeedResConfigMgr::instance().configList;
    // One row fewer than the enhance table, since a row holds the cost of leaving its level and
    // the maximum level cannot be left.
    f.Check(static_cast<int>(costRows.size()) == GameConfig::qualitySspMaxLevel - 1, cost, "(file)",
            std::to_string(costRows.size()) + " rows, one per level 1.." +
                std::to_string(GameConfig::qualitySspMaxLevel - 1));
    for (size_t i = 0; i < costRows.size(); ++i) {
        const auto& r = *costRows[i];
        int level = static_cast<int>(i) + 1;
        std::string field = "[" + std::to_string(i) + "]";
        f.Check(r.level == level, cost, field + ".level", "must equal the row number");
        f.Check(r.coin > 0 && r.enhanceRes > 0, cost, field, "coin and enhanceRes must be positive");
        // With a step of 20, the rows for 20, 40 and so on are break-through rows. They must cost
        // break-through material and the rows between must not, so the material is checked in both
        // directions.
        bool breakRow = level % GameConfig::eqBreakThroughNeedLevel == 0;
        f.Check(breakRow ? r.breakThroughRes > 0 : r.breakThroughRes == 0, cost, field + ".breakThroughRes",
                breakRow ? "a break-through level must cost break-through material"
                         : "only break-through levels (20, 40, ...) cost break-through material");
    }
    ExpectClean();
}

// ---------------------------------------------------------------------------------------------
// Monsters and models
// ---------------------------------------------------------------------------------------------

class MonsterContent : public EquipmentContent {};

TEST_F(MonsterContent, ModelsAndMonstersAreCompleteAndCoverEveryType) {
    auto modelIds = IdsInFolder("Config/monster_model_config");
    // The default model is looked for in the folder listing and not through the manager, whose
    // fallback could hide that its file is missing. The search needs the listing to be sorted.
    f.Check(std::binary_search(modelIds.begin(), modelIds.end(), 18001), Path("monster_model_config", 18001),
            "(file)", "the default model must exist");
    for (int id : modelIds) {
        std::string file = Path("monster_model_config", id);
        auto m = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(id);
        if (!f.Check(m && m->modelId == id, file, "(file)", "does not decode as a model with this id")) continue;
        f.Check(!m->monsterName.empty(), file, "monsterName", "is empty");
        f.Check(!m->monsterIcon.empty(), file, "monsterIcon", "names no monster template");
        // Three fields share one check, so a zero attack distance or attack speed is also reported
        // under moveSpeed.
        f.Check(m->moveSpeed > 0 && m->maxAtkDistance > 0 && m->atkSpeed > 0, file, "moveSpeed",
                "speeds and attack distance must be positive");
        f.Check(SpriteExists("Texture/monster_head_icon/" + m->headIcon), file, "headIcon",
                "\"" + m->headIcon + "\" resolves to no picture under Texture/monster_head_icon");
        // The model's own skills are checked even if no monster uses the model, as a monster that
        // gives -1 takes them over.
        CheckSkillRef(file, "normalAtkSkillId", m->normalAtkSkillId, Kind::Normal, Side::Monster);
        f.Check(Skill(m->ctrlSkillId) != nullptr, file, "ctrlSkillId", "skill does not exist");
        for (size_t i = 0; i < m->activeSkillIdList.size(); ++i) {
            std::string field = "activeSkillIdList[" + std::to_string(i) + "]";
            CheckSkillRef(file, field, m->activeSkillIdList[i], Kind::Active, Side::Monster);
            // The condition is parsed from the skill, and the report names the skill file because
            // that is where it must be corrected. A null result and the type None are treated
            // alike.
            if (auto s = Skill(m->activeSkillIdList[i])) {
                auto c = SkillConfigExpond::GetMonsterSkillConditions(*s);
                f.Check(c && c->type != MonsterSkillConditionsType::None, Path("skill_config", s->skillId),
                        "monsterEmitCondition", "a monster skill without a cast condition is never cast");
            }
        }
        for (size_t i = 0; i < m->passiveSkillIdList.size(); ++i)
            f.Check(Skill(m->passiveSkillIdList[i]) != nullptr, file, "passiveSkillIdList[" + std::to_string(i) + "]",
                    "skill does not exist");
    }

    auto ids = IdsInFolder("Config/monster_config");
    // Collect the values in use so that coverage can be judged after the loop; single records
    // cannot show that a type is missing from the content.
    std::set<int> weapons, armours, ranks, models;
    for (int id : ids) {
        std::string file = Path("monster_config", id);
        auto m = Monster(id);
        if (!f.Check(m != nullptr, file, "(file)", "does not decode as a monster")) continue;
        f.Check(m->id == id, file, "id", "differs from the file name");
        f.Check(ModelExists(m->modelId), file, "modelId", "model " + std::to_string(m->modelId) + " does not exist");
        int rank = static_cast<int>(m->monsterLevelType), w = static_cast<int>(m->weaponType),
            a = static_cast<int>(m->armorType);
        f.Check(rank >= 1 && rank <= 3, file, "monsterLevelType", "is no rank");
        f.Check(w >= 1 && w <= 4, file, "weaponType", "is no WeaponType");
        f.Check(a >= 1 && a <= 3, file, "armorType", "is no ArmorType");
        f.Check(m->hp > 0 && m->adAtk >= 0 && m->apAtk >= 0, file, "hp", "hp must be positive");
        // One of the two attacks may be 0, but not both. Negative values are refused by the check
        // above, so a positive one cannot be hiding a negative one.
        f.Check(m->adAtk > 0 || m->apAtk > 0, file, "adAtk", "a monster needs some attack");
        f.Check(m->detectDistance > 0 && m->atkInterval > 0 && m->sizeScale > 0, file, "detectDistance",
                "detect distance, attack interval and size must be positive");
        f.Check(SpriteExists("Texture/eq_sub_type_icon/1_" + std::to_string(w)), file, "weaponType",
                "no sub-type icon for the prepare page");
        f.Check(SpriteExists("Texture/eq_sub_type_icon/2_" + std::to_string(a)), file, "armorType",
                "no sub-type icon for the prepare page");
        // The completed record names the model's skills where the monster gives -1
        CheckSkillRef(file, "normalAtkSkillId", m->normalAtkSkillId, Kind::Normal, Side::Monster);
        f.Check(Skill(m->ctrlSkillId) != nullptr, file, "ctrlSkillId", "skill does not exist");
        for (size_t i = 0; i < m->activeSkillIdList.size(); ++i) {
            // -1 marks a slot without a skill in a monster's list and is passed over. In the
            // model's list above, no such value is accepted.
            if (m->activeSkillIdList[i] == -1) continue;
            std::string field = "activeSkillIdList[" + std::to_string(i) + "]";
            CheckSkillRef(file, field, m->activeSkillIdList[i], Kind::Active, Side::Monster);
            if (auto s = Skill(m->activeSkillIdList[i])) {
                auto c = SkillConfigExpond::GetMonsterSkillConditions(*s);
                f.Check(c && c->type != MonsterSkillConditionsType::None, Path("skill_config", s->skillId),
                        "monsterEmitCondition", "a monster skill without a cast condition is never cast");
            }
        }
        // The reward comes from the manager's dictionary entry, not from m. Having no reward is
        // allowed for a monster, which is why an empty text skips the check instead of letting
        // ParseCompact report it.
        auto raw = MonsterConfigMgr::instance().monsterConfigDict[id];
        if (raw && !raw->monsterReward.empty())
            CheckItems(file, "monsterReward", ParseCompact(f, file, "monsterReward", raw->monsterReward, 2, 2));
        weapons.insert(w);
        armours.insert(a);
        ranks.insert(rank);
        models.insert(m->modelId);
    }
    f.Check(ids.size() >= 10, "Config/monster_config", "(folder)", "fewer than ten monsters");
    f.Check(models.size() >= 6, "Config/monster_config", "modelId", "fewer than six models in use");
    // Comparing whole sets demands each value from 1 to 4 and at the same time refuses one outside
    // that range.
    f.Check(weapons == std::set<int>{1, 2, 3, 4}, "Config/monster_config", "weaponType", "not every WeaponType is used");
    f.Check(armours == std::set<int>{1, 2, 3}, "Config/monster_config", "armorType", "not every ArmorType is used");
    f.Check(ranks == std::set<int>{1, 2, 3}, "Config/monster_config", "monsterLevelType",
            "normal, elite and boss ranks must all be used");
    // The home page's idle battle names its monsters in code, so no table reference would reveal a
    // missing one.
    for (int id : MonsterConfigMgr::instance().mainPageBattleRandomMonsterList)
        f.Check(Monster(id) != nullptr, Path("monster_config", id), "(file)",
                "the home page's idle battle uses this monster");
    ExpectClean();
}

// ---------------------------------------------------------------------------------------------
// Items and chests
// ---------------------------------------------------------------------------------------------

TEST_F(Content, ItemsAndChestsResolve) {
    for (int id : IdsInFolder("Config/common_item_config")) {
        std::string file = Path("common_item_config", id);
        auto i = ItemConfigMgr::instance().GetItemConfigById(id);
        if (!f.Check(i && i->itemId == id, file, "(file)", "does not decode as an item with this id")) continue;
        // Equipment ids are resolved through the equipment table, so an item file with such an id
        // would not be consulted by ItemExists.
        f.Check(!ItemIdEnum::IsEq(id), file, "itemId", "equipment ids have no item file");
        f.Check(!i->name.empty(), file, "name", "is empty");
        f.Check(!i->desc.empty(), file, "desc", "is empty");
        f.Check(!i->tag.empty(), file, "tag", "is empty (\"none\" for no time label)");
        int q = static_cast<int>(i->quality);
        f.Check(q >= 1 && q <= 6, file, "quality", "is no quality");
        f.Check(SpriteExists("Texture/item_icon/" + i->icon), file, "icon",
                "\"" + i->icon + "\" resolves to no picture under Texture/item_icon");
    }
    struct NeedItem {
        int id;
        QualityEnum quality;  // None: any
    };
    // Items the code refers to by constant. The six equipment pieces also have a fixed quality,
    // one for each step from N to SSP; for the others QualityEnum::None means the quality is free.
    std::vector<NeedItem> needs = {{ItemIdEnum::Coin, QualityEnum::None}, {ItemIdEnum::Diamond, QualityEnum::None},
                                   {ItemIdEnum::Exp, QualityEnum::None}, {ItemIdEnum::EnhanceRes, QualityEnum::None},
                                   {ItemIdEnum::BreakThroughRes, QualityEnum::None},
                                   {ItemIdEnum::EqPieceN, QualityEnum::N}, {ItemIdEnum::EqPieceR, QualityEnum::R},
                                   {ItemIdEnum::EqPieceSR, QualityEnum::SR}, {ItemIdEnum::eqPieceSSR, QualityEnum::SSR},
                                   {ItemIdEnum::eqPieceSP, QualityEnum::SP}, {ItemIdEnum::eqPieceSSP, QualityEnum::SSP},
                                   {ItemIdEnum::shopGoldTicket, QualityEnum::None},
                                   {ItemIdEnum::entrustLetter, QualityEnum::None}};
    // Walks the id range instead of listing names, which depends on the resource chest ids being
    // consecutive from coinChest1h to crystalChest4h.
    for (int c = ItemIdEnum::coinChest1h; c <= ItemIdEnum::crystalChest4h; ++c) needs.push_back({c, QualityEnum::None});
    for (const auto& n : needs) {
        auto i = ItemConfigMgr::instance().GetItemConfigById(n.id);
        if (!f.Check(i && i->itemId == n.id, Path("common_item_config", n.id), "(file)", "must exist")) continue;
        if (n.quality != QualityEnum::None)
            f.Check(i->quality == n.quality, Path("common_item_config", n.id), "quality",
                    std::string("must be ") + EnumName(n.quality));
    }
    f.Check(ItemExists(GameConfig::GitForWarrior.itemId), Path("common_item_config", GameConfig::GitForWarrior.itemId),
            "(file)", "the present window's gift must exist");

    auto chestIds = IdsInFolder("Config/chest_config");
    for (int id : chestIds) {
        std::string file = Path("chest_config", id);
        auto c = ChestConfigMgr::instance().GetChestConfigById(id);
        if (!f.Check(c && c->id == id, file, "(file)", "does not decode as a chest with this id")) continue;
        int type = static_cast<int>(c->chestType);
        f.Check(type >= 1 && type <= 3, file, "chestType", "is no ChestType");
        f.Check(c->isAuto == 0 || c->isAuto == 1, file, "isAuto", "must be 0 or 1");
        // A chest needs two records under one id: its contents in the chest table, and an item
        // file with the name and picture that show it in lists.
        f.Check(ItemExists(id), file, "id", "the chest has no item file to show it as an item");
        // Chest rewards have four fields: item, count, weight and one more. CheckItems looks at
        // the first two, and the loop below at the weight.
        auto entries = ParseCompact(f, file, "reward", c->reward, 4, 4);
        CheckItems(file, "reward", entries);
        // Single weights of 0 are fine, but the sum must be positive so that a draw has something
        // to choose from. Negative weights are reported one by one, as they could otherwise be
        // hidden inside a positive sum.
        long weights = 0;
        for (const auto& e : entries) {
            f.Check(e.Int(2) >= 0, file, "reward", "weight " + e.fields[2] + " is negative");
            weights += e.Int(2);
        }
        f.Check(weights > 0, file, "reward", "the weights sum to zero");
        // The emptiness test comes first because entries[0] is read next. An empty list has
        // already been reported by ParseCompact.
        if (type == 3 && !entries.empty())
            f.Check(entries[0].Int(0) == ItemIdEnum::Coin || entries[0].Int(0) == ItemIdEnum::EnhanceRes, file,
                    "reward", "an offline-earnings chest counts hours of coin or enhance material only");
        // A resource chest that opened by itself would not reach the package, so isAuto must be 0.
        // The stage test holds the reverse: a chest that is kept must be a resource chest.
        if (ItemIdEnum::IsResChest(id))
            f.Check(c->isAuto == 0, file, "isAuto", "resource chests are kept and opened from the package");
    }
    // Chests that must be present by id. The lookup goes through the sorted file listing, so a
    // record the manager substitutes cannot stand in for a missing file.
    for (int id : {50001, 51002, 55001, 55002, 55003, 55004, 55005, 55006, 55007, 55008, 55009})
        f.Check(std::binary_search(chestIds.begin(), chestIds.end(), id), Path("chest_config", id), "(file)",
                "must exist");
    auto offline = ChestConfigMgr::instance().GetOfflineEarnSpecifyChest();
    f.Check(offline && offline->chestType == ChestType::OfflinEarnChest, Path("chest_config", 51002), "chestType",
            "the offline chest must be type 3");
    ExpectClean();
}

// ---------------------------------------------------------------------------------------------
// Chapters and stages
// ---------------------------------------------------------------------------------------------

class StageContent : public Content {
protected:
    // What later checks need from an appearance entry: the monster id for the roster rule, and the
    // place it appears at.
    struct Appear {
        int monster;
        float x;
    };
    // Checks a stage's monsters; returns the appearance list.
    std::vector<Appear> CheckMonsters(const std::string& file, const LevelConfig& l) {
        // The list is returned so that callers can add their own rules: chapters check which
        // roster the monsters come from, and one-monster tasks count them. Entries with an unknown
        // monster are reported but still included.
        std::vector<Appear> appear;
        // The entries have three fields. The first is the monster id and the second the x
        // position, which must be positive; the third just has to be a number here.
        for (const auto& e : ParseCompact(f, file, "monsterAppear", l.monsterAppear, 3, 3)) {
            f.Check(Monster(e.Int(0)) != nullptr, file, "monsterAppear", "monster " + e.fields[0] + " does not exist");
            f.Check(e.Float(1) > 0, file, "monsterAppear", "monster " + e.fields[0] + " appears at x " + e.fields[1]);
            appear.push_back({e.Int(0), e.Float(1)});
        }
        f.Check(!appear.empty(), file, "monsterAppear", "the stage has no monster");
        // The upper limit is the number of slots on the prepare page, the lower one makes sure the
        // page has something to show.
        f.Check(!l.displayMonster.empty() && static_cast<int>(l.displayMonster.size()) <= kMaxDisplayMonster, file,
                "displayMonster", std::to_string(l.displayMonster.size()) + " monsters; the prepare page shows 1 to " +
                                      std::to_string(kMaxDisplayMonster));
        for (size_t i = 0; i < l.displayMonster.size(); ++i) {
            int id = l.displayMonster[i];
            std::string field = "displayMonster[" + std::to_string(i) + "]";
            f.Check(Monster(id) != nullptr, file, field, "monster " + std::to_string(id) + " does not exist");
            // Shown monsters must be a subset of those that appear, so the page cannot announce a
            // monster the battle does not hold. The reverse is not demanded, as a stage may use
            // more kinds than the page has room for.
            f.Check(std::any_of(appear.begin(), appear.end(), [&](const Appear& a) { return a.monster == id; }), file,
                    field, "monster " + std::to_string(id) + " is shown but never appears");
        }
        f.Check(l.time >= 1, file, "time", "must be at least 1");
        f.Check(l.winRule == WinRule::AppointTimeAndAppointMonster || l.winRule == WinRule::SurvivalInAppointTime,
                file, "winRule", "is no WinRule");
        // value1 is the spawn interval of a survival stage, so its minimum applies under that win
        // rule alone.
        if (l.winRule == WinRule::SurvivalInAppointTime)
            f.Check(l.value1 >= 1, file, "value1", "a survival stage spawns every value1 seconds: at least 1");
        f.Check(l.bgId >= 1 && l.bgId <= kChapterCount, file, "bgId", "names no chapter background");
        return appear;
    }
};

TEST_F(StageContent, ChaptersHoldTheirStagesAndEveryStageResolves) {
    auto& mgr = LevelConfigMgr::instance();
    std::string chapterFile = "Config/chapter_config/chapter_config";
    // The result is dropped. The manager is asked for a chapter first so that its list is filled
    // before the copy on the next line is taken.
    mgr.GetChapterConfigById(1);
    const auto chapters = mgr.chapterConfigList;
    f.Check(static_cast<int>(chapters.size()) == kChapterCount, chapterFile, "(file)",
            std::to_string(chapters.size()) + " chapters, " + std::to_string(kChapterCount) + " expected");
    std::set<int> types, rules;
    // One stage cannot show both ways of handling a chest, so these record whether each has been
    // seen in the whole campaign.
    bool autoChest = false, keptChest = false;
    for (size_t ci = 0; ci < chapters.size(); ++ci) {
        const auto& ch = *chapters[ci];
        int c = static_cast<int>(ci) + 1;
        std::string field = "[" + std::to_string(ci) + "]";
        f.Check(ch.chapterId == c, chapterFile, field + ".chapterId", "must equal the row number");
        f.Check(!ch.chapterName.empty(), chapterFile, field + ".chapterName", "is empty");
        f.Check(ch.levelCount == kStagesPerChapter, chapterFile, field + ".levelCount",
                std::to_string(ch.levelCount) + " stages, " + std::to_string(kStagesPerChapter) + " expected");
        int files = 0;
        // The trailing underscore belongs to the prefix: "level_1_" matches "level_1_12" but not
        // "level_10_1". Comparing the count with levelCount finds files beyond the chapter's end,
        // which the loop over stages would not open.
        for (const auto& entry : fs::directory_iterator(fs::path(AssetsDir()) / "Config/level_config"))
            if (entry.path().stem().string().starts_with("level_" + std::to_string(c) + "_")) ++files;
        f.Check(files == ch.levelCount, chapterFile, field + ".levelCount",
                "the chapter has " + std::to_string(files) + " stage files");
        for (int s = 1; s <= ch.levelCount; ++s) {
            std::string file = "Config/level_config/level_" + std::to_string(c) + "_" + std::to_string(s);
            auto l = mgr.GetLevelConfig(c, s);
            if (!f.Check(l != nullptr, file, "(file)", "does not exist or does not decode")) continue;
            f.Check(l->levelId == s && l->chapterId == c, file, "levelId", "ids differ from the file name");
            int type = static_cast<int>(l->levelType);
            f.Check(l->isMainStage(), file, "levelType", "a chapter stage must be Normal, Elite or Boss");
            // The rule is tied to the position, not to a fixed stage number, so it follows
            // levelCount. Boss stages earlier in a chapter are not refused.
            if (s == ch.levelCount) f.Check(type == 3, file, "levelType", "the chapter's last stage must be a boss");
            types.insert(type);
            rules.insert(static_cast<int>(l->winRule));
            auto appear = CheckMonsters(file, *l);
            // The hundreds of a monster id give its chapter, counted from 0: 10001 / 100 = 100 and
            // 100 % 100 = 0, so it belongs to chapter 1. An id of 10103 gives 101 % 100 = 1 and
            // belongs to chapter 2.
            for (const auto& a : appear)
                f.Check(a.monster / 100 % 100 == c - 1, file, "monsterAppear",
                        "monster " + std::to_string(a.monster) + " belongs to another chapter's roster");
            // The first shown monster stands for the stage. An empty list or an unknown monster
            // leaves first null and skips the rank checks, both having been reported by
            // CheckMonsters.
            if (auto first = l->displayMonster.empty() ? nullptr : Monster(l->displayMonster[0])) {
                if (type == 3)
                    f.Check(first->monsterLevelType == MonsterLevelType::Boss, file, "displayMonster[0]",
                            "a boss stage shows its boss first (the chapter map draws it)");
                if (type == 2)
                    f.Check(first->monsterLevelType == MonsterLevelType::Elite, file, "displayMonster[0]",
                            "an elite stage shows its elite first");
            }
            // Stage rewards may have a third field, so this is the one reward text here with a
            // range of lengths. Only the first two fields are used below.
            auto reward = ParseCompact(f, file, "reward", l->reward, 2, 3);
            CheckItems(file, "reward", reward);
            bool coin = false, exp = false;
            for (const auto& e : reward) {
                coin |= e.Int(0) == ItemIdEnum::Coin;
                exp |= e.Int(0) == ItemIdEnum::Exp;
                f.Check(!ItemIdEnum::IsEq(e.Int(0)), file, "reward",
                        "equipment " + e.fields[0] + " has no item name for the reward list; give it by a chest");
            }
            // Both are demanded in the same stage. Experience matters most, as the replay of hero
            // levels in the main task test runs on these rewards alone.
            f.Check(coin && exp, file, "reward", "a stage rewards coin and experience");
            // -1 means a stage without a chest, which is allowed. Any other id must resolve before
            // the chest is fetched and read.
            if (l->chestId != -1) {
                if (f.Check(ChestExists(l->chestId), file, "chestId",
                            "chest " + std::to_string(l->chestId) + " does not exist")) {
                    auto chest = ChestConfigMgr::instance().GetChestConfigById(l->chestId);
                    if (chest->isAuto == 1) autoChest = true;
                    else {
                        keptChest = true;
                        // A kept chest lands in the package. A chest that opens by itself may be
                        // of another family, so the id range is checked in this branch alone.
                        f.Check(ItemIdEnum::IsResChest(l->chestId), file, "chestId",
                                "a chest that does not open by itself goes to the package, which opens resource chests only");
                    }
                }
            }
        }
    }
    // Coverage over the campaign: all three stage types and both win rules must be in use, so
    // content that drops one of them is reported even if each stage is valid.
    f.Check(types == std::set<int>{1, 2, 3}, "Config/level_config", "levelType", "normal, elite and boss stages must all appear");
    f.Check(rules == std::set<int>{1, 2}, "Config/level_config", "winRule", "both win rules must appear");
    f.Check(autoChest && keptChest, "Config/level_config", "chestId", "automatic and kept chests must both appear");
    f.Check(mgr.GetLevelConfig(1, 1) != nullptr, "Config/level_config/level_1_1", "(file)",
            "the default background and the first battle read stage 1-1");
    ExpectClean();
}

TEST_F(StageContent, TutorialStagesSuitTheirTutorials) {
    auto& mgr = LevelConfigMgr::instance();
    // The chest of a stage surely gives `id`: it opens by itself and draws the entry alone with weight 10000.
    auto surelyGives = [&](int c, int s, int id) {
        auto l = mgr.GetLevelConfig(c, s);
        // A stage without a chest, or with one that does not resolve, simply does not give the
        // item. The existence test guards the reads of chest that follow.
        if (!l || l->chestId == -1 || !ChestExists(l->chestId)) return false;
        auto chest = ChestConfigMgr::instance().GetChestConfigById(l->chestId);
        // Both conditions are needed: the chest must open without the player's help, and its type
        // must be the one where each entry is drawn by its own weight. Under a shared draw even a
        // large weight would not be a certainty.
        if (!chest->GetIsAuto() || chest->chestType != ChestType::WeightNotComputedAlone) return false;
        // 10000 is the full weight, so an entry at or above it is given each time. An entry for
        // the same item with 9999 would not satisfy a tutorial that depends on having it.
        for (const auto& r : chest->GetRewardList())
            if (r.itemData.itemId == id && r.weight >= 10000) return true;
        return false;
    };
    // 1-2 wears the newcomer armour on the prepare page, 1-4 the newcomer sub-weapon, 1-3 presents it
    f.Check(surelyGives(1, 1, GameConfig::initNewerArmorId), "Config/level_config/level_1_1", "chestId",
            "its chest must surely give the newcomer armour that the 1-2 tutorial puts on");
    f.Check(surelyGives(1, 3, GameConfig::initNewerSubWeaponId), "Config/level_config/level_1_3", "chestId",
            "its chest must surely give the newcomer sub-weapon that the 1-3 tutorial presents and 1-4 puts on");
    // 1-12 teaches restraint: the light weapon restrains light armour
    if (auto l = mgr.GetLevelConfig(1, 12)) {
        // Reads just the id from each entry, so one monster without light armour is enough for a
        // report, even if the others wear it.
        for (const auto& part : ConfigUtil::Split(l->monsterAppear, '|')) {
            int id = ConfigUtil::ParseInt(ConfigUtil::Split(part, ',')[0]);
            auto m = Monster(id);
            f.Check(m && m->armorType == ArmorType::Light, "Config/level_config/level_1_12", "monsterAppear",
                    "monster " + std::to_string(id) + " does not wear light armour, so the light weapon " +
                        std::to_string(GameConfig::firstQuickWeaponIdInC1L12) + " does not restrain it");
        }
    } else {
        f.Add("Config/level_config/level_1_12", "(file)", "must exist");
    }
    ExpectClean();
}

// ---------------------------------------------------------------------------------------------
// Main tasks, entrust tasks and the shop
// ---------------------------------------------------------------------------------------------

TEST_F(StageContent, MainTaskChainsCloseAndTheirUnlockStagesAreReached) {
    auto& mgr = MainTaskConfigMgr::instance();
    std::string file = "Config/main_task_config/main_task_config";
    const auto& list = mgr.mainTaskConfigList;
    f.Check(!list.empty(), file, "(file)", "is empty or does not decode");
    // Index of the tasks by id, used for every step along nextTaskId. Emplace keeps the first task
    // under an id and its false result marks the second one as a duplicate.
    std::map<int, std::shared_ptr<MainTaskConfig>> byId;
    for (const auto& t : list) f.Check(byId.emplace(t->id, t).second, file, std::to_string(t->id), "id appears twice");
    auto at = [&](const MainTaskConfig& t) { return file + " #" + std::to_string(t.id); };

    for (int id : GameConfig::level1MainTaskIdList) {
        // The count test avoids operator[] on a missing id, which would insert an empty entry into
        // the index.
        auto t = byId.count(id) ? byId[id] : nullptr;
        if (f.Check(t != nullptr, file, std::to_string(id), "a first-stage task must exist"))
            f.Check(t->unlockChapter == 1 && t->unlockLevel == 1, at(*t), "unlockLevel", "must unlock at stage 1-1");
    }
    for (int id : GameConfig::eqFirstMainTaskIdList) {
        auto t = byId.count(id) ? byId[id] : nullptr;
        // The first tasks of the equipment module may unlock at different stages; having both
        // unlock numbers above 0 is what marks a task as the start of a chain.
        if (f.Check(t != nullptr, file, std::to_string(id), "a first task of the equipment module must exist"))
            f.Check(t->unlockChapter > 0 && t->unlockLevel > 0, at(*t), "unlockLevel", "must be a first task");
    }
    // Chains: from each first task, nextTaskId leads through tasks of the same type to 0
    std::map<int, int> chainOf;  // task -> first task of its chain
    // One chain per task type. A second first task of the same type is reported, and its chain is
    // still walked so that its members are not also listed as unreachable.
    std::set<MainTaskType> firstTypes;
    for (const auto& first : mgr.GetFirstTaskInEveryTypeMainTask()) {
        f.Check(firstTypes.insert(first->taskType).second, at(*first), "taskType",
                "a second chain of this type would never be received");
        std::set<int> seen;
        for (auto t = first; t;) {
            // The loop test comes before the two-chains test on purpose: chainOf already holds the
            // tasks of this walk, so a chain that returns to itself would otherwise be described
            // as belonging to two chains.
            if (!f.Check(seen.insert(t->id).second, at(*t), "nextTaskId", "the chain loops")) break;
            if (!f.Check(!chainOf.count(t->id), at(*t), "id", "belongs to two chains")) break;
            // Remembers which chain reached the task. Tasks absent from this map after all walks
            // are the ones no chain leads to, which the next loop reports.
            chainOf[t->id] = first->id;
            f.Check(t->taskType == first->taskType, at(*t), "taskType", "differs from its chain's first task");
            if (t->nextTaskId == 0) break;
            auto next = byId.count(t->nextTaskId) ? byId[t->nextTaskId] : nullptr;
            if (!f.Check(next != nullptr, at(*t), "nextTaskId",
                         "task " + std::to_string(t->nextTaskId) + " does not exist (0 ends a chain)"))
                break;
            // A follower must have at least one of its unlock numbers at 0. With both set it would
            // count as a first task as well and open a chain of its own.
            f.Check(next->unlockLevel == 0 || next->unlockChapter == 0, at(*next), "unlockLevel",
                    "a task inside a chain must not be a first task");
            t = next;
        }
    }
    for (const auto& t : list) {
        f.Check(chainOf.count(t->id) > 0, at(*t), "id", "no chain reaches this task");
        auto rewards = ParseCompact(f, at(*t), "rewards", t->rewards, 3, 3);
        // A main task gives a single item, although the text form could hold several. An entry
        // that ParseCompact dropped also makes this fail.
        f.Check(rewards.size() == 1, at(*t), "rewards", "a main task gives one item");
        CheckItems(at(*t), "rewards", rewards);
        f.Check(t->star >= 0, at(*t), "star", "is negative");
        f.Check(t->value1 > 0, at(*t), "value1", "the goal must be positive");
        f.Check(!t->desc.empty(), at(*t), "desc", "is empty");
        // Finds each opening brace and compares the three characters from there, so "{3}", "{12}"
        // and a lone "{" are all reported. The search goes on one character after the last hit.
        for (size_t p = t->desc.find('{'); p != std::string::npos; p = t->desc.find('{', p + 1))
            f.Check(t->desc.compare(p, 3, "{1}") == 0 || t->desc.compare(p, 3, "{2}") == 0, at(*t), "desc",
                    "only {1} (value1) and {2} (value2) are filled in");
        if (t->taskType == MainTaskType::QualityUp)
            f.Check(t->value2 >= 1 && t->value2 <= 6, at(*t), "value2", "is no quality");
        // For a stage task value2 is the chapter and value1 the stage in it; for a chapter task
        // value1 is the chapter. The same two fields therefore have different limits by type.
        if (t->taskType == MainTaskType::Stage)
            f.Check(t->value2 >= 1 && t->value2 <= kChapterCount && t->value1 <= kStagesPerChapter, at(*t), "value1",
                    "names no stage of the content");
        if (t->taskType == MainTaskType::Chapter)
            f.Check(t->value1 >= 1 && t->value1 <= kChapterCount, at(*t), "value1", "names no chapter");
    }

    // The unlock pass runs at a hero level-up and compares the next stage exactly; experience comes
    // only from stage rewards, so replay the levels through the stages.
    std::map<std::pair<int, int>, bool> levelUpAt = {{{1, 1}, true}};  // a new game runs the pass at 1-1
    // The replay starts with level 1 and no experience and plays each stage once, in order. level
    // is the hero's level and stack the experience gathered towards the next one.
    const auto& heroRows = HeroPropertyConfigMgr::instance().heroPropertyConfigList;
    int level = 1, stack = 0;
    for (int c = 1; c <= kChapterCount; ++c)
        for (int s = 1; s <= kStagesPerChapter; ++s) {
            auto l = LevelConfigMgr::instance().GetLevelConfig(c, s);
            if (!l) continue;
            // Split by hand and not through ParseCompact, because badly formed rewards are
            // reported by the stage test and would otherwise be listed twice.
            for (const auto& part : ConfigUtil::Split(l->reward, '|')) {
                auto fields = ConfigUtil::Split(part, ',');
                if (fields.size() >= 2 && ConfigUtil::ParseInt(fields[0]) == ItemIdEnum::Exp)
                    stack += ConfigUtil::ParseInt(fields[1]);
            }
            bool up = false;
            // A single reward can raise several levels. If the first two rows ask for 100 and 120,
            // a stack of 250 becomes 150 at level 2 and then 30 at level 3. The row for level n is
            // n - 1, and the loop ends when the table does.
            while (!heroRows.empty() && level <= static_cast<int>(heroRows.size()) &&
                   stack >= heroRows[static_cast<size_t>(level - 1)]->exp) {
                stack -= heroRows[static_cast<size_t>(level - 1)]->exp;
                ++level;
                up = true;
            }
            // The level-up is stored under the stage that comes next, as that is what the unlock
            // pass compares: after 1-12 the key is 2-1. The last stage of the campaign writes a
            // key of chapter 4.
            int nc = s == kStagesPerChapter ? c + 1 : c, ns = s == kStagesPerChapter ? 1 : s + 1;
            levelUpAt[{nc, ns}] = up;
        }
    for (const auto& first : mgr.GetFirstTaskInEveryTypeMainTask()) {
        if (first->unlockChapter > kChapterCount) continue;  // held back: no feature behind it yet
        // A first task must unlock at a stage whose entry is true. With a level-up after 1-3 the
        // entry for 1-4 is true, so a task unlocking at 1-4 is received; without one it is
        // reported.
        auto it = levelUpAt.find({first->unlockChapter, first->unlockLevel});
        f.Check(it != levelUpAt.end() && it->second, at(*first), "unlockLevel",
                "stage " + std::to_string(first->unlockChapter) + "-" + std::to_string(first->unlockLevel) +
                    " is not reached by a hero level-up, so the task is never received");
    }

    std::string chestFile = "Config/main_task_config/main_task_chest_reward_config";
    const auto& chests = mgr.mainTaskChestRewardConfigList;
    f.Check(!chests.empty(), chestFile, "(file)", "is empty or does not decode");
    // The star chests are read in table order. Each needs a positive star count and three-field
    // rewards whose items exist.
    for (size_t i = 0; i < chests.size(); ++i) {
        std::string field = "[" + std::to_string(i) + "]";
        f.Check(chests[i]->needStar > 0, chestFile, field + ".needStar", "must be positive");
        CheckItems(chestFile, field + ".reward", ParseCompact(f, chestFile, field + ".reward", chests[i]->reward, 3, 3));
    }
    ExpectClean();
}

TEST_F(StageContent, EntrustTasksHaveEveryDifficultyAndTheirStages) {
    auto& mgr = EntrustTaskConfigMgr::instance();
    std::string file = "Config/entrust_task_config/entrust_task_config";
    // The count test comes before the index, so a difficulty missing from the dictionary is
    // reported without inserting an empty list into it.
    for (auto d : {EntrustTaskDiffculty::Easy, EntrustTaskDiffculty::Normal, EntrustTaskDiffculty::Hard})
        f.Check(mgr.dict.count(d) && !mgr.dict[d].empty(), file, "difficulty",
                std::string("no task of difficulty ") + EnumName(d));
    std::set<int> types;
    // Stages reached from some task. Files in the entrust folder that do not turn up here are
    // reported below, so an orphaned stage is noticed.
    std::set<int> stagesUsed;
    for (const auto& t : mgr.taskConfigList) {
        std::string at = file + " #" + std::to_string(t->id);
        int type = t->taskType;
        f.Check(type >= 1 && type <= 3, at, "taskType", "is no EntrustTaskType");
        types.insert(type);
        f.Check(!t->levelConfigId.empty(), at, "levelConfigId", "a task needs at least one entrust stage");
        f.Check(Monster(t->monsterIdHeadIcon) != nullptr, at, "monsterIdHeadIcon", "monster does not exist");
        f.Check(!t->desc.empty() && !t->winBubbleText.empty() && !t->loseBubbleText.empty(), at, "desc",
                "texts must not be empty");
        // Entrust texts take the placeholders {0} to {2}, while main task texts take {1} and {2}.
        // The scan is the same three-character comparison.
        for (size_t p = t->desc.find('{'); p != std::string::npos; p = t->desc.find('{', p + 1))
            f.Check(t->desc.compare(p, 3, "{0}") == 0 || t->desc.compare(p, 3, "{1}") == 0 ||
                        t->desc.compare(p, 3, "{2}") == 0,
                    at, "desc", "only {0}, {1} and {2} are filled in");
        for (size_t i = 0; i < t->levelConfigId.size(); ++i) {
            int id = t->levelConfigId[i];
            std::string field = "levelConfigId[" + std::to_string(i) + "]";
            auto l = LevelConfigMgr::instance().GetEntrustLevelConfig(id);
            if (!f.Check(l != nullptr, at, field, "entrust stage " + std::to_string(id) + " does not exist")) continue;
            stagesUsed.insert(id);
            std::string stage = Path("entrust_level_config", id);
            f.Check(l->levelType == LevelType::Entrust, stage, "levelType", "an entrust stage is of type 4");
            // The task type and the stage's win rule are set in different tables and must agree. A
            // duration task on a kill-all stage, or the reverse, is reported at the stage.
            if (type == static_cast<int>(EntrustTaskType::TargetDuration))
                f.Check(l->winRule == WinRule::SurvivalInAppointTime, stage, "winRule",
                        "a survive-a-time task needs a survival stage");
            else
                f.Check(l->winRule == WinRule::AppointTimeAndAppointMonster, stage, "winRule",
                        "a monster task needs a kill-all stage");
            auto appear = CheckMonsters(stage, *l);
            // Counts entries and not kinds, so the same monster listed twice also breaks the rule.
            if (type == static_cast<int>(EntrustTaskType::OneMonster))
                f.Check(appear.size() == 1, stage, "monsterAppear", "a one-monster task fights one monster");
        }
    }
    f.Check(types == std::set<int>{1, 2, 3}, file, "taskType", "every task type must appear");
    for (int id : IdsInFolder("Config/entrust_level_config"))
        f.Check(stagesUsed.count(id) > 0, Path("entrust_level_config", id), "(file)", "no entrust task uses it");

    // Base values: a row for every equipment sub-type and quality; row 0 the fallback
    auto& base = EntrustMonsterBaseValueConfigMgr::instance();
    std::string baseFile = "Config/entrust_monster_base_value_config/entrust_monster_base_value_config";
    base.GetConfig(EqType::None, 0, QualityEnum::None);  // loads the list; row 0 is the (0, 0, 0) fallback
    if (f.Check(base.configList && !base.configList->empty(), baseFile, "(file)", "is empty or does not decode")) {
        // Covers 4 weapon and 3 armour sub-types at 6 qualities, 42 combinations in all.
        // Sub-weapons are not part of this table's demands.
        for (int t = 1; t <= 2; ++t)
            for (int sub = 1; sub <= (t == 1 ? 4 : 3); ++sub)
                for (int q = 1; q <= 6; ++q) {
                    // A missing combination is answered with the fallback row, so a non-null
                    // result proves nothing. The three key fields of the row are compared with
                    // what was asked for.
                    auto row = base.GetConfig(static_cast<EqType>(t), sub, static_cast<QualityEnum>(q));
                    f.Check(row && static_cast<int>(row->eqType) == t && row->eqSubType == sub &&
                                static_cast<int>(row->quality) == q,
                            baseFile, "eqType", "no row for type " + std::to_string(t) + " sub-type " +
                                                    std::to_string(sub) + " quality " + std::to_string(q));
                }
    }
    // The reward tables built in code name items that must exist
    auto& rewards = EntrustRewardConfigMgr::instance();
    // These lists are filled in code and not read from a file, so they are walked here to make
    // sure their items exist in the item table.
    for (const auto* l : {&rewards.easyConfigList, &rewards.normalConfigList, &rewards.hardConfigList,
                          &rewards.letterConfigList})
        for (const auto& r : *l)
            f.Check(ItemExists(r.itemId), Path("common_item_config", r.itemId), "(file)",
                    "an entrust reward gives this item");
    ExpectClean();
}

TEST_F(Content, ShopAndPiecesDrawExistingThings) {
    auto& shop = ShopConfigMgr::instance();
    std::string selFile = "Config/shop_every_day_selection_config/shop_every_day_selection_config";
    const auto& sel = shop.everyDaySelectionConfigs;
    f.Check(static_cast<int>(sel.size()) >= ShopModuleConfig::everyDaySelectionNum, selFile, "(file)",
            "fewer selections than the shop offers at once");
    // Track whether the shop has the two entries whose amount is computed, coin and enhance
    // material with num 0.
    bool coin0 = false, ore0 = false;
    long weights = 0;
    for (size_t i = 0; i < sel.size(); ++i) {
        const auto& s = *sel[i];
        std::string field = "[" + std::to_string(i) + "]";
        f.Check(ItemExists(s.itemId), selFile, field + ".itemId", "item does not exist");
        f.Check(ItemExists(s.priceItemId), selFile, field + ".priceItemId", "currency does not exist");
        f.Check(s.price > 0, selFile, field + ".price", "must be positive");
        // 0 is a marker for a computed amount and is accepted for coin and enhance material alone.
        // For another item it would mean selling nothing.
        f.Check(s.num > 0 || s.itemId == ItemIdEnum::Coin || s.itemId == ItemIdEnum::EnhanceRes, selFile,
                field + ".num", "0 is computed for coin and enhance material only");
        coin0 |= s.itemId == ItemIdEnum::Coin && s.num == 0;
        ore0 |= s.itemId == ItemIdEnum::EnhanceRes && s.num == 0;
        weights += s.weight;
    }
    f.Check(coin0 && ore0, selFile, "num", "coin and enhance material with num 0 must be among the selections");
    f.Check(weights > 0, selFile, "weight", "the weights sum to zero");

    std::string chestFile = "Config/shop_two_chest_config/shop_two_chest_config";
    auto two = shop.GetTwoChestConfig();
    if (f.Check(two != nullptr, chestFile, "(file)", "does not decode")) {
        // Binds a field name for reports to its text and to the equipment type allowed there, so
        // the four chest contents share one loop.
        struct Content_ {
            const char* field;
            const std::string* text;
            int eqType;  // 0: anything
        };
        for (const auto& c : {Content_{"goldChestWeaponContent", &two->goldChestWeaponContent, 1},
                              Content_{"goldChestArmorContent", &two->goldChestArmorContent, 2},
                              Content_{"goldChestSubWeaponContent", &two->goldChestSubWeaponContent, 3},
                              Content_{"silverChestContent", &two->silverChestContent, 0}}) {
            auto entries = ParseCompact(f, chestFile, c.field, *c.text, 3, 3);
            CheckItems(chestFile, c.field, entries);
            long sum = 0;
            for (const auto& e : entries) {
                sum += e.Int(2);
                // The three gold contents each accept one equipment type. The silver content has
                // type 0 and may hold anything that CheckItems can resolve.
                if (c.eqType) {
                    auto eqc = Eq(e.Int(0));
                    f.Check(eqc && static_cast<int>(eqc->type) == c.eqType, chestFile, c.field,
                            "item " + e.fields[0] + " is not equipment of this card");
                }
            }
            f.Check(sum > 0, chestFile, c.field, "the weights sum to zero");
        }
    }

    std::string pieceFile = "Config/eq_piece_config/eq_piece_config";
    auto pieces = EqPieceConfigMgr::instance().GetEqPieceConfig();
    if (f.Check(pieces != nullptr, pieceFile, "(file)", "does not decode")) {
        // The two piece texts follow the same rules and differ in the quality demanded: the R text
        // may list equipment of quality R alone, the SR text that of SR.
        for (auto [field, text, q] : {std::tuple{"eqPieceR", &pieces->eqPieceR, QualityEnum::R},
                                      std::tuple{"eqPieceSR", &pieces->eqPieceSR, QualityEnum::SR}}) {
            long sum = 0;
            for (const auto& e : ParseCompact(f, pieceFile, field, *text, 2, 2)) {
                auto eqc = Eq(e.Int(0));
                f.Check(eqc && eqc->quality == q, pieceFile, field,
                        "item " + e.fields[0] + std::string(" is no equipment of quality ") + EnumName(q));
                // In these texts the weight is the second field, as there is no count. That is
                // also why CheckItems is not used on them.
                sum += e.Int(1);
            }
            f.Check(sum > 0, pieceFile, field, "the weights sum to zero");
        }
    }
    ExpectClean();
}

// Experience comes from stage rewards only, which keeps the hero's level, and with it the main
// tasks' unlock pass, predictable.
TEST_F(Content, ExperienceIsGivenByStagesOnly) {
    // Splits the text itself and skips entries with too few fields. Their form is reported by the
    // tests of the respective tables, so here just the item id is of interest.
    auto noExp = [&](const std::string& file, const std::string& field, const std::string& text, size_t fields) {
        for (const auto& part : ConfigUtil::Split(text, '|')) {
            auto v = ConfigUtil::Split(part, ',');
            if (v.size() >= fields)
                f.Check(ConfigUtil::ParseInt(v[0]) != ItemIdEnum::Exp, file, field, "gives experience");
        }
    };
    for (int id : IdsInFolder("Config/chest_config"))
        if (auto c = ChestConfigMgr::instance().GetChestConfigById(id))
            noExp(Path("chest_config", id), "reward", c->reward, 4);
    for (const auto& t : MainTaskConfigMgr::instance().mainTaskConfigList)
        noExp("Config/main_task_config/main_task_config #" + std::to_string(t->id), "rewards", t->rewards, 3);
    for (const auto& c : MainTaskConfigMgr::instance().mainTaskChestRewardConfigList)
        noExp("Config/main_task_config/main_task_chest_reward_config", "reward", c->reward, 3);
    for (const auto& s : ShopConfigMgr::instance().everyDaySelectionConfigs)
        f.Check(s->itemId != ItemIdEnum::Exp, "Config/shop_every_day_selection_config", "itemId", "sells experience");
    // The gold contents need no look here, as the shop test demands equipment in all of them. The
    // silver content may hold common items and is searched for experience.
    if (auto two = ShopConfigMgr::instance().GetTwoChestConfig())
        noExp("Config/shop_two_chest_config/shop_two_chest_config", "silverChestContent", two->silverChestContent, 3);
    ExpectClean();
}

// ---------------------------------------------------------------------------------------------
// The game's own readers of the compact texts take every entry without complaint
// ---------------------------------------------------------------------------------------------

TEST_F(StageContent, TheGamesReadersTakeEveryEntry) {
    // The number of entries a text claims to have, compared below with how many the game's reader
    // returned. An empty text counts as 0 without asking Split.
    auto count = [](const std::string& text) {
        return text.empty() ? size_t{0} : ConfigUtil::Split(text, '|').size();
    };
    // Looks at monsters after the game has built them. A template name must have been filled in,
    // and the final property values, not the table's, must leave the monster alive and able to
    // attack.
    auto checkRoles = [&](const std::string& file, const std::string& field,
                          const std::vector<std::shared_ptr<MonsterRoleData>>& roles) {
        for (const auto& r : roles) {
            f.Check(!r->monsterIcon.empty(), file, field, "a monster without a body template");
            f.Check(r->property.maxHp > 0 && (r->property.adAtkValue > 0 || r->property.apAtkValue > 0), file, field,
                    "a monster with no HP or no attack after it was built");
        }
    };
    for (int c = 1; c <= kChapterCount; ++c)
        for (int s = 1; s <= kStagesPerChapter; ++s) {
            std::string file = "Config/level_config/level_" + std::to_string(c) + "_" + std::to_string(s);
            auto l = LevelConfigMgr::instance().GetLevelConfig(c, s);
            if (!l) continue;  // reported by the stage test
            auto spawned = l->GetMonsterDataList();
            // Equal counts show that no entry was dropped on the way. Reports give both numbers,
            // so "2 of 3 entries spawn" points at a single bad entry.
            f.Check(spawned.size() == count(l->monsterAppear), file, "monsterAppear",
                    std::to_string(spawned.size()) + " of " + std::to_string(count(l->monsterAppear)) +
                        " entries spawn");
            checkRoles(file, "monsterAppear", spawned);
            auto shown = l->GetDisplayMonsterDataList();
            f.Check(shown.size() == l->displayMonster.size(), file, "displayMonster", "not every monster is shown");
            f.Check(l->GetLevelFinalReward().size() == count(l->reward), file, "reward", "not every entry is read");
        }
    // Entrust stages bound to a task, at the weakest and the strongest monster equipment
    for (const auto& t : EntrustTaskConfigMgr::instance().taskConfigList)
        for (int id : t->levelConfigId)
            for (auto [heroLevel, eqLevel, quality] :
                 {std::tuple{1, 3, QualityEnum::N}, std::tuple{kMinHeroLevels, 120, QualityEnum::SSP}}) {
                auto l = LevelConfigMgr::instance().GetEntrustLevelConfig(id);
                if (!l) continue;  // reported by the entrust test
                // A task put together by hand, holding what an entrust stage needs to build its
                // monsters. Each stage is tried twice: hero level 1 with N equipment at level 3,
                // and hero level 60 with SSP equipment at level 120.
                auto task = std::make_shared<EntrustTaskData>();
                task->id = t->id;
                task->entrustTaskConfigId = t->id;
                task->diffculty = t->difficulty;
                task->type = static_cast<EntrustTaskType>(t->taskType);
                task->heroLevel = heroLevel;
                task->monsterEqLevel = eqLevel;
                task->monsterEqQuality = quality;
                task->levelId = id;
                // The task must be bound before the monster lists are asked for, because an
                // entrust stage scales its monsters to the task.
                l->UpdateData(task);
                std::string file = Path("entrust_level_config", id);
                auto spawned = l->GetMonsterDataList();
                f.Check(spawned.size() == count(l->monsterAppear), file, "monsterAppear", "not every entry spawns");
                checkRoles(file, "monsterAppear", spawned);
                checkRoles(file, "displayMonster", l->GetDisplayMonsterDataList());
            }
    for (int id : IdsInFolder("Config/chest_config"))
        if (auto c = ChestConfigMgr::instance().GetChestConfigById(id))
            f.Check(c->GetRewardList().size() == count(c->reward), Path("chest_config", id), "reward",
                    "not every entry is read");
    // Every piece at its quality's highest level: base properties grown and every break-through applied
    for (int id : IdsInFolder("Config/eq_config"))
        if (auto e = Eq(id)) {
            int top = EnumExpond::GetEqMaxLevel(e->quality);
            auto props = ModelExpond::ParsePropertyByEqConfigAndLevel(*e, top);
            // Break-throughs can add property types, so the result may be larger than the base.
            // Fewer entries than the base would mean that a property was lost while the piece was
            // grown.
            f.Check(props.size() >= ModelExpond::GetBasePropertyDict(*e).size(), Path("eq_config", id), "property",
                    "properties are lost at level " + std::to_string(top));
            f.Check(ModelExpond::GetSkillConfig(*e) != nullptr, Path("eq_config", id), "activeSkillId",
                    "no skill for the detail window");
        }
    for (const auto& t : MainTaskConfigMgr::instance().mainTaskConfigList)
        f.Check(t->getReward().size() == 1, "Config/main_task_config/main_task_config #" + std::to_string(t->id),
                "rewards", "the game reads " + std::to_string(t->getReward().size()) + " items");
    for (const auto& c : MainTaskConfigMgr::instance().mainTaskChestRewardConfigList)
        f.Check(c->GetReward().size() == count(c->reward), "Config/main_task_config/main_task_chest_reward_config",
                "reward", "not every entry is read");
    // Each content has its own reader method, so each is compared with its own text. A reader that
    // skipped an entry would change the odds without any other sign.
    if (auto two = ShopConfigMgr::instance().GetTwoChestConfig()) {
        std::string file = "Config/shop_two_chest_config/shop_two_chest_config";
        f.Check(two->GetGoldChestWeaponReward().size() == count(two->goldChestWeaponContent), file,
                "goldChestWeaponContent", "not every entry is read");
        f.Check(two->GetGoldChestArmorReward().size() == count(two->goldChestArmorContent), file,
                "goldChestArmorContent", "not every entry is read");
        f.Check(two->GetGoldChestSubWeaponReward().size() == count(two->goldChestSubWeaponContent), file,
                "goldChestSubWeaponContent", "not every entry is read");
        f.Check(two->GetSilverChestReward().size() == count(two->silverChestContent), file, "silverChestContent",
                "not every entry is read");
    }
    if (auto pieces = EqPieceConfigMgr::instance().GetEqPieceConfig()) {
        std::string file = "Config/eq_piece_config/eq_piece_config";
        f.Check(pieces->GetEqPieceRConfigList().size() == count(pieces->eqPieceR), file, "eqPieceR",
                "not every entry is read");
        f.Check(pieces->GetEqPieceSRConfigList().size() == count(pieces->eqPieceSR), file, "eqPieceSR",
                "not every entry is read");
    }
    ExpectClean();
}

// ---------------------------------------------------------------------------------------------
// Pictures the code names by fixed path
// ---------------------------------------------------------------------------------------------

TEST_F(Content, FixedPicturesResolve) {
    // The scene-set sprites of the texture manager (framework/TexMgr.cpp)
    for (const char* path : {"Texture/common/btn_disable", "Texture/common/btn_enable",
                             "Texture/map_point/point_not_pass", "Texture/map_point/point_pass",
                             "Texture/map_point/point_chest", "Texture/skills_icon/none"})
        f.Check(SpriteExists(path), path, "(picture)", "does not resolve");
    // The frames by quality
    for (const char* folder : {"Texture/eq_item_bottom/", "Texture/eq_item_sub_type_icon_bottom/",
                               "Texture/package_item_bg/", "Texture/eq_item_bottom_common/",
                               "Texture/shop_chest_card_outlight/"})
        for (QualityEnum q : GameConfig::qualityList)
            f.Check(SpriteExists(folder + std::string(EnumName(q))), folder + std::string(EnumName(q)), "(picture)",
                    "does not resolve");
    // Loading the two atlases is all this checks. Whether an atlas has the region for a piece is
    // checked with the pieces.
    for (const char* atlas : {"Atlas/weapon", "Atlas/sub_weapon"})
        f.Check(platform::Resources::LoadAtlas(atlas) != nullptr, std::string(atlas) + ".atlas", "(atlas)",
                "does not load");
    ExpectClean();
}

// Every picture the tables and the code name is drawn, and every drawn picture is named. A
// folder's placeholders.json lists what the tables and the code's path tables name there; a
// drawn picture outside it must be named by the code ("Texture/<folder>/<name>" in src/). An
// atlas that names an image must hold every region in it, and every region must be named by a
// skeleton's slots or skins, or by an equipment icon.
TEST_F(Content, EveryNamedPictureIsDrawnAndEveryDrawnPictureIsNamed) {
    namespace fs = std::filesystem;
    const fs::path assets = GAME_SOURCE_ASSETS_DIR;
    // All sources joined into one text, searched below for quoted paths and names. The src folder
    // is taken to lie beside the assets folder.
    std::string code;  // the game's sources, for the paths named only in code
    for (const auto& e : fs::recursive_directory_iterator(assets.parent_path() / "src")) {
        if (!e.is_regular_file() || (e.path().extension() != ".cpp" && e.path().extension() != ".h")) continue;
        std::ifstream in(e.path());
        code.append(std::istreambuf_iterator<char>(in), {});
    }
    int drawn = 0;
    for (const auto& dir : fs::directory_iterator(assets / "Texture")) {
        if (!dir.is_directory()) continue;
        const std::string folder = "Texture/" + dir.path().filename().string();
        // Names listed in the folder's placeholders.json. A folder without that file leaves the
        // set empty, so each of its pictures must then be named in code.
        std::set<std::string> named;
        if (fs::exists(dir.path() / "placeholders.json")) {
            std::ifstream in(dir.path() / "placeholders.json");
            // The last argument turns exceptions off: unreadable JSON gives a discarded value,
            // is_object is false for it, and the loop below does not run.
            nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            for (auto it = j.begin(); j.is_object() && it != j.end(); ++it)
                if (it.value().is_object() && it.value().contains("size")) named.insert(it.key());
        }
        // First direction: a listed name needs its png file. The loop after it goes the other way,
        // from the png files to the names.
        for (const std::string& name : named)
            f.Check(fs::exists(dir.path() / (name + ".png")), folder + "/" + name, "(picture)", "is named but not drawn");
        for (const auto& file : fs::directory_iterator(dir.path())) {
            if (file.path().extension() != ".png") continue;
            ++drawn;
            const std::string name = file.path().stem().string();
            // Named in code as a whole path or as a name joined to the folder's path.
            const bool inCode = code.find("\"" + folder + "/" + name + "\"") != std::string::npos ||
                                (code.find("\"" + folder + "/\"") != std::string::npos &&
                                 code.find("\"" + name + "\"") != std::string::npos);
            // Either source of names is enough. In code the picture may appear as a full path, or
            // the folder path and the bare name may appear as two separate strings, since code
            // often joins them.
            f.Check(named.count(name) || inCode,
                    folder + "/" + name, "(picture)", "is drawn but nothing names it");
        }
    }
    // Guards against a wrong folder: without pictures the loops would find nothing to object to.
    EXPECT_GT(drawn, 0);

    std::set<std::string> regionNames;  // attachments the skeletons and the equipment name
    for (const auto& e : fs::recursive_directory_iterator(assets / "Skeleton")) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path());
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_object()) continue;
        // Slots may be empty, so just string attachments are taken. j.value returns an empty array
        // when the member is missing, which makes the loop do nothing.
        for (const auto& slot : j.value("slots", nlohmann::json::array()))
            if (slot.contains("attachment") && slot["attachment"].is_string()) regionNames.insert(slot["attachment"].get<std::string>());
        // Held in a variable because items() refers to the object it was called on. Calling it on
        // the temporary that value returns would leave the loop reading a destroyed object.
        const nlohmann::json skins = j.value("skins", nlohmann::json::object());
        for (const auto& [skin, slots] : skins.items())
            for (const auto& [slot, attachment] : slots.items())
                if (attachment.is_string()) regionNames.insert(attachment.get<std::string>());
    }
    // Icons of all equipment types go in, as weapons and sub-weapons are drawn from atlas regions
    // with the icon's name.
    for (int id : IdsInFolder("Config/eq_config"))
        if (auto eq = Eq(id)) regionNames.insert(eq->icon);
    for (const auto& e : fs::directory_iterator(assets / "Atlas")) {
        const std::string file = e.path().filename().string();
        // ".atlas.json" is 11 characters long. The size test comes first because substr throws
        // when its start lies beyond the end of the string.
        if (file.size() < 11 || file.substr(file.size() - 11) != ".atlas.json") continue;
        std::ifstream in(e.path());
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        const std::string atlas = "Atlas/" + file;
        if (!f.Check(j.is_object() && j.contains("regions"), atlas, "regions", "missing")) continue;
        const bool hasImage = j.contains("image") && j["image"].is_string();
        // hasImage is tested before j["image"] is read as a string, so an atlas without an image
        // is reported instead of raising a type error.
        f.Check(hasImage && fs::exists(e.path().parent_path() / j["image"].get<std::string>()), atlas, "image",
                "no drawn image: its regions are placeholders");
        // Region names are searched in skeletons, equipment icons and code, in contrast to the
        // loose pictures above, which are matched by folder path.
        for (const auto& [region, rect] : j["regions"].items())
            f.Check(regionNames.count(region) > 0 || code.find("\"" + region + "\"") != std::string::npos, atlas, region,
                    "is drawn but no skeleton, piece or code names it");
    }
    ExpectClean();
}

// ---------------------------------------------------------------------------------------------
// Skeletons: the hero's and every monster template's, read through the engine's loader
// ---------------------------------------------------------------------------------------------

const std::string kHeroSkeleton = "Skeleton/Hero";
const std::string kMonsterSkeletonFolder = "Skeleton/Monster/";  // + monsterIcon

// The events a class's hit steps wait for, per animation of the releaser's list (the last entry
// holds for the later ones); a class not named here hits at "Evt1" of every animation it plays.
const std::map<std::string, std::vector<std::string>, std::less<>>& EventNeeds() {
    // Each text lists the events for one animation, separated by blanks; {""} means one entry that
    // needs no events. "Evt1 EarlyEnd" asks for both. The key of the map is the skill key, not the
    // class name.
    static const std::map<std::string, std::vector<std::string>, std::less<>> needs = {
        // They act at the start, on contact or at the end of the animation
        {"charge", {""}}, {"monster_charge", {""}}, {"charge1", {""}}, {"chuan_yun_bu", {""}},
        {"shang_di_yi_qian", {""}}, {"bi_lin_du_zhen", {""}}, {"zhan_ge", {""}},
        // One blow or shot per event
        {"triple_attack", {"Evt1 Evt2 Evt3"}},
        {"monster_pig_boss_double_atk", {"Evt1 Evt2"}},
        {"monster_boss_bear_triple_hit", {"Evt1 Evt2 Evt3"}},
        // "EarlyEnd" of the first two animations starts the next wind
        {"si_wang_ru_feng", {"Evt1 EarlyEnd", "Evt1 EarlyEnd", "Evt1"}},
        {"triple_sword_wind", {"Evt1 EarlyEnd", "Evt1 EarlyEnd", "Evt1"}},
    };
    return needs;
}

// Splits at white space, so an empty text gives no words. That is how an entry of "" turns into no
// event checks.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Returns a pointer into the animation's own list, valid as long as the skeleton data is held.
// nullptr means that the animation lacks the event.
const platform::EventData* FindEvent(const platform::AnimationData& a, std::string_view name) {
    for (const auto& e : a.events)
        if (e.name == name) return &e;
    return nullptr;
}

class SkeletonContent : public EquipmentContent {
protected:
    std::shared_ptr<const platform::SkeletonData> LoadSkeleton(const std::string& path) {
        // A placeholder skeleton is treated like a missing file: it is reported and null is
        // returned, so callers skip it and do not list each absent animation.
        auto d = platform::SkeletonData::Load(path);
        bool ok = d && !d->IsPlaceholder();
        f.Check(ok, path + ".skel.json", "(file)", "is missing or unreadable");
        return ok ? d : nullptr;
    }

    // Every animation the skill plays exists on the skeleton and has the events its class waits for.
    void CheckSkillAnims(const platform::SkeletonData& skel, const SkillConfig& s, bool hero) {
        const auto& list = hero ? s.heroAnim : s.monsterAnim;
        const KeyClass* k = FindKey(s.key);
        std::string file = Path("skill_config", s.skillId), field = hero ? "heroAnim" : "monsterAnim";
        // The default for a class without a row in EventNeeds: one hit at Evt1 in each of its
        // animations. The next two lines may replace it.
        std::vector<std::string> needs = {"Evt1"};
        if (auto it = EventNeeds().find(s.key); it != EventNeeds().end()) needs = it->second;
        // This must come last, as it overrides both earlier choices. Unknown keys and empty or
        // passive skills have no hit step to wait for, so their animations just have to exist.
        if (!k || k->kind == Kind::Empty || k->kind == Kind::Passive) needs = {""};
        for (size_t i = 0; i < list.size(); ++i) {
            std::string where = field + "[" + std::to_string(i) + "]";
            const platform::AnimationData* a = skel.FindAnimation(list[i]);
            if (!f.Check(a != nullptr, file, where, "\"" + list[i] + "\" is no animation of " + skel.Path()))
                continue;
            // The last text serves the remaining animations. For si_wang_ru_feng, index 0 and 1
            // need "Evt1 EarlyEnd" and index 2 needs "Evt1"; a fourth animation would again use
            // index 2.
            for (const auto& e : Words(needs[std::min(i, needs.size() - 1)]))
                f.Check(FindEvent(*a, e) != nullptr, file, where,
                        skel.Path() + " \"" + list[i] + "\" has no \"" + e + "\", which " + s.key + " waits for");
            if (s.key == "monster_common_multi_atk") {
                // The hits follow "Evt1" 0.1 s apart and stop with the animation: all must fit.
                int hits = static_cast<int>(SkillConfigExpond::GetFloatInValueList(s, 0));
                const platform::EventData* e1 = FindEvent(*a, "Evt1");
                // With 3 hits the animation must run on for 0.1 * 2 + 0.05 = 0.25 s after Evt1,
                // the 0.05 being a margin past the last hit. A missing Evt1 was reported above and
                // is let through here.
                f.Check(!e1 || a->duration - e1->time >= 0.1f * static_cast<float>(hits - 1) + 0.05f, file, where,
                        skel.Path() + " \"" + list[i] + "\" ends before the " + std::to_string(hits) +
                            " hits after its Evt1 are made");
            }
        }
    }
};

TEST_F(SkeletonContent, EverySkeletonKeepsTheEventRulesAndDrawsFromItsAtlas) {
    // The hero and one path per model record. Models that share a monsterIcon make the list hold a
    // path twice, which repeats its checks but changes no result.
    std::vector<std::string> paths = {kHeroSkeleton};
    for (int id : IdsInFolder("Config/monster_model_config"))
        if (auto m = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(id))
            paths.push_back(kMonsterSkeletonFolder + m->monsterIcon);
    const std::vector<std::string> order = {"Evt1", "Evt2", "Evt3", "EarlyEnd"};
    for (const auto& path : paths) {
        auto skel = LoadSkeleton(path);
        if (!skel) continue;
        std::string file = path + ".skel.json";
        f.Check(!skel->Animations().empty(), file, "animations", "is empty");
        for (const auto& a : skel->Animations()) {
            std::string field = "animations." + a.name;
            f.Check(a.duration > 0, file, field, "has no duration");
            // Sorted by time, the events come in the order Evt1, Evt2, Evt3, EarlyEnd, each once, a
            // later one only after the earlier ones, all strictly inside the animation.
            size_t next = 0;
            // next is the lowest rank still allowed. An unknown event is reported and skipped
            // without moving it, so the events after it are judged as if it were not there.
            for (const auto& e : a.events) {
                auto it = std::find(order.begin(), order.end(), e.name);
                if (!f.Check(it != order.end(), file, field, "event \"" + e.name + "\" is no event the roles relay"))
                    continue;
                size_t rank = static_cast<size_t>(it - order.begin());
                // Evt1 then Evt2 passes with ranks 0 and 1. Evt1 then Evt3 fails, as rank 2 skips
                // 1, and a second Evt1 fails, as 0 is below next. EarlyEnd is excepted and may
                // follow any number of Evt events, even none.
                f.Check(rank >= next && (rank == next || e.name == "EarlyEnd"), file, field,
                        "event \"" + e.name + "\" is out of order, repeated or skips an earlier one");
                next = rank + 1;
                // Both ends are excluded: an event at time 0 or exactly at the duration is
                // refused, as the rule wants it inside the animation.
                f.Check(e.time > 0 && e.time < a.duration, file, field,
                        "event \"" + e.name + "\" at " + std::to_string(e.time) + " s is not inside the " +
                            std::to_string(a.duration) + " s animation");
            }
        }
        const auto& atlas = skel->Atlas();
        // An empty attachment is a slot that shows nothing in the setup pose and is fine. A name
        // that is given must be a region of this skeleton's atlas.
        auto drawable = [&](const std::string& field, const std::string& name) {
            if (name.empty()) return;
            f.Check(atlas && atlas->FindRegion(name), file, field, "\"" + name + "\" is no region of its atlas");
        };
        for (const auto& slot : skel->Slots()) drawable("slots." + slot.name, slot.attachment);
        for (const auto& skin : skel->Skins())
            for (const auto& [slot, att] : skin.attachments) {
                // A skin assigns attachments by slot name, so a misspelt slot would leave the
                // attachment without a place. The slot and the picture are checked separately.
                f.Check(skel->FindSlotIndex(slot) >= 0, file, "skins." + skin.name, "names no slot \"" + slot + "\"");
                drawable("skins." + skin.name + "." + slot, att);
            }
    }
    ExpectClean();
}

// The keyed motion: every timeline moves a slot of its skeleton, its keys run from 0 to within the
// animation in order, with values of their channel's size; a blow or release has a key on each of
// its events, so the strike lands on the time the skill hits at.
TEST_F(SkeletonContent, TheMotionKeysMoveRealSlotsAndLandOnTheEvents) {
    std::vector<std::string> paths = {kHeroSkeleton};
    for (int id : IdsInFolder("Config/monster_model_config"))
        if (auto m = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(id))
            paths.push_back(kMonsterSkeletonFolder + m->monsterIcon);
    // Number of components in a key's value for each channel. 0 means a plain number instead of an
    // array, so a rotation is written 15 while an offset is written [1, 2].
    const std::map<std::string, size_t> arity = {{"offset", 2}, {"rotation", 0}, {"scale", 2}, {"color", 4}};
    for (const auto& path : paths) {
        auto skel = LoadSkeleton(path);
        // The file is read and parsed again because these checks concern the keys as written,
        // their shape and order. The loaded skeleton supplies the slots, durations and events to
        // compare them with.
        auto text = platform::Resources::Source().ReadFile(path + ".skel.json");
        if (!skel || !text) continue;
        auto j = nlohmann::json::parse(*text, nullptr, false);
        std::string file = path + ".skel.json";
        if (!f.Check(j.is_object() && j.contains("animations"), file, "(file)", "is no skeleton object")) continue;
        for (const auto& a : skel->Animations()) {
            std::string field = "animations." + a.name + ".timelines";
            const auto& anim = j["animations"][a.name];
            if (!f.Check(anim.contains("timelines") && anim["timelines"].is_object(), file, field, "is missing"))
                continue;
            // Times of all keys in the animation, whichever slot and channel they belong to. An
            // event is satisfied when any slot has a key at its time.
            std::set<float> keyed;
            for (const auto& [slot, channels] : anim["timelines"].items()) {
                f.Check(skel->FindSlotIndex(slot) >= 0, file, field, "names no slot \"" + slot + "\"");
                for (const auto& [channel, keys] : channels.items()) {
                    std::string where = field + "." + slot + "." + channel;
                    auto size = arity.find(channel);
                    if (!f.Check(size != arity.end() && keys.is_array() && !keys.empty(), file, where,
                                 "is no channel with keys"))
                        continue;
                    // A negative value means that no key has been seen yet. It makes the first key
                    // subject to the rule that it lies at 0, and the later ones to the rule that
                    // time rises.
                    float last = -1;
                    for (const auto& k : keys) {
                        // A key without a time reads as -1, which fails the order check, so a
                        // missing time needs no check of its own.
                        float time = k.value("time", -1.0f);
                        const auto& v = k["value"];
                        bool shaped = size->second == 0 ? v.is_number() : v.is_array() && v.size() == size->second;
                        f.Check(shaped, file, where, "has a value of the wrong shape");
                        // Times 0, 0.2, 0.5 pass. A first key at 0.1 fails, and so does 0, 0.2,
                        // 0.2, because equal times are not a rise.
                        f.Check(last < 0 ? time == 0 : time > last, file, where, "keys do not start at 0 and rise");
                        // The small tolerance lets a key sit on the end of the animation even if
                        // the two times differ by rounding.
                        f.Check(time <= a.duration + 1e-4f, file, where, "has a key after the animation ends");
                        last = time;
                        keyed.insert(time);
                    }
                }
            }
            // Just events whose name begins with Evt need a key; EarlyEnd marks when the next step
            // may start and has no blow of its own. Times match within 0.001 s, as they are
            // written separately in the file.
            for (const auto& e : a.events)
                if (e.name.rfind("Evt", 0) == 0)
                    f.Check(std::any_of(keyed.begin(), keyed.end(), [&](float t) { return std::fabs(t - e.time) < 1e-3f; }),
                            file, field, "has no key on " + e.name + " at " + std::to_string(e.time) + " s");
        }
    }
    ExpectClean();
}

TEST_F(SkeletonContent, TheHeroPlaysEverySkillAndWearsEveryPiece) {
    auto hero = LoadSkeleton(kHeroSkeleton);
    // Nothing below makes sense without the hero, so the test stops here. It prints the collected
    // report itself, because ExpectClean is not reached.
    ASSERT_TRUE(hero) << f.Report();
    std::string file = kHeroSkeleton + ".skel.json";
    for (const char* slot : {"sword", "shield", "slash"})
        f.Check(hero->FindSlotIndex(slot) >= 0, file, "slots", std::string("has no slot \"") + slot + "\"");
    // The names the hero's states and look play by themselves
    for (const char* name : {"1t_buff", "1t_dead", "1t_hit", "1t_idle", "1t_run", "1t_attack",
                             "7shield_attack_fast_youxia", "3m_attack"})
        f.Check(hero->FindAnimation(name) != nullptr, file, "animations", std::string("has no \"") + name + "\"");
    // All skills are tried against the hero. One without heroAnim entries passes at once, as the
    // check loops over that list, so monster skills need no filter.
    for (int id : IdsInFolder("Config/skill_config"))
        if (auto s = Skill(id)) CheckSkillAnims(*hero, *s, true);
    // The weapon and sub-weapon pictures go into the slots, the armour is a skin
    for (int id : IdsInFolder("Config/eq_config")) {
        auto e = Eq(id);
        if (!e) continue;
        std::string eqFile = Path("eq_config", id);
        // The icon name means something different by type: an atlas region put into a slot for
        // weapons and sub-weapons, a skin of the hero's skeleton for armour.
        switch (static_cast<int>(e->type)) {
            case 1:
                f.Check(RegionExists("Atlas/weapon", e->icon), eqFile, "icon", "\"" + e->icon + "\" is no region of Atlas/weapon");
                break;
            case 2:
                f.Check(hero->FindSkin(e->icon) != nullptr, eqFile, "icon", "\"" + e->icon + "\" is no skin of " + file);
                break;
            case 3:
                f.Check(RegionExists("Atlas/sub_weapon", e->icon), eqFile, "icon",
                        "\"" + e->icon + "\" is no region of Atlas/sub_weapon");
                break;
            default:
                break;
        }
    }
    ExpectClean();
}

TEST_F(SkeletonContent, EveryMonsterTemplatePlaysItsStatesAndItsSkills) {
    // Gathers skills by body, because the animations belong to the model's skeleton while the
    // skills are named by the monsters. Several monsters on one model add to the same list.
    std::map<int, std::vector<int>> skillsOfModel;  // model -> every skill it or a monster of it can use
    for (int id : IdsInFolder("Config/monster_config"))
        if (auto m = Monster(id)) {
            auto& list = skillsOfModel[m->modelId];
            list.push_back(m->normalAtkSkillId);
            list.insert(list.end(), m->activeSkillIdList.begin(), m->activeSkillIdList.end());
        }
    for (int id : IdsInFolder("Config/monster_model_config")) {
        auto m = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(id);
        if (!m) continue;
        auto skel = LoadSkeleton(kMonsterSkeletonFolder + m->monsterIcon);
        if (!skel) continue;
        // States every monster body goes through, needed whatever skills it has. The skill
        // animations are checked after them.
        for (const char* name : {"walk", "idle", "attack", "knockback", "defeated", "default"})
            f.Check(skel->FindAnimation(name) != nullptr, skel->Path() + ".skel.json", "animations",
                    std::string("has no \"") + name + "\" (model " + std::to_string(id) + ")");
        // Adds the model's own skills to those of its monsters. A model that no monster uses
        // starts with an empty list here and is still checked with its own.
        auto& list = skillsOfModel[id];
        list.insert(list.end(), {m->normalAtkSkillId, m->ctrlSkillId});
        list.insert(list.end(), m->activeSkillIdList.begin(), m->activeSkillIdList.end());
        list.insert(list.end(), m->passiveSkillIdList.begin(), m->passiveSkillIdList.end());
        std::set<int> seen;
        // Skips empty slots marked -1 and skills already seen. The comparison of skillId with sid
        // keeps a substitute record from being checked in place of a missing one.
        for (int sid : list)
            if (sid != -1 && seen.insert(sid).second)
                if (auto s = Skill(sid); s && s->skillId == sid) CheckSkillAnims(*skel, *s, false);
    }
    ExpectClean();
}

TEST_F(Content, TheLightPassiveBleedIsAPerSecondBloodBuffOfThePassivesValues) {
    // The bleed buff and the passive that causes it are separate records that hold the same
    // numbers, so a change to one has to be made in the other as well.
    constexpr int kBleed = 82001, kLightPassive = 31001;
    std::string file = Path("buff_config", kBleed);
    auto b = BuffConfigMgr::instance().GetBuffConfigById(kBleed);
    auto s = Skill(kLightPassive);
    // Asserts and not collected checks, as the lines below read both records. Requiring three
    // values covers index 2, the bleed time.
    ASSERT_TRUE(b && b->id == kBleed) << file << " must exist";
    ASSERT_TRUE(s && s->valueList.size() >= 3) << Path("skill_config", kLightPassive) << " must exist";
    f.Check(b->type == BuffEffectType::PerSecWork, file, "type", "must be PerSecWork (1)");
    f.Check(b->subType == 1, file, "subType", "must be Blood (1)");
    // Without custom data the record deals what the passive would: the passive's property and percentage
    f.Check(b->valueList.size() >= 2 && b->valueList[0] == s->valueList[0] && b->valueList[1] == s->valueList[1],
            file, "valueList", "differs from the property and percentage of skill 31001");
    // An exact comparison of two table numbers, without tolerance: the duration must be written
    // with the same value as the third entry of the passive.
    f.Check(b->duration == SkillConfigExpond::GetFloatInValueList(*s, 2), file, "duration",
            "differs from the bleed time of skill 31001");
    ExpectClean();
}

// Every monster model has its template; a copy carries what the monster's states reach for, and
// the skills its monsters cast have their controllers; only shared skills may still lack theirs
// (they come with the shared skills) and they are listed.
TEST(MonsterTemplateContent, EveryModelHasItsTemplateAndEveryMonsterSkillItsController) {
    // These tests do not use the Content fixture, so they set the assets root themselves. The
    // TestHost gives them a scene in which templates can be instantiated.
    platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
    platform::TestHost host;
    // Keys of monster skills without a controller template. A set, so a key used by many monsters
    // is judged and printed once.
    std::set<std::string> missing;
    for (int id : IdsInFolder("Config/monster_model_config")) {
        auto m = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(id);
        if (!m) continue;
        const std::string path = "Prefab/Monster/" + m->monsterIcon;
        platform::GameObject* go = platform::Templates::Instantiate(path);
        // An assert, because the lines that follow go through the object. It ends the whole test
        // at the first model without a template, unlike the collected checks used elsewhere.
        ASSERT_TRUE(go) << path << " (model " << id << ")";
        auto* monster = go->GetComponent<MonsterBase>();
        ASSERT_TRUE(monster) << path;
        EXPECT_EQ(go->Tag(), "Monster") << path;
        EXPECT_EQ(go->Layer(), 8) << path;
        EXPECT_TRUE(go->GetComponent<platform::CircleCollider2D>()) << path;
        EXPECT_TRUE(monster->centerPoint) << path;
        // Both references are tested before the skeleton's data is reached through skeAnim. The
        // data is then asserted for the same reason before an animation is searched in it.
        ASSERT_TRUE(monster->skeAnim.Get() && monster->animationListener.Get()) << path;
        ASSERT_TRUE(monster->skeAnim->Data()) << path;
        EXPECT_TRUE(monster->skeAnim->Data()->FindAnimation("defeated")) << path;
        // The blood belt is a child component with parts of its own. A template that forgets to
        // connect one of them would still instantiate, so each reference is looked at.
        MonsterBloodBelt* bar = monster->bloodBeltSprite.Get();
        ASSERT_TRUE(bar) << path;
        for (auto* t : {bar->bloodBottom.Get(), bar->bloodBelt1.Get(), bar->bloodBeltHpShield.Get(),
                        bar->bloodBeltHpShieldOverFlow.Get(), bar->bloodBelt2.Get(), bar->singBeltBottom.Get(),
                        bar->singBelt.Get()})
            EXPECT_TRUE(t) << path;
        EXPECT_TRUE(bar->singBeltContainer.Get()) << path;
        // Each copy is destroyed before the next is made, so one model's objects do not stay in
        // the scene while the others are examined.
        platform::Destroy(go);
    }
    for (int id : IdsInFolder("Config/monster_config")) {
        auto config = MonsterConfigMgr::instance().GetMonsterConfigById(id);
        if (!config) continue;
        // A copy, since the normal attack is appended to it and the manager's record must stay as
        // it is.
        std::vector<int> ids = config->activeSkillIdList;
        ids.push_back(config->normalAtkSkillId);
        for (int sid : ids) {
            // -1 is an empty slot and is not looked up. A skill that does not resolve is passed
            // over too, as the monster test reports it.
            auto skill = sid == -1 ? nullptr : SkillConfigMgr::instance().GetSkillConfigById(sid);
            if (skill && !platform::Templates::Has(PrefabPathConfig::SKILL_CTRL_PATH + "Skill_" + skill->key))
                missing.insert(skill->key);
        }
    }
    // A missing controller is tolerated and printed for shared classes. For a key of another side,
    // or one without a table row, the expectation fails.
    for (const std::string& key : missing) {
        const KeyClass* k = FindKey(key);
        EXPECT_TRUE(k && k->side == Side::Shared) << key << " is a monster skill without its controller";
        std::cout << "monster skill waiting for its shared controller: " << key << "\n";
    }
}


// Every hit-effect name the skills give their hits is "Def" (the built-in sparks) or a template in
// the hit-effect folder whose copy carries a hit-effect play; any other name would show nothing,
// or keep its copy out of the pool for ever. The names without one are listed.
TEST(HitEffectContent, EveryHitEffectNameHasATemplateWithAHitEffectPlay) {
    platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
    platform::TestHost host;
    // Keeps the first skill that uses a name, which is enough to find it in the report.
    // try_emplace leaves an existing entry alone, so later users do not replace it.
    std::map<std::string, int> uses;  // name -> skill id using it first
    for (int id : IdsInFolder("Config/skill_config")) {
        auto skill = SkillConfigMgr::instance().GetSkillConfigById(id);
        if (!skill) continue;
        for (const std::string& name :
             {SkillConfigExpond::GetFirstBeHitEffect(*skill), SkillConfigExpond::GetSecondBeHitEffect(*skill)})
            uses.try_emplace(name, id);
    }
    ASSERT_FALSE(uses.empty());
    std::vector<std::string> without;
    for (const auto& [name, id] : uses) {
        if (name == "Def") continue;
        platform::GameObject* go = platform::Templates::Instantiate(GameEffectBeHitBase::kTemplateFolder + name);
        // Two cases end in the same list: no template under that name, and a template whose copy
        // lacks the component. The null test comes first so that GetComponent is not called on
        // nothing.
        if (!go || !go->GetComponent<GameEffectBeHitBase>()) without.push_back(name + " (skill " + std::to_string(id) + ")");
        if (go) platform::Destroy(go);
    }
    std::string list;
    for (const std::string& n : without) list += "\n  " + n;
    EXPECT_TRUE(without.empty()) << "hit effects without a template carrying a GameEffectBeHitBase:" << list;
}

// What the level flow needs of every stage, main and entrust: a clock of at least one second
// (the countdown decides at once otherwise), and for survival stages monsters to spawn and a
// spawn interval of at least one second (0 spawns one a frame). Bad records built here must be
// refused, so the rule cannot pass by checking nothing.
TEST_F(StageContent, EveryStageSuitsTheLevelFlow) {
    // Returns the problems instead of reporting them, so the same rules can be run on the shipped
    // stages, where none are expected, and on the bad records below, where one each is.
    auto flowProblems = [](const LevelConfig& l) {
        std::vector<std::string> problems;
        if (l.time < 1) problems.push_back("time " + std::to_string(l.time) + ": at least 1 second");
        if (l.winRule == WinRule::SurvivalInAppointTime) {
            // The entries as a plain stage reads them (an entrust stage scales them to its task).
            if (l.Clone<LevelConfig>()->GetMonsterDataList().empty()) problems.push_back("monsterAppear: a survival stage without monsters");
            if (l.value1 <= 0) problems.push_back("value1 " + std::to_string(l.value1) + ": a survival stage spawns every value1 seconds, at least 1");
        }
        return problems;
    };
    // Counts the stages that loaded and were judged. It is compared with 36 plus the number of
    // entrust files, so the test cannot pass by skipping stages.
    int checked = 0;
    auto check = [&](const std::string& file, const std::shared_ptr<LevelConfig>& l) {
        if (!f.Check(l != nullptr, file, "(file)", "does not exist or does not decode")) return;
        ++checked;
        for (const std::string& p : flowProblems(*l)) f.Add(file, "level flow", p);
    };
    for (int c = 1; c <= kChapterCount; ++c)
        for (int s = 1; s <= kStagesPerChapter; ++s)
            check("Config/level_config/level_" + std::to_string(c) + "_" + std::to_string(s),
                  LevelConfigMgr::instance().GetLevelConfig(c, s));
    for (int id : IdsInFolder("Config/entrust_level_config"))
        check(Path("entrust_level_config", id), LevelConfigMgr::instance().GetEntrustLevelConfig(id));
    // If one stage had not loaded, checked would fall short of this sum, in addition to the report
    // made for the stage itself.
    EXPECT_EQ(checked, kChapterCount * kStagesPerChapter + static_cast<int>(IdsInFolder("Config/entrust_level_config").size()));
    ExpectClean();

    // Breaks the clock rule alone: it has a monster but its time is left at the default. Its win
    // rule is not set to survival, so the survival rules stay out of the result.
    LevelConfig noTime;
    noTime.monsterAppear = "10001,4,1";
    // Has a valid clock and a valid interval of 3 but no monsters, so the empty appearance list is
    // its single problem.
    LevelConfig survivalWithoutMonsters;
    survivalWithoutMonsters.time = 30;
    survivalWithoutMonsters.winRule = WinRule::SurvivalInAppointTime;
    survivalWithoutMonsters.value1 = 3;
    // Copied from the record above before it gets a monster and an interval of 0. That removes the
    // first problem and brings in the other, leaving exactly one.
    LevelConfig survivalEveryFrame = survivalWithoutMonsters;
    survivalEveryFrame.monsterAppear = "10001,4,1";
    survivalEveryFrame.value1 = 0;
    // Exactly one problem per record shows that each rule works by itself. A result of 0 would
    // mean a rule that no longer catches its case, and 2 would mean that rules overlap.
    for (const LevelConfig* bad : {&noTime, &survivalWithoutMonsters, &survivalEveryFrame})
        EXPECT_EQ(flowProblems(*bad).size(), 1u) << bad->time << " " << bad->monsterAppear << " " << bad->value1;
}

// Every effect name that a skill shows has its template: a skill visual, a short or a long effect
// by what the class of the skill's key does with its skillEffect (the whole text for a visual, the
// first name for the others), and the names the classes and the facade fix in code. Keys not in
// the table show no effect by name: their skillEffect is a bullet, their look sits on their own
// controller template, or they show nothing; names that are not bullets are listed so the gap
// stays visible.
TEST_F(Content, EveryEffectASkillShowsHasItsTemplate) {
    // The three folders an effect template can live in, chosen through pathOf. The kind also
    // decides how the name is taken from skillEffect.
    enum class Shown { Visual, Short, Long };
    const std::map<std::string, Shown> byKey = {
        {"charge", Shown::Visual},          {"hp_shield", Shown::Visual},
        {"jian_ci_fang_yu", Shown::Visual}, {"fu_chou_fan_ji", Shown::Visual},
        {"han_bing_ping_zhang", Shown::Visual}, {"sheng_dun_zhi_nu", Shown::Visual},
        {"hua_mu_zhi_you", Shown::Visual},  {"treat", Shown::Short},
        {"xue_zhi_chao_xi", Shown::Short},  {"call_role", Shown::Short},
        {"monster_close_single_atk_skill1", Shown::Short}, {"add_property1", Shown::Long},
        {"add_property2", Shown::Long},     {"add_property3", Shown::Long},
        {"jian_shi_fang_yu", Shown::Long},  {"monster_charge", Shown::Long},
        {"qian_shan_niao_fei_jue", Shown::Visual}, {"jian_yu", Shown::Visual},
        {"chop1", Shown::Short},            {"si_shen_zhan_sha", Shown::Short},
        {"xing_jian", Shown::Short},         {"heavy_slash", Shown::Short},
        {"multistage_attack", Shown::Short}, {"triple_attack1", Shown::Short},
        {"triple_attack", Shown::Short},
    };
    auto pathOf = [](Shown kind, const std::string& name) {
        return (kind == Shown::Visual  ? PrefabPathConfig::SKILL_VISUAL_EFFECT
                : kind == Shown::Short ? PrefabPathConfig::SKILL_VISUAL_SHORT_EFFECT
                                       : PrefabPathConfig::SKILL_VISUAL_LONG_EFFECT) +
               name;
    };
    // The release flash, the buff light and the charge's shield; the stars, speech and burst.
    std::map<std::string, std::string> needed = {
        {pathOf(Shown::Short, "CartoonyFightAction"), "(code)"},
        {pathOf(Shown::Short, "MagicBuffYellow"), "(code)"},
        {pathOf(Shown::Long, "BiLei"), "(code)"},
        {"Prefab/GameEffect/DizzyOverHeadStarEffect", "(code)"},
        {"Prefab/GameEffect/BattleRoleWord", "(code)"},
        {"Prefab/GameEffect/EnergyNovaMuzzleSmallBlue", "(code)"},
    };
    // Names outside the table that are not bullets either. They are printed and do not fail the
    // test.
    std::set<std::string> notShown;
    for (int id : IdsInFolder("Config/skill_config")) {
        auto s = Skill(id);
        if (!s || s->skillEffect.empty()) continue;
        auto it = byKey.find(s->key);
        // For a key without an entry the text may still be a bullet, so the bullet folder is tried
        // before the name is noted. Nothing is demanded of the skill in either case.
        if (it == byKey.end()) {
            if (!platform::Templates::Has(PrefabPathConfig::BULLET_PREFAB_PATH + s->skillEffect))
                notShown.insert(s->key + " (" + s->skillEffect + ")");
            continue;
        }
        // A visual takes the whole text as its name, while short and long effects take the first
        // name, since their text can hold more than one.
        const std::string name = it->second == Shown::Visual ? s->skillEffect : SkillConfigExpond::GetFirstEffect(*s);
        // Emplace keeps the first user of a path, so an effect shared by several skills is
        // reported once, under the skill with the lowest id, or under "(code)" if the code names
        // it too.
        needed.emplace(pathOf(it->second, name), Path("skill_config", id));
    }
    for (const auto& [path, user] : needed) f.Check(platform::Templates::Has(path), user, "skillEffect", path + " has no template");
    std::string list;
    for (const auto& n : notShown) list += "\n  " + n;
    if (!notShown.empty()) std::cout << notShown.size() << " skill keys name an effect no class shows:" << list << std::endl;
    ExpectClean();
}

// The battle's effects, bullets and monsters draw their pictures: a picture the code names and
// nobody drew would silently fall back to a flat shape, which no other check sees.
TEST(RoleContent, BattleTemplatesDrawNoPlaceholder) {
    platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
    platform::TestHost host;
    // Counts sprites and particle systems together. At the end it must be above 0, so a changed
    // path prefix cannot turn the test into one that looks at nothing.
    int renderers = 0;
    for (const std::string& path : platform::Templates::Paths()) {
        // Keeps the three families that appear in battle. Other registered templates, such as
        // pages, are not instantiated here.
        const bool battle = path.starts_with("Prefab/GameEffect/") ||
                            path.starts_with(PrefabPathConfig::BULLET_PREFAB_PATH) ||
                            path.starts_with("Prefab/Monster/");
        if (!battle) continue;
        platform::GameObject* go = platform::Templates::Instantiate(path);
        ASSERT_TRUE(go) << path;
        for (auto* r : go->GetComponentsInChildren<platform::SpriteRenderer>(true)) {
            if (!r->sprite) continue;  // filled in when shown (icons)
            ++renderers;
            EXPECT_FALSE(r->sprite->placeholder)
                << path << " / " << r->GetGameObject()->Name() << " draws a flat shape";
        }
        // A particle system must have a sprite, whereas a sprite renderer without one is passed
        // over above as being filled in later. In both cases a sprite marked as a placeholder is
        // refused.
        for (auto* ps : go->GetComponentsInChildren<platform::ParticleSystem>(true)) {
            ++renderers;
            EXPECT_TRUE(ps->sprite && !ps->sprite->placeholder)
                << path << " / " << ps->GetGameObject()->Name() << " throws flat squares";
        }
        platform::Destroy(go);
        host.Step();
    }
    EXPECT_GT(renderers, 0);
}

// Every drawn body matches its collider: the figure its slots draw in the setup pose (its world size
// times the record's size scale, which grows the collider alike) is about as wide as the collider
// and at least as tall, never a figure that stands far outside what hits it or a collider poking
// out of it. The hero's figure is its body slot (its sword and shield reach out of it).
TEST(RoleContent, EveryDrawnBodyMatchesItsCollider) {
    platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
    platform::TestHost host;
    // Drawn size divided by collider size. On a collider 1 wide the figure may be 0.6 to 1.6 wide.
    // Height has a higher range, 0.9 to 2.3, so a figure may tower over its collider but hardly be
    // shorter.
    constexpr float kMinWide = 0.6f, kMaxWide = 1.6f;  // drawn width / collider width
    constexpr float kMinTall = 0.9f, kMaxTall = 2.3f;  // drawn height / collider height
    // Measures the box around the drawn slots and compares it with the collider. The asserts
    // inside leave just this lambda, so after a figure without a body the test goes on with the
    // next record.
    auto check = [&](const std::string& what, platform::GameObject* go, platform::Vec2 collider, float scale,
                     bool wholeFigure) {
        auto* ske = go->GetComponentInChildren<platform::SkeletonAnimation>();
        ASSERT_TRUE(ske && ske->Data()) << what;
        float left = 0, right = 0, bottom = 0, top = 0;
        bool any = false;
        for (const platform::Slot& slot : ske->Slots()) {
            const platform::Sprite* s = slot.Attachment().get();
            // Slots that show nothing are skipped. For the hero, wholeFigure is false and the slot
            // named "body" alone is measured.
            if (!s || (!wholeFigure && slot.Name() != "body")) continue;
            EXPECT_FALSE(s->placeholder) << what << " / " << slot.Name();
            const platform::Vec2 size = s->WorldSize(), at = slot.Data().offset;
            // The pivot is the point of the sprite that sits on the slot's offset, as a fraction
            // of its size. A 1 by 2 sprite with pivot (0.5, 0) at offset (0, 0) reaches from x
            // -0.5 to 0.5 and from y 0 to 2.
            const float l = at.x - size.x * s->pivot.x, b = at.y - size.y * s->pivot.y;
            // The first slot sets the box and later ones widen it. Starting from the zeros alone
            // would pull the origin into the box of a figure that does not touch it.
            left = any ? std::min(left, l) : l;
            right = any ? std::max(right, l + size.x) : l + size.x;
            bottom = any ? std::min(bottom, b) : b;
            top = any ? std::max(top, b + size.y) : b + size.y;
            any = true;
        }
        ASSERT_TRUE(any) << what << " draws no body";
        const platform::Vec3 skeScale = ske->GetTransform()->LossyScale();
        // The x scale may be negative when the skeleton is mirrored, so its absolute value is
        // taken; otherwise the width would turn negative. The record's scale is applied to figure
        // and collider alike and cancels in the ratio, but the messages then show real sizes.
        const float w = (right - left) * std::fabs(skeScale.x) * scale, h = (top - bottom) * skeScale.y * scale;
        const float cw = collider.x * scale, ch = collider.y * scale;
        EXPECT_GE(w / cw, kMinWide) << what << ": drawn " << w << " wide on a collider " << cw << " wide";
        EXPECT_LE(w / cw, kMaxWide) << what << ": drawn " << w << " wide on a collider " << cw << " wide";
        EXPECT_GE(h / ch, kMinTall) << what << ": drawn " << h << " tall on a collider " << ch << " tall";
        EXPECT_LE(h / ch, kMaxTall) << what << ": drawn " << h << " tall on a collider " << ch << " tall";
    };

    platform::GameObject* hero = platform::Templates::Instantiate(PrefabPathConfig::HERO);
    ASSERT_TRUE(hero);
    auto* box = hero->GetComponent<platform::BoxCollider2D>();
    ASSERT_TRUE(box);
    // The hero has a box collider and no size record, so its scale is 1. The monsters below have
    // circles and take their scale from the table.
    check("the hero", hero, box->size, 1, false);
    platform::Destroy(hero);

    int records = 0;
    for (int id : IdsInFolder("Config/monster_config")) {
        auto config = MonsterConfigMgr::instance().GetMonsterConfigById(id);
        // The model is fetched only if the monster loaded, so one assert on model covers a missing
        // monster as well as a missing model.
        auto model = config ? MonsterModelConfigMgr::instance().GetMonsterModelConfigById(config->modelId) : nullptr;
        ASSERT_TRUE(model) << "monster " << id;
        const std::string path = "Prefab/Monster/" + model->monsterIcon;
        platform::GameObject* go = platform::Templates::Instantiate(path);
        ASSERT_TRUE(go) << path;
        auto* circle = go->GetComponent<platform::CircleCollider2D>();
        ASSERT_TRUE(circle) << path;
        // A circle is as wide as it is tall, so the diameter, twice the radius, is passed for both
        // directions. For a radius of 0.5 the figure is measured against 1 by 1.
        check("monster " + std::to_string(id) + " (" + model->monsterIcon + ")", go,
              {2 * circle->radius, 2 * circle->radius}, config->sizeScale, true);
        platform::Destroy(go);
        ++records;
    }
    EXPECT_GT(records, 0);
}

// Every model that a boss-ranked monster uses has its banner figure, and the figure carries the
// centre and skeleton the boss banner reaches for.
TEST(MonsterUIContent, EveryBossModelHasItsFigureTemplate) {
    platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
    platform::TestHost host;
    // Several bosses may share a figure, so the icons are collected in a set and each template is
    // built once.
    std::set<std::string> bossIcons;
    for (int id : IdsInFolder("Config/monster_config")) {
        auto config = MonsterConfigMgr::instance().GetMonsterConfigById(id);
        if (!config || config->monsterLevelType != MonsterLevelType::Boss) continue;
        auto model = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(config->modelId);
        ASSERT_TRUE(model) << "monster " << id;
        bossIcons.insert(model->monsterIcon);
    }
    // Without a boss in the table the loop below would do nothing and the test would pass without
    // having seen a figure.
    EXPECT_FALSE(bossIcons.empty());
    for (const std::string& icon : bossIcons) {
        const std::string path = PrefabPathConfig::MONSTER_UI_PATH + icon;
        platform::GameObject* go = platform::Templates::Instantiate(path);
        ASSERT_TRUE(go) << path << " has no template";
        auto* figure = go->GetComponent<MonsterUI>();
        ASSERT_TRUE(figure) << path;
        EXPECT_TRUE(figure->centerPoint) << path;
        // The chain is asserted link by link, the skeleton first, then its data, because each line
        // reads through the one before it.
        ASSERT_TRUE(figure->ske) << path;
        ASSERT_TRUE(figure->ske->Data()) << path;
        EXPECT_FALSE(figure->ske->Slots().empty()) << path << " draws only a placeholder";
        platform::Destroy(go);
    }
}

// The game checks every record with these rules as it loads; the shipped content keeps them all,
// and the game's count of the values each skill class reads agrees with the key table above.
TEST_F(StageContent, EveryRecordKeepsTheRulesTheGameChecksWhereItLoads) {
    // Carries the game's own fault records over into the report of this fixture. Table and row are
    // joined to a path such as "Config/monster_config/10001", the form used by the other tests.
    auto add = [&](const std::vector<TableFault>& faults) {
        for (const auto& fault : faults) f.Add("Config/" + fault.table + "/" + fault.row, fault.field, fault.why);
    };
    for (int id : IdsInFolder("Config/monster_config")) add(MonsterConfigMgr::instance().Faults(id));
    for (int id : IdsInFolder("Config/skill_config")) add(SkillConfigMgr::instance().Faults(id));
    int stages = 0;
    for (int c = 1; c <= kChapterCount; ++c)
        for (int s = 1; s <= kStagesPerChapter; ++s)
            if (auto l = LevelConfigMgr::instance().GetLevelConfig(c, s)) {
                // BattleFaults takes the stage together with what its battle loads, so a monster
                // or skill with a problem can be reported again through each stage that uses it.
                add(LevelConfigMgr::instance().BattleFaults(*l));
                ++stages;
            }
    for (int id : IdsInFolder("Config/entrust_level_config"))
        if (auto l = LevelConfigMgr::instance().GetEntrustLevelConfig(id)) {
            add(LevelConfigMgr::instance().BattleFaults(*l));
            ++stages;
        }
    // Stages that do not load are skipped silently above. Comparing the count with the number
    // expected makes such a gap visible.
    EXPECT_EQ(stages, kChapterCount * kStagesPerChapter + static_cast<int>(IdsInFolder("Config/entrust_level_config").size()));
    for (const KeyClass& k : KeyTable()) {
        const auto reads = Reads(k);
        // The count follows from the highest position and not from how many are read: "2D" alone
        // gives 3, "0F 1A 2P 3D 4F 6P" gives 7, and an empty text gives 0. rbegin is the highest
        // position because the map is ordered.
        const int past = reads.empty() ? 0 : reads.rbegin()->first + 1;
        f.Check(TableRules::ValuesReadBy(k.key) == past, "(key table)", k.key,
                "the game counts " + std::to_string(TableRules::ValuesReadBy(k.key)) + " values, the class reads " + std::to_string(past));
    }
    ExpectClean();
}

}  // namespace
}  // namespace game::test
