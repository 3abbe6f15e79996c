/*
 * Builds a private world for a service test and takes it down again. SetUp pins zone, clock and
 * random source, points storage at a new temporary folder, serves configuration from memory, and
 * then resets the services without starting them. A test can therefore place save files or extra
 * configuration before it calls Init. The free functions make configuration texts and read or
 * write files, while the fixture's path helpers map a store path to the real file under the test's
 * root.
 */
#pragma once
// What the service tests share: a fresh storage folder, a pinned clock (UTC as local time) and
// random source, the configuration the services read, and every service started clean.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../config/ConfigTestSupport.h"
#include "../support/ScopedTimeZone.h"
#include "data/svr/MainSvr.h"
#include "foundation/StoreUtil.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"

namespace game::test {

namespace fs = std::filesystem;

// UTC unix milliseconds of a calendar time.
inline int64_t UtcMs(int year, int month, int day, int hour, int minute = 0) {
    // timegm reads the fields as UTC whatever the zone is. tm counts years from 1900 and months
    // from 0, so March 2024 goes in as 124 and 2.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return static_cast<int64_t>(timegm(&tm)) * 1000;
}

// Returns the bytes unchanged, so a byte-order mark stays at the front and callers must drop it
// before parsing. A file that cannot be opened gives an empty string.
inline std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A save file's text without its byte-order mark, as JSON (discarded when it does not parse).
inline nlohmann::json ParseSaveText(const std::string& text) {
    // Searching backwards from position 0 can match at the very start and nowhere else, which
    // makes this a prefix test.
    const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
    return nlohmann::json::parse(bom ? text.substr(3) : text, nullptr, false);
}

// Creates the parent folders first, since a test may write a save before a service has made the
// storage tree. An existing file is replaced whole.
inline void WriteText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// An equipment design as the configuration folder holds it.
inline std::string EqConfigJson(int id, int type, int quality) {
    return "{\"name\":\"eq" + std::to_string(id) + "\",\"id\":" + std::to_string(id) + ",\"originId\":[" +
           std::to_string(id) + "],\"type\":" + std::to_string(type) + ",\"subType\":1,\"property\":\"\"," +
           "\"originQuality\":" + std::to_string(quality) + ",\"quality\":" + std::to_string(quality) +
           ",\"icon\":\"icon" + std::to_string(id) + "\"}";
}

// The name goes in unescaped, so it must not hold quotes or backslashes.
inline std::string ItemConfigJson(int id, const std::string& name, int quality) {
    return "{\"itemId\":" + std::to_string(id) + ",\"name\":\"" + name + "\",\"quality\":" + std::to_string(quality) +
           ",\"icon\":\"\",\"desc\":\"\",\"type\":0,\"subType\":0,\"tag\":\"\"}";
}

// Every level costs 10 coin and 1 enhance stone; levels 20, 40, ... add 5 break-through stones.
inline std::string CostTableJson(int rows) {
    std::string json = "[";
    for (int l = 1; l <= rows; ++l) {
        // The comma goes before each row but the first, so zero rows still give a valid empty
        // array.
        if (l > 1) json += ",";
        json += "{\"level\":" + std::to_string(l) + ",\"coin\":10,\"enhanceRes\":1,\"breakThroughRes\":" +
                std::to_string(l % 20 == 0 ? 5 : 0) + "}";
    }
    return json + "]";
}

class SvrFixture : public ::testing::Test {
protected:
    void SetUp() override {
        utc_.emplace("UTC");
        clock_.emplace(UtcMs(2024, 3, 10, 12));
        platform::Random::Seed(7);

        char pattern[] = "/tmp/svr_test_XXXXXX";
        // mkdtemp writes the chosen name over the X's, which is why the pattern is a writable
        // array and not a pointer to a literal.
        root = mkdtemp(pattern);
        // Read before the next line replaces it, so TearDown can put the old root back.
        oldStorage_ = platform::AppPaths::StorageRoot();
        platform::AppPaths::SetStorageRoot(root.string());

        ResetConfigManagers();
        source = std::make_shared<platform::MemoryResourceSource>();
        platform::Resources::SetSource(source);
        AddStandardConfig();
        // Comes last, when storage and configuration already belong to this test.
        MainSvr::ResetAllForTests();
    }

    // Resets the services while their folder and configuration still exist, and releases the clock
    // and zone last, in the reverse of the order they were set.
    void TearDown() override {
        MainSvr::ResetAllForTests();
        platform::Resources::SetSource(nullptr);
        ResetConfigManagers();
        platform::AppPaths::SetStorageRoot(oldStorage_);
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        fs::remove_all(root, ec);
        clock_.reset();
        utc_.reset();
    }

    // Paths are given without their extension. The fixture keeps its own pointer to the source, so
    // a test can add entries after SetUp too.
    void AddConfig(const std::string& path, const std::string& json) { source->Add(path + ".json", json); }

