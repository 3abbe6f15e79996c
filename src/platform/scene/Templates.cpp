/*
 * Keeps builder functions in a table keyed by path and runs them to make new objects. Instantiate
 * creates the root first, then lets the builder fill it in, all between the Engine's BeginBuild
 * and EndBuild.
 */
#include "platform/scene/Templates.h"

#include <map>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {
struct Entry {
    TemplateBuilder builder;
    bool ui;
};
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> t;
    return t;
}
}  // namespace

bool Templates::Register(std::string path, TemplateBuilder builder, bool ui) {
    Table()[std::move(path)] = {std::move(builder), ui};
    return true;
}

bool Templates::Has(std::string_view path) { return Table().find(path) != Table().end(); }

void Templates::Unregister(std::string_view path) {
    if (auto it = Table().find(path); it != Table().end()) Table().erase(it);
}

std::optional<Templates::Registration> Templates::Find(std::string_view path) {
    auto it = Table().find(path);
    if (it == Table().end()) return std::nullopt;
    // A copy, so it outlives Unregister or a new Register at the same path.
    return Registration{it->second.builder, it->second.ui};
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    auto it = Table().find(path);
    if (it == Table().end()) return nullptr;
    size_t slash = path.rfind('/');
    // In "Prefab/Window/Toast" the last slash is at 13, so the name is "Toast"; a path without a
    // slash is used whole.
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    Engine& e = Engine::Current();
    // Opened before the root exists, so that creating the root also falls inside the build.
    e.BeginBuild();
    GameObject* root = it->second.ui ? GameObject::CreateUi(name, parent) : GameObject::Create(name, parent);
    it->second.builder(*root);
    e.EndBuild();
    return root;
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> out;
    for (auto& [k, v] : Table()) out.push_back(k);
    return out;
}

}  // namespace platform
