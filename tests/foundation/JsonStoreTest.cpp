// Records to JSON and back, the file store under "Storage", and its failure paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "foundation/EnumNames.h"
#include "foundation/JsonUtil.h"
#include "foundation/StoreUtil.h"
#include "platform/core/AppPaths.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

using namespace game;
using platform::LogCapture;
using platform::LogLevel;
namespace fs = std::filesystem;

namespace {

#define TEST_KIND(X) X(None, 0) X(Heavy, 1) X(Light, 2)
GAME_ENUM(TestKind, TEST_KIND)

struct Inner {
    int a = 0;
    std::string b;
    JSON_FIELDS(Inner, a, b)
    bool operator==(const Inner&) const = default;
};

struct Sample {
    int level = 1;
    long long stamp = 0;
    float rate = 0.1f;
    bool flag = false;
    std::string name = "默认";
    TestKind kind = TestKind::Light;
    std::vector<int> ids;
    std::map<TestKind, int> byKind;
    std::map<int, std::string> byId;
    Inner inner;
    std::shared_ptr<Inner> maybe;
    JSON_FIELDS(Sample, level, stamp, rate, flag, name, kind, ids, byKind, byId, inner, maybe)
};

struct Base {
    int uuid = 0;
    JSON_FIELDS(Base, uuid)
};
struct Derived : Base {
    int extra = 0;
    JSON_FIELDS_WITH_BASE(Derived, Base, extra)
};

// A member whose value follows from another: written, never read.
struct WithComputed {
    int itemId = 0;
    void JsonWriteComputed(json::Json& j) const { j["quality"] = itemId / 10000; }
    JSON_FIELDS(WithComputed, itemId)
};

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = (fs::temp_directory_path() / ("store-test-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                   .string();
        fs::remove_all(root);
        platform::AppPaths::SetStorageRoot(root);
    }
    void TearDown() override {
        platform::FileSystem::beforeRenameHook = nullptr;
        fs::remove_all(root);
    }
    std::string Full(const std::string& rel) { return (fs::path(root) / "Storage" / rel).string(); }
    std::string root;
};

}  // namespace

TEST(Json, RecordShapeIsCompactOrderedAndTyped) {
    Sample s;
    s.level = 7;
    s.stamp = 1700000000123;
    s.ids = {3, 1};
    s.byKind = {{TestKind::Heavy, 2}};
    s.byId = {{20001, "刀"}};
    s.inner = {5, "x"};
    std::string text = JsonUtil::ToString(s);
    EXPECT_EQ(text,
              "{\"level\":7,\"stamp\":1700000000123,\"rate\":0.1,\"flag\":false,\"name\":\"默认\",\"kind\":2,\"ids\":[3,1],"
              "\"byKind\":{\"Heavy\":2},\"byId\":{\"20001\":\"刀\"},\"inner\":{\"a\":5,\"b\":\"x\"},\"maybe\":null}");

    auto back = JsonUtil::ToObject<Sample>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->stamp, s.stamp);
    EXPECT_EQ(back->rate, 0.1f);
    EXPECT_EQ(back->byKind.at(TestKind::Heavy), 2);
    EXPECT_EQ(back->byId.at(20001), "刀");
    EXPECT_EQ(back->inner, s.inner);
    EXPECT_EQ(back->maybe, nullptr);
}

TEST(Json, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    auto s = JsonUtil::ToObject<Sample>(R"({"level":3,"unknown":[1,2],"maybe":{"a":9}})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->level, 3);
    EXPECT_EQ(s->name, "默认");
    EXPECT_EQ(s->kind, TestKind::Light);
    ASSERT_NE(s->maybe, nullptr);
    EXPECT_EQ(s->maybe->a, 9);

    auto d = JsonUtil::ToObject<Derived>(JsonUtil::ToString(Derived{{4}, 5}));
    EXPECT_EQ(JsonUtil::ToString(Derived{{4}, 5}), R"({"uuid":4,"extra":5})") << "base members first";
    EXPECT_EQ(d->uuid, 4);
    EXPECT_EQ(d->extra, 5);
}

TEST(Json, ComputedMembersAreWrittenAndIgnoredOnReading) {
    EXPECT_EQ(JsonUtil::ToString(WithComputed{50001}), R"({"itemId":50001,"quality":5})");
    auto back = JsonUtil::ToObject<WithComputed>(R"({"itemId":20001,"quality":9})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->itemId, 20001);
}

TEST(Json, FailuresAreLoggedAndEmpty) {
    LogCapture log;
    EXPECT_FALSE(JsonUtil::ToObject<Sample>(""));
    EXPECT_FALSE(JsonUtil::ToObject<Sample>("", true));
    EXPECT_FALSE(JsonUtil::ToObject<Sample>("null"));
    EXPECT_TRUE(log.Entries().empty());

    const std::string broken = R"({"level":3,"name":"cut)";
    EXPECT_FALSE(JsonUtil::ToObject<Sample>(broken));
    EXPECT_EQ(log.Count(LogLevel::Error, "DeserializeFromString fail, e:"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "content:[" + broken + "]"), 1);
    EXPECT_THROW(JsonUtil::ToObject<Sample>(broken, true), std::exception);
    EXPECT_FALSE(JsonUtil::ToObject<Sample>(R"({"level":"high"})")) << "a value of the wrong kind fails";
    EXPECT_FALSE(JsonUtil::ToObject<Sample>(R"({"byKind":{"Nobody":1}})"));

    Sample bad;
    bad.name = "\xff\xfe";  // not UTF-8
    EXPECT_EQ(JsonUtil::ToString(bad), "");
    EXPECT_EQ(log.Count(LogLevel::Error, "SerializeToString fail, e:"), 1);
    std::shared_ptr<Sample> none;
    EXPECT_EQ(JsonUtil::ToString(none), "null");
}

TEST(Json, ReflectiveWriterAndSetter) {
    int i = 5;
    std::string s = "a";
    std::vector<int> list{1, 2};
    StaticPropertyTable table{{"i", &i}, {"s", &s}, {"list", &list}};
    EXPECT_EQ(JsonUtil::ToString(StaticPropertyTable{{"i", &i}, {"s", &s}}), "{\n\"i\": 5,\n\"s\": \"a\",\n}\n");
    EXPECT_EQ(JsonUtil::ToString(StaticPropertyTable{{"list", &list}}), "{\n\"list\": [1, 2],\n}\n");
    JsonUtil::ToObject(table, "i", "42");
    JsonUtil::ToObject(table, "s", "text");
    JsonUtil::ToObject(table, "list", "[7,8,9]");
    JsonUtil::ToObject(table, "absent", "1");
    EXPECT_EQ(i, 42);
    EXPECT_EQ(s, "text");
    EXPECT_EQ(list, (std::vector<int>{7, 8, 9}));
    EXPECT_THROW(JsonUtil::ToObject(table, "i", "forty"), std::exception);
}

TEST_F(StoreTest, LoadingAMissingRecordLogsAndCreatesNothing) {
    LogCapture log;
    EXPECT_FALSE(StoreUtil::Load<Sample>("svr/user_data.json"));
    EXPECT_EQ(log.Count(LogLevel::Info, "path:" + Full("svr/user_data.json") + " not exist"), 1);
    EXPECT_FALSE(fs::exists(root));
}

TEST_F(StoreTest, FirstSaveCreatesBothFoldersWithOneLogAndWritesMarkPlusCompactJson) {
    LogCapture log;
    Sample s;
    s.level = 9;
    StoreUtil::Save("svr/user_data.json", s);
    StoreUtil::Save("svr/user_data.json", s);
    EXPECT_EQ(log.Count(LogLevel::Info, "createDirectory:"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "createDirectory:" + Full("svr")), 1);
    std::string bytes = ReadBytes(Full("svr/user_data.json"));
    EXPECT_EQ(bytes, "\xEF\xBB\xBF" + JsonUtil::ToString(s));
    auto back = StoreUtil::Load<Sample>("svr/user_data.json");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 9);
    EXPECT_FALSE(fs::exists(Full("svr/user_data.json.tmp")));
}

