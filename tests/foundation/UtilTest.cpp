// Stateless helpers: draws and weighted picks, clock readings and count-down texts, user ids,
// battle value, float and int texts, screen shape, platform checks and the clipboard.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../support/ScopedTimeZone.h"
#include "foundation/BattleValueComputedUtil.h"
#include "foundation/ClassExpond.h"
#include "foundation/DateUtil.h"
#include "foundation/DeviceCopyUtil.h"
#include "foundation/FixScreenUtil.h"
#include "foundation/IGetWeight.h"
#include "foundation/ListUtil.h"
#include "foundation/PlatformUtil.h"
#include "foundation/RandomUtil.h"
#include "foundation/UuidUtil.h"
#include "foundation/WeightUtil.h"
#include "platform/core/Clipboard.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/host/TestHost.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Time.h"

using namespace game;
using platform::DeviceInfoOverride;
using platform::LogCapture;
using platform::LogLevel;
using platform::Random;
using platform::RuntimePlatform;
using platform::WallClock;
using platform::WallClockOverride;

namespace {

// Checks helpers whose results hang on hidden inputs by taking control of those inputs. Random
// draws are replayed: a test seeds the generator, takes the draw itself, seeds again with the same
// value and lets the helper take that draw, so the expected result can be computed. Clock, time
// zone and device are replaced by scoped overrides that restore the earlier state when their block
// ends, which is why many checks sit in inner blocks. Log captures count the warnings that mark a
// fallback. This record gives the pick and list tests a weight to choose by and an id that tells
// which element came back.
struct WeightedRec : IGetWeight {
    int weight = 0;
    int id = 0;
    WeightedRec() = default;
    WeightedRec(int w, int i) : weight(w), id(i) {}
    int GetWeight() const override { return weight; }
};

// 2024-12-31 20:30:15.250 UTC.
constexpr int64_t kNewYearEveUtcMs = 1735677015250LL;

}  // namespace

// ---- random draws ----

TEST(UtilRandom, DoRandIsStrictlyBelowTheSameDraw) {
    // Each helper call needs its own reseed, because every draw moves the generator on. Without it
    // the helper would compare against a different number from the one held in draw.
    for (uint64_t seed : {1ull, 7ull, 99ull}) {
        Random::Seed(seed);
        float draw = Random::Range(0.0f, 1.0f);
        Random::Seed(seed);
        EXPECT_FALSE(RandomUtil::DoRand(draw)) << "equal to the draw is not below it";
        Random::Seed(seed);
        // nextafter gives the smallest float above the draw, so the two checks together leave no
        // room for a tolerance: the helper succeeds exactly when draw < chance.
        EXPECT_TRUE(RandomUtil::DoRand(std::nextafter(draw, 2.0f)));

        // The same pair of checks on the 0 to 100 scale. The draw is taken from that range
        // directly, not scaled up from a 0 to 1 draw, which could round differently.
        Random::Seed(seed);
        float percentDraw = Random::Range(0.0f, 100.0f);
        Random::Seed(seed);
        EXPECT_FALSE(RandomUtil::DoRandByPercent(percentDraw));
        Random::Seed(seed);
        EXPECT_TRUE(RandomUtil::DoRandByPercent(std::nextafter(percentDraw, 200.0f)));
    }
    // A chance of 0 must fail even on a draw of 0, since 0 is not below 0. 100.5 lies above the
    // whole range, so it succeeds even if the draw were exactly 100.
    for (int i = 0; i < 200; ++i) {
        ASSERT_FALSE(RandomUtil::DoRand(0.0f));
        ASSERT_FALSE(RandomUtil::DoRandByPercent(0.0f));
        ASSERT_TRUE(RandomUtil::DoRandByPercent(100.5f));
    }
}

