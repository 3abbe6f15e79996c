// Records to JSON and back, the file store under "Storage", and its failure paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>

#include "data/svr/UserData.h"
#include "data/svr/UserItem.h"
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

// Each X pairs an enumerator with its number. Both matter below: a field of this type is written
// as the number, a map key as the name.
#define TEST_KIND(X) X(None, 0) X(Heavy, 1) X(Light, 2)
GAME_ENUM(TestKind, TEST_KIND)

struct Inner {
    int a = 0;
    std::string b;
    // The order of the names here is the order of the members in the written JSON.
    JSON_FIELDS(Inner, a, b)
    bool operator==(const Inner&) const = default;
};

// One field for each kind of value the converter handles. Several defaults are not zero, so a test
// can tell a member that was left alone from one that was reset.
struct Sample {
    int level = 1;
    long long stamp = 0;
    // Must be written as 0.1; widening the float to double first would print a longer number.
    float rate = 0.1f;
    bool flag = false;
    std::string name = "默认";
    TestKind kind = TestKind::Light;
    std::vector<int> ids;
    std::map<TestKind, int> byKind;
    std::map<int, std::string> byId;
    Inner inner;
    // Null is written as null, and an object in the text allocates an Inner to hold it.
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
    // "quality" has no field behind it, so it is added to the finished object by hand: 50001 /
    // 10000 gives 5.
    void JsonWriteComputed(json::Json& j) const { j["quality"] = itemId / 10000; }
    JSON_FIELDS(WithComputed, itemId)
};

// Binary mode keeps the leading mark and any line ends as they are on disk, so tests can compare
// exact bytes. A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Points the storage root at a folder of its own for each test, so no test sees another's saves.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs and neighbouring tests apart.
        root = (fs::temp_directory_path() / ("store-test-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                   .string();
        // Clears what an earlier run may have left under the same name. The folder is not created
        // again, and the missing-record test relies on that.
        fs::remove_all(root);
        platform::AppPaths::SetStorageRoot(root);
    }
    void TearDown() override {
        // The hook is global, so one left behind would make later tests' saves fail. TearDown also
        // runs when an ASSERT ends a test early.
        platform::FileSystem::beforeRenameHook = nullptr;
        fs::remove_all(root);
    }
    // Maps a store path to the file on disk: "svr/a.json" becomes root/Storage/svr/a.json.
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
    // The enum appears both ways: the field kind as 2, the key in byKind as "Heavy". Integer map
    // keys become strings, and non-ASCII text is written unescaped.
    EXPECT_EQ(text,
              "{\"level\":7,\"stamp\":1700000000123,\"rate\":0.1,\"flag\":false,\"name\":\"默认\",\"kind\":2,\"ids\":[3,1],"
              "\"byKind\":{\"Heavy\":2},\"byId\":{\"20001\":\"刀\"},\"inner\":{\"a\":5,\"b\":\"x\"},\"maybe\":null}");

    auto back = JsonUtil::ToObject<Sample>(text);
    // An ASSERT, because the lines below dereference the optional.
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
    // Inner's b is absent from the text, so only a is checked after the object is created.
    ASSERT_NE(s->maybe, nullptr);
    EXPECT_EQ(s->maybe->a, 9);

    // The inner braces fill the Base part: uuid is 4 and extra is 5.
    auto d = JsonUtil::ToObject<Derived>(JsonUtil::ToString(Derived{{4}, 5}));
    EXPECT_EQ(JsonUtil::ToString(Derived{{4}, 5}), R"({"uuid":4,"extra":5})") << "base members first";
    EXPECT_EQ(d->uuid, 4);
    EXPECT_EQ(d->extra, 5);
}

