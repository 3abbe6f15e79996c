#pragma once
// The one entry for loading packaged resources by path, with a JSON variant for the tables.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "foundation/JsonUtil.h"
#include "platform/resources/Resources.h"

namespace game {

struct ResourceUtil {
    // T is one of the platform's resource kinds: TextAsset, Sprite, SpriteAtlas, TemplateAsset.
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& path) {
        if constexpr (std::is_same_v<T, platform::TextAsset>) return platform::Resources::LoadText(path);
        else if constexpr (std::is_same_v<T, platform::Sprite>) return platform::Resources::LoadSprite(path);
        else if constexpr (std::is_same_v<T, platform::SpriteAtlas>) return platform::Resources::LoadAtlas(path);
        else if constexpr (std::is_same_v<T, platform::TemplateAsset>) return platform::Resources::LoadTemplate(path);
        else static_assert(sizeof(T) == 0, "not a resource kind");
    }

    // Nothing when there is no text resource at the path or its text does not decode.
    template <class T>
    static std::optional<T> LoadJson(const std::string& path) {
        auto text = platform::Resources::LoadText(path);
        if (!text) return std::nullopt;
        return JsonUtil::ToObject<T>(text->text, false);
    }
};

}  // namespace game