TEST(UtilRandom, RandomInListTakesTheIntegerDrawAsIndex) {
    const std::vector<int> list = {10, 20, 30, 40};
    std::set<int> seen;
    // Enough seeds for all four indexes to turn up, which the size check after the loop confirms.
    // With fewer, an index that is never drawn would go untested.
    for (uint64_t seed = 1; seed <= 64; ++seed) {
        Random::Seed(seed);
        // The upper bound of an integer draw is exclusive, so passing the list size gives indexes
        // 0 to 3 and the result needs no clamping.
        int index = Random::Range(0, 4);
        Random::Seed(seed);
        EXPECT_EQ(RandomUtil::RandomInList(list), list[static_cast<size_t>(index)]);
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), 4u) << "the last element is reachable";
    EXPECT_EQ(RandomUtil::RandomInList(std::vector<float>{2.5f}), 2.5f);
}

// The fallback is the value-initialised element: 0 for numbers and null for raw and shared
// pointers. Callers can't tell that 0 from a real element, so the warning is the only sign of an
// empty list.
TEST(UtilRandom, RandomInListOfAnEmptyListGivesTheDefaultAndWarns) {
    LogCapture log;
    EXPECT_EQ(RandomUtil::RandomInList(std::vector<int>{}), 0);
    EXPECT_EQ(RandomUtil::RandomInList(std::vector<std::shared_ptr<WeightedRec>>{}), nullptr);
    EXPECT_EQ(RandomUtil::RandomInList(std::vector<WeightedRec*>{}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "RandomInList"), 3);
}

// ---- weighted pick ----

namespace {

// Replays each seed's draw r and checks the pick against the expected index for that r.
// Returns the r values met.
template <typename List, typename IdOf>
std::set<int> CheckPicks(const List& list, int sum, const std::vector<int>& indexForR, IdOf idOf,
                         const std::vector<int>& ids) {
    std::set<int> seen;
    // The range of seeds must be wide enough to meet each r from 0 to sum - 1, or part of the
    // table stays unchecked. The returned set lets a caller verify that.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Random::Seed(seed);
        // Must match the draw made inside the pick, both in range and in being the first draw
        // after seeding. If the pick drew anything earlier, r would no longer predict its result.
        int r = Random::Range(0, sum);
        Random::Seed(seed);
        auto picked = WeightUtil::ComputedWeightInListOnlyOne(list);
        // Two lookups: r gives an index and the index gives an id. With weights 3, 5, 2 and r = 4,
        // indexForR[4] is 1 and ids[1] is 2, so the second element is expected. indexForR
        // therefore needs sum entries. idOf hides whether the element is a value or a pointer.
        EXPECT_EQ(idOf(picked), ids[static_cast<size_t>(indexForR[static_cast<size_t>(r)])]) << "r = " << r;
        seen.insert(r);
    }
    return seen;
}

}  // namespace

// The walk stops at the first running total that is >= r. For r = 3 the total 3 is enough; for r =
// 4 it goes on to 8. Because r starts at 0, the first element gets 4 of the 10 draws and the last
// gets 1, so the shares are 4, 5, 1 and not the weights 3, 5, 2.
TEST(UtilWeight, RunningTotalAtLeastTheDrawWinsForValuesPointersAndShared) {
    // Weights 3, 5, 2: r 0..3 -> first, 4..8 -> second, 9 -> third.
    const std::vector<int> indexForR = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2};
    const std::vector<int> ids = {1, 2, 3};
    std::vector<WeightedRec> values = {{3, 1}, {5, 2}, {2, 3}};
    // These pointers refer into values, so that vector must not grow or be destroyed while raw is
    // in use.
    std::vector<WeightedRec*> raw = {&values[0], &values[1], &values[2]};
    std::vector<std::shared_ptr<WeightedRec>> shared;
    for (const WeightedRec& v : values) shared.push_back(std::make_shared<WeightedRec>(v));

    // Coverage is checked for this call only. The other two run through the same seeds and the
    // same sum, so they meet the same r values.
    auto seen = CheckPicks(values, 10, indexForR, [](const WeightedRec& w) { return w.id; }, ids);
    EXPECT_EQ(seen.size(), 10u) << "every r from 0 to 9 was drawn";
    CheckPicks(raw, 10, indexForR, [](const WeightedRec* w) { return w->id; }, ids);
    CheckPicks(shared, 10, indexForR, [](const std::shared_ptr<WeightedRec>& w) { return w->id; }, ids);

    // No reseed here: whichever element wins, its pointer must equal one of the three in the list.
    auto picked = WeightUtil::ComputedWeightInListOnlyOne(shared);
    EXPECT_TRUE(picked == shared[0] || picked == shared[1] || picked == shared[2])
        << "the same element is handed out, not a copy";
}