TEST(Json, ComputedMembersAreWrittenAndIgnoredOnReading) {
    EXPECT_EQ(JsonUtil::ToString(WithComputed{50001}), R"({"itemId":50001,"quality":5})");
    // The stored 9 disagrees with what 20001 would compute, 2, and the read still succeeds.
    auto back = JsonUtil::ToObject<WithComputed>(R"({"itemId":20001,"quality":9})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->itemId, 20001);
}

TEST(Json, FailuresAreLoggedAndEmpty) {
    LogCapture log;
    EXPECT_FALSE(JsonUtil::ToObject<Sample>(""));
    // With true as second argument a broken text throws, but an empty text counts as no record
    // rather than as an error, so it stays quiet here too.
    EXPECT_FALSE(JsonUtil::ToObject<Sample>("", true));
    EXPECT_FALSE(JsonUtil::ToObject<Sample>("null"));
    EXPECT_TRUE(log.Entries().empty());

    const std::string broken = R"({"level":3,"name":"cut)";
    EXPECT_FALSE(JsonUtil::ToObject<Sample>(broken));
    EXPECT_EQ(log.Count(LogLevel::Error, "DeserializeFromString fail, e:"), 1);
    // The log quotes the text that failed, so a damaged record can be examined from the log alone.
    EXPECT_EQ(log.Count(LogLevel::Error, "content:[" + broken + "]"), 1);
    EXPECT_THROW(JsonUtil::ToObject<Sample>(broken, true), std::exception);
    EXPECT_FALSE(JsonUtil::ToObject<Sample>(R"({"level":"high"})")) << "a value of the wrong kind fails";
    // A key that names no TestKind enumerator fails the whole read; the entry is not skipped.
    EXPECT_FALSE(JsonUtil::ToObject<Sample>(R"({"byKind":{"Nobody":1}})"));

    Sample bad;
    bad.name = "\xff\xfe";  // not UTF-8
    // Text that is not UTF-8 cannot be written as JSON. The caller gets an empty string and a log
    // entry, not an exception, and must treat that as failure.
    EXPECT_EQ(JsonUtil::ToString(bad), "");
    EXPECT_EQ(log.Count(LogLevel::Error, "SerializeToString fail, e:"), 1);
    std::shared_ptr<Sample> none;
    // A null pointer is a valid value, unlike the failure above.
    EXPECT_EQ(JsonUtil::ToString(none), "null");
}

TEST(Json, ReflectiveWriterAndSetter) {
    int i = 5;
    std::string s = "a";
    std::vector<int> list{1, 2};
    // The table maps names to the addresses of live variables, so the setter writes straight into
    // them and they must outlive the table.
    StaticPropertyTable table{{"i", &i}, {"s", &s}, {"list", &list}};
    // This writer's layout differs from the record one: a line for each member and a comma after
    // every one, the last included.
    EXPECT_EQ(JsonUtil::ToString(StaticPropertyTable{{"i", &i}, {"s", &s}}), "{\n\"i\": 5,\n\"s\": \"a\",\n}\n");
    EXPECT_EQ(JsonUtil::ToString(StaticPropertyTable{{"list", &list}}), "{\n\"list\": [1, 2],\n}\n");
    JsonUtil::ToObject(table, "i", "42");
    // A string target takes the text as it is, without quotes, while the list below is parsed as
    // JSON.
    JsonUtil::ToObject(table, "s", "text");
    JsonUtil::ToObject(table, "list", "[7,8,9]");
    // A name the table does not have is ignored without an exception.
    JsonUtil::ToObject(table, "absent", "1");
    EXPECT_EQ(i, 42);
    EXPECT_EQ(s, "text");
    EXPECT_EQ(list, (std::vector<int>{7, 8, 9}));
    // Unlike a record read without the throw flag, a bad value here reaches the caller as an
    // exception.
    EXPECT_THROW(JsonUtil::ToObject(table, "i", "forty"), std::exception);
}

TEST_F(StoreTest, LoadingAMissingRecordLogsAndCreatesNothing) {
    LogCapture log;
    EXPECT_FALSE(StoreUtil::Load<Sample>("svr/user_data.json"));
    EXPECT_EQ(log.Count(LogLevel::Info, "path:" + Full("svr/user_data.json") + " not exist"), 1);
    // Loading must not create even the root folder as a side effect.
    EXPECT_FALSE(fs::exists(root));
}

TEST_F(StoreTest, FirstSaveCreatesBothFoldersWithOneLogAndWritesMarkPlusCompactJson) {
    LogCapture log;
    Sample s;
    s.level = 9;
    StoreUtil::Save("svr/user_data.json", s);
    // The second save finds the folders in place, so the count of one below covers both calls.
    StoreUtil::Save("svr/user_data.json", s);
    EXPECT_EQ(log.Count(LogLevel::Info, "createDirectory:"), 1);
    // The one entry names the innermost folder, although Storage above it is created as well.
    EXPECT_EQ(log.Count(LogLevel::Info, "createDirectory:" + Full("svr")), 1);
    std::string bytes = ReadBytes(Full("svr/user_data.json"));
    // The file starts with the three bytes of the UTF-8 byte order mark. The load below shows that
    // the reader accepts them.
    EXPECT_EQ(bytes, "\xEF\xBB\xBF" + JsonUtil::ToString(s));
    auto back = StoreUtil::Load<Sample>("svr/user_data.json");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 9);
    // The save goes through a temporary file that is renamed into place, so none may remain after
    // success.
    EXPECT_FALSE(fs::exists(Full("svr/user_data.json.tmp")));
}

