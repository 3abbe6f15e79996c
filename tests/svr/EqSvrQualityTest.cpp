// The equipment service: quality-up, recast, resolve and the compose draw.
#include <functional>

#include "SvrTestSupport.h"
#include "data/config/ConfigPathConfig.h"
#include "data/config/EnhanceAndBreakThroughNeedResConfigMgr.h"
#include "data/config/SaveDataPath.h"
#include "data/model/EqData.h"
#include "data/model/EqQualityUpRuleConfig.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "foundation/EnumExpond.h"
#include "foundation/SvrEvent.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/RecordingJavaBridge.h"

namespace game::test {
namespace {

using platform::LogLevel;
using Q = QualityEnum;

// Ids of one design's chain, starting at R: base + 0 is R, base + 4 is SSP.
constexpr int kHeavySword = 21000;
// The bases lie at least 100 apart, so the five ids of one chain cannot run into the next.
constexpr int kLightSword = 21100;
constexpr int kArmour = 23100;
// A chain of a single id with quality N, used for pieces that cannot be raised and for those the
// resolve tests take apart.
constexpr int kNSword = 21200;
constexpr int kBrokenChain = 24000;  // its SR id has no configuration

// originId lists the whole chain whichever member is being written: for id 21002 with first id
// 21000 and length 5 it holds 21000 to 21004. quality belongs to this id, while originQuality is
// the one the chain starts from.
std::string DesignJson(int id, int type, int subType, int quality, int firstId, int originQuality, int chainLength) {
    std::string origin;
    for (int i = 0; i < chainLength; ++i) origin += (i ? "," : "") + std::to_string(firstId + i);
    return "{\"name\":\"eq" + std::to_string(id) + "\",\"id\":" + std::to_string(id) + ",\"originId\":[" + origin +
           "],\"type\":" + std::to_string(type) + ",\"subType\":" + std::to_string(subType) +
           ",\"property\":\"\",\"originQuality\":" + std::to_string(originQuality) +
           ",\"quality\":" + std::to_string(quality) + ",\"icon\":\"\"}";
}


// The equipment events in the order they came, with what each saw.
struct EventLog {
    std::vector<std::string> seen;
    // The views are kept so that a test can compare them by pointer and read their records after
    // the call has returned.
    std::vector<std::shared_ptr<EqData>> qualityUp, stronger, recast;
    std::vector<std::vector<std::shared_ptr<EqData>>> resolve;
    EventLog() {
        SvrEvent::EqRecast.AddListener(this, "t", [this](std::shared_ptr<EqData> e) {
            // Ownership is looked up while the event is being raised. Once the call has returned
            // the material is gone either way, so this is the one moment that can show the recast
            // came before the removal.
            const bool owned = ItemSvr::instance().GetEqUserItemByUUidUnSafe(e->userItem->uuId) != nullptr;
            seen.push_back("recast " + std::to_string(e->userItem->uuId) + " level " + std::to_string(e->level) +
                           (owned ? " owned" : " gone"));
            recast.push_back(e);
        });
        SvrEvent::EqUserItemRemove.AddListener(
            this, "t", [this](std::shared_ptr<UserItem> u) { seen.push_back("remove " + std::to_string(u->uuId)); });
        SvrEvent::EqQualityUp.AddListener(this, "t", [this](std::shared_ptr<EqData> e) {
            seen.push_back("qualityUp " + std::to_string(e->itemId));
            qualityUp.push_back(e);
        });
        SvrEvent::EqStronger.AddListener(this, "t", [this](std::shared_ptr<EqData> e) {
            seen.push_back("stronger");
            stronger.push_back(e);
        });
        SvrEvent::EqResolve.AddListener(this, "t", [this](const std::vector<std::shared_ptr<EqData>>& list) {
            int owned = 0;
            // Counts the pieces still in the inventory at the moment of the event, so "resolve 2
            // owned 2" means that neither had been removed yet.
            for (const auto& e : list) owned += ItemSvr::instance().GetEqUserItemByUUidUnSafe(e->userItem->uuId) != nullptr;
            seen.push_back("resolve " + std::to_string(list.size()) + " owned " + std::to_string(owned));
            resolve.push_back(list);
        });
    }
    // Mirrors the constructor. An event listened to there needs its line here too, or it would
    // later call into a destroyed log.
    ~EventLog() {
        SvrEvent::EqRecast.RemoveListenersOf(this);
        SvrEvent::EqUserItemRemove.RemoveListenersOf(this);
        SvrEvent::EqQualityUp.RemoveListenersOf(this);
        SvrEvent::EqStronger.RemoveListenersOf(this);
        SvrEvent::EqResolve.RemoveListenersOf(this);
    }
};

// An absent item gives 0, the same as an entry with amount 0, so a test that must rule out stray
// entries also checks the list's size. With duplicate entries the first one counts; they are not
// added up.
int Find(const std::vector<ItemData>& list, int id) {
    for (const auto& i : list)
        if (i.itemId == id) return i.num;
    return 0;
}

class EqSvrQualityTest : public SvrFixture {
protected:
    void SetUp() override {
        SvrFixture::SetUp();
        // type: Weapon 1, Armor 2; sub-type Heavy 1, Light 2; quality N 1, R 2 ... SSP 6
        for (int step = 0; step < 5; ++step) {
            // Quality rises with the id: step 0 is 21000 with quality 2 (R), step 4 is 21004 with
            // quality 6 (SSP).
            AddDesign(kHeavySword + step, 1, 1, 2 + step, kHeavySword);
            AddDesign(kLightSword + step, 1, 2, 2 + step, kLightSword);
            AddDesign(kArmour + step, 2, 1, 2 + step, kArmour);
        }
        AddConfig("Config/eq_config/" + std::to_string(kNSword), DesignJson(kNSword, 1, 1, 1, kNSword, 1, 1));
        // The chain is declared with two ids, 24000 and 24001, but a configuration is added for
        // 24000 alone.
        AddConfig("Config/eq_config/" + std::to_string(kBrokenChain),
                  DesignJson(kBrokenChain, 1, 3, 2, kBrokenChain, 2, 2));
        AddConfig(std::string(ConfigPathConfig::ENHANCE_AND_BREAK_THROUGH_CONFIG_PATH), CostTableJson(160));
        EnhanceAndBreakThroughNeedResConfigMgr::instance().Init();
        // Comes last so that the services start with the designs and the cost table in place.
        Restart();
    }