    void AddStandardConfig() {
        // type: Weapon 1, Armor 2, SubWeapon 3; quality N 1, R 2, SR 3
        for (int id : {20000, 20001, 20002, 20003}) AddConfig("Config/eq_config/" + std::to_string(id), EqConfigJson(id, 1, 1));
        AddConfig("Config/eq_config/20100", EqConfigJson(20100, 1, 2));
        AddConfig("Config/eq_config/20200", EqConfigJson(20200, 1, 3));
        AddConfig("Config/eq_config/23000", EqConfigJson(23000, 2, 1));
        AddConfig("Config/eq_config/23001", EqConfigJson(23001, 2, 2));
        AddConfig("Config/eq_config/25000", EqConfigJson(25000, 3, 1));
        AddConfig("Config/common_item_config/50001", ItemConfigJson(50001, "金币", 1));
        AddConfig("Config/common_item_config/50002", ItemConfigJson(50002, "钻石", 3));
        AddConfig("Config/common_item_config/50003", ItemConfigJson(50003, "经验", 1));
        AddConfig("Config/common_item_config/52001", ItemConfigJson(52001, "强化石", 1));
        AddConfig("Config/common_item_config/52002", ItemConfigJson(52002, "突破石", 2));
        AddConfig("Config/common_item_config/53001", ItemConfigJson(53001, "N碎片", 1));
        AddConfig("Config/common_item_config/53002", ItemConfigJson(53002, "R碎片", 2));
        AddConfig("Config/common_item_config/53003", ItemConfigJson(53003, "SR碎片", 3));
        AddConfig("Config/common_item_config/55001", ItemConfigJson(55001, "金币箱", 2));
        AddConfig("Config/eq_piece_config/eq_piece_config", R"({"eqPieceR":"20100,10","eqPieceSR":"20200,10"})");
        AddConfig("Config/chest_config/55001",
                  R"({"id":55001,"chestType":1,"isAuto":0,"reward":"50001,100,10000,0|52001,5,10000,0"})");
    }

    // emplace destroys the earlier override before it builds the next, so two never overlap.
    void SetNow(int64_t utcMs) { clock_.emplace(utcMs); }

    // A normal stage of two minutes without monsters, reward or chest.
    void AddStage(int chapter, int stage) {
        // The numbers name the entry and fill its ids: chapter 2, stage 1 becomes level_2_1.
        const std::string c = std::to_string(chapter), l = std::to_string(stage);
        AddConfig("Config/level_config/level_" + c + "_" + l,
                  R"({"levelId":)" + l + R"(,"chapterId":)" + c +
                      R"(,"levelType":1,"displayMonster":[],"monsterAppear":"","reward":"","time":120,)"
                      R"("chestId":-1,"winRule":1,"value1":0,"value2":0,"bgId":1})");
    }

    fs::path SvrDir() const { return root / "Storage" / "svr"; }
    // The store path must be relative, because joining an absolute one would discard the root.
    fs::path FileOf(const std::string& storePath) const { return root / "Storage" / storePath; }
    // Files beside `storePath` whose name says they were moved aside as damaged.
    std::vector<fs::path> DamagedCopiesOf(const std::string& storePath) const { return CopiesOf(storePath, ".damaged-"); }
    // Files beside `storePath` copied before a repair from the other records rewrote it.
    std::vector<fs::path> RepairedCopiesOf(const std::string& storePath) const { return CopiesOf(storePath, ".repaired-"); }
    std::vector<fs::path> CopiesOf(const std::string& storePath, const std::string& tag) const {
        std::vector<fs::path> found;
        fs::path file = FileOf(storePath);
        // Iterating a missing folder would throw, so that case returns an empty list.
        if (!fs::exists(file.parent_path())) return found;
        for (const auto& e : fs::directory_iterator(file.parent_path())) {
            std::string name = e.path().filename().string();
            // Matches the whole file name plus the tag as a prefix, so what follows the tag is
            // free. The order found is the directory's and is not sorted.
            if (name.rfind(file.filename().string() + tag, 0) == 0) found.push_back(e.path());
        }
        return found;
    }

    // A restart: every service forgets its record, then the hub brings them up again.
    void Restart() {
        // The files under the root stay, so Init reads back what was saved, while changes held
        // just in memory are lost.
        MainSvr::ResetAllForTests();
        MainSvr::instance().Init();
    }

    fs::path root;
    std::shared_ptr<platform::MemoryResourceSource> source;
    platform::LogCapture log;

private:
    // Optional, so that the overrides begin in SetUp and end in TearDown instead of living as long
    // as the fixture object.
    std::optional<platform::WallClockOverride> clock_;
    std::optional<ScopedTimeZone> utc_;
    std::string oldStorage_;
};

}  // namespace game::test
