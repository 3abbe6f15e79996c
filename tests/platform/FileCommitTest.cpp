// Several files replaced as one: a commit stopped after any step, and a recovery stopped after
// any of its own steps, leave all old or all new files once a recovery runs to its end.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/FileCommit.h"
#include "platform/core/FileSystem.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

class FileCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Many thousand flushes: on a RAM disk where there is one.
        std::string pattern = (fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/file_commit_XXXXXX");
        dir_ = mkdtemp(pattern.data());
    }
    void TearDown() override {
        FileSystem::ioHook = nullptr;
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    Files Folder() const {
        Files files;
        for (const auto& e : fs::directory_iterator(dir_)) {
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            files[e.path().filename().string()] = ss.str();
        }
        return files;
    }
    void Put(const Files& files) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const auto& [name, bytes] : files) std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    // Fails every step from the `stop`-th on, as a kill there would.
    static void KillAt(size_t stop, size_t& n) {
        n = 0;
        FileSystem::ioHook = [&n, stop](FileSystem::IoStep, const std::string&) { return n++ < stop ? 0 : EIO; };
    }
    // The folder of `before` with a commit of `changes` killed before its `stop`-th step.
    Files KilledCommit(const Files& before, const std::vector<FileCommit::Change>& changes, size_t stop) {
        Put(before);
        size_t n;
        KillAt(stop, n);
        FileCommit::Commit(dir_.string(), changes, nullptr);
        FileSystem::ioHook = nullptr;
        return Folder();
    }

    fs::path dir_;
};

// `count` files: the first is new (no old version), the others replace old ones.
void MakeCase(int count, Files& before, std::vector<FileCommit::Change>& changes, Files& after) {
    for (int i = 0; i < count; ++i) {
        const std::string name = "rec" + std::to_string(i) + ".json";
        if (i > 0) before[name] = "old " + std::to_string(i) + std::string(i * 7, 'o');
        changes.push_back({name, "new " + std::to_string(i) + std::string(i * 5, 'n')});
    }
    before["other.json"] = "not part of the commit";
    after = before;
    for (const auto& c : changes) after[c.name] = c.bytes;
}

TEST_F(FileCommitTest, StoppedAtAnyStepOfTheCommitOrOfItsRecoveryTheFilesAreAllOldOrAllNew) {
    for (int count : {1, 3, 11}) {
        SCOPED_TRACE(std::to_string(count) + " files");
        Files before, after;
        std::vector<FileCommit::Change> changes;
        MakeCase(count, before, changes, after);

        Put(before);
        size_t steps = 0;
        FileSystem::ioHook = [&](FileSystem::IoStep, const std::string&) { return ++steps, 0; };
        ASSERT_TRUE(FileCommit::Commit(dir_.string(), changes, nullptr));
        FileSystem::ioHook = nullptr;
        ASSERT_EQ(Folder(), after);

        for (size_t stop = 0; stop < steps; ++stop) {
            SCOPED_TRACE("commit stopped before step " + std::to_string(stop));
            Put(before);
            size_t n;
            KillAt(stop, n);
            // (Stopped only at the record's removal, the commit has held.)
            FileCommit::Commit(dir_.string(), changes, nullptr);
            FileSystem::ioHook = nullptr;
            const Files stopped = Folder();

            // The recovery itself stopped at each of its steps, then run again to its end.
            size_t recoverySteps = 0;
            FileSystem::ioHook = [&](FileSystem::IoStep, const std::string&) { return ++recoverySteps, 0; };
            FileCommit::RollForward(dir_.string(), nullptr);
            FileSystem::ioHook = nullptr;
            const Files recovered = Folder();
            EXPECT_TRUE(recovered == before || recovered == after);
            for (size_t again = 0; again < recoverySteps; ++again) {
                SCOPED_TRACE("recovery stopped before step " + std::to_string(again));
                Put(stopped);
                KillAt(again, n);
                FileCommit::RollForward(dir_.string(), nullptr);
                FileSystem::ioHook = nullptr;
                EXPECT_TRUE(FileCommit::RollForward(dir_.string(), nullptr).finished);
                EXPECT_EQ(Folder(), recovered);
            }
        }
    }
}