TEST(UtilWeight, ZeroWeightsStillPickTheFirstAtRZero) {
    LogCapture log;
    // The sum is 4. At r = 0 the first total, 0, already satisfies 0 >= 0, so an element of weight
    // 0 wins one draw in four. For r = 1 to 3 the walk moves on to the total 4.
    std::vector<WeightedRec> zeroFirst = {{0, 1}, {4, 2}};
    CheckPicks(zeroFirst, 4, {0, 1, 1, 1}, [](const WeightedRec& w) { return w.id; }, {1, 2});

    // With only zero weights the first total of 0 meets a draw of 0, so this counts as a regular
    // pick and logs no warning.
    std::vector<WeightedRec> allZero = {{0, 1}, {0, 2}};
    EXPECT_EQ(WeightUtil::ComputedWeightInListOnlyOne(allZero).id, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "WeightUtil"), 0);
}

TEST(UtilWeight, WalkWithoutAPickWarnsAndGivesTheLast) {
    LogCapture log;
    // The running totals are -1 and -3 and neither reaches the draw, so the walk runs off the end.
    // The last element is then returned instead of a default one.
    std::vector<WeightedRec> negative = {{-1, 1}, {-2, 2}};
    EXPECT_EQ(WeightUtil::ComputedWeightInListOnlyOne(negative).id, 2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "WeightUtil ComputedWeightInListOnlyOne error, default return last one item"),
              1);
}

TEST(UtilWeight, EmptyListGivesTheDefaultAndWarns) {
    LogCapture log;
    EXPECT_EQ(WeightUtil::ComputedWeightInListOnlyOne(std::vector<std::shared_ptr<WeightedRec>>{}), nullptr);
    EXPECT_EQ(WeightUtil::ComputedWeightInListOnlyOne(std::vector<WeightedRec*>{}), nullptr);
    // A record by value can't be null, so the default-built one comes back, known by its id of 0.
    // The lists above use ids from 1, which keeps the two apart.
    EXPECT_EQ(WeightUtil::ComputedWeightInListOnlyOne(std::vector<WeightedRec>{}).id, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "WeightUtil"), 3);
}

TEST(UtilList, CloneListKeepsOrderAndSharesElements) {
    std::vector<std::shared_ptr<WeightedRec>> list = {std::make_shared<WeightedRec>(1, 1),
                                                      std::make_shared<WeightedRec>(2, 2)};
    auto copy = ListUtil::CloneList(list);
    ASSERT_EQ(copy.size(), 2u);
    // Comparing shared pointers compares addresses, so this proves that both lists hold the same
    // objects. A change made to an element through the clone is visible through the original.
    EXPECT_EQ(copy[0], list[0]);
    EXPECT_EQ(copy[1], list[1]);
    copy.pop_back();
    EXPECT_EQ(list.size(), 2u) << "the clone is a list of its own";
    EXPECT_TRUE(ListUtil::CloneList(std::vector<int>{}).empty());
}

// ---- clock ----

TEST(UtilClock, TimestampsAreUtcAndFollowTheOverride) {
    {
        WallClockOverride fixed(kNewYearEveUtcMs);
        // The 250 ms are dropped: 1735677015250 / 1000 gives 1735677015.
        EXPECT_EQ(DateUtil::GetTimestamp(), 1735677015LL);
        EXPECT_EQ(DateUtil::GetTimestampMillis(), kNewYearEveUtcMs);
        {
            // One millisecond before the epoch tells flooring from plain integer division, which
            // would cut -1 / 1000 to 0.
            WallClockOverride inner(-1);
            EXPECT_EQ(DateUtil::GetTimestamp(), -1) << "whole seconds floor before the epoch";
        }
        EXPECT_EQ(DateUtil::GetTimestampMillis(), kNewYearEveUtcMs) << "the inner override restored the outer";
        int64_t now = 1000;
        // This override calls the function at each reading, so the later change of now is seen. It
        // captures now by reference, so now has to be declared first and outlive it.
        WallClockOverride scripted([&] { return now; });
        now = 61000;
        EXPECT_EQ(DateUtil::GetTimestamp(), 61);
    }
    // The source of the current time is empty when no override is active, which shows that the
    // nested overrides were unwound completely.
    EXPECT_FALSE(WallClock::GetNow()) << "the system clock is back";
    int64_t real = DateUtil::GetTimestamp();
    EXPECT_GT(real, 1735677015LL);
    // The two readings are taken at different moments and may fall on either side of a second
    // boundary, hence the tolerance.
    EXPECT_NEAR(static_cast<double>(DateUtil::GetTimestampMillis() / 1000), static_cast<double>(real), 2.0);
}

