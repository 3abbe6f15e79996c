#include "framework/GameObjectPool.h"

#include <algorithm>

#include "foundation/DebugLogUtil.h"

namespace game {

using platform::GameObject;
using platform::Ref;

GameObjectPool::GameObjectPool(TemplatePtr origin, platform::Transform* parent, int initNum)
    : originObj(std::move(origin)), freeObjParent(parent) {
    for (int i = 0; i < initNum; ++i) {
        GameObject* obj = CreateObj(parent);
        if (!obj) break;
        obj->SetActive(false);
        freeObjList.emplace_back(obj);
    }
}

GameObject* GameObjectPool::CreateObj(platform::Transform* parent) { return originObj ? originObj->Instantiate(parent) : nullptr; }

void GameObjectPool::DropDead() {
    auto dead = [](const Ref<GameObject>& r) { return !r || r->IsDestroying(); };
    std::erase_if(freeObjList, dead);
    std::erase_if(usedObjList, dead);
}

GameObject* GameObjectPool::Get(platform::Transform* parent) {
    DropDead();
    GameObject* obj = nullptr;
    if (freeObjList.empty()) {
        obj = CreateObj(parent);
        if (!obj) return nullptr;
    } else {
        obj = freeObjList.back().Get();
        freeObjList.pop_back();
        obj->GetTransform()->SetParent(parent, true);
    }
    obj->SetActive(true);
    usedObjList.emplace_back(obj);
    return obj;
}

void GameObjectPool::Free(GameObject* obj) {
    DropDead();
    auto it = std::find_if(usedObjList.begin(), usedObjList.end(), [obj](const Ref<GameObject>& r) { return r.Get() == obj; });
    if (!obj || it == usedObjList.end()) {
        DebugLogUtil::LogWarning("obj not in list!");
        return;
    }
    usedObjList.erase(it);
    obj->SetActive(false);
    obj->GetTransform()->SetParent(freeObjParent.Get(), true);
    freeObjList.emplace_back(obj);
}

int GameObjectPool::Size() {
    DropDead();
    return static_cast<int>(freeObjList.size() + usedObjList.size());
}

}  // namespace game
