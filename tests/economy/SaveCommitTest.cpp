// A save is one commit over the shipped content: an operation stopped at any step of its save
// comes back after a restart as before or as saved, never a mix; only changed records are
// written; a failed save is told once and its records go into the next save.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../svr/SvrTestSupport.h"
#include "data/config/MainConfigMgr.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/ShopSvr.h"
#include "data/svr/SvrStore.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/SvrEvent.h"
#include "platform/core/FileCommit.h"
#include "platform/core/FileSystem.h"
#include "platform/resources/Resources.h"

namespace game::test {
namespace {

using platform::FileSystem;
using Files = std::map<std::string, std::string>;

class SaveCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        utc_.emplace("UTC");
        clock_.emplace(UtcMs(2025, 6, 2, 9));
        oldStorage_ = platform::AppPaths::StorageRoot();
        // Hundreds of flushes: on a RAM disk where there is one.
        std::string pattern = (fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/save_commit_XXXXXX");
        root_ = mkdtemp(pattern.data());
        platform::AppPaths::SetStorageRoot(root_.string());
        platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
        platform::Resources::SetSource(nullptr);
        ResetConfigManagers();
        MainConfigMgr::instance().Init();
        platform::Random::Seed(41);
    }

    void TearDown() override {
        FileSystem::ioHook = nullptr;
        MainSvr::ResetAllForTests();
        ResetConfigManagers();
        platform::AppPaths::SetStorageRoot(oldStorage_);
        clock_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
        utc_.reset();
    }

    fs::path SvrDir() const { return root_ / "Storage" / "svr"; }

    // Every file of the save folder, by name.
    Files Folder() const {
        Files files;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(SvrDir(), ec)) files[e.path().filename().string()] = ReadText(e.path());
        return files;
    }

    void PutFolder(const Files& files) {
        fs::remove_all(SvrDir());
        fs::create_directories(SvrDir());
        for (const auto& [name, bytes] : files) WriteText(SvrDir() / name, bytes);
    }

    static void Start() {
        MainSvr::ResetAllForTests();
        MainSvr::instance().Init();
        MainSvr::instance().RefreshSvr();
    }

    // Counts the steps that reach the disk while `fn` runs.
    static std::vector<std::string> StepsOf(const std::function<void()>& fn) {
        std::vector<std::string> steps;
        FileSystem::ioHook = [&](FileSystem::IoStep step, const std::string& path) {
            if (path.find("/svr") == std::string::npos) return 0;  // the analytics lines are no part of a save
            static const char* names[] = {"write", "fsync", "rename", "dirsync", "remove"};
            steps.push_back(std::string(names[static_cast<int>(step)]) + " " + fs::path(path).filename().string());
            return 0;
        };
        fn();
        FileSystem::ioHook = nullptr;
        return steps;
    }

    std::optional<ScopedTimeZone> utc_;
    std::string oldStorage_;
    fs::path root_;
    std::optional<platform::WallClockOverride> clock_;
};

// A kill once the commit record holds: every rename of a record fails.
int StopAtTheRenames(FileSystem::IoStep step, const std::string& path) {
    const bool recordRename = step == FileSystem::IoStep::Rename && fs::path(path).filename() == platform::FileCommit::kRecordName;
    return step == FileSystem::IoStep::Rename && !recordRename ? EIO : 0;
}

struct Operation {
    const char* name;
    std::function<void()> prepare;  // brings a started game to where `act` does something
    std::function<void()> act;      // one player operation, which saves
};

const std::vector<Operation>& Operations() {
    static const std::vector<Operation> ops = {
        {"enhance",
         [] {
             ItemSvr::instance().GainItem(ItemData::InsItemData(ItemIdEnum::Coin, 5000));
             ItemSvr::instance().GainItem(ItemData::InsItemData(ItemIdEnum::EnhanceRes, 50));
         },
         [] { ASSERT_EQ(EqSvr::instance().EnhanceEq(EqSvr::instance().GetCurWearWeaponData()), EnhanceResult::Success); }},
        {"star chest",
         [] { MainTaskSvr::instance().userMainTaskData.ownMainTaskStar = 100; },
         [] { ASSERT_TRUE(MainTaskSvr::instance().ReceiveMainTaskChestReward()); }},
        {"stage win",
         [] {},
         [] { LevelSvr::instance().LevelWin(*LevelSvr::instance().GetCurLevelConfig()); }},
        {"shop purchase",
         [] { ItemSvr::instance().GainItem(ItemData::InsItemData(ItemIdEnum::Diamond, 5000)); },
         [] {
             auto goods = ShopSvr::instance().GetShopSelectionGoodDatas();
             ASSERT_FALSE(goods.empty());
             ASSERT_TRUE(ShopSvr::instance().BuyEveryDaySelection(goods.front()));
         }},
    };
    return ops;
}

