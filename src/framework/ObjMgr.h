#pragma once
// Pools of effect copies: keyed by effect component type, with templates from the effect
// table, or keyed by text (skill effects and controllers) with a path given when the pool is
// made. Effect types join the table where they are built (CheckAndAddObjType2Path); the bare
// item sprite (the engine's sprite renderer) is there from the start.
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "foundation/TypeNameUtil.h"
#include "framework/GameObjectPool.h"
#include "platform/scene/Component.h"

namespace game {

class ObjMgr : public platform::Component {
public:
    struct TypeEntry {
        std::string name;
        std::string path;
    };

    static inline ObjMgr* instance = nullptr;
    static std::map<std::type_index, TypeEntry>& OBJ_TYPE2_PATH_DICT();
    // Adds the pair when the type is not in the table yet.
    template <class T>
    static bool CheckAndAddObjType2Path(const std::string& path) {
        OBJ_TYPE2_PATH_DICT().try_emplace(std::type_index(typeid(T)), TypeEntry{TypeName<T>(), path});
        return true;
    }

    ObjMgr() { SetWantsUpdate(false); }

    std::map<std::type_index, std::unique_ptr<GameObjectPool>> objectPoolDict;
    platform::Ref<platform::Transform> objParent;
    std::map<std::string, std::unique_ptr<GameObjectPool>> stringGameObjPoolDict;

    template <class T>
    GameObjectPool* CreatPool(int initCnt, platform::Transform* parent) {
        return CreatPool(std::type_index(typeid(T)), TypeName<T>(), initCnt, parent);
    }
    GameObjectPool* CreatPool(std::type_index type, const std::string& typeName, int initCnt, platform::Transform* parent);
    template <class T>
    platform::GameObject* Get(platform::Transform* parent) {
        return Get(std::type_index(typeid(T)), TypeName<T>(), parent);
    }
    platform::GameObject* Get(std::type_index type, const std::string& typeName, platform::Transform* parent);
    template <class T>
    void Free(platform::GameObject* obj) {
        Free(std::type_index(typeid(T)), obj);
    }
    void Free(std::type_index type, platform::GameObject* obj);

    bool TryCreatePool(const std::string& key, const std::string& path, int initCnt);
    platform::GameObject* Get(const std::string& key, platform::Transform* parent);
    void Free(const std::string& key, platform::GameObject* obj);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
