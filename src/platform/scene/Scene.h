#pragma once
// Scenes: a named set of root objects built by a registered builder.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

using SceneBuilder = std::function<void()>;

// The registry of scenes by name. Builders create the scene's objects with GameObject::Create.
class SceneRegistry {
public:
    static bool Register(const std::string& name, SceneBuilder builder);
    static bool Has(const std::string& name);
    static const SceneBuilder* Find(const std::string& name);
};

// Scene loading as game code sees it.
class SceneManager {
public:
    // Replaces the active scene at the end of this frame. Unknown names log an error.
    static void LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();
};

}  // namespace platform