TEST_F(SaveCommitTest, AnOperationStoppedAtAnyStepOfItsSaveComesBackWholeOrNotAtAll) {
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        fs::remove_all(SvrDir());
        Start();  // a new game
        Start();  // its first start is behind it
        op.prepare();
        MainSvr::instance().SaveAllLocalData();
        Start();  // what a start makes of the prepared save (red points) is saved too
        const Files before = Folder();

        Start();
        const auto steps = StepsOf(op.act);
        const Files after = Folder();
        ASSERT_NE(before, after);
        ASSERT_GE(steps.size(), 3u) << "a save of several records";

        for (size_t stop = 0; stop <= steps.size(); ++stop) {
            SCOPED_TRACE("stopped before step " + std::to_string(stop) + (stop < steps.size() ? ": " + steps[stop] : ""));
            PutFolder(before);
            Start();
            size_t n = 0;
            // A kill: the step and everything after it never reach the disk.
            FileSystem::ioHook = [&](FileSystem::IoStep, const std::string&) { return n++ < stop ? 0 : EIO; };
            op.act();
            FileSystem::ioHook = nullptr;

            Start();
            const Files back = Folder();
            std::string differs;
            for (const auto& [name, bytes] : back)
                if (!before.count(name) || before.at(name) != bytes) differs += " " + name + (after.count(name) && after.at(name) == bytes ? "(as saved)" : "");
            EXPECT_TRUE(back == before || back == after) << "a mix of two saves; changed:" << differs;
            for (const auto& [name, bytes] : back) EXPECT_EQ(name.find(".new"), std::string::npos) << name;
        }
    }
}

TEST_F(SaveCommitTest, OnlyChangedRecordsAreWrittenAndAnUnchangedStartWritesNothing) {
    Start();  // a new game: all eleven written
    Start();  // the first start is over: the account record says so
    MainSvr::instance().SaveAllLocalData();  // a quit: the refresh of arriving home is saved
    // A start and a quit with nothing to change write nothing.
    const auto unchanged = StepsOf([] {
        Start();
        MainSvr::instance().SaveAllLocalData();
    });
    EXPECT_TRUE(unchanged.empty()) << ::testing::PrintToString(unchanged);

    const Files before = Folder();
    auto steps = StepsOf([] {
        ItemSvr::instance().GetCoinUserItem()->num += 1;
        MainSvr::instance().SaveAllLocalData();
    });
    // One record: its own atomic write, no commit record.
    EXPECT_EQ(steps, (std::vector<std::string>{"write user_item_svr_date.json.tmp", "fsync user_item_svr_date.json.tmp",
                                                "rename user_item_svr_date.json", "dirsync svr"}));
    const Files after = Folder();
    for (const auto& [name, bytes] : before)
        if (name != "user_item_svr_date.json") EXPECT_EQ(after.at(name), bytes) << name;

    // Three records: three new versions and the commit record, each flushed; two folder syncs.
    Operations()[0].prepare();
    MainSvr::instance().SaveAllLocalData();
    steps = StepsOf(Operations()[0].act);
    int writes = 0, fsyncs = 0, syncs = 0;
    for (const auto& s : steps) {
        writes += s.starts_with("write");
        fsyncs += s.starts_with("fsync");
        syncs += s.starts_with("dirsync");
    }
    EXPECT_EQ(writes, fsyncs);
    EXPECT_GE(writes, 3);
    EXPECT_EQ(syncs, 2);
    EXPECT_EQ(steps.back(), "remove save.commit");
}

