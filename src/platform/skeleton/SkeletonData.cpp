#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/resources/ResourceSource.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

struct Cache {
    uint64_t generation = 0;
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> byPath;
};

Cache& TheCache() {
    static Cache c;
    return c;
}

float Number(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string Text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    Cache& c = TheCache();
    uint64_t gen = Resources::SourceGeneration();
    if (gen != c.generation) {
        c.byPath.clear();
        c.generation = gen;
    }
    if (auto it = c.byPath.find(path); it != c.byPath.end()) return it->second;
    std::shared_ptr<SkeletonData> data;
    if (auto text = Resources::Source().ReadFile(path + ".skel.json")) data = Parse(path, *text);
    else Log::Warning("skeleton " + path + ".skel.json is missing; using a placeholder skeleton");
    if (!data) data = MakePlaceholder(path);
    c.byPath.emplace(path, data);
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& path, const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false, true);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("skeleton " + path + ".skel.json is not a JSON object; using a placeholder skeleton");
        return nullptr;
    }
    auto d = std::make_shared<SkeletonData>();
    d->path_ = path;
    if (float scale = Number(j, "scale", kDefaultScale); scale > 0) d->scale_ = scale;
    if (std::string atlas = Text(j, "atlas"); !atlas.empty()) {
        d->atlas_ = Resources::LoadAtlas(atlas);
        if (!d->atlas_) Log::Warning("skeleton " + path + ": atlas " + atlas + " is missing");
    }
    if (auto slots = j.find("slots"); slots != j.end() && slots->is_array()) {
        for (const auto& s : *slots) {
            if (!s.is_object() || Text(s, "name").empty()) continue;
            SlotData slot{Text(s, "name"), Text(s, "attachment"), {}};
            if (auto o = s.find("offset"); o != s.end() && o->is_array() && o->size() == 2 && (*o)[0].is_number() && (*o)[1].is_number())
                slot.offset = {(*o)[0].get<float>(), (*o)[1].get<float>()};
            d->slots_.push_back(std::move(slot));
        }
    }
    if (auto skins = j.find("skins"); skins != j.end() && skins->is_object()) {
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
            AnimationData a{name, 0, {}};
            if (body.is_object()) {
                a.duration = std::max(0.0f, Number(body, "duration", 0));
                if (auto ev = body.find("events"); ev != body.end() && ev->is_array())
                    for (const auto& e : *ev)
                        if (e.is_object() && !Text(e, "name").empty())
                            a.events.push_back({Text(e, "name"), std::clamp(Number(e, "time", 0), 0.0f, a.duration)});
                // Stable, so events at the same time keep their listed order.
                std::stable_sort(a.events.begin(), a.events.end(), [](const EventData& x, const EventData& y) { return x.time < y.time; });
            }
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
    if (!placeholder_ || name.empty()) return nullptr;
    auto it = madeUp_.find(name);
    if (it == madeUp_.end()) it = madeUp_.emplace(std::string(name), AnimationData{std::string(name), kPlaceholderDuration, {}}).first;
    return &it->second;
}

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& s : skins_)
        if (s.name == name) return &s;
    return nullptr;
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace platform
