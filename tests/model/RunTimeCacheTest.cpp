// The decoded lists kept on shared records are run-time state: never written with the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "data/config/ChestConfig.h"
#include "data/config/EqPieceConfig.h"
#include "data/config/LevelConfig.h"
#include "data/config/MainTaskConfig.h"
#include "data/config/ShopConfig.h"
#include "data/model/ModelExpond.h"
#include "data/svr/EntrustTaskData.h"
#include "foundation/JsonUtil.h"

namespace game::test {
namespace {

// Searches the written text for each name in double quotes, so a longer name containing it does
// not count. The search covers nested objects too, and a string value equal to the name would also
// fail it.
void ExpectAbsent(const std::string& text, const std::vector<std::string>& names) {
    for (const auto& name : names)
        EXPECT_EQ(text.find("\"" + name + "\""), std::string::npos) << name << " in " << text;
}

class RunTimeCaches : public ModelFixture {};

// Each block calls the getter that fills the cache before it writes the record. Without that call
// an empty cache could be left out for being empty, and the test would prove nothing.
TEST_F(RunTimeCaches, FilledCachesAreNotWritten) {
    EqConfig eq;
    eq.property = "5,10";
    ModelExpond::GetBasePropertyDict(eq);
    ExpectAbsent(JsonUtil::ToString(eq), {"basePropertyDict"});

    auto steps = std::make_shared<EqBreakThroughConfig>();
    steps->property = "1,10";
    // Both readers run on the same record before it is written once, so the four names are checked
    // against the state they leave together.
    ModelExpond::GetNewPropertyDict(steps);
    ModelExpond::GetPropertyList(steps);
    ExpectAbsent(JsonUtil::ToString(*steps), {"propertyList", "propertyDict", "newPropertyList", "newPropertyDict"});

    EqPieceConfig pieces;
    pieces.eqPieceR = pieces.eqPieceSR = "20001,1";
    pieces.GetEqPieceRConfigList();
    pieces.GetEqPieceSRConfigList();
    ExpectAbsent(JsonUtil::ToString(pieces), {"eqPieceRList", "eqPieceSRList"});

    ChestConfig chest;
    chest.reward = "50001,1,1,0";
    chest.GetRewardList();
    ExpectAbsent(JsonUtil::ToString(chest), {"rewardList"});

    ShopTwoChestConfig shop;
    // No field of the shop record is set: the two calls work on a default record, and the lists
    // they use must still stay out of the text.
    shop.OpenWeaponGoldChest();
    shop.OpenSilverChest();
    ExpectAbsent(JsonUtil::ToString(shop), {"goldWeaponChestRewardList", "silverChestRewardList"});

    MainTaskConfig task;
    task.rewards = "50001,1,0";
    task.getReward();
    ExpectAbsent(JsonUtil::ToString(task), {"rewardItemDataList"});

    MainTaskChestRewardConfig star;
    star.reward = "50001,1,0";
    star.GetReward();
    ExpectAbsent(JsonUtil::ToString(star), {"rewardList"});

    EntrustLevelConfig level;
    // Here the run-time state is not a decoded list but a task object attached from outside. It
    // must stay out of the level's text all the same.
    level.UpdateData(std::make_shared<EntrustTaskData>());
    ExpectAbsent(JsonUtil::ToString(level), {"entrustTaskData"});
}

}  // namespace
}  // namespace game::test
