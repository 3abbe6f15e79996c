/*
 * Hands out and takes back pooled game objects through two separate maps, one keyed by component
 * type and one by text. A typed pool is built on first use from the path registered for its type;
 * a text pool must be made with TryCreatePool before Get can return anything. A copy has to be
 * freed under the key it was taken with, since another pool would refuse it.
 */
#include "framework/ObjMgr.h"

#include "data/config/PrefabPathConfig.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "framework/ResourceUtil.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Templates.h"

namespace game {

// A function-local static is built on the first call, so registrations run by static initialisers
// in any source file find the map ready.
std::map<std::type_index, ObjMgr::TypeEntry>& ObjMgr::OBJ_TYPE2_PATH_DICT() {
    static std::map<std::type_index, TypeEntry> dict;
    return dict;
}

void ObjMgr::Awake() {
    instance = this;
    objParent = GetTransform();
}

void ObjMgr::OnDestroy() {
    if (instance == this) instance = nullptr;
}

GameObjectPool* ObjMgr::CreatPool(std::type_index type, const std::string& typeName, int initCnt, platform::Transform* parent) {
    // An existing pool wins: initCnt and parent count only in the call that creates it.
    if (auto it = objectPoolDict.find(type); it != objectPoolDict.end()) return it->second.get();
    if (!parent) parent = objParent.Get();
    auto& dict = OBJ_TYPE2_PATH_DICT();
    auto entry = dict.find(type);
    if (entry == dict.end()) {
        DebugLogUtil::LogError(Format("can find path for type:{0}", {typeName}));
        return nullptr;
    }
    auto tmpl = ResourceUtil::Load<platform::TemplateAsset>(entry->second.path);
    // Nothing is stored after a failed load, so the next call tries again.
    if (!tmpl) return nullptr;
    auto& pool = objectPoolDict[type] = std::make_unique<GameObjectPool>(tmpl, parent, initCnt);
    return pool.get();
}

platform::GameObject* ObjMgr::Get(std::type_index type, const std::string& typeName, platform::Transform* parent) {
    // No copies are made ahead, and idle ones rest under objParent; the caller's parent applies to
    // the copy taken.
    GameObjectPool* pool = CreatPool(type, typeName, 0, nullptr);
    return pool ? pool->Get(parent) : nullptr;
}

void ObjMgr::Free(std::type_index type, platform::GameObject* obj) {
    if (!obj) return;
    auto it = objectPoolDict.find(type);
    if (it == objectPoolDict.end()) {
        DebugLogUtil::LogWarning("obj not in object pool!");
        return;
    }
    it->second->Free(obj);
}

bool ObjMgr::TryCreatePool(const std::string& key, const std::string& path, int initCnt) {
    // True means the key has a pool, even one made earlier from another path.
    if (stringGameObjPoolDict.count(key)) return true;
    auto tmpl = ResourceUtil::Load<platform::TemplateAsset>(path);
    if (!tmpl) {
        DebugLogUtil::LogWarning("try create pool error, load prefab fail, key: " + key + ", path: " + path);
        return false;
    }
    stringGameObjPoolDict[key] = std::make_unique<GameObjectPool>(tmpl, objParent.Get(), initCnt);
    return true;
}

platform::GameObject* ObjMgr::Get(const std::string& key, platform::Transform* parent) {
    auto it = stringGameObjPoolDict.find(key);
    return it == stringGameObjPoolDict.end() ? nullptr : it->second->Get(parent);
}

void ObjMgr::Free(const std::string& key, platform::GameObject* obj) {
    auto it = stringGameObjPoolDict.find(key);
    if (it == stringGameObjPoolDict.end()) {
        DebugLogUtil::LogWarning("no this obj pool, key: " + key);
        return;
    }
    it->second->Free(obj);
}

namespace {

// The bare item sprite of drops and flights.
const bool itemSpriteInTable = ObjMgr::CheckAndAddObjType2Path<platform::SpriteRenderer>(PrefabPathConfig::ITEM_SPRITE);

// Shares its path with the table entry above, so a Get by SpriteRenderer type loads this template;
// change both together.
REGISTER_TEMPLATE(PrefabPathConfig::ITEM_SPRITE, false, [](platform::GameObject& root) {
    root.AddComponent<platform::SpriteRenderer>()->sortingLayerName = "Game";
});

}  // namespace
}  // namespace game
