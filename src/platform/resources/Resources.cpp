/*
 * Turns extension-less paths into texts, sprites, atlases and templates. File loads go through one
 * process-wide source, and Source() may replace it when the assets root has changed, which empties
 * the manifest cache and raises the generation. Only placeholder manifests are cached here; other
 * files are read again on each load, and the caller gets a fresh object.
 */
#include "platform/resources/Resources.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/resources/ResourceSource.h"
#include "platform/scene/Templates.h"

namespace platform {

namespace {

struct State {
    std::shared_ptr<ResourceSource> source;
    // Empty for a source given to SetSource, which exempts it from the root check in Source().
    std::string sourceRoot;  // the assets root the folder source was made for
    // Placeholder manifests by folder, parsed once per source.
    std::map<std::string, std::shared_ptr<nlohmann::json>> manifests;
    uint64_t generation = 0;  // bumped on every source change (SourceGeneration)
};

State& St() {
    static State s;
    return s;
}

// Source, root, cache and generation change together here. Manifests parsed from the old source
// must go, or sprites would be looked up in files the new one may not have. After SetSource(null)
// the next Source() call comes here again, so the generation rises twice.
void Reset(std::shared_ptr<ResourceSource> source, std::string root) {
    auto& s = St();
    s.source = std::move(source);
    s.sourceRoot = std::move(root);
    s.manifests.clear();
    ++s.generation;
}

// The caller must ensure four bytes from `at`. The uint8_t step matters where char is signed: 0x89
// would otherwise widen to 0xFFFFFF89 and spoil the higher bytes. Bytes 00 00 01 00 give 256.
uint32_t BigEndian32(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) | (uint32_t(uint8_t(b[at + 2])) << 8) |
           uint32_t(uint8_t(b[at + 3]));
}

// Width and height from a PNG's header.
bool PngSize(const std::string& bytes, int& w, int& h) {
    static const char sig[] = "\x89PNG\r\n\x1a\n";
    // 24 bytes reach to the end of the height: signature at 0, chunk name at 12, width at 16,
    // height at 20. Testing the length first keeps the later reads in bounds.
    if (bytes.size() < 24 || bytes.compare(0, 8, sig, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
    w = static_cast<int>(BigEndian32(bytes, 16));
    h = static_cast<int>(BigEndian32(bytes, 20));
    // A value above 2147483647 turns negative in the cast, so it is refused here along with zero.
    return w > 0 && h > 0;
}

// Takes six or eight hex digits, with or without '#'; another length gives white, and a character
// that is not hex counts as 0. "#ffd24a" gives 255, 210 and 74, each divided by 255, with alpha 1.
Color ParseColor(const std::string& hex) {
    auto nib = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return 0;
    };
    std::string h = hex.starts_with('#') ? hex.substr(1) : hex;
    if (h.size() != 6 && h.size() != 8) return Color::White();
    auto byte = [&](size_t i) { return (nib(h[i]) * 16 + nib(h[i + 1])) / 255.0f; };
    return {byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.0f};
}

std::pair<std::string, std::string> SplitFolder(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// Null means no manifest or a bad one. That null is cached too, so a folder is read, and a bad
// manifest logged, once per source. The pointer is good until Reset clears the cache.
const nlohmann::json* Manifest(const std::string& folder) {
    auto& s = St();
    auto it = s.manifests.find(folder);
    if (it == s.manifests.end()) {
        std::shared_ptr<nlohmann::json> parsed;
        std::string file = folder.empty() ? "placeholders.json" : folder + "/placeholders.json";
        if (auto text = Resources::Source().ReadFile(file)) {
            // These arguments turn exceptions off, so bad JSON comes back as discarded, and let
            // the file contain comments.
            parsed = std::make_shared<nlohmann::json>(nlohmann::json::parse(*text, nullptr, false, true));
            if (parsed->is_discarded() || !parsed->is_object()) {
                Log::Error("placeholder manifest " + file + " is not a JSON object");
                parsed.reset();
            }
        }
        it = s.manifests.emplace(folder, std::move(parsed)).first;
    }
    return it->second.get();
}

}  // namespace

void Resources::SetSource(std::shared_ptr<ResourceSource> source) { Reset(std::move(source), {}); }

const ResourceSource& Resources::Source() {
    auto& s = St();
    // The default source follows the host's assets setting.
    if (!s.source || (!s.sourceRoot.empty() && s.sourceRoot != AppPaths::AssetsRoot()))
        Reset(std::make_shared<FolderResourceSource>(AppPaths::AssetsRoot()), AppPaths::AssetsRoot());
    return *s.source;
}

// Caches kept outside this file (skeleton data) drop their entries when this changes.
uint64_t Resources::SourceGeneration() {
    // Called for its side effect: a changed assets root must raise the generation before it is
    // read, or caches would keep entries from the old root.
    Source();
    return St().generation;
}

std::shared_ptr<const TextAsset> Resources::LoadText(const std::string& path) {
    // When both files exist, the .json one wins.
    for (const char* ext : {".json", ".txt"}) {
        if (auto text = Source().ReadFile(path + ext)) return std::make_shared<TextAsset>(TextAsset{path, std::move(*text)});
    }
    return nullptr;
}

// A PNG wins over a manifest entry, and one with a bad header gives null without trying the
// manifest. Only the header is parsed here, for the size.
std::shared_ptr<const Sprite> Resources::LoadSprite(const std::string& path) {
    if (auto bytes = Source().ReadFile(path + ".png")) {
        auto sprite = std::make_shared<Sprite>();
        sprite->path = path;
        sprite->imageFile = path + ".png";
        if (!PngSize(*bytes, sprite->width, sprite->height)) {
            Log::Warning("sprite " + path + ".png is not a readable PNG");
            return nullptr;
        }
        return sprite;
    }
    auto [folder, name] = SplitFolder(path);
    const nlohmann::json* manifest = Manifest(folder);
    if (!manifest) return nullptr;
    auto it = manifest->find(name);
    if (it == manifest->end() || !it->is_object()) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->placeholder = true;
    sprite->width = 100;
    sprite->height = 100;
    if (auto size = it->find("size"); size != it->end() && size->is_array() && size->size() == 2) {
        sprite->width = size->at(0).get<int>();
        sprite->height = size->at(1).get<int>();
    }
    if (auto c = it->find("color"); c != it->end() && c->is_string()) sprite->color = ParseColor(c->get<std::string>());
    sprite->label = it->value("label", name);
    return sprite;
}

// Gives the first match, as a pointer into `regions`: it is good only while the atlas lives and
// that vector is unchanged.
const AtlasRegion* SpriteAtlas::FindRegion(std::string_view name) const {
    for (const auto& r : regions)
        if (r.name == name) return &r;
    return nullptr;
}

// imageFile names the whole sheet, and x and y place the cut inside it. An atlas without an image
// gives placeholders labelled with the region name.
std::shared_ptr<const Sprite> SpriteAtlas::CutSprite(const AtlasRegion& region) const {
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path + "/" + region.name;
    sprite->imageFile = imageFile;
    sprite->x = region.x;
    sprite->y = region.y;
    sprite->width = region.width;
    sprite->height = region.height;
    sprite->placeholder = imageFile.empty();
    sprite->label = region.name;
    return sprite;
}

std::shared_ptr<const SpriteAtlas> Resources::LoadAtlas(const std::string& path) {
    auto text = Source().ReadFile(path + ".atlas.json");
    if (!text) return nullptr;
    auto j = nlohmann::json::parse(*text, nullptr, false, true);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("atlas " + path + " is not a JSON object");
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->path = path;
    if (auto img = j.find("image"); img != j.end() && img->is_string()) {
        auto [folder, name] = SplitFolder(path);
        // The image name is relative to the atlas's folder: "weapon.png" in atlas "Texture/weapon"
        // gives "Texture/weapon.png".
        atlas->imageFile = folder.empty() ? img->get<std::string>() : folder + "/" + img->get<std::string>();
    }
    if (auto regions = j.find("regions"); regions != j.end() && regions->is_object()) {
        for (auto it = regions->begin(); it != regions->end(); ++it) {
            const auto& r = it.value();
            // A malformed region is skipped without a log line, and the rest still load.
            if (!r.is_array() || r.size() != 4) continue;
            atlas->regions.push_back({it.key(), r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()});
        }
    }
    return atlas;
}

// The asset holds just the path; nothing is built until Instantiate hands it to Templates.
std::shared_ptr<const TemplateAsset> Resources::LoadTemplate(const std::string& path) {
    if (!Templates::Has(path)) return nullptr;
    return std::make_shared<TemplateAsset>(TemplateAsset{path});
}

GameObject* TemplateAsset::Instantiate(Transform* parent) const { return Templates::Instantiate(path, parent); }

}  // namespace platform
