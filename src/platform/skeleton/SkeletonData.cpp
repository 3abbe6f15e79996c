/*
 * Turns skeleton JSON into shared, read-only data and samples the keyframes in it. Load looks in a
 * cache keyed by path, then reads the text and hands it to Parse; when either step yields nothing
 * it falls back to MakePlaceholder, so it does not return null. Parse fills the slots before the
 * animations, because ReadTimelines turns slot names into indexes through FindSlotIndex. Bad
 * timeline data costs only its own channel or slot, while text that is not a JSON object costs the
 * whole skeleton. SampleKeys depends on the time order that ReadKeys enforces.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/resources/ResourceSource.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

// Entries belong to the resource source counted by generation. They are shared pointers, so
// clearing the map leaves skeletons that callers still hold alive.
struct Cache {
    uint64_t generation = 0;
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> byPath;
};

Cache& TheCache() {
    static Cache c;
    return c;
}

// A value of the wrong type counts as missing: "scale": "2" gives the fallback, not 2.
float Number(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Missing, non-string and empty text all come back empty, so callers need only one test.
std::string Text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// One channel's keys into `out`; the reason when they cannot be used.
std::string ReadKeys(const nlohmann::json& list, int n, std::vector<Keyframe>& out) {
    if (!list.is_array()) return "is not a list of keys";
    out.reserve(list.size());
    for (const auto& k : list) {
        if (!k.is_object()) return "has a key that is not an object";
        auto t = k.find("time");
        if (t == k.end() || !t->is_number()) return "has a key without a time";
        Keyframe key;
        key.time = t->get<float>();
        // Equal times pass and make a jump: 0.4 then 0.4 is accepted, 0.4 then 0.3 is refused.
        // SampleKeys does a binary search that needs this order.
        if (!out.empty() && key.time < out.back().time) return "has keys out of time order";
        auto v = k.find("value");
        if (v == k.end()) return "has a key without a value";
        // Only a one-number channel may give a bare number; a list of one number also works,
        // through the branch below.
        if (n == 1 && v->is_number()) {
            key.value[0] = v->get<float>();
        } else {
            if (!v->is_array() || v->size() != static_cast<size_t>(n))
                return "has a value that is not " + std::to_string(n) + " numbers";
            for (int i = 0; i < n; ++i) {
                if (!(*v)[i].is_number()) return "has a value that is not " + std::to_string(n) + " numbers";
                key.value[i] = (*v)[i].get<float>();
            }
        }
        if (auto c = k.find("curve"); c != k.end()) {
            // A curve that is not a string becomes empty text, matches no name and is refused like
            // a misspelt one. Leaving the field out keeps the key's Linear default.
            std::string curve = c->is_string() ? c->get<std::string>() : std::string();
            if (curve == "linear")
                key.curve = Curve::Linear;
            else if (curve == "ease")
                key.curve = Curve::Ease;
            else if (curve == "stepped")
                key.curve = Curve::Stepped;
            else
                return "has an unknown curve";
        }
        out.push_back(key);
    }
    // An empty reason means success. On failure the keys read so far are still in the output, so
    // the caller has to clear it.
    return {};
}

// The slot timelines of one animation; what cannot be used is reported and left out.
void ReadTimelines(const SkeletonData& d, const nlohmann::json& body, AnimationData& a) {
    auto tls = body.find("timelines");
    if (tls == body.end()) return;
    const std::string where = "skeleton " + d.Path() + ".skel.json: animation \"" + a.name + "\"";
    if (!tls->is_object()) {
        Log::Error(where + ": timelines are not an object; left out");
        return;
    }
    for (const auto& [slotName, channels] : tls->items()) {
        SlotTimeline tl;
        // Stored as an index, so the slot list must be complete by now and must not be reordered
        // later.
        tl.slot = d.FindSlotIndex(slotName);
        const std::string at = where + ", slot \"" + slotName + "\"";
        if (tl.slot < 0) {
            Log::Error(at + ": no such slot; its timeline is left out");
            continue;
        }
        if (!channels.is_object()) {
            Log::Error(at + ": the timeline is not an object; left out");
            continue;
        }
        for (const auto& [channel, keys] : channels.items()) {
            std::vector<Keyframe>* into = channel == "offset"     ? &tl.offset
                                          : channel == "rotation" ? &tl.rotation
                                          : channel == "scale"    ? &tl.scale
                                          : channel == "color"    ? &tl.color
                                                                  : nullptr;
            if (!into) {
                Log::Error(at + ": unknown channel \"" + channel + "\"; left out");
                continue;
            }
            // The chosen vector also tells which channel this is: rotation takes 1 number, color
            // 4, offset and scale 2.
            int n = into == &tl.rotation ? 1 : into == &tl.color ? 4 : 2;
            if (std::string why = ReadKeys(keys, n, *into); !why.empty()) {
                // A channel is used whole or not at all: if its third key is bad, the first two go
                // too. The slot's other channels are kept.
                into->clear();
                Log::Error(at + ": " + channel + " " + why + "; left out");
            }
        }
        // A slot whose channels were all refused or empty adds no timeline.
        if (!tl.offset.empty() || !tl.rotation.empty() || !tl.scale.empty() || !tl.color.empty())
            a.timelines.push_back(std::move(tl));
    }
}

}  // namespace

// When there are no keys the output is left untouched, so callers can preset it. At most four
// numbers may be asked for, the size of a key's value.
bool SampleKeys(const std::vector<Keyframe>& keys, float time, int n, float* out) {
    if (keys.empty()) return false;
    // The first key after `time`: the segment ends there (keys at the same time jump).
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    // Outside the keys the nearest end holds. With keys at 0 and 0.4, time 0.4 already finds no
    // later key and takes the last value; a single key always ends up here.
    if (next == keys.begin() || next == keys.end()) {
        const Keyframe& k = next == keys.end() ? keys.back() : keys.front();
        for (int i = 0; i < n; ++i) out[i] = k.value[i];
        return true;
    }
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    // The divisor cannot be zero, since the search guarantees a.time <= time < b.time. Keys at 0
    // and 0.4 sampled at 0.1 give f = 0.25, which Ease turns into 0.15625.
    float f = (time - a.time) / (b.time - a.time);
    if (b.curve == Curve::Ease)
        f = f * f * (3 - 2 * f);
    else if (b.curve == Curve::Stepped)
        f = 0;
    for (int i = 0; i < n; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return true;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    Cache& c = TheCache();
    uint64_t gen = Resources::SourceGeneration();
    // A changed source may hold different files under the same paths, so all entries go at once.
    if (gen != c.generation) {
        c.byPath.clear();
        c.generation = gen;
    }
    if (auto it = c.byPath.find(path); it != c.byPath.end()) return it->second;
    std::shared_ptr<SkeletonData> data;
    if (auto text = Resources::Source().ReadFile(path + ".skel.json")) data = Parse(path, *text);
    else Log::Warning("skeleton " + path + ".skel.json is missing; using a placeholder skeleton");
    if (!data) data = MakePlaceholder(path);
    // Placeholders are cached as well, which keeps the missing-file warning to one per path until
    // the source changes.
    c.byPath.emplace(path, data);
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& path, const std::string& text) {
    // The arguments mean no callback, no exceptions and comments allowed; broken text yields a
    // discarded value, tested next.
    auto j = nlohmann::json::parse(text, nullptr, false, true);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("skeleton " + path + ".skel.json is not a JSON object; using a placeholder skeleton");
        return nullptr;
    }
    auto d = std::make_shared<SkeletonData>();
    d->path_ = path;
    // Zero or negative scales leave the default in place.
    if (float scale = Number(j, "scale", kDefaultScale); scale > 0) d->scale_ = scale;
    if (std::string atlas = Text(j, "atlas"); !atlas.empty()) {
        d->atlas_ = Resources::LoadAtlas(atlas);
        if (!d->atlas_) Log::Warning("skeleton " + path + ": atlas " + atlas + " is missing");
    }
    if (auto slots = j.find("slots"); slots != j.end() && slots->is_array()) {
        for (const auto& s : *slots) {
            // Skipped entries take no index: with "a", an unnamed slot and "b", the index of "b"
            // is 1.
            if (!s.is_object() || Text(s, "name").empty()) continue;
            SlotData slot{Text(s, "name"), Text(s, "attachment"), {}};
            if (auto o = s.find("offset"); o != s.end() && o->is_array() && o->size() == 2 && (*o)[0].is_number() && (*o)[1].is_number())
                slot.offset = {(*o)[0].get<float>(), (*o)[1].get<float>()};
            d->slots_.push_back(std::move(slot));
        }
    }
    if (auto skins = j.find("skins"); skins != j.end() && skins->is_object()) {
        // The JSON library keeps object members sorted by key, so skins and animations are stored
        // in name order, not file order.
        for (const auto& [name, body] : skins->items()) {
            SkinData skin{name, {}};
            if (body.is_object())
                for (const auto& [slot, att] : body.items())
                    if (att.is_string()) skin.attachments[slot] = att.get<std::string>();
            d->skins_.push_back(std::move(skin));
        }
    }
    if (auto anims = j.find("animations"); anims != j.end() && anims->is_object()) {
        for (const auto& [name, body] : anims->items()) {
            AnimationData a{name, 0, {}, {}};
            if (body.is_object()) {
                // Read before the events, which are clamped to it: with a duration of 0.8 an event
                // at 1.2 moves to 0.8. The floor of 0 keeps the clamp's bounds in order.
                a.duration = std::max(0.0f, Number(body, "duration", 0));
                if (auto ev = body.find("events"); ev != body.end() && ev->is_array())
                    for (const auto& e : *ev)
                        if (e.is_object() && !Text(e, "name").empty())
                            a.events.push_back({Text(e, "name"), std::clamp(Number(e, "time", 0), 0.0f, a.duration)});
                // Stable, so events at the same time keep their listed order.
                std::stable_sort(a.events.begin(), a.events.end(), [](const EventData& x, const EventData& y) { return x.time < y.time; });
                ReadTimelines(*d, body, a);
            }
            // A body that is not an object still registers the name, with zero duration and no
            // events.
            d->animations_.push_back(std::move(a));
        }
    }
    return d;
}

std::shared_ptr<SkeletonData> SkeletonData::MakePlaceholder(const std::string& path) {
    auto d = std::make_shared<SkeletonData>();
    d->path_ = path;
    d->placeholder_ = true;
    return d;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    // Real skeletons stop here; a placeholder goes on to make up an entry, except for an empty
    // name.
    if (!placeholder_ || name.empty()) return nullptr;
    // Asking for the same name again returns the same entry. This writes to a mutable map inside a
    // const method, so lookups on a placeholder are not pure reads.
    auto it = madeUp_.find(name);
    if (it == madeUp_.end())
        it = madeUp_.emplace(std::string(name), AnimationData{std::string(name), kPlaceholderDuration, {}, {}}).first;
    return &it->second;
}

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& s : skins_)
        if (s.name == name) return &s;
    return nullptr;
}

// With duplicate names the first slot wins, and timelines for that name go to it.
int SkeletonData::FindSlotIndex(std::string_view name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace platform