TEST_F(StoreTest, ShorterRecordLeavesNoTailAndNullWritesNull) {
    Sample big;
    // 200 numbers make the first file far longer than the second, so any old bytes left behind
    // would show in the comparison.
    big.ids.assign(200, 7);
    StoreUtil::Save("svr/a.json", big);
    StoreUtil::Save("svr/a.json", Inner{1, "b"});
    EXPECT_EQ(ReadBytes(Full("svr/a.json")), "\xEF\xBB\xBF{\"a\":1,\"b\":\"b\"}");

    std::shared_ptr<Inner> none;
    StoreUtil::Save("svr/a.json", none);
    EXPECT_EQ(ReadBytes(Full("svr/a.json")), "\xEF\xBB\xBFnull");
    // The saved null overwrote the earlier record, and it loads as no record at all.
    EXPECT_FALSE(StoreUtil::Load<Inner>("svr/a.json"));
}

TEST_F(StoreTest, BrokenFileGivesNothingAndQuotesTheWholeContentOnce) {
    // SaveStr stores the text without converting it, which is how a broken file gets onto the
    // disk.
    StoreUtil::SaveStr("svr/a.json", R"({"a":1,"b":"cut)");
    // Starts after the setup save, so the check for exactly one entry covers the load alone.
    LogCapture log;
    EXPECT_FALSE(StoreUtil::Load<Inner>("svr/a.json"));
    // The brace follows the bracket directly, so the byte order mark was taken off before parsing.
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
    // The folder is already gone, which is neither an error nor worth a log entry.
    StoreUtil::RemoveDir("svr");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StoreTest, AnInterruptedWriteKeepsThePreviousFile) {
    StoreUtil::Save("svr/a.json", Inner{1, "old"});
    // Returning false stops the save just before the rename: the new text is in the temporary
    // file, and the target has not been touched.
    platform::FileSystem::beforeRenameHook = [](const std::string&) { return false; };
    LogCapture log;
    StoreUtil::Save("svr/a.json", Inner{2, "new"});
    // The failed save is reported by a warning; it does not throw.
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
    // The conversion fails on the invalid byte and yields empty text. Writing that text would wipe
    // the good record, so the save has to stop before touching the file.
    StoreUtil::Save("svr/a.json", Inner{2, "\xff"});
    EXPECT_EQ(log.Count(LogLevel::Error, "SerializeToString fail"), 1);
    // Two entries come from one failure: the converter's error gives the cause, this warning names
    // the file that was not saved.
    EXPECT_EQ(log.Count(LogLevel::Warning, "svr/a.json"), 1);
    EXPECT_EQ(StoreUtil::Load<Inner>("svr/a.json")->b, "good");
}

TEST_F(StoreTest, UnwritableFolderReportsFailure) {
    // "Storage" is a file, so no folder can be made below it.
    fs::create_directories(root);
    // The unnamed stream closes at the end of the statement, so the file exists before the write
    // is tried.
    std::ofstream((fs::path(root) / "Storage").string()) << "x";
    LogCapture log;
    EXPECT_FALSE(FileUtil::WriteFile(Full("svr/a.json"), "{}"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "exception="), 1);
}

namespace {

// JSON_MIN pairs a field with its lowest allowed value. For the list the minimum applies to each
// element, for the map to each value but not to the keys.
struct Counted {
    int num = 0;
    int level = 1;
    std::vector<int> perDay;
    std::map<int, int> byId;
    JSON_FIELDS(Counted, num, level, perDay, byId)
    JSON_MIN((num, 0), (level, 1), (perDay, 0), (byId, 0))
};

}  // namespace

