// Which saved fields an enhance, a break-through and a stage win change: exactly the piece's level,
// the stacks paid or gained and the stage progress, in every save file.
#include <map>
#include <set>

#include "SvrTestSupport.h"
#include "data/config/ConfigPathConfig.h"
#include "data/config/EnhanceAndBreakThroughNeedResConfigMgr.h"
#include "data/config/LevelConfigMgr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"

namespace game::test {
namespace {

using Flat = std::map<std::string, std::string>;

// Leaves as "file:path" -> value. Items in lists are named by their uuid or item id rather than
// their place, so a changed stack reads as that stack.
void Flatten(const nlohmann::json& j, const std::string& at, Flat& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) Flatten(it.value(), at + "." + it.key(), out);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) {
            const auto& e = j[i];
            std::string key = std::to_string(i);
            if (e.is_object() && e.contains("uuId")) key = "uuId=" + e["uuId"].dump();
            Flatten(e, at + "[" + key + "]", out);
        }
    } else {
        out[at] = j.dump();
    }
}

class SavedFieldsTest : public SvrFixture {
protected:
    void SetUp() override {
        SvrFixture::SetUp();
        AddConfig(std::string(ConfigPathConfig::ENHANCE_AND_BREAK_THROUGH_CONFIG_PATH), CostTableJson(160));
        EnhanceAndBreakThroughNeedResConfigMgr::instance().Init();
        AddConfig("Config/chapter_config/chapter_config", R"([{"chapterId":1,"chapterName":"c1","levelCount":12}])");
        for (int l = 1; l <= 12; ++l) AddStage(1, l);
        Restart();
        for (int id : {50001, 52001, 52002}) items.GetUserItemByIdSafe(id, QualityEnum::None)->num = 1000;
        MainSvr::instance().SaveAllLocalData();
    }

    Flat Snapshot() const {
        Flat out;
        for (const auto& e : fs::directory_iterator(SvrDir())) {
            Flatten(ParseSaveText(ReadText(e.path())), e.path().filename().string() + ":", out);
        }
        return out;
    }

    static std::set<std::string> Changed(const Flat& before, const Flat& after) {
        std::set<std::string> keys;
        for (const auto& [k, v] : after)
            if (!before.count(k) || before.at(k) != v) keys.insert(k);
        for (const auto& [k, v] : before)
            if (!after.count(k)) keys.insert(k);
        return keys;
    }

    std::string Stack(int itemId) const {
        return "user_item_svr_date.json:.userOwnCommonItem[uuId=" +
               std::to_string(items.GetUserItemByIdSafe(itemId, QualityEnum::None)->uuId) + "]." + "num";
    }
    static std::string PieceLevel(int uuid) {
        return "user_item_svr_date.json:.userOwnEqItems[uuId=" + std::to_string(uuid) + "].level";
    }

    EqSvr& eq = EqSvr::instance();
    ItemSvr& items = ItemSvr::instance();
};

TEST_F(SavedFieldsTest, EnhanceBreakThroughAndStageWinChangeOnlyTheirFields) {
    auto weapon = eq.GetCurWearWeaponData();
    const int uuid = weapon->userItem->uuId;

    Flat before = Snapshot();
    ASSERT_EQ(eq.EnhanceEq(weapon), EnhanceResult::Success);  // row 1: coin and enhance stone
    // The main tasks follow the best level seen.
    EXPECT_EQ(Changed(before, Snapshot()), (std::set<std::string>{PieceLevel(uuid), Stack(50001), Stack(52001),
                                                                  "user_main_task_data.json:.ownHighestEqLevel"}));

    auto rPiece = eq.GetEqDataByUserItem(eq.GainUserEqItem(20100, 20));  // R: breaks through at 20
    MainSvr::instance().SaveAllLocalData();
    before = Snapshot();
    ASSERT_TRUE(eq.BreakThroughEq(rPiece));  // written by the next save-all
    EXPECT_TRUE(Changed(before, Snapshot()).empty());
    MainSvr::instance().SaveAllLocalData();
    EXPECT_EQ(Changed(before, Snapshot()), (std::set<std::string>{PieceLevel(rPiece->userItem->uuId), Stack(50001),
                                                                  Stack(52001), Stack(52002)}));

    before = Snapshot();
    auto stage = LevelConfigMgr::instance().GetLevelConfig(1, 1);
    stage->reward = "50001,10";
    LevelSvr::instance().LevelWin(*stage);
    EXPECT_EQ(Changed(before, Snapshot()),
              (std::set<std::string>{"user_level_data.json:.curLevel", Stack(50001)}));
}

}  // namespace
}  // namespace game::test