TEST(UtilClock, LocalDayHourAndTicksUseTheLocalZone) {
    WallClockOverride fixed(kNewYearEveUtcMs);
    {
        // The zone is process-wide state, so each one is set within its own block and put back
        // before the next.
        ScopedTimeZone utc("UTC0");
        EXPECT_EQ(DateUtil::GetDayOfYear(), 366) << "2024 is a leap year";
        EXPECT_EQ(DateUtil::GetHour(), 20);
    }
    {
        // POSIX zone strings count hours west of Greenwich as positive, so the minus sign here
        // means east.
        ScopedTimeZone east("CST-8");  // UTC+8: already 04:30 on New Year's Day
        EXPECT_EQ(DateUtil::GetDayOfYear(), 1);
        EXPECT_EQ(DateUtil::GetHour(), 4);
        // A tick is 100 ns, so 10000 make a millisecond. The zone offset is added in milliseconds
        // before the multiplication; added afterwards it would be 10000 times too small.
        EXPECT_EQ(WallClock::LocalTicks(), WallClock::kUnixEpochTicks + (kNewYearEveUtcMs + 8 * 3600 * 1000LL) * 10000);
        EXPECT_EQ(DateUtil::GetTimestamp(), 1735677015LL) << "the zone never moves UTC";
    }
}