// A number its field cannot hold, read from a save: clamped into range with one warning that
// names the file and the field, and the rest of the record kept.
TEST(Json, NumbersOutOfTheirFieldsRangeAreRepairedWithAWarning) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* text;
        int level;
        bool warns;
    };
    // Covers both sides of the int limits: 2147483647 is kept silently, 2147483648.0 is clamped. A
    // fraction is cut towards zero without a warning, so 2.7 gives 2 and -2.7 gives -2, and true
    // reads as 1.
    const Case cases[] = {
        {"1e300", kMax, true},          {"-1e300", kMin, true},  {"99999999999", kMax, true},
        {"-99999999999", kMin, true},   {"18446744073709551615", kMax, true},
        {"2147483648.0", kMax, true},   {"2147483647", kMax, false}, {"-2147483648", kMin, false},
        {"2.7", 2, false},              {"-2.7", -2, false},     {"true", 1, false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // ToObject takes neither a file name nor a policy; it picks both up from the ReadScope
        // that is open while it runs.
        json::ReadScope scope("svr/a.json", json::NumberPolicy::Repair);
        auto s = JsonUtil::ToObject<Sample>(std::string(R"({"level":)") + c.text + R"(,"name":"kept"})");
        ASSERT_TRUE(s) << c.text;
        EXPECT_EQ(s->level, c.level) << c.text;
        // Shows that the read went on past the repaired field.
        EXPECT_EQ(s->name, "kept") << c.text;
        EXPECT_EQ(log.Count(LogLevel::Warning, "svr/a.json: field level value"), c.warns ? 1 : 0) << c.text;
    }
    EXPECT_FALSE(JsonUtil::ToObject<Sample>(R"({"level":"5"})")) << "a string in a number field still fails";

    LogCapture log;
    // No ReadScope is open here, and the values are repaired all the same.
    auto s = JsonUtil::ToObject<Sample>(
        R"({"stamp":1e300,"rate":1e39,"kind":1e10,"ids":[1,-1e300],"byKind":{"Heavy":99999999999}})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->stamp, std::numeric_limits<long long>::max());
    // 1e39 is above the largest float, about 3.4e38, and is clamped instead of becoming infinity.
    EXPECT_EQ(s->rate, std::numeric_limits<float>::max());
    // An enum is clamped to the range of int, not to its named values, so the result may match no
    // enumerator.
    EXPECT_EQ(static_cast<int>(s->kind), kMax);
    EXPECT_EQ(s->ids, (std::vector<int>{1, kMin}));
    EXPECT_EQ(s->byKind.at(TestKind::Heavy), kMax);
    // One each for stamp, rate, kind, ids[1] and the value under Heavy.
    EXPECT_EQ(log.Count(LogLevel::Warning, "is out of range"), 5);
    EXPECT_EQ(log.Count(LogLevel::Warning, "field ids[1] value -1e+300 is out of range, -2147483648 is kept"), 1);
}

// Declared minimums: a negative count or a level below 1 is repaired the same way, in lists and
// maps too, and a record nested in another names its whole path.
TEST(Json, ValuesBelowADeclaredMinimumAreRepaired) {
    LogCapture log;
    json::ReadScope scope("svr/counted.json", json::NumberPolicy::Repair);
    auto c = JsonUtil::ToObject<Counted>(R"({"num":-100,"level":-5,"perDay":[3,-1],"byId":{"7":-2,"8":4}})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->num, 0);
    EXPECT_EQ(c->level, 1);
    EXPECT_EQ(c->perDay, (std::vector<int>{3, 0}));
    EXPECT_EQ(c->byId, (std::map<int, int>{{7, 0}, {8, 4}}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "svr/counted.json: field num value -100 is out of range, 0 is kept"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "svr/counted.json: field level value -5 is out of range, 1 is kept"), 1);
    // The other two are perDay[1] and the value under key 7; 3 and 4 pass untouched.
    EXPECT_EQ(log.Count(LogLevel::Warning, "is out of range"), 4);

    // Outer declares no minimum of its own; the one on Counted still applies to every row.
    struct Outer {
        std::vector<Counted> rows;
        JSON_FIELDS(Outer, rows)
    };
    log.Clear();
    auto o = JsonUtil::ToObject<Outer>(R"({"rows":[{"num":-1}]})");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->rows.at(0).num, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "field rows[0].num value -1"), 1);

    // The save records declare theirs: an item's count and level, including an equipment's
    // inherited ones, and the player's level.
    auto item = JsonUtil::ToObject<EqUserItem>(R"({"uuId":3,"num":-100,"level":-5,"levelBeforeResonate":2})");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->num, 0);
    // The item's level may go down to 0, while the player's level below stops at 1.
    EXPECT_EQ(item->level, 0);
    EXPECT_EQ(item->uuId, 3);
    EXPECT_EQ(item->levelBeforeResonate, 2);
    auto user = JsonUtil::ToObject<UserData>(R"({"level":-5,"userId":"u"})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->level, 1);
}

