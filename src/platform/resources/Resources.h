#pragma once
// Packaged resources loaded by extension-less path ("Config/skill_config/30001",
// "Texture/item_icon/coin"). A path with nothing behind it gives null.
//
//   text      path + ".json" (or ".txt")
//   sprite    path + ".png", or an entry of "placeholders.json" in the path's folder
//             ({"coin": {"size": [100, 100], "color": "#ffd24a", "label": "金币"}}),
//             drawn as a coloured shape with its label
//   atlas     path + ".atlas.json" ({"image": "weapon.png", "regions": {"name": [x, y, w, h]}})
//   template  a builder registered under the path (Templates)
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class ResourceSource;
class GameObject;
class Transform;

struct TextAsset {
    std::string path;
    std::string text;
};

struct Sprite {
    static constexpr float kPixelsPerUnit = 100;
    std::string path;
    std::string imageFile;  // the PNG, or empty for a placeholder
    int width = 0;          // pixels
    int height = 0;
    int x = 0, y = 0;       // the sprite's rectangle inside its image (atlas regions)
    Vec2 pivot{0.5f, 0.5f};
    bool placeholder = false;
    Color color = Color::White();
    std::string label;
    // A drawn size in world units that overrides the pixel size (slot pictures scaled by their skeleton).
    Vec2 size{};
    Vec2 WorldSize() const {
        if (size.x > 0 && size.y > 0) return size;
        return {width / kPixelsPerUnit, height / kPixelsPerUnit};
    }
};

struct AtlasRegion {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

struct SpriteAtlas {
    std::string path;
    std::string imageFile;
    std::vector<AtlasRegion> regions;
    const AtlasRegion* FindRegion(std::string_view name) const;
    // A sprite cut from a region at 100 pixels per unit.
    std::shared_ptr<const Sprite> CutSprite(const AtlasRegion& region) const;
};

struct TemplateAsset {
    std::string path;
    GameObject* Instantiate(Transform* parent = nullptr) const;
};

class Resources {
public:
    // Null restores the folder source over AppPaths::AssetsRoot().
    static void SetSource(std::shared_ptr<ResourceSource> source);
    static const ResourceSource& Source();
    // Changes whenever the source is replaced; caches of parsed resources compare it.
    static uint64_t SourceGeneration();

    static std::shared_ptr<const TextAsset> LoadText(const std::string& path);
    static std::shared_ptr<const Sprite> LoadSprite(const std::string& path);
    static std::shared_ptr<const SpriteAtlas> LoadAtlas(const std::string& path);
    static std::shared_ptr<const TemplateAsset> LoadTemplate(const std::string& path);
};

}  // namespace platform