    void AddDesign(int id, int type, int subType, int quality, int firstId) {
        AddConfig("Config/eq_config/" + std::to_string(id), DesignJson(id, type, subType, quality, firstId, 2, 5));
    }

    // An owned piece of `id` (its configured quality) at `level`, as its view.
    std::shared_ptr<EqData> Piece(int id, int level = 1) { return eq.GetEqDataByUserItem(eq.GainUserEqItem(id, level)); }
    // Asks the inventory by uuid, so it can also be used on a view whose record was removed: the
    // view still holds that record.
    bool Owned(const std::shared_ptr<EqData>& e) { return items.GetEqUserItemByUUidUnSafe(e->userItem->uuId) != nullptr; }
    int Own(int id) { return items.GetOwnItemNumById(id); }
    size_t PieceCount() { return items.ListOwnEqItemData().size(); }
    // Lets a case demand that a refusal stays silent, without naming a message.
    int WarningsAndErrors() const {
        int n = 0;
        for (const auto& e : log.Entries()) n += e.level != LogLevel::Info;
        return n;
    }

    // Analytics events reported under `name`.
    int Reported(const std::string& name) const {
        // The first argument of the bridge call is the event name; any further arguments are
        // ignored.
        int n = 0;
        for (const auto& c : bridge->CallsTo("com.example.umeng.UMengMgr", "reportEvent")) n += c.args.at(0) == name;
        return n;
    }