TEST_F(SaveCommitTest, AFullDiskIsToldOnceKeepsTheOldFilesAndTheNextSaveWritesWhatWasLost) {
    Start();
    const Files before = Folder();
    int told = 0;
    int owner = 0;
    SvrEvent::SaveFailed.AddListener(&owner, "count", [&] { ++told; });

    FileSystem::ioHook = [](FileSystem::IoStep step, const std::string&) { return step == FileSystem::IoStep::Write ? ENOSPC : 0; };
    ItemSvr::instance().GetCoinUserItem()->num += 7;
    MainSvr::instance().SaveAllLocalData();
    LevelSvr::instance().userLevelData.curLevel += 1;
    MainSvr::instance().SaveAllLocalData();
    EXPECT_TRUE(MainSvr::instance().LastSaveFailed());
    EXPECT_EQ(told, 1) << "one toast per run of failures";
    EXPECT_EQ(Folder(), before);

    FileSystem::ioHook = nullptr;
    MainSvr::instance().SaveAllLocalData();  // nothing new changed: the lost records are written now
    EXPECT_FALSE(MainSvr::instance().LastSaveFailed());
    const Files now = Folder();
    EXPECT_NE(now.at("user_item_svr_date.json"), before.at("user_item_svr_date.json"));
    EXPECT_NE(now.at("user_level_data.json"), before.at("user_level_data.json"));

    FileSystem::ioHook = [](FileSystem::IoStep, const std::string&) { return ENOSPC; };
    ItemSvr::instance().GetCoinUserItem()->num += 1;
    MainSvr::instance().SaveAllLocalData();
    EXPECT_EQ(told, 2) << "a new run of failures is told again";
    SvrEvent::SaveFailed.RemoveListenersOf(&owner);
}

// Killed once the commit holds, then started where no rename can be done: the game plays on with
// the saved versions, and its next save, once the folder takes writes again, puts them in place.
TEST_F(SaveCommitTest, ASaveThatCannotBeFinishedAtStartIsReadFromItsSavedVersions) {
    Start();
    Start();
    MainSvr::instance().SaveAllLocalData();
    ItemSvr::instance().GetCoinUserItem()->num = 4242;
    LevelSvr::instance().userLevelData.curLevel = 6;
    FileSystem::ioHook = StopAtTheRenames;
    MainSvr::instance().SaveAllLocalData();
    FileSystem::ioHook = [](FileSystem::IoStep step, const std::string&) { return step == FileSystem::IoStep::Rename ? EACCES : 0; };
    Start();
    EXPECT_EQ(ItemSvr::instance().GetCoinUserItem()->num, 4242);
    EXPECT_EQ(LevelSvr::instance().userLevelData.curLevel, 6);
    EXPECT_TRUE(fs::exists(SvrDir() / platform::FileCommit::kRecordName));

    FileSystem::ioHook = nullptr;
    MainSvr::instance().SaveAllLocalData();
    EXPECT_FALSE(fs::exists(SvrDir() / platform::FileCommit::kRecordName));
    MainSvr::ResetAllForTests();  // a kill: what is on disk is all there is
    Start();
    EXPECT_EQ(ItemSvr::instance().GetCoinUserItem()->num, 4242);
    EXPECT_EQ(LevelSvr::instance().userLevelData.curLevel, 6);
}

TEST_F(SaveCommitTest, TheDataResetGivesANewGameAlsoWithACommitRecordLeftOver) {
    Start();
    LevelSvr::instance().userLevelData.curLevel = 5;
    ItemSvr::instance().GetCoinUserItem()->num = 999;
    // Stopped right after its commit record: the restart would finish this save.
    FileSystem::ioHook = StopAtTheRenames;
    MainSvr::instance().SaveAllLocalData();
    FileSystem::ioHook = nullptr;
    ASSERT_TRUE(fs::exists(SvrDir() / platform::FileCommit::kRecordName));

    MainSvr::instance().DeleteAllData();
    EXPECT_FALSE(fs::exists(SvrDir()));
    Start();
    EXPECT_EQ(LevelSvr::instance().userLevelData.curLevel, 1);
    EXPECT_TRUE(fs::exists(SvrDir() / "user_data.json"));
}

}  // namespace
}  // namespace game::test
