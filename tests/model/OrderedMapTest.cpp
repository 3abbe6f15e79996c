// The insertion-ordered map the property records use.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/CoreEnums.h"
#include "foundation/JsonUtil.h"
#include "foundation/OrderedMap.h"

namespace game {
namespace {

template <class K, class V>
std::vector<K> Keys(const OrderedMap<K, V>& map) {
    std::vector<K> keys;
    for (const auto& [k, v] : map) keys.push_back(k);
    return keys;
}

TEST(OrderedMap, KeepsTheOrderKeysWereFirstSet) {
    OrderedMap<PropertyTypeEnum, float> map;
    map[PropertyTypeEnum::MaxHp] = 1;
    map[PropertyTypeEnum::AdAtkValue] = 2;
    map[PropertyTypeEnum::CritRate] = 3;
    map[PropertyTypeEnum::MaxHp] = 4;  // replaced in place
    EXPECT_EQ(Keys(map), (std::vector<PropertyTypeEnum>{PropertyTypeEnum::MaxHp, PropertyTypeEnum::AdAtkValue,
                                                        PropertyTypeEnum::CritRate}));
    EXPECT_FLOAT_EQ(map[PropertyTypeEnum::MaxHp], 4);
    EXPECT_EQ(map.size(), 3u);
}

TEST(OrderedMap, EmplaceKeepsAnExistingValueAndFindMisses) {
    OrderedMap<int, std::string> map;
    EXPECT_TRUE(map.emplace(5, "a").second);
    EXPECT_FALSE(map.emplace(5, "b").second);
    EXPECT_EQ(map.find(5)->second, "a");
    EXPECT_EQ(map.find(6), map.end());
    EXPECT_TRUE(map.contains(5));
    EXPECT_EQ(map.count(6), 0u);
}

TEST(OrderedMap, EraseKeepsTheOthersInOrder) {
    OrderedMap<int, int> map;
    for (int k : {3, 1, 2}) map[k] = k * 10;
    EXPECT_TRUE(map.erase(1));
    EXPECT_FALSE(map.erase(1));
    EXPECT_EQ(Keys(map), (std::vector<int>{3, 2}));
}

struct Holder {
    OrderedMap<PropertyTypeEnum, float> dict;
    JSON_FIELDS(Holder, dict)
};

TEST(OrderedMap, IsAJsonObjectInItsOwnOrder) {
    Holder h;
    h.dict[PropertyTypeEnum::CritRate] = 0.5f;
    h.dict[PropertyTypeEnum::MaxHp] = 100;
    const std::string text = JsonUtil::ToString(h);
    EXPECT_EQ(text, R"({"dict":{"CritRate":0.5,"MaxHp":100.0}})");
    auto back = JsonUtil::ToObject<Holder>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->dict, h.dict);
}

}  // namespace
}  // namespace game