    EqSvr& eq = EqSvr::instance();
    ItemSvr& items = ItemSvr::instance();
    std::shared_ptr<platform::RecordingJavaBridge> bridge = std::make_shared<platform::RecordingJavaBridge>();
    // Declaration order matters: the bridge is created before the override takes it, and on
    // teardown the override goes first. As members both exist before SetUp runs, so calls made
    // during the start go to the recording bridge too.
    platform::JavaBridgeOverride useBridge{bridge};
};

TEST_F(EqSvrQualityTest, SrPieceOfAnRDesignBecomesSsrKeepingLevelAndUuid) {
    auto target = Piece(kHeavySword + 1, 12);  // SR
    auto sr = Piece(kHeavySword + 1);
    auto r = Piece(kHeavySword);
    const int uuid = target->userItem->uuId;
    EventLog events;
    // An empty optional afterwards means the request was refused. A list, even an empty one, means
    // it went through.
    std::optional<std::vector<ItemData>> refunds;

    ASSERT_TRUE(eq.EqQualityUp(target, {sr, r}, refunds));

    // The caller's record is changed in place: the id goes from 21001 to 21002 while level and
    // uuid stay.
    EXPECT_EQ(target->userItem->itemId, kHeavySword + 2);
    EXPECT_EQ(target->userItem->quality, Q::SSR);
    EXPECT_EQ(target->userItem->level, 12);
    EXPECT_EQ(target->userItem->uuId, uuid);
    EXPECT_FALSE(Owned(sr));
    EXPECT_FALSE(Owned(r));
    ASSERT_TRUE(refunds.has_value());
    EXPECT_TRUE(refunds->empty());  // level-1 materials are not recast
    // The materials go in the order they were passed, and both are gone before the raise is
    // announced.
    EXPECT_EQ(events.seen, (std::vector<std::string>{"remove " + std::to_string(sr->userItem->uuId),
                                                     "remove " + std::to_string(r->userItem->uuId),
                                                     "qualityUp " + std::to_string(kHeavySword + 2), "stronger"}));
    // Both events carry one fresh view with the new id's configuration.
    ASSERT_EQ(events.qualityUp.size(), 1u);
    // Compared by pointer: both listeners got the same view, and it is not the one the caller
    // passed in.
    EXPECT_EQ(events.qualityUp[0], events.stronger[0]);
    EXPECT_NE(events.qualityUp[0], target);
    EXPECT_EQ(events.qualityUp[0]->eqConfig->id, kHeavySword + 2);
    EXPECT_EQ(events.qualityUp[0]->quality(), Q::SSR);
    // Saved: a restart finds the raised piece.
    Restart();
    // Restart has loaded the inventory anew, so the record is looked up again by uuid instead of
    // through the old view.
    auto saved = items.GetEqUserItemByUUidUnSafe(uuid);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->itemId, kHeavySword + 2);
    EXPECT_EQ(saved->quality, Q::SSR);
}

TEST_F(EqSvrQualityTest, EachQualityStepRaisesTheIdByOneAndReportsItsEvent) {
    struct Case { int step; Q material; const char* event; };
    const Case cases[] = {
        {0, Q::R, "Normal_QualityUpToSR"},
        {1, Q::R, "Normal_QualityUpToSSR"},  // SR rule: R + R passes, entries are not used up
        {2, Q::SSR, "Normal_QualityUpToSP"},
        {3, Q::SP, nullptr},                 // to SSP: no event
    };
    const char* all[] = {"Normal_QualityUpToSR", "Normal_QualityUpToSSR", "Normal_QualityUpToSP", "Normal_QualityUpToSSP"};
    for (const Case& c : cases) {
        // Calls recorded for the previous step would otherwise be counted again.
        bridge->ClearCalls();
        auto target = Piece(kHeavySword + c.step, 3);
        // The quality number minus 2 is the step in the chain: R is 2 and gives 21000, SSR is 4
        // and gives 21002, SP is 5 and gives 21003.
        const int materialId = kHeavySword + static_cast<int>(c.material) - 2;
        std::optional<std::vector<ItemData>> refunds;
        // Two separate pieces are gained, because one record may not fill both slots.
        ASSERT_TRUE(eq.EqQualityUp(target, {Piece(materialId), Piece(materialId)}, refunds)) << c.step;
        EXPECT_EQ(target->userItem->itemId, kHeavySword + c.step + 1);
        // The four names are checked for each step, so an extra or wrong event fails as well as a
        // missing one. In the last step all four must be 0.
        for (const char* name : all)
            EXPECT_EQ(Reported(name), c.event && std::string(name) == c.event ? 1 : 0) << c.step << name;
    }
}

TEST_F(EqSvrQualityTest, MaterialRulesByCountQualityAndKind) {
    // The rule is picked by the target's quality, here SR. It wants exactly two materials, each
    // matching the quality of some entry, so R + R and SR + SR pass although neither pair covers
    // both entries.
    const auto& srRule = EnumExpond::GetEqQualityUpRuleConfig(Q::SR);
    struct Case { std::vector<int> materials; bool pass; };
    const Case cases[] = {
        {{kHeavySword + 1, kHeavySword}, true},
        {{kHeavySword, kHeavySword}, true},
        {{kHeavySword + 1, kHeavySword + 1}, true},
        {{kHeavySword + 2, kHeavySword}, false},  // SSR is no entry's quality
        {{kHeavySword}, false},
        {{kHeavySword, kHeavySword, kHeavySword}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<EqData>> list;
        for (int id : c.materials) list.push_back(Piece(id));
        EXPECT_EQ(eq.CheckIsQualityConformToRuleWhenQualityUp(srRule, list), c.pass) << c.materials.size();
    }

    auto target = Piece(kHeavySword + 1);
    // With no materials there is nothing that mismatches, so the kind check passes; the number of
    // materials is judged by the quality check above.
    EXPECT_TRUE(eq.CheckIsEqTypeConformToRule(*target, {}));
    // Quality plays no part in this check: an SP piece of the same type and sub-type passes.
    EXPECT_TRUE(eq.CheckIsEqTypeConformToRule(*target, {Piece(kHeavySword), Piece(kHeavySword + 3)}));
    EXPECT_FALSE(eq.CheckIsEqTypeConformToRule(*target, {Piece(kHeavySword), Piece(kLightSword)}));

    // This check judges one candidate on its own, so it says nothing about the count. It combines
    // quality, type and sub-type with whether the target can be raised at all.
    struct Pair { int target; int material; bool usable; };
    const Pair pairs[] = {
        {kHeavySword + 1, kHeavySword, true},
        {kHeavySword + 1, kHeavySword + 1, true},
        {kHeavySword + 1, kHeavySword + 2, false},  // quality
        {kHeavySword + 1, kLightSword, false},      // sub-type
        {kHeavySword + 1, kArmour, false},          // type
        {kNSword, kNSword, false},                  // N cannot be raised
        {kHeavySword + 4, kHeavySword + 4, false},  // nor SSP
    };
    for (const Pair& p : pairs)
        EXPECT_EQ(eq.CheckIsEqCanUseForOtherEqQualityUp(*Piece(p.target), *Piece(p.material)), p.usable)
            << p.target << " with " << p.material;

    EXPECT_TRUE(eq.CheckIsCanQualityUp(*Piece(kHeavySword)));
    EXPECT_FALSE(eq.CheckIsCanQualityUp(*Piece(kNSword)));
    EXPECT_FALSE(eq.CheckIsCanQualityUp(*Piece(kHeavySword + 4)));
}

TEST_F(EqSvrQualityTest, RefusedQualityUpChangesNothing) {
    // A level-15 view whose record is removed on the next line. It plays a piece that left the
    // inventory while a caller still held it.
    auto gone = Piece(kHeavySword, 15);
    ASSERT_TRUE(items.ReduceItem(*gone));
    struct Case {
        const char* what;
        int targetId;
        // A function rather than a ready list, so that the pieces are gained inside their own case
        // and do not fill the inventory for the others.
        std::function<std::vector<std::shared_ptr<EqData>>()> materials;
        LogLevel level;
        const char* log;  // nullptr: nothing logged at warning or above
    };
    // Several cases pass a level-15 material. Recasting it would add coins, so a refusal that came
    // only after the recast would show in the coin balance.
    const Case cases[] = {
        {"N target", kNSword, [&] { return std::vector{Piece(kNSword), Piece(kNSword)}; }, LogLevel::Warning, nullptr},
        {"SSP target", kHeavySword + 4,
         [&] { return std::vector{Piece(kHeavySword + 4), Piece(kHeavySword + 3)}; }, LogLevel::Warning, nullptr},
        {"empty slot", kHeavySword, [&] { return std::vector<std::shared_ptr<EqData>>{Piece(kHeavySword, 15), nullptr}; },
         LogLevel::Warning, nullptr},
        {"one material", kHeavySword, [&] { return std::vector{Piece(kHeavySword, 15)}; }, LogLevel::Warning,
         "升阶材料数量错误"},
        {"three materials", kHeavySword,
         [&] { return std::vector{Piece(kHeavySword, 15), Piece(kHeavySword), Piece(kHeavySword)}; },
         LogLevel::Warning, nullptr},
        {"other sub-type", kHeavySword, [&] { return std::vector{Piece(kHeavySword, 15), Piece(kLightSword)}; },
         LogLevel::Warning, nullptr},
        {"wrong quality", kHeavySword, [&] { return std::vector{Piece(kHeavySword, 15), Piece(kHeavySword + 1)}; },
         LogLevel::Warning, nullptr},
        {"no longer owned", kHeavySword, [&] { return std::vector{Piece(kHeavySword, 15), gone}; }, LogLevel::Error,
         "uuid is not exit"},
        // The raised piece would have no configuration and vanish from every list.
        {"unconfigured next id", kBrokenChain,
         [&] { return std::vector{Piece(kBrokenChain, 15), Piece(kBrokenChain)}; }, LogLevel::Warning,
         "EqQualityUp refused: no configuration for the raised id 24001"},
    };
    for (const Case& c : cases) {
        auto target = Piece(c.targetId, 5);
        auto materials = c.materials();
        // The counts are taken and the log cleared after the pieces have been gained, so a
        // difference below comes from the refused call alone.
        const size_t pieces = PieceCount();
        const int coin = Own(50001);
        log.Clear();
        EventLog events;
        std::optional<std::vector<ItemData>> refunds;

        EXPECT_FALSE(eq.EqQualityUp(target, materials, refunds)) << c.what;

        EXPECT_FALSE(refunds.has_value()) << c.what;
        EXPECT_EQ(target->userItem->itemId, c.targetId) << c.what;
        EXPECT_EQ(PieceCount(), pieces) << c.what;
        EXPECT_EQ(Own(50001), coin) << c.what;  // the level-15 material was not recast
        // An empty slot has nothing to look up, and "gone" was no longer owned when the case
        // began.
        for (const auto& m : materials)
            if (m && m != gone) {
                EXPECT_TRUE(Owned(m)) << c.what;
            }
        EXPECT_TRUE(events.seen.empty()) << c.what;
        if (c.log) {
            EXPECT_EQ(log.Count(c.level, c.log), 1) << c.what;
        } else {
            EXPECT_EQ(WarningsAndErrors(), 0) << c.what;
        }
    }
}

TEST_F(EqSvrQualityTest, TargetAsItsOwnMaterialOrOneMaterialTwiceIsRefused) {
    struct Case { const char* what; bool targetIsMaterial; };
    const Case cases[] = {{"target as material", true}, {"material twice", false}};
    for (const Case& c : cases) {
        auto target = Piece(kHeavySword, 12);
        auto material = Piece(kHeavySword, 15);
        // The first case lists the target and a proper material. The second starts with one
        // material twice, and its second entry is then swapped for another view: two pointers, one
        // record, so pointer comparison would miss it and the uuid has to be compared.
        std::vector<std::shared_ptr<EqData>> materials{c.targetIsMaterial ? target : material, material};
        // Another view of the same record must not pass either.
        if (!c.targetIsMaterial) materials[1] = eq.GetEqDataByUserItem(material->userItem);
        const size_t pieces = PieceCount();
        const int coin = Own(50001);
        log.Clear();
        EventLog events;
        std::optional<std::vector<ItemData>> refunds;

        EXPECT_FALSE(eq.EqQualityUp(target, materials, refunds)) << c.what;

        EXPECT_EQ(log.CountContaining("EqQualityUp refused: material uuid"), 1) << c.what;
        EXPECT_FALSE(refunds.has_value()) << c.what;
        EXPECT_EQ(target->userItem->itemId, kHeavySword) << c.what;
        EXPECT_EQ(target->userItem->level, 12) << c.what;
        // A level still at 15 shows that the refusal came before the material was recast.
        EXPECT_EQ(material->userItem->level, 15) << c.what;
        EXPECT_TRUE(Owned(target) && Owned(material)) << c.what;
        EXPECT_EQ(PieceCount(), pieces) << c.what;
        EXPECT_EQ(Own(50001), coin) << c.what;
        EXPECT_TRUE(events.seen.empty()) << c.what;
    }
}

TEST_F(EqSvrQualityTest, EnhancedMaterialIsRecastFirstWhileStillOwned) {
    auto target = Piece(kHeavySword, 12);
    auto enhanced = Piece(kHeavySword, 15);
    auto plain = Piece(kHeavySword);
    const std::string uuid = std::to_string(enhanced->userItem->uuId);
    EventLog events;
    std::optional<std::vector<ItemData>> refunds;

    ASSERT_TRUE(eq.EqQualityUp(target, {enhanced, plain}, refunds));

    ASSERT_TRUE(refunds.has_value());
    // A piece at level 15 has passed 14 rows of the cost table. At 10 coins and one of item 52001
    // per row, that gives back 140 and 14.
    EXPECT_EQ(Find(*refunds, 50001), 140);  // rows 1 to 14
    EXPECT_EQ(Find(*refunds, 52001), 14);
    EXPECT_EQ(refunds->size(), 2u);
    // The new game holds 100 of each item, so the refund makes 100 + 140 = 240 and 100 + 14 = 114.
    EXPECT_EQ(Own(50001), 240);
    EXPECT_EQ(Own(52001), 114);
    ASSERT_GE(events.seen.size(), 2u);
    // When the event arrives the level is already back at 1 but the piece is still owned. With
    // removal first, the recast would work on a record that has left the inventory.
    EXPECT_EQ(events.seen[0], "recast " + uuid + " level 1 owned");
    EXPECT_EQ(events.seen[1], "remove " + uuid);
    // One event for two materials: the plain one is at level 1 and has nothing to give back.
    EXPECT_EQ(events.recast.size(), 1u);
    EXPECT_EQ(Reported("Normal_RecastSuccess"), 1);
    EXPECT_EQ(target->userItem->itemId, kHeavySword + 1);
}

TEST_F(EqSvrQualityTest, WornMaterialIsReplacedByTheBestRemainingWeapon) {
    auto target = Piece(kHeavySword, 12);
    auto worn = Piece(kHeavySword, 1);
    // The worn piece is about to be used up, so unless the wear slot is filled again it would keep
    // the uuid of a piece that no longer exists.
    eq.ChangeWearingEq(worn);
    ASSERT_EQ(eq.userEqData.wearWeaponUUid, worn->userItem->uuId);
    std::optional<std::vector<ItemData>> refunds;

    ASSERT_TRUE(eq.EqQualityUp(target, {worn, Piece(kHeavySword)}, refunds));

    // The slot goes to the target itself, by then an SR piece at level 12, which ranks above the N
    // weapon of the new game.
    EXPECT_EQ(eq.userEqData.wearWeaponUUid, target->userItem->uuId);
    auto wearing = eq.GetCurWearWeaponData();
    ASSERT_TRUE(wearing);
    EXPECT_EQ(wearing->itemId, kHeavySword + 1);
}

TEST_F(EqSvrQualityTest, RecastRefundsEveryLevelIncludingBreakThroughs) {
    // At level 1 no row has been paid, and the answer is an empty optional rather than an empty
    // list.
    EXPECT_FALSE(eq.RecastEq(Piece(kHeavySword, 1)).has_value());

    auto piece = Piece(kHeavySword + 1, 41);
    // Works out the refund without carrying it out: the recast below still finds the piece at
    // level 41.
    EXPECT_EQ(eq.GetRecastGetRes(*piece).size(), 3u);
    EventLog events;
    auto refund = eq.RecastEq(piece);

    ASSERT_TRUE(refund.has_value());
    // Level 41 has passed 40 rows: 40 times 10 coins is 400, and one of item 52001 per row is 40.
    // With the starting 100 the balances become 500 and 140.
    EXPECT_EQ(Find(*refund, 50001), 400);  // rows 1 to 40
    EXPECT_EQ(Find(*refund, 52001), 40);
    EXPECT_EQ(Find(*refund, 52002), 10);   // rows 20 and 40
    EXPECT_EQ(Own(50001), 500);
    EXPECT_EQ(Own(52001), 140);
    EXPECT_EQ(Own(52002), 110);
    EXPECT_EQ(piece->userItem->level, 1);
    // A recast resets the level and leaves the id alone, so a quality step gained earlier is not
    // undone.
    EXPECT_EQ(piece->userItem->itemId, kHeavySword + 1);
    ASSERT_EQ(events.recast.size(), 1u);
    EXPECT_EQ(events.recast[0]->level, 1);
    EXPECT_EQ(Reported("Normal_RecastSuccess"), 1);
    // No save-all comes before this restart, so the lower level and the refund must have been
    // written by the recast itself.
    Restart();
    EXPECT_EQ(items.GetEqUserItemByUUidUnSafe(piece->userItem->uuId)->level, 1);
    EXPECT_EQ(Own(50001), 500);
}

TEST_F(EqSvrQualityTest, ResolveGainByLevel) {
    struct Case { std::vector<int> levels; int coin, breakThrough, enhance; size_t entries; int unknownWarnings; };
    // A level-1 N piece gives 50 coins and 10 of item 52002. Level 10 adds nine rows: 50 + 90 =
    // 140 coins and 9 of item 52001. Level 21 adds twenty rows: 250 and 20. Two pieces are summed
    // into the same entries, not listed separately.
    const Case cases[] = {
        {{1}, 50, 10, 0, 2, 0},
        {{1, 1}, 100, 20, 0, 2, 0},
        {{10}, 140, 10, 9, 3, 0},
        {{21}, 250, 10, 20, 3, 1},  // the row-20 break-through stones are not refunded
    };
    for (const Case& c : cases) {
        log.Clear();
        std::vector<std::shared_ptr<EqData>> pieces;
        for (int level : c.levels) pieces.push_back(Piece(kNSword, level));
        auto gain = eq.GetEqResolveGetRes(pieces);
        ASSERT_EQ(gain.size(), c.entries) << c.levels.back();
        // The order of the list is part of what is checked: coins, then 52002, then 52001. The
        // third entry is absent when none of the pieces was enhanced, so it is read only in the
        // larger cases.
        EXPECT_EQ(gain[0].itemId, 50001);
        EXPECT_EQ(gain[0].num, c.coin);
        EXPECT_EQ(gain[1].itemId, 52002);
        EXPECT_EQ(gain[1].num, c.breakThrough);
        if (c.entries > 2) {
            EXPECT_EQ(gain[2].itemId, 52001);
            EXPECT_EQ(gain[2].num, c.enhance);
        }
        EXPECT_EQ(log.Count(LogLevel::Warning, "GetEqResolveGetRes, unknow res: 52002"), c.unknownWarnings);
    }
}

TEST_F(EqSvrQualityTest, ResolveRemovesThePiecesAfterItsEventAndGainsWithoutSaving) {
    // An empty request gives an empty optional; a non-empty one gets a list even when nothing in
    // it can be resolved.
    EXPECT_FALSE(eq.ResolveEq({}).has_value());

    // The worn weapon of a new game is an N piece; resolving it wears the best remaining weapon.
    auto worn = eq.GetEqDataByUserItem(eq.GetCurWearWeaponUserEqItem());
    ASSERT_TRUE(worn);
    auto other = Piece(kNSword, 10);
    auto best = Piece(kHeavySword, 3);
    EventLog events;

    auto gain = eq.ResolveEq({worn, other});

    ASSERT_TRUE(gain.has_value());
    // The worn piece at level 1 gives 50 coins and 10 of item 52002, the level-10 piece 140, 10
    // and 9 of item 52001. Together that is 190, 20 and 9, added to the starting 100 of each.
    EXPECT_EQ(Find(*gain, 50001), 190);
    EXPECT_EQ(Find(*gain, 52002), 20);
    EXPECT_EQ(Find(*gain, 52001), 9);
    EXPECT_EQ(Own(50001), 290);
    EXPECT_EQ(Own(52002), 120);
    EXPECT_EQ(Own(52001), 109);
    EXPECT_FALSE(Owned(worn));
    EXPECT_FALSE(Owned(other));
    ASSERT_FALSE(events.seen.empty());
    EXPECT_EQ(events.seen[0], "resolve 2 owned 2");
    // With both N pieces gone, the R piece at level 3 takes over the wear slot.
    EXPECT_EQ(eq.userEqData.wearWeaponUUid, best->userItem->uuId);

    // A piece nobody wears: gained and removed, written by the next save of anything.
    MainSvr::instance().SaveAllLocalData();
    // Three states of the file are compared: before the spare piece, with it, and after resolving
    // it. The last two must be equal, as resolving an unworn piece does not write by itself.
    const std::string before = ReadText(FileOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH));
    auto spare = Piece(kNSword, 1);
    MainSvr::instance().SaveAllLocalData();
    const std::string withSpare = ReadText(FileOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH));
    ASSERT_TRUE(eq.ResolveEq({spare}).has_value());
    EXPECT_EQ(ReadText(FileOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH)), withSpare);
    // Guards the comparison above: had the file not reflected the spare piece at all, equal texts
    // would prove nothing.
    EXPECT_NE(withSpare, before);
}

