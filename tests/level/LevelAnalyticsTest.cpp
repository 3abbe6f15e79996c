// The analytics lines of a main stage: entering, then passing or losing with the hero's skill
// use; an entrust stage reports none of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFixture.h"
#include "framework/AnalysisMgr.h"
#include "platform/bridge/RecordingJavaBridge.h"

namespace game::test {
namespace {

// Runs a stage with a recording bridge in place of the Java one and reads the reported events back
// from it, in call order.
class LevelAnalytics : public LevelFixture {
protected:
    // The battle's lines (the services' start-up reports its own).
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        // rfind with position 0 matches only at the start, so this is a prefix test.
        for (const auto& c : bridge->CallsTo("com.example.umeng.UMengMgr", "reportEvent"))
            if (c.args.at(0).rfind("GamePlay_", 0) == 0) out.push_back(c.args.at(0));
        return out;
    }
    // Gives the data of the first event with that name, or an empty string if there was none, in
    // which case the callers' searches find nothing and fail.
    std::string DataOf(const std::string& name) const {
        for (const auto& c : bridge->CallsTo("com.example.umeng.UMengMgr", "reportEvent"))
            if (c.args.at(0) == name) return c.args.at(1);
        return "";
    }
    // Declared before useBridge, which is initialised from it. Both exist before SetUp runs, so
    // the start-up's own events are recorded too and Names has to filter them.
    std::shared_ptr<platform::RecordingJavaBridge> bridge = std::make_shared<platform::RecordingJavaBridge>();
    platform::JavaBridgeOverride useBridge{bridge};
};

TEST_F(LevelAnalytics, AMainStageReportsEnteringPassingAndTheSkillsUsed) {
    OpenStage(MakeStage({.monsters = 1}));
    HeroMain* hero = HeroMain::instance;
    // Set by hand instead of casting skills: the first slot counts 2 uses, which the report must
    // show as "2" under that skill's id.
    hero->activeSkillReleaseTimeList = {2, 0, 1};
    KillAllMonsters();
    // Long enough to pass the half-second step after the win.
    Run(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"GamePlay_EnterStage", "GamePlay_UserPassStage",
                                                 "GamePlay_StageEndUseSkillTime"}));
    EXPECT_NE(DataOf("GamePlay_EnterStage").find("\"stageId\":\"1_1\""), std::string::npos);
    const std::string skills = DataOf("GamePlay_StageEndUseSkillTime");
    const int firstSkill = hero->curActiveSkillDataList[0]->skillConfig->skillId;
    EXPECT_NE(skills.find("\"" + std::to_string(firstSkill) + "\":\"2\""), std::string::npos) << skills;
}

TEST_F(LevelAnalytics, AMainStageLossReportsTheLossAndTheSkillsUsed) {
    OpenStage(MakeStage({.time = 1}));
    Run(1.5);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"GamePlay_EnterStage", "GamePlay_StageLose", "GamePlay_StageEndUseSkillTime"}));
}

TEST_F(LevelAnalytics, AnEntrustStageReportsNone) {
    // Put in place before the entrust stage opens; the fixture's TearDown clears it.
    EntrustSvr::instance().curRunningEntrustData = std::make_shared<EntrustTaskData>();
    OpenStage<EntrustLevelMgr>(MakeStage({.type = LevelType::Entrust, .monsters = 1}));
    KillAllMonsters();
    Run(2);
    EXPECT_TRUE(Names().empty());
}

TEST_F(LevelAnalytics, LeavingBeforeTheServiceStepStillReportsThePass) {
    LevelMgrBase* level = OpenStage(MakeStage({.monsters = 1}));
    KillAllMonsters();
    // Stops short of the half-second step, so the pass has to be reported while the manager is
    // being destroyed. The skill-use line is not expected on this path.
    Run(0.2);
    platform::Destroy(level->GetGameObject());
    host.StepWith(0.05f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"GamePlay_EnterStage", "GamePlay_UserPassStage"}));
}

}  // namespace
}  // namespace game::test
