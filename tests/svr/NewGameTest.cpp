// The new game is decided for the whole save folder: a lost or damaged record in a saved game is
// rebuilt without the starting grant, a first save cut short is finished on the next start, and
// a starting piece without its table is owed until the table is back.
#include <algorithm>
#include <cerrno>
#include <map>

#include "SvrTestSupport.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/SaveBounds.h"
#include "data/svr/SvrStore.h"
#include "data/svr/TutorialSvr.h"
#include "data/svr/UserSvr.h"
#include "platform/core/FileSystem.h"

namespace game::test {
namespace {

// Owned equipment ids, sorted.
std::vector<int> OwnedEqIds() {
    std::vector<int> ids;
    for (const auto& piece : ItemSvr::instance().userItemSvrData.userOwnEqItems) ids.push_back(piece->itemId);
    // Sorting makes the comparison independent of the order in which pieces were gained.
    // Duplicates stay in, so a second grant would show up as repeated ids.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Returns 0 both for an empty slot and for a uuid that names no owned piece, so a dangling worn id
// cannot pass for a worn item.
int WornItemId(int uuid) {
    auto piece = ItemSvr::instance().GetEqUserItemByUUidUnSafe(uuid);
    return piece ? piece->itemId : 0;
}

// Must stay in ascending order, because it is compared with the sorted result of OwnedEqIds.
const std::vector<int> kStarterIds = {20000, 20001, 23000, 25000};

class NewGameTest : public SvrFixture {
protected:
    // The hooks are static and outlive a test, while the lambdas put in them capture locals of the
    // test body. Clearing them first keeps later file work, also after a failed ASSERT, from
    // calling into variables that are gone.
    void TearDown() override {
        platform::FileSystem::beforeRenameHook = nullptr;
        platform::FileSystem::dirSyncHook = nullptr;
        platform::FileSystem::ioHook = nullptr;
        SvrFixture::TearDown();
    }

    // The save as it stands: every record file's text.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> texts;
        for (const std::string& path : SvrStore::RecordPaths()) texts[path] = ReadText(FileOf(path));
        return texts;
    }

    // Checks for exactly one grant. A second one would show as repeated equipment ids, extra
    // stacks or a count other than 100, and a start that was not finished would leave the pending
    // marker behind.
    void ExpectOneStartingSet() {
        EXPECT_EQ(OwnedEqIds(), kStarterIds);
        const auto& common = ItemSvr::instance().userItemSvrData.userOwnCommonItem;
        EXPECT_EQ(common.size(), 4u);
        for (const auto& stack : common) EXPECT_EQ(stack->num, 100) << stack->itemId;
        const auto& eq = EqSvr::instance().userEqData;
        EXPECT_EQ(WornItemId(eq.wearWeaponUUid), 20001);
        EXPECT_EQ(WornItemId(eq.wearSubWeaponUUid), 25000);
        EXPECT_EQ(WornItemId(eq.wearArmorUUid), 23000);
        EXPECT_FALSE(fs::exists(FileOf(SvrStore::FIRST_SAVE_PENDING_PATH)));
    }
};

// Saves a game whose values differ from a new one, then runs each record through two cases,
// deleted and cut short. Each start must rebuild only the record that was hit.
TEST_F(NewGameTest, ALostOrDamagedRecordOfASavedGameGrantsNothingAndKeepsTheOthers) {
    MainSvr::instance().Init();
    LevelSvr::instance().userLevelData.curChapter = 4;
    ItemSvr::instance().GetCoinUserItem()->num = 4321;
    ItemSvr::instance().GainOneEqItem(20100, 1, 3, QualityEnum::R);
    TutorialSvr::instance().RecordTutorialHasPass(1, 2);
    MainSvr::instance().SaveAllLocalData();
    Restart();  // the first-login flag is saved off
    // Taken after the restart, so the texts already hold what a second start changes and can be
    // compared byte for byte with the files after each later start.
    const auto saved = Snapshot();
    const std::string items = SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH;
    const std::string wear = SaveDataPath::USER_EQ_DATA_SAVE_PATH;

    for (const std::string& lost : SvrStore::RecordPaths()) {
        for (bool damage : {false, true}) {
            SCOPED_TRACE(lost + (damage ? " damaged" : " deleted"));
            // Emptying the folder also removes the damaged and repaired copies of the previous
            // pass, which would otherwise upset the counts below.
            fs::remove_all(SvrDir());
            for (const auto& [path, text] : saved) WriteText(FileOf(path), text);
            if (damage) WriteText(FileOf(lost), "{\"torn");
            else fs::remove(FileOf(lost));

            Restart();

            // A record that cannot be parsed is kept beside the new one as a single copy. A
            // deleted one has nothing to keep.
            EXPECT_EQ(DamagedCopiesOf(lost).size(), damage ? 1u : 0u);
            EXPECT_FALSE(UserSvr::instance().IsFirstTimeOpenGame());
            EXPECT_FALSE(fs::exists(FileOf(SvrStore::FIRST_SAVE_PENDING_PATH)));
            // Nothing granted: the inventory is as saved, or empty when it was the lost file.
            std::vector<int> owned = OwnedEqIds();
            if (lost == items) {
                EXPECT_TRUE(owned.empty());
                EXPECT_EQ(ItemSvr::instance().GetCoinUserItem()->num, 0);
            } else {
                EXPECT_EQ(owned, (std::vector<int>{20000, 20001, 20100, 23000, 25000}));
                EXPECT_EQ(ItemSvr::instance().GetCoinUserItem()->num, 4321);
            }
            const auto& eq = EqSvr::instance().userEqData;
            // This covers the lost wear record too: the items are still owned then, so all three
            // slots must be filled again and not left at 0.
            for (int uuid : {eq.wearWeaponUUid, eq.wearSubWeaponUUid, eq.wearArmorUUid})
                EXPECT_EQ(uuid == 0, lost == items) << uuid;  // worn ids name owned pieces or are dropped

            for (const auto& [path, text] : saved) {
                if (path == lost) continue;
                // With the items gone, the saved worn ids name nothing, so the wear record is the
                // one other file that may change.
                if (lost == items && path == wear) {
                    // Rewritten by the repair, the former text kept beside it.
                    auto copies = RepairedCopiesOf(wear);
                    ASSERT_EQ(copies.size(), 1u);
                    EXPECT_EQ(ReadText(copies[0]), text);
                    continue;
                }
                EXPECT_EQ(ReadText(FileOf(path)), text) << path;
            }
            // Chapter 1 is the value of a rebuilt level record. With any other record lost, the
            // saved 4 must survive.
            EXPECT_EQ(LevelSvr::instance().userLevelData.curChapter, lost == SaveDataPath::USER_LEVEL_DATA_SAVE_PATH ? 1 : 4);
        }
    }
}

// A first run counts the file steps of a new game's start. The loop then repeats that start,
// cutting it off at each step in turn, and lets ordinary restarts finish the job.
TEST_F(NewGameTest, AFirstSaveStoppedAtAnyStepEndsWithOneStartingSet) {
    // The steps of a new game's start: the new-game marker, the commit of all eleven records,
    // the marker's removal.
    size_t steps = 0;
    // The comma expression counts the step and returns 0, which lets it go ahead.
    platform::FileSystem::ioHook = [&](platform::FileSystem::IoStep, const std::string&) { return ++steps, 0; };
    MainSvr::instance().Init();
    platform::FileSystem::ioHook = nullptr;
    // Guards the loop below: if the hook were hardly called, the loop would cover few stopping
    // points and still pass.
    ASSERT_GT(steps, 30u);
    // One more: a kill just before the marker's removal reached the disk.
    for (size_t stop = 0; stop <= steps + 1; ++stop) {
        SCOPED_TRACE("stopped before step " + std::to_string(stop));
        fs::remove_all(SvrDir());
        MainSvr::ResetAllForTests();
        size_t n = 0;
        // From the chosen step on, each step fails and not just one, as if the process had ended
        // there. With stop 2, steps 0 and 1 succeed and the rest return EIO; with stop equal to
        // steps, nothing fails.
        platform::FileSystem::ioHook = [&](platform::FileSystem::IoStep, const std::string&) { return n++ < stop ? 0 : EIO; };
        MainSvr::instance().Init();
        platform::FileSystem::ioHook = nullptr;
        // In this last pass all steps succeeded, so the records are complete and only the marker
        // is put back. The restart must not take it as a reason to grant again.
        if (stop == steps + 1) WriteText(FileOf(SvrStore::FIRST_SAVE_PENDING_PATH), "");

        // The first restart completes the set, and the second shows that completing it does not
        // happen twice.
        Restart();
        ExpectOneStartingSet();
        Restart();
        ExpectOneStartingSet();
    }
}

TEST_F(NewGameTest, AStartingPieceWithoutItsTableIsGainedOnceTheTableIsBack) {
    const std::string weapon = "Config/eq_config/20001.json", armour = "Config/eq_config/23000.json";
    // The texts are read before the tables are removed, so the same content can be added back
    // later.
    const std::string weaponTable = *source->ReadFile(weapon), armourTable = *source->ReadFile(armour);
    source->Remove(weapon);
    source->Remove(armour);
    MainSvr::instance().Init();
    EXPECT_EQ(OwnedEqIds(), (std::vector<int>{20000, 25000}));
    // The vectors are compared in order, so this also pins the order of the owed list, armour
    // before weapon.
    EXPECT_EQ(ItemSvr::instance().userItemSvrData.owedStarterEqIds, (std::vector<int>{23000, 20001}));
    EXPECT_EQ(EqSvr::instance().userEqData.wearArmorUUid, 0);

    Restart();  // still missing: still owed
    EXPECT_EQ(OwnedEqIds(), (std::vector<int>{20000, 25000}));

    source->Add(weapon, weaponTable);
    source->Add(armour, armourTable);
    // The reset comes after the tables are back and before the start, so the start works with
    // config managers that can find both.
    ResetConfigManagers();
    Restart();
    Restart();
    EXPECT_EQ(OwnedEqIds(), kStarterIds);
    EXPECT_TRUE(ItemSvr::instance().userItemSvrData.owedStarterEqIds.empty());
    const auto& eq = EqSvr::instance().userEqData;
    EXPECT_EQ(WornItemId(eq.wearArmorUUid), 23000);   // the empty slot wears it
    EXPECT_EQ(WornItemId(eq.wearWeaponUUid), 20000);  // a worn weapon is not swapped
    // One line for each of the two owed pieces over the whole test. A grant repeated by the second
    // restart would raise the count.
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "owed starting piece"), 2);
}

