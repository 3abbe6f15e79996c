/*
 * Gives each test its own game configuration held in memory, so a test supplies just the tables it
 * needs. ConfigFixture resets the manager singletons, then installs a CountingSource as the
 * resource source; a test adds JSON text, calls a manager, and checks the results, the read counts
 * and the log entries. The singletons and the installed source outlive a single test, which is why
 * teardown undoes both. EmptyEagerTablesSource stands apart from the fixture and leaves installing
 * its result to the caller.
 */
#pragma once
// What the configuration tests share: an in-memory resource source that counts reads, a log
// capture, and managers started clean for every test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config/BuffConfigMgr.h"
#include "data/config/ChestConfigMgr.h"
#include "data/config/EnhanceAndBreakThroughNeedResConfigMgr.h"
#include "data/config/EntrustMonsterBaseValueConfigMgr.h"
#include "data/config/EntrustMosnterPropertyComputedCoefficientConfigMgr.h"
#include "data/config/EntrustRewardConfigMgr.h"
#include "data/config/EntrustTaskConfigMgr.h"
#include "data/config/EqBreakThroughConfigMgr.h"
#include "data/config/EqConfigMgr.h"
#include "data/config/EqEnhanceConfigMgr.h"
#include "data/config/EqPieceConfigMgr.h"
#include "data/config/HeroPropertyConfigMgr.h"
#include "data/config/ItemConfigMgr.h"
#include "data/config/LevelConfigMgr.h"
#include "data/config/MainConfigMgr.h"
#include "data/config/MainTaskConfigMgr.h"
#include "data/config/MonsterConfigMgr.h"
#include "data/config/MonsterModelConfigMgr.h"
#include "data/config/ShopConfigMgr.h"
#include "data/config/SkillConfigMgr.h"
#include "platform/core/Log.h"
#include "platform/resources/ResourceSource.h"
#include "platform/resources/Resources.h"

namespace game::test {

// Remembers every file asked for, in order.
class CountingSource : public platform::MemoryResourceSource {
public:
    // Records the path before asking the base class, so a request for a file that was never added
    // counts too.
    std::optional<std::string> ReadFile(const std::string& path) const override {
        reads.push_back(path);
        return MemoryResourceSource::ReadFile(path);
    }
    // Reads of the text resource at `path` (its ".json" file).
    int ReadsOf(const std::string& path) const {
        // An entry "Config/a.json" in reads counts for ReadsOf("Config/a"); passing the extension
        // as well would look for "Config/a.json.json" and give 0.
        int n = 0;
        for (const auto& r : reads)
            if (r == path + ".json") ++n;
        return n;
    }
    // Mutable because ReadFile is const yet has to append here.
    mutable std::vector<std::string> reads;
};

// Assigns a new default object over each listed singleton, so its address stays the same and
// references to instance() remain valid, while the state it held is replaced. A new manager that
// keeps loaded data needs its own line here, or that data carries over into the next test.
inline void ResetConfigManagers() {
    BuffConfigMgr::instance() = BuffConfigMgr();
    ChestConfigMgr::instance() = ChestConfigMgr();
    EnhanceAndBreakThroughNeedResConfigMgr::instance() = EnhanceAndBreakThroughNeedResConfigMgr();
    EntrustMonsterBaseValueConfigMgr::instance() = EntrustMonsterBaseValueConfigMgr();
    EntrustMosnterPropertyComputedCoefficientConfigMgr::instance() =
        EntrustMosnterPropertyComputedCoefficientConfigMgr();
    EntrustRewardConfigMgr::instance() = EntrustRewardConfigMgr();
    EntrustTaskConfigMgr::instance() = EntrustTaskConfigMgr();
    EqBreakThroughConfigMgr::instance() = EqBreakThroughConfigMgr();
    EqConfigMgr::instance() = EqConfigMgr();
    EqEnhanceConfigMgr::instance() = EqEnhanceConfigMgr();
    EqPieceConfigMgr::instance() = EqPieceConfigMgr();
    HeroPropertyConfigMgr::instance() = HeroPropertyConfigMgr();
    ItemConfigMgr::instance() = ItemConfigMgr();
    LevelConfigMgr::instance() = LevelConfigMgr();
    MainTaskConfigMgr::instance() = MainTaskConfigMgr();
    MonsterConfigMgr::instance() = MonsterConfigMgr();
    MonsterModelConfigMgr::instance() = MonsterModelConfigMgr();
    ShopConfigMgr::instance() = ShopConfigMgr();
    SkillConfigMgr::instance() = SkillConfigMgr();
}

// The tables start-up loads eagerly, present and empty: for tests of the start-up itself.
inline std::shared_ptr<platform::MemoryResourceSource> EmptyEagerTablesSource() {
    auto src = std::make_shared<platform::MemoryResourceSource>();
    for (const char* list : {"hero_property_config/hero_property_config", "eq_enhance_config/eq_enhance_config",
                             "eq_break_through_config/eq_break_through_config",
                             "enhance_and_break_through_need_res_config/enhance_and_break_through_need_res_config",
                             "main_task_config/main_task_config", "main_task_config/main_task_chest_reward_config",
                             "entrust_task_config/entrust_task_config",
                             "shop_every_day_selection_config/shop_every_day_selection_config"})
        src->Add(std::string("Config/") + list + ".json", "[]");
    // This table holds an object at its top level where the others hold arrays, so it cannot join
    // the loop above.
    src->Add("Config/shop_two_chest_config/shop_two_chest_config.json", "{}");
    return src;
}

class ConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetConfigManagers();
        source = std::make_shared<CountingSource>();
        // The fixture keeps its own pointer to the same source, so a test can still add files and
        // count reads after this call.
        platform::Resources::SetSource(source);
    }
    void TearDown() override {
        platform::Resources::SetSource(nullptr);
        ResetConfigManagers();
    }
    // A text resource: `path` without its extension.
    void Add(const std::string& path, const std::string& json) { source->Add(path + ".json", json); }

    // How many entries of `level` hold `text`.
    int Logged(platform::LogLevel level, const std::string& text) const { return log.Count(level, text); }

    std::shared_ptr<CountingSource> source;
    // As a member it is built before SetUp runs and destroyed after TearDown, so it exists during
    // both resets.
    platform::LogCapture log;
};

}  // namespace game::test