// The minute text doesn't wrap at 60: 7500 s is 125 minutes and gives 125:00, while the hour text
// splits it into 02:05:00. Two digits are a minimum width and not a limit, as 101:41:40 shows.
// INT_MIN is included because it can't be negated in an int, so negative values have to be caught
// before any sign change.
TEST(UtilClock, CountDownTexts) {
    struct Case {
        int totalSec;
        const char* minStr;
        const char* hourStr;
    };
    const Case cases[] = {
        {0, "00:00", "00:00:00"},
        {9, "00:09", "00:00:09"},
        {61, "01:01", "00:01:01"},
        {599, "09:59", "00:09:59"},
        {600, "10:00", "00:10:00"},
        {3661, "61:01", "01:01:01"},
        {7500, "125:00", "02:05:00"},
        {35999, "599:59", "09:59:59"},
        {36000, "600:00", "10:00:00"},
        {101 * 3600 + 41 * 60 + 40, "6101:40", "101:41:40"},
        {-5, "00:00", "00:00:00"},  // an overshooting count-down shows zero
        {INT_MIN, "00:00", "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateUtil::SecToFormatMinStr(c.totalSec), c.minStr) << c.totalSec;
        EXPECT_EQ(DateUtil::SecToFormatHourStr(c.totalSec), c.hourStr) << c.totalSec;
    }
}

// ---- user id ----

TEST(UtilUuid, ProductOfBytesMinusLocalTicksInHex) {
    // The id is the product of (byte + 1) over all 16 bytes, modulo 2^64, minus the local ticks,
    // printed as unsigned hex. The + 1 keeps a zero byte from wiping out the product. UTC makes
    // local and UTC ticks equal, so the clock can be set straight from a tick value.
    ScopedTimeZone utc("UTC0");
    // The inverse of the tick formula. It is exact only for whole milliseconds, so the tick values
    // in the cases are multiples of 10000.
    auto msForTicks = [](int64_t ticks) { return (ticks - WallClock::kUnixEpochTicks) / 10000; };
    std::array<uint8_t, 16> zeros{};
    std::array<uint8_t, 16> ones{};
    ones.fill(1);
    std::array<uint8_t, 16> full{};
    full.fill(255);
    std::array<uint8_t, 16> firstFourteen{};
    // One factor of 14 + 1 and fifteen factors of 1 give 15, the single digit f.
    firstFourteen[0] = 14;
    std::array<uint8_t, 16> counting{};
    // Bytes 1 to 16 become the factors 2 to 17, whose product is 17! and still fits into 64 bits.
    for (int i = 0; i < 16; ++i) counting[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);

    struct Case {
        std::array<uint8_t, 16> bytes;
        int64_t localTicks;
        const char* id;
    };
    const Case cases[] = {
        {zeros, 0, "1"},                          // no leading zeros
        {firstFourteen, 0, "f"},                  // lower case
        {ones, 0, "10000"},                       // 2^16
        {counting, 0, "1437eeecd8000"},           // 17!
        {full, 0, "0"},                           // 256^16 wraps to 0
        {zeros, 10000, "ffffffffffffd8f1"},       // 1 - 10000 as two's complement
        {full, 10000, "ffffffffffffd8f0"},
    };
    for (const Case& c : cases) {
        WallClockOverride fixed(msForTicks(c.localTicks));
        // Guards the set-up: if the clock were not exactly at the wanted tick, a wrong id below
        // would say nothing about the helper.
        ASSERT_EQ(WallClock::LocalTicks(), c.localTicks);
        EXPECT_EQ(UuidUtil::GenUuIdFromBytes(c.bytes), c.id);
    }
}

TEST(UtilUuid, FreshIdsAreLowerHexAndDiffer) {
    // 64 bits take at most 16 hex digits, and fewer when the leading ones are zero, so the length
    // is not fixed.
    const std::regex hex("[0-9a-f]{1,16}");
    std::set<std::string> ids;
    for (int i = 0; i < 8; ++i) {
        std::string id = UuidUtil::GenUuId();
        EXPECT_TRUE(std::regex_match(id, hex)) << id;
        ids.insert(id);
    }
    // Asks only for some difference among the eight. Different bytes can share a product, so full
    // uniqueness is not something the formula guarantees.
    EXPECT_GT(ids.size(), 1u);
}

// ---- battle value ----

TEST(UtilBattleValue, FormulaInSinglePrecisionTruncatedTowardZero) {
    // The long case shows the parts: attack is (100 + 60) x 1.5 x 1.25 = 300, the defences count
    // 1.5 each, health 0.7, and the rates 500 each. Crit effect is measured from 1.5, so 2.0 adds
    // 250 and 1.0 takes 250 away; that is why the neutral rows carry 1.5 and not 0.
    struct Case {
        float adAtk, apAtk, adDef, apDef, maxHp, dodge, crit, critEffect, atkSpeed, toughness, cdReduce;
        int expected;
    };
    // Floats between 2^24 and 2^25 are 2 apart, so adding less than 1 changes nothing. The four
    // small terms together make about 3.9 and would show if they were added up first, so the order
    // of the sum is part of the result.
    const float tiny = 1.0f / 512.0f;  // each x 500 adds 0.9765625, lost against 25165824 in float
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 1.5f, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 1.5f, 1, 0, 0, 0},
        // 300 + 15 + 30 + 700 + 125 + 250 + 250 + 62.5 + 31.25 = 1763.75
        {100, 60, 10, 20, 1000, 0.25f, 0.5f, 2.0f, 1.25f, 0.125f, 0.0625f, 1763},
        {0, 0, 0, 0, 0, 0, 0, 1.0f, 0, 0, 0, -250},
        {0, 0, 0, 0, 0, 0, 0, 1.499f, 0, 0, 0, 0},  // about -0.5 cuts to 0, not -1
        // Summed in order, each small term rounds away; summed small-first it would not.
        {16777216.0f, 0, 0, 0, 0, tiny, tiny, 1.5f, 1, tiny, tiny, 25165824},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleValueComputedUtil::ComputedBattleValue(c.adAtk, c.apAtk, c.adDef, c.apDef, c.maxHp, c.dodge,
                                                               c.crit, c.critEffect, c.atkSpeed, c.toughness,
                                                               c.cdReduce),
                  c.expected);
    }
}

