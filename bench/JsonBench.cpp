// Reading JSON with many keys in one object: a save's map, a configuration table, a server
// reply. Each should grow linearly with the number of keys.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "data/config/ConfigUtil.h"
#include "data/config/EqConfig.h"
#include "data/svr/HttpResponseData.h"
#include "data/svr/UserTutorialData.h"
#include "foundation/BaseResult.h"
#include "foundation/JsonUtil.h"
#include "foundation/OrderedMap.h"
#include "platform/core/Log.h"
#include "platform/resources/ResourceSource.h"
#include "platform/resources/Resources.h"

namespace {

// `prefix` then "k0":value,"k1":value,... then `suffix`.
std::string ManyKeys(const std::string& prefix, int keys, const std::string& value, const std::string& suffix) {
    std::string text = prefix;
    for (int i = 0; i < keys; ++i) {
        if (i) text += ',';
        text += "\"k" + std::to_string(i) + "\":" + value;
    }
    return text + suffix;
}

// A save record: the tutorial flags, one member per tutorial step seen.
void BM_SaveRecordMapField(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    const std::string text = ManyKeys(R"({"tutorialPassRecord":{)", static_cast<int>(state.range(0)), "true", "}}");
    for (auto _ : state) {
        auto record = game::JsonUtil::ToObject<game::UserTutorialData>(text);
        benchmark::DoNotOptimize(record);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveRecordMapField)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// The same through an insertion-ordered map, which keeps its keys in file order.
struct OrderedRecord {
    game::OrderedMap<int, int> counts;
    JSON_FIELDS(OrderedRecord, counts)
};
void BM_SaveRecordOrderedMapField(benchmark::State& state) {
    std::string text = R"({"counts":{)";
    for (int i = 0; i < state.range(0); ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":1";
    text += "}}";
    for (auto _ : state) {
        auto record = game::JsonUtil::ToObject<OrderedRecord>(text);
        benchmark::DoNotOptimize(record);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveRecordOrderedMapField)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// A configuration table whose record carries many members of its own, loaded as at start-up.
void BM_ConfigTableKeys(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    auto source = std::make_shared<platform::MemoryResourceSource>();
    source->Add("Config/Bench.json", ManyKeys(R"({"id":7,)", static_cast<int>(state.range(0)), "0", "}"));
    platform::Resources::SetSource(source);
    for (auto _ : state) {
        auto record = game::ConfigUtil::LoadRecord<game::EqConfig>("Config/Bench");
        benchmark::DoNotOptimize(record);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConfigTableKeys)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

// A server reply envelope with many members, parsed and read as the request layer does.
void BM_ReplyEnvelopeKeys(benchmark::State& state) {
    const std::string text =
        ManyKeys(R"({"responseCode":0,"responseMsg":"ok","responseData":{"userId":"u1"},)",
                 static_cast<int>(state.range(0)), "1", "}");
    for (auto _ : state) {
        auto tree = game::JsonUtil::JsonConvert->Parse(text);
        game::BaseResult<game::HttpRegisterData> envelope;
        game::json::Read(tree, envelope);
        benchmark::DoNotOptimize(envelope);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReplyEnvelopeKeys)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
