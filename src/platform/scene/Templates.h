#pragma once
// Object templates: builder functions registered under a resource path ("Prefab/Window/Toast").
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class Transform;

using TemplateBuilder = std::function<void(GameObject& root)>;

class Templates {
public:
    // The root handed to the builder is named after the last segment of the path;
    // `ui` gives it a RectTransform.
    static bool Register(std::string path, TemplateBuilder builder, bool ui = false);
    static bool Has(std::string_view path);
    // Tests take a template away again to see what its absence does.
    static void Unregister(std::string_view path);
    // What is registered at a path, so that a test standing its own builder in can put it back.
    struct Registration {
        TemplateBuilder builder;
        bool ui = false;
    };
    static std::optional<Registration> Find(std::string_view path);
    // Builds a fresh copy under `parent` (null: scene root). Null for an unknown path.
    // Creation hooks of the whole tree run after the builder has finished.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static std::vector<std::string> Paths();
};

// Registers a template at static initialisation, next to the component it carries.
#define PLATFORM_CONCAT_INNER(a, b) a##b
#define PLATFORM_CONCAT(a, b) PLATFORM_CONCAT_INNER(a, b)
#define REGISTER_TEMPLATE(path, ui, fn) \
    static const bool PLATFORM_CONCAT(templateRegistered_, __LINE__) = ::platform::Templates::Register(path, fn, ui)

}  // namespace platform