// ---- float and int extensions ----

TEST(UtilClassExpond, RoundHalvesToEven) {
    // On a tie the even neighbour wins: 2.5 gives 2 and 3.5 gives 4. In the last row 0.49999997 +
    // 0.5 falls halfway between 1 and the float below it and rounds to 1 before any cutting.
    // EXPECT_EQ treats -0 and 0 as equal, so the sign of a zero is not tested.
    struct Case {
        float x, expected;
    };
    const Case cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2}, {-3.5f, -4},
        {2.4f, 2}, {2.6f, 3}, {-2.4f, -2}, {-2.6f, -3}, {7.0f, 7}, {0.0f, 0},
        {0.49999997f, 1},  // the + 0.5 is done in single precision and lands on 1
    };
    for (const Case& c : cases) EXPECT_EQ(ClassExpond::Round(c.x), c.expected) << c.x;
}

TEST(UtilClassExpond, TruncationAndItsText) {
    EXPECT_EQ(ClassExpond::ToInt(2.9f), 2);
    EXPECT_EQ(ClassExpond::ToInt(-2.9f), -2);
    // Casting NaN or an out-of-range float to int is undefined in C++, so these inputs have to be
    // sorted out before the cast: NaN becomes 0 and large values stop at the int limits.
    EXPECT_EQ(ClassExpond::ToInt(NAN), 0);
    EXPECT_EQ(ClassExpond::ToInt(1e10f), INT_MAX);
    EXPECT_EQ(ClassExpond::ToInt(-1e10f), INT_MIN);
    EXPECT_EQ(ClassExpond::ToDisplayStr(12.9f), "12");
    EXPECT_EQ(ClassExpond::ToDisplayStr(-12.9f), "-12");
    // The text is that of the truncated integer. Formatting a truncated float instead would keep
    // the sign and print -0.
    EXPECT_EQ(ClassExpond::ToDisplayStr(-0.5f), "0") << "no minus sign on a zero";
}

TEST(UtilClassExpond, EpsilonComparisonsAreStrict) {
    EXPECT_FLOAT_EQ(ClassExpond::EPS, 1e-5f);
    EXPECT_FLOAT_EQ(ClassExpond::negativeEPS, -1e-5f);
    // A value exactly at the tolerance does not count as zero; only a magnitude below EPS does.
    EXPECT_FALSE(ClassExpond::IsEqual0(1e-5f));
    EXPECT_FALSE(ClassExpond::IsEqual0(-1e-5f));
    EXPECT_TRUE(ClassExpond::IsEqual0(9e-6f));
    EXPECT_TRUE(ClassExpond::IsEqual0(-9e-6f));
    // A gap of about 0.000001 is inside the tolerance and compares as equal, while 0.0001 gives
    // the sign of the difference. Such equality is not transitive: two values close to a third can
    // be further apart than EPS, so it makes a poor sort order.
    EXPECT_EQ(ClassExpond::CompareTo(1.0f, 1.000001f), 0.0f);
    EXPECT_EQ(ClassExpond::CompareTo(1.0f, 1.0001f), -1.0f);
    EXPECT_EQ(ClassExpond::CompareTo(1.0001f, 1.0f), 1.0f);
    EXPECT_TRUE(ClassExpond::IsEqual(1.0f, 1.000001f));
    EXPECT_FALSE(ClassExpond::IsEqual(1.0f, 1.0001f));
}

// The unit follows from the length of the number's text: up to 4 characters stay as they are, 5 to
// 7 give k, 8 to 10 give m and 11 give b. So 1234567 is still 1234.5k and 12345678 is 12.3m. A
// positive int has at most 10 digits, so only negative numbers reach b.
TEST(UtilClassExpond, ConvertUnitCutsTheText) {
    struct Case {
        int n;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {9999, "9999"},
        {-999, "-999"},
        {10000, "10.0k"},
        {12345, "12.3k"},
        {99999, "99.9k"},  // cut, never rounded up
        {100000, "100.0k"},
        {123456, "123.4k"},
        {1234567, "1234.5k"},
        {12345678, "12.3m"},
        {2147483647, "2147.4m"},
        {-1234, "-1.2k"},  // the sign counts toward the length
        {-12345, "-12.3k"},
        {-1000000000, "-1.0b"},
        {INT_MIN, "-2.1b"},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassExpond::ConvertUnit(c.n), c.text) << c.n;
}

