/*
 * Finds root objects by name, keeps one table of scene builders for the whole program and passes
 * load requests to the Engine. LoadScene only checks the name and files a request; it runs no
 * builder itself.
 */
#include "platform/scene/Scene.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace platform {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->Name() == name) return r.get();
    return nullptr;
}

namespace {
// Built on the first call, so Register works even during static initialisation of other source
// files.
std::map<std::string, SceneBuilder, std::less<>>& SceneTable() {
    static std::map<std::string, SceneBuilder, std::less<>> table;
    return table;
}
}  // namespace

bool SceneRegistry::Register(const std::string& name, SceneBuilder builder) {
    SceneTable()[name] = std::move(builder);
    return true;
}

bool SceneRegistry::Has(const std::string& name) { return SceneTable().count(name) > 0; }

const SceneBuilder* SceneRegistry::Find(const std::string& name) {
    auto& t = SceneTable();
    auto it = t.find(name);
    // The pointer stays valid as more scenes are registered, since map nodes do not move.
    return it == t.end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!SceneRegistry::Has(name)) {
        Log::Error("LoadScene: no scene named '" + name + "' is registered");
        return;
    }
    Engine::Current().RequestSceneLoad(name);
}

const std::string& SceneManager::ActiveSceneName() { return Engine::Current().ActiveScene()->Name(); }

}  // namespace platform
