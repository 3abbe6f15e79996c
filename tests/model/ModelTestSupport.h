#pragma once
// What the model tests share: the configuration fixture (in-memory resources, managers reset),
// a pinned random source, and builders of the tables the equipment maths reads.
#include <memory>
#include <string>
#include <vector>

#include "../config/ConfigTestSupport.h"
#include "data/svr/UserItem.h"
#include "platform/core/Random.h"

namespace game::test {

class ModelFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        platform::Random::Seed(20240601);
    }

    // Enhance rows 1..count: every ratio `ratio` and each row's level equal to its place.
    static void UnitEnhanceTable(int count, float ratio = 1.0f) {
        auto& rows = EqEnhanceConfigMgr::instance().eqGrowUpRatioConfigList;
        rows.clear();
        for (int level = 1; level <= count; ++level) {
            auto row = std::make_shared<EqEnhanceConfig>();
            row->level = level;
            row->maxHpGrowUpRatios = row->adAtkValueGrowUpRatios = row->apAtkValueGrowUpRatios =
                row->adDefenceValueGrowUpRatios = row->apDefenceValueGrowUpRatios = ratio;
            rows.push_back(row);
        }
    }

    static void AddBreakThrough(int id, const std::string& property) {
        auto row = std::make_shared<EqBreakThroughConfig>();
        row->id = id;
        row->property = property;
        EqBreakThroughConfigMgr::instance().configList.push_back(row);
    }

    // An equipment record as its file holds it.
    void AddEq(int id, EqType type, int subType, const std::string& property,
               QualityEnum originQuality = QualityEnum::N, int breakThroughId = 60001,
               const std::string& originIds = "", const std::string& extra = "") {
        std::string origin = originIds.empty() ? std::to_string(id) : originIds;
        Add("Config/eq_config/" + std::to_string(id),
            "{\"name\":\"eq" + std::to_string(id) + "\",\"id\":" + std::to_string(id) + ",\"originId\":[" + origin +
                "],\"type\":" + std::to_string(static_cast<int>(type)) + ",\"subType\":" + std::to_string(subType) +
                ",\"property\":\"" + property +
                "\",\"originQuality\":" + std::to_string(static_cast<int>(originQuality)) +
                ",\"quality\":" + std::to_string(static_cast<int>(originQuality)) + ",\"icon\":\"icon" +
                std::to_string(id) + "\",\"eqBreakThroughId\":" + std::to_string(breakThroughId) + extra + "}");
    }

    static std::shared_ptr<UserItem> Piece(int itemId, int level, QualityEnum quality, int uuid = 1) {
        return std::make_shared<EqUserItem>(uuid, itemId, level, 1, quality);
    }
};

}  // namespace game::test