// ---- screen shape and platform ----

namespace {

class UtilScreen : public ::testing::Test {
protected:
    // The detected shape is kept in a static, so it is cleared both before and after each test;
    // otherwise one test's device would decide the result of the next.
    void SetUp() override { FixScreenUtil::fixScreenEnum = FixScreenEnum::Unknown; }
    void TearDown() override { FixScreenUtil::fixScreenEnum = FixScreenEnum::Unknown; }
    platform::TestHost host;
};

}  // namespace

TEST_F(UtilScreen, LongScreenNeedsAMainCameraAtMostHalfAsWideAsTall) {
    EXPECT_FALSE(FixScreenUtil::IsLongIphoneScreen()) << "no camera";
    platform::Camera* cam = platform::Camera::CreateMain();
    EXPECT_FALSE(FixScreenUtil::IsLongIphoneScreen()) << "750 x 1334";
    // The camera's aspect follows the screen until it is set by hand: 1080 / 2340 is about 0.46,
    // against 0.56 for 750 x 1334.
    platform::Screen::SetSize(1080, 2340);
    EXPECT_TRUE(FixScreenUtil::IsLongIphoneScreen());
    // An aspect set on the camera takes precedence over the screen size. The cut lies between 0.51
    // and 0.52, so a screen slightly wider than half its height still counts as long.
    cam->SetAspect(0.51f);
    EXPECT_TRUE(FixScreenUtil::IsLongIphoneScreen());
    cam->SetAspect(0.52f);
    EXPECT_FALSE(FixScreenUtil::IsLongIphoneScreen());
}

// On the iOS player the model name decides, with surrounding blanks ignored, and the size plays no
// part. In the editor width / height decides, with a pad being wider than 0.7: 1334 / 750 is about
// 1.78.
TEST_F(UtilScreen, DetectLogsTheSizeAndClassifies) {
    struct Case {
        RuntimePlatform platform;
        const char* model;
        int width, height;
        FixScreenEnum expected;
    };
    const Case cases[] = {
        {RuntimePlatform::IPhonePlayer, " iPad13,4 ", 2048, 2732, FixScreenEnum::Pad},
        {RuntimePlatform::IPhonePlayer, "iPhone14,2", 1170, 2532, FixScreenEnum::Phone},
        {RuntimePlatform::LinuxEditor, "PC", 1334, 750, FixScreenEnum::Pad},
        {RuntimePlatform::LinuxEditor, "PC", 700, 1000, FixScreenEnum::Phone},  // exactly 0.7 is not wider
        {RuntimePlatform::LinuxPlayer, "PC", 1334, 750, FixScreenEnum::Phone},  // only the editor judges by shape
        {RuntimePlatform::Android, "SM-X700", 2560, 1600, FixScreenEnum::Phone},
    };
    for (const Case& c : cases) {
        DeviceInfoOverride device(c.platform, std::string(c.model));
        platform::Screen::SetSize(c.width, c.height);
        // A new capture for each row, so a line logged for an earlier size can't satisfy the
        // count.
        LogCapture log;
        EXPECT_EQ(FixScreenUtil::Detect(), c.expected) << c.model << " " << c.width << "x" << c.height;
        std::string line = "screen:" + std::to_string(c.width) + "," + std::to_string(c.height);
        EXPECT_EQ(log.Count(LogLevel::Info, line), 1) << line;
    }
}