// Under the rejecting policy (tables) the same values fail the whole read, logged.
TEST(Json, RejectingReadsFailOnAnOutOfRangeNumber) {
    LogCapture log;
    json::ReadScope scope("Config/x", json::NumberPolicy::Reject);
    EXPECT_FALSE(JsonUtil::ToObject<Sample>(R"({"level":1e300})"));
    // A declared minimum rejects as firmly as the limits of the type do.
    EXPECT_FALSE(JsonUtil::ToObject<Counted>(R"({"num":-1})"));
    // Both bounds are inclusive: 0 is the minimum of num, and 2147483647 is the largest int.
    EXPECT_TRUE(JsonUtil::ToObject<Counted>(R"({"num":0,"level":2147483647})"));
    EXPECT_EQ(log.Count(LogLevel::Error, "DeserializeFromString fail, e:field level value 1e+300 is out of range"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "field num value -1 is out of range"), 1);
    // Nothing was repaired, so no warning may appear beside the errors.
    EXPECT_EQ(log.Count(LogLevel::Warning, ""), 0);
}

// Many bad values warn a few times and then once with the count of the rest.
TEST(Json, RepairWarningsOfOneReadAreBounded) {
    LogCapture log;
    {
        // The inner block closes the scope before the log is examined, so anything written as it
        // closes is counted too.
        json::ReadScope scope("svr/many.json", json::NumberPolicy::Repair);
        std::string text = R"({"perDay":[)";
        // A thousand elements, all below perDay's minimum of 0. Without a bound they would give a
        // thousand warnings.
        for (int i = 0; i < 1000; ++i) text += (i ? ",-1" : "-1");
        ASSERT_TRUE(JsonUtil::ToObject<Counted>(text + "]}"));
    }
    EXPECT_LE(log.Entries().size(), 10u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "more values were out of range and repaired"), 1);
}

// Big objects: duplicate keys keep the first place and the last value, as the library's own
// parser does, on either side of the size where the key index starts.
TEST(Json, DuplicateKeysKeepFirstPlaceAndLastValue) {
    // The two sizes lie on either side of the point where the key index takes over, so both ways
    // of finding a duplicate are run.
    for (int keys : {3, 40}) {
        std::string text = "{";
        for (int i = 0; i < keys; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        // With 3 keys the text holds k0, k1, k2, then k1 again. The result keeps k1 in second
        // place with "last", and the nested a becomes 2.
        text += R"("k1":"last","nested":{"a":1,"a":2}})";
        json::Json tree = JsonUtil::JsonConvert->Parse(text);
        EXPECT_EQ(tree.dump(), json::Json::parse(text).dump()) << keys;
        // The repeated k1 adds no member, so only nested comes on top of the numbered keys.
        EXPECT_EQ(tree.size(), static_cast<size_t>(keys + 1));
    }
}

// A damaged save of megabytes is quoted by its start and its size, on one line.
TEST(Json, DamagedContentIsQuotedShortAndOnOneLine) {
    LogCapture log;
    // The string is never closed, so parsing fails only after the whole mebibyte has been read.
    const std::string big = "{\"a\":\"" + std::string(1 << 20, 'x');
    EXPECT_FALSE(JsonUtil::ToObject<Inner>(big));
    ASSERT_EQ(log.Entries().size(), 1u);
    // The limit is 12 KiB for the whole entry, against more than 1 MiB of content.
    EXPECT_LT(log.Entries()[0].text.size(), 12u << 10);
    EXPECT_TRUE(log.Contains("(" + std::to_string(big.size()) + " bytes)"));

    log.Clear();
    // Unfinished text with a line feed, a carriage return and an escape byte, any of which would
    // disturb the log if copied raw.
    EXPECT_FALSE(JsonUtil::ToObject<Inner>("{\"a\":1,\n\"b\":\r\x1b"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text.find_first_of("\n\r\x1b"), std::string::npos);
    // The control characters must appear as visible escapes, and the rest of the text stays as it
    // was.
    EXPECT_TRUE(log.Contains("content:[{\"a\":1,\\n\"b\":\\r\\x1b]"));
}
