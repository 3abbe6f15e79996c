// Log sinks, the seedable random source, number texts and bounded file reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/core/FileSystem.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace platform;

// Captures stack: what is logged while both live reaches both, so the outer one ends with three
// entries and the inner one with two.
TEST(Log, CaptureSeesEveryLevelAndNests) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("one");
        Log::Warning("two");
        EXPECT_EQ(inner.Entries().size(), 2u);
    }
    Log::Error("three");
    EXPECT_EQ(outer.Entries().size(), 3u);
    // Count matches level and text together, so the same text at another level gives 0.
    EXPECT_EQ(outer.Count(LogLevel::Error, "three"), 1);
    EXPECT_EQ(outer.Count(LogLevel::Info, "three"), 0);
}

TEST(Random, SeededDrawsRepeatAndKeepTheirBounds) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 100));
    Random::Seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 100), first[i]);

    // With three possible values, 2000 draws make a missed one practically impossible, so a set of
    // 3 shows that both ends, 3 and 5, can come up.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6) << "the upper bound of an integer draw is excluded";
        seen.insert(v);
        float f = Random::Range(0.9f, 1.0f);
        ASSERT_GE(f, 0.9f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 3u);
    // An empty or reversed range gives its lower bound instead of failing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Format, ShortestTextsReadBack) {
    EXPECT_EQ(ToShortestString(667.0f), "667");
    // 0.1f is not exactly 0.1; the shortest digits that still identify the float are wanted, not
    // 0.100000001.
    EXPECT_EQ(ToShortestString(0.1f), "0.1");
    EXPECT_EQ(ToShortestString(-2.5f), "-2.5");
    EXPECT_EQ(ToShortestString(1e-5f), "1e-05");
}

TEST(FileSystem, ReadAllStopsAtItsLimit) {
    namespace fs = std::filesystem;
    const std::string file = (fs::temp_directory_path() / "roadhero-readall-limit.bin").string();
    ASSERT_TRUE(FileSystem::WriteAtomic(file, std::string(100, 'x'), nullptr));
    std::string error;
    // A file of exactly the limit is accepted, and a limit one byte lower refuses it. value_or
    // turns a failed read into a plain mismatch.
    EXPECT_EQ(FileSystem::ReadAll(file, &error, 100).value_or(""), std::string(100, 'x'));
    EXPECT_FALSE(FileSystem::ReadAll(file, &error, 99));
    EXPECT_NE(error.find("larger than 99 bytes"), std::string::npos) << error;
    // An endless device is refused after the limit, not read without end.
    EXPECT_FALSE(FileSystem::ReadAll("/dev/zero", &error, 1 << 20));
    fs::remove(file);
}