TEST_F(UtilScreen, FirstLookupDetectsOnceForTheProcess) {
    EXPECT_EQ(FixScreenUtil::fixScreenEnum, FixScreenEnum::Unknown);
    LogCapture log;
    {
        DeviceInfoOverride pad(RuntimePlatform::IPhonePlayer, std::string("iPad8,1"));
        EXPECT_EQ(FixScreenUtil::GetFixScreenEnum(), FixScreenEnum::Pad);
    }
    // The default device would be classed as a phone, so Pad can only come from the stored value.
    EXPECT_EQ(FixScreenUtil::GetFixScreenEnum(), FixScreenEnum::Pad) << "kept after the device changed";
    // The size is logged by detection, so one line for two lookups proves that the second did not
    // detect again.
    EXPECT_EQ(log.CountContaining("screen:"), 1);
    EXPECT_EQ(FixScreenUtil::FIX_LONG_SCREEN_TOP_DIFF_HEIGHT, 50);
    EXPECT_EQ(FixScreenUtil::FIX_LONG_SCREEN_BOTTOM_DIFF_HEIGHT, 80);
}

TEST(UtilPlatform, ChecksFollowTheDevice) {
    // The device of a plain test run. The override rows are checked against it again at the end.
    EXPECT_EQ(platform::DeviceInfo::Platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(platform::DeviceInfo::DeviceModel(), "PC");

    struct Case {
        RuntimePlatform platform;
        const char* model;
        bool iPad, editor, iOS, iPhone, android;
    };
    const Case cases[] = {
        {RuntimePlatform::LinuxPlayer, "PC", false, false, false, false, false},
        {RuntimePlatform::WindowsEditor, "PC", false, true, false, false, false},
        {RuntimePlatform::OSXEditor, "MacBookPro18,1", false, true, false, false, false},
        {RuntimePlatform::LinuxEditor, "PC", false, true, false, false, false},
        {RuntimePlatform::OSXPlayer, "Mac", false, false, false, false, false},
        {RuntimePlatform::IPhonePlayer, "iPhone12,1", false, false, true, true, false},
        {RuntimePlatform::IPhonePlayer, "  IPAD7,5\t", true, false, true, false, false},
        {RuntimePlatform::IPhonePlayer, "my iPad", false, false, true, true, false},  // must start with it
        {RuntimePlatform::Android, "Pixel 7", false, false, false, false, true},
    };
    // An iPhone is any iOS device whose model doesn't begin with iPad, ignoring case and outer
    // blanks. So exactly one of IsIPad and IsIPhone holds on iOS, and an odd model name falls to
    // the phone side.
    for (const Case& c : cases) {
        DeviceInfoOverride device(c.platform, std::string(c.model));
        SCOPED_TRACE(c.model);
        EXPECT_EQ(Platform::IsIPad(), c.iPad);
        EXPECT_EQ(Platform::IsEditor(), c.editor);
        EXPECT_EQ(Platform::IsIOS(), c.iOS);
        EXPECT_EQ(Platform::IsIPhone(), c.iPhone);
        EXPECT_EQ(Platform::IsAndroid(), c.android);
    }
    EXPECT_EQ(platform::DeviceInfo::Platform(), RuntimePlatform::LinuxPlayer) << "restored";
    EXPECT_EQ(platform::DeviceInfo::DeviceModel(), "PC");
}

// ---- clipboard ----

TEST(UtilClipboard, CopyReportsWhetherTheBackEndTookTheText) {
    // The back end is process-wide, so the test clears it first instead of relying on what ran
    // before.
    platform::Clipboard::SetBackend({});
    EXPECT_FALSE(DeviceCopyUtil::CopyToDeviceCopyBoard("uid-123")) << "no back end, no copy";

    std::string copied;
    // The function holds a reference to the local copied, so it must be replaced before this test
    // returns.
    platform::Clipboard::SetBackend([&](std::string_view text) {
        copied = text;
        return true;
    });
    // Text outside ASCII checks that the bytes arrive unchanged and uncut.
    EXPECT_TRUE(DeviceCopyUtil::CopyToDeviceCopyBoard("用户ID 123"));
    EXPECT_EQ(copied, "用户ID 123");

    platform::Clipboard::SetBackend([](std::string_view) { return false; });
    EXPECT_FALSE(DeviceCopyUtil::CopyToDeviceCopyBoard("x"));
    platform::Clipboard::SetBackend({});
    EXPECT_FALSE(platform::Clipboard::HasBackend());
}
