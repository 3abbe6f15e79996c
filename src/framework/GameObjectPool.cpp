#include "framework/GameObjectPool.h"

#include <algorithm>

#include "foundation/DebugLogUtil.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {
bool Dead(const Ref<GameObject>& r) { return !r || r->IsDestroying(); }
}  // namespace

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
    std::erase_if(freeObjList, Dead);
    std::erase_if(usedObjList, Dead);
}

GameObject* GameObjectPool::Get(platform::Transform* parent) {
    // Copies destroyed while out (with a role, say) are dropped now and then, so that a pool
    // used every frame does not walk its lists at every call.
    if (usedObjList.size() >= compactAt_) {
        DropDead();
        compactAt_ = std::max<size_t>(kMinCompactAt, usedObjList.size() * 2);
    }
    while (!freeObjList.empty() && Dead(freeObjList.back())) freeObjList.pop_back();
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
    // The copy given back is most often one of the last taken.
    auto it = std::find_if(usedObjList.rbegin(), usedObjList.rend(), [obj](const Ref<GameObject>& r) { return r.Get() == obj; });
    if (!obj || it == usedObjList.rend() || obj->IsDestroying()) {
        DebugLogUtil::LogWarning("obj not in list!");
        return;
    }
    usedObjList.erase(std::next(it).base());
    obj->SetActive(false);
    obj->GetTransform()->SetParent(freeObjParent.Get(), true);
    freeObjList.emplace_back(obj);
}

int GameObjectPool::Size() {
    DropDead();
    return static_cast<int>(freeObjList.size() + usedObjList.size());
}

}  // namespace game
