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

// Walks the map with its iterators and collects the keys, so a test can compare iteration order
// with a plain vector. Size and lookups alone would not show a wrong order.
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
    // A second emplace on the same key reports false and leaves "a" in place, unlike operator[]
    // assignment, which replaces the value.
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
    // Erasing a missing key reports false and changes nothing, so the order check below sees the
    // effect of one erase.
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
    // CritRate comes first because it was set first. Keys are written by enum name and the whole
    // float as 100.0. Both values are exact in binary, so the comparison after reading back needs
    // no tolerance.
    EXPECT_EQ(text, R"({"dict":{"CritRate":0.5,"MaxHp":100.0}})");
    auto back = JsonUtil::ToObject<Holder>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->dict, h.dict);
}

// Past a few entries lookups go through an index: it must follow appends, erasures and
// clearing, on both sides of the size where it starts.
TEST(OrderedMap, BigMapsFindEveryKeyAndKeepTheirOrderThroughErase) {
    for (int size : {5, 17, 200}) {
        OrderedMap<int, int> map;
        std::vector<int> order;
        for (int i = 0; i < size; ++i) {
            // 1009 is prime and larger than any i here, so no key repeats. The product first wraps
            // at i = 28 (1036 becomes 27), so the 200-entry map is the one with keys out of sorted
            // order.
            const int key = (i * 37) % 1009;  // distinct, not sorted
            map[key] = i;
            order.push_back(key);
        }
        EXPECT_FALSE(map.emplace(order[0], -1).second) << size;
        // Erases places 0, 3, 6 and so on: size 5 loses two entries and keeps three, size 17 loses
        // six and keeps eleven. Entries behind each gap move up, so remembered positions must move
        // too.
        for (size_t i = 0; i < order.size(); i += 3) EXPECT_TRUE(map.erase(order[i])) << size;
        std::vector<int> kept;
        for (size_t i = 0; i < order.size(); ++i)
            if (i % 3 != 0) kept.push_back(order[i]);
        EXPECT_EQ(Keys(map), kept) << size;
        // Looks up erased keys as well as kept ones: a stale position could find a removed key or
        // return a neighbour's value.
        for (size_t i = 0; i < order.size(); ++i) {
            auto it = map.find(order[i]);
            if (i % 3 == 0) EXPECT_EQ(it, map.end()) << size << " key " << order[i];
            else {
                ASSERT_NE(it, map.end()) << size << " key " << order[i];
                EXPECT_EQ(it->second, static_cast<int>(i)) << size;
            }
        }
        // The generated keys are all below 1009, so 5000 is a new key and must be appended.
        map[5000] = 1;  // appended after the erasures, found at the end
        EXPECT_EQ(std::prev(map.end())->first, 5000);
        EXPECT_EQ(map.find(5000)->second, 1);
        map.clear();
        // Looking up a key that was present just before the clear shows that no old position
        // survives it. The set that follows shows the emptied map can be filled again.
        EXPECT_FALSE(map.contains(kept.empty() ? 5000 : kept[0])) << size;
        map[order[0]] = 9;
        EXPECT_EQ(map.size(), 1u);
        EXPECT_EQ(map.find(order[0])->second, 9);
    }
}

}  // namespace
}  // namespace game