// Two views of one record, or a piece already gone, must not pay twice for one removal.
TEST_F(EqSvrQualityTest, ResolvePaysAndRemovesEachOwnedPieceOnce) {
    auto piece = Piece(kNSword, 1);
    // A second view built from the same record, so the duplicate has to be found by uuid and not
    // by pointer.
    auto twin = eq.GetEqDataByUserItem(piece->userItem);
    const int coin = Own(50001), breakThrough = Own(52002);
    const size_t pieces = PieceCount();

    auto gain = eq.ResolveEq({piece, twin});
    ASSERT_TRUE(gain.has_value());
    // One level-1 piece pays 50 coins once, although the request listed it twice.
    EXPECT_EQ(Find(*gain, 50001), 50);
    EXPECT_EQ(Own(50001), coin + 50);
    EXPECT_EQ(Own(52002), breakThrough + 10);
    EXPECT_EQ(PieceCount(), pieces - 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "listed twice"), 1);

    // Gone already: skipped, and a non-empty request still answers with a list.
    auto again = eq.ResolveEq({piece});
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(Own(50001), coin + 50);
    EXPECT_EQ(log.Count(LogLevel::Warning, "is not owned"), 1);
}

TEST_F(EqSvrQualityTest, FreshRecordsResolveOnlyTheirNPieces) {
    auto n1 = eq.GainUserEqItem(kNSword, 1);
    auto r = eq.GainUserEqItem(kHeavySword, 1);
    auto n2 = eq.GainUserEqItem(kNSword, 1);
    auto coin = items.GetCoinUserItem();
    EventLog events;

    // Takes inventory records, not views, and picks the N pieces out of a mixed list. The coin
    // item and the R piece pass through untouched, and two N pieces at level 1 give 2 times 50
    // coins.
    auto gain = eq.ResolveNEqInUserItemList({coin, n1, r, n2});

    ASSERT_TRUE(gain.has_value());
    EXPECT_EQ(Find(*gain, 50001), 100);
    EXPECT_EQ(Find(*gain, 52002), 20);
    ASSERT_EQ(events.resolve.size(), 1u);
    ASSERT_EQ(events.resolve[0].size(), 2u);
    // The cast brings the equipment record to the base type that the view holds, so that the
    // pointers can be compared. The pieces keep the order of the input list.
    EXPECT_EQ(events.resolve[0][0]->userItem, std::static_pointer_cast<UserItem>(n1));
    EXPECT_EQ(events.resolve[0][1]->userItem, std::static_pointer_cast<UserItem>(n2));
    EXPECT_TRUE(items.GetEqUserItemByUUidUnSafe(r->uuId));
    EXPECT_EQ(Own(50001), 200);

    // Without an N piece in the list the answer is an empty optional, the same as for an empty
    // list.
    EXPECT_FALSE(eq.ResolveNEqInUserItemList({coin, r}).has_value());
    EXPECT_FALSE(eq.ResolveNEqInUserItemList({}).has_value());
    EXPECT_TRUE(items.GetEqUserItemByUUidUnSafe(r->uuId));
}