TEST_F(StoreTest, ShorterRecordLeavesNoTailAndNullWritesNull) {
    Sample big;
    big.ids.assign(200, 7);
    StoreUtil::Save("svr/a.json", big);
    StoreUtil::Save("svr/a.json", Inner{1, "b"});
    EXPECT_EQ(ReadBytes(Full("svr/a.json")), "\xEF\xBB\xBF{\"a\":1,\"b\":\"b\"}");

    std::shared_ptr<Inner> none;
    StoreUtil::Save("svr/a.json", none);
    EXPECT_EQ(ReadBytes(Full("svr/a.json")), "\xEF\xBB\xBFnull");
    EXPECT_FALSE(StoreUtil::Load<Inner>("svr/a.json"));
}

TEST_F(StoreTest, BrokenFileGivesNothingAndQuotesTheWholeContentOnce) {
    StoreUtil::SaveStr("svr/a.json", R"({"a":1,"b":"cut)");
    LogCapture log;
    EXPECT_FALSE(StoreUtil::Load<Inner>("svr/a.json"));
    EXPECT_EQ(log.Count(LogLevel::Error, "content:[{\"a\":1,\"b\":\"cut]"), 1);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(StoreTest, RemoveDirDeletesEverythingAndTwiceIsSilent) {
    StoreUtil::Save("svr/a.json", Inner{});
    StoreUtil::Save("svr/b.json", Inner{});
    LogCapture log;
    StoreUtil::RemoveDir("svr");
    EXPECT_FALSE(fs::exists(Full("svr")));
    EXPECT_EQ(log.Count(LogLevel::Info, "Delete directory path = " + Full("svr")), 1);
    log.Clear();
    StoreUtil::RemoveDir("svr");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StoreTest, AnInterruptedWriteKeepsThePreviousFile) {
    StoreUtil::Save("svr/a.json", Inner{1, "old"});
    platform::FileSystem::beforeRenameHook = [](const std::string&) { return false; };
    LogCapture log;
    StoreUtil::Save("svr/a.json", Inner{2, "new"});
    EXPECT_EQ(log.Count(LogLevel::Warning, "exception="), 1);
    auto kept = StoreUtil::Load<Inner>("svr/a.json");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->b, "old");

    platform::FileSystem::beforeRenameHook = nullptr;
    StoreUtil::Save("svr/a.json", Inner{3, "next"});
    EXPECT_EQ(StoreUtil::Load<Inner>("svr/a.json")->b, "next") << "a left-over temporary file does not block the next save";
}

TEST_F(StoreTest, ARecordThatCannotBeConvertedDoesNotReplaceAGoodSave) {
    StoreUtil::Save("svr/a.json", Inner{1, "good"});
    LogCapture log;
    StoreUtil::Save("svr/a.json", Inner{2, "\xff"});
    EXPECT_EQ(log.Count(LogLevel::Error, "SerializeToString fail"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "svr/a.json"), 1);
    EXPECT_EQ(StoreUtil::Load<Inner>("svr/a.json")->b, "good");
}

TEST_F(StoreTest, UnwritableFolderReportsFailure) {
    // "Storage" is a file, so no folder can be made below it.
    fs::create_directories(root);
    std::ofstream((fs::path(root) / "Storage").string()) << "x";
    LogCapture log;
    EXPECT_FALSE(FileUtil::WriteFile(Full("svr/a.json"), "{}"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "exception="), 1);
}