TEST_F(NewGameTest, ASaveWritesOnlyTheRecordsThatChanged) {
    MainSvr::instance().Init();
    std::vector<std::string> synced;
    std::vector<std::string> written;
    platform::FileSystem::dirSyncHook = [&](const std::string& dir) { synced.push_back(dir); };
    platform::FileSystem::ioHook = [&](platform::FileSystem::IoStep step, const std::string& path) {
        if (step == platform::FileSystem::IoStep::Write) written.push_back(fs::path(path).filename().string());
        return 0;
    };

    // Nothing changed since Init saved, so neither a file write nor a folder sync may happen.
    MainSvr::instance().SaveAllLocalData();
    EXPECT_TRUE(synced.empty());
    EXPECT_TRUE(written.empty());

    LevelSvr::instance().userLevelData.curLevel = 3;
    MainSvr::instance().SaveAllLocalData();
    // One changed record costs one write, made to a temporary name, and one sync of the folder
    // that holds it.
    EXPECT_EQ(synced, std::vector<std::string>{SvrDir().string()});
    EXPECT_EQ(written, std::vector<std::string>{"user_level_data.json.tmp"});

    synced.clear();
    written.clear();
    LevelSvr::instance().userLevelData.curLevel = 4;
    LevelSvr::instance().SaveLocalData();  // alone, outside a save-all
    EXPECT_EQ(synced, std::vector<std::string>{SvrDir().string()});
    EXPECT_EQ(written, std::vector<std::string>{"user_level_data.json.tmp"});
    platform::FileSystem::ioHook = nullptr;
}