TEST_F(EqSvrQualityTest, EachComposeDrawAddsAndReturnsOneNewPiece) {
    // An R draw can give either sword, while the SR entry names the coin item, so that draw yields
    // something that is not equipment. SSR has no entry.
    AddConfig("Config/eq_piece_config/eq_piece_config",
              R"({"eqPieceR":"21000,10|21100,10","eqPieceSR":"50001,10"})");
    const size_t before = PieceCount();
    std::vector<std::shared_ptr<EqData>> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(eq.PickRandomEqByComposeOnceEqPiece(Q::R));
    // One piece was added per call, so the returned views belong to pieces that are already in the
    // inventory.
    EXPECT_EQ(PieceCount(), before + 3);
    for (const auto& piece : drawn) {
        ASSERT_TRUE(piece);
        EXPECT_TRUE(Owned(piece));
        EXPECT_EQ(piece->userItem->level, 1);
        EXPECT_TRUE(piece->itemId == kHeavySword || piece->itemId == kLightSword) << piece->itemId;
    }
    // The same design may come up twice, so the draws are told apart by uuid and not by item id.
    EXPECT_NE(drawn[0]->userItem->uuId, drawn[1]->userItem->uuId);

    EXPECT_EQ(eq.PickRandomEqByComposeOnceEqPiece(Q::SR), nullptr);  // the draw gave coin
    // A quality without a compose table gives a null pointer and a message at Info level, not a
    // warning.
    EXPECT_EQ(eq.PickRandomEqByComposeOnceEqPiece(Q::SSR), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Info, "PickRandomEqByComposeOnceEqPiece error, quality isSSR"), 1);
    // The two failed draws left no piece behind: the count is still the three from the loop.
    EXPECT_EQ(PieceCount(), before + 3);
}

}  // namespace
}  // namespace game::test