TEST_F(FileCommitTest, ACutOrDamagedCommitIsDroppedAndItsNewVersionsRemoved) {
    Files before, after;
    std::vector<FileCommit::Change> changes;
    MakeCase(3, before, changes, after);
    Files stopped = KilledCommit(before, changes, 7);  // 3 writes, 3 fsyncs, the record's write
    ASSERT_FALSE(stopped.count(FileCommit::kRecordName)) << "the record is not there yet";
    EXPECT_EQ(FileCommit::RollForward(dir_.string(), nullptr).discarded, 3);  // the three new versions
    EXPECT_EQ(Folder(), before);

    struct Damage {
        const char* what;
        std::function<void(Files&)> apply;
    };
    const std::vector<Damage> damages = {
        {"record cut", [](Files& f) { f[FileCommit::kRecordName].resize(f[FileCommit::kRecordName].size() - 5); }},
        {"record empty", [](Files& f) { f[FileCommit::kRecordName].clear(); }},
        {"a new version changed", [](Files& f) { f["rec1.json.new"][0] ^= 1; }},
        {"a new version missing", [](Files& f) { f.erase("rec2.json.new"); }},
        {"a name with a path", [](Files& f) { f[FileCommit::kRecordName] = "commit 1\n../x 3 00000000\nend\n"; }},
    };
    stopped = KilledCommit(before, changes, 10);  // past the record's rename and folder sync, before the first rename
    ASSERT_TRUE(stopped.count(FileCommit::kRecordName));
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        Files f = stopped;
        d.apply(f);
        Put(f);
        FileCommit::RollForward(dir_.string(), nullptr);
        EXPECT_EQ(Folder(), before);
    }
}

TEST_F(FileCommitTest, ARecoveryThatCannotRenameReadsFromTheNewVersionsAndBlocksTheNextCommit) {
    Files before, after;
    std::vector<FileCommit::Change> changes;
    MakeCase(3, before, changes, after);
    KilledCommit(before, changes, 10);
    FileSystem::ioHook = [](FileSystem::IoStep step, const std::string&) { return step == FileSystem::IoStep::Rename ? EACCES : 0; };
    std::string error;
    auto r = FileCommit::RollForward(dir_.string(), &error);
    EXPECT_TRUE(r.hadRecord);
    EXPECT_FALSE(r.finished);
    EXPECT_FALSE(error.empty());
    ASSERT_EQ(r.readFrom.size(), 3u);
    for (const auto& [name, from] : r.readFrom) EXPECT_EQ(from, (dir_ / (name + ".new")).string());
    // A later commit would be overtaken by this one at the next start: it writes nothing.
    EXPECT_FALSE(FileCommit::Commit(dir_.string(), {{"rec1.json", "later"}}, &error));
    FileSystem::ioHook = nullptr;
    EXPECT_TRUE(FileCommit::Commit(dir_.string(), {{"rec1.json", "later"}}, &error));
    Files expected = after;
    expected["rec1.json"] = "later";
    EXPECT_EQ(Folder(), expected);
}

TEST_F(FileCommitTest, AnAppendCutShortByAFullDiskLeavesNoHalfLine) {
    const std::string path = (dir_ / "events.log").string();
    ASSERT_TRUE(FileSystem::AppendWhole(path, "{\"a\":1}\n", nullptr));
    // A tiny file size limit stands in for a full disk: the write stops part-way.
    struct rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 12;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool ok = FileSystem::AppendWhole(path, "{\"b\":22222222}\n", &error);
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Folder()["events.log"], "{\"a\":1}\n");
}

}  // namespace
}  // namespace platform