TEST_F(NewGameTest, AFailedSaveNamesItsFile) {
    // A plain file in place of the folder makes each record's save fail, and each must log one
    // error with both its short and its full path.
    WriteText(SvrDir(), "a file where the folder should be");
    MainSvr::instance().Init();
    for (const std::string& path : SvrStore::RecordPaths())
        EXPECT_EQ(log.Count(platform::LogLevel::Error, "save of " + path + " (" + FileOf(path).string() + ") failed"), 1) << path;
}

TEST_F(NewGameTest, OutOfRangeNumbersInASaveAreClampedAndTheRestIsKept) {
    MainSvr::instance().Init();
    LevelSvr::instance().userLevelData.curChapter = 2;
    ItemSvr::instance().GetCoinUserItem()->num = 4321;
    MainSvr::instance().SaveAllLocalData();
    const std::string items = FileOf(SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH);
    const std::string stage = FileOf(SaveDataPath::USER_LEVEL_DATA_SAVE_PATH);
    std::string text = ReadText(items);
    // The coin count is located by its digits, so it has to be a value that appears nowhere
    // earlier in the file.
    const size_t at = text.find("4321");
    ASSERT_NE(at, std::string::npos);
    WriteText(items, text.replace(at, 4, "-100"));
    text = ReadText(stage);
    // Searching with the key included makes sure the replaced number is the chapter and not some
    // other 2.
    const std::string chapter = "\"curChapter\":2";
    ASSERT_NE(text.find(chapter), std::string::npos) << text;
    WriteText(stage, text.replace(text.find(chapter), chapter.size(), "\"curChapter\":1e300"));

    Restart();
    // A number below the range goes to its lower bound, here -100 to 0, and one above it to the
    // upper bound, here 1e300 to kCount.
    EXPECT_EQ(ItemSvr::instance().GetCoinUserItem()->num, 0);
    EXPECT_EQ(LevelSvr::instance().userLevelData.curChapter, SaveBounds::kCount);
    EXPECT_EQ(OwnedEqIds(), kStarterIds) << "the rest of the item file is kept";
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH +
                                                              ": field userOwnCommonItem[0].num value -100 is out of range, 0 is kept"),
              1);
    // The file says 1e300 but the message says 1e+300, because the parsed number is printed and
    // not the text it came from.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, SaveDataPath::USER_LEVEL_DATA_SAVE_PATH +
                                                              ": field curChapter value 1e+300 is out of range, 1000000000 is kept"),
              1);
}

}  // namespace
}  // namespace game::test
