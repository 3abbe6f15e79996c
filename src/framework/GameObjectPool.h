#pragma once
// A pool of inactive copies of one template, reused last in, first out. Copies are held by
// weak reference: one destroyed with its parent (a scene load, say) drops out of the lists,
// and the pool makes a new copy when it runs out.
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

namespace game {

class GameObjectPool {
public:
    using TemplatePtr = std::shared_ptr<const platform::TemplateAsset>;

    // Makes initNum copies under freeObjParent, each deactivated.
    GameObjectPool(TemplatePtr originObj, platform::Transform* freeObjParent, int initNum);

    std::vector<platform::Ref<platform::GameObject>> freeObjList;
    std::vector<platform::Ref<platform::GameObject>> usedObjList;
    TemplatePtr originObj;
    platform::Ref<platform::Transform> freeObjParent;

    platform::GameObject* CreateObj(platform::Transform* parent);
    // An active copy under `parent`; callers place it themselves.
    platform::GameObject* Get(platform::Transform* parent);
    void Free(platform::GameObject* obj);
    // Used plus free copies that still exist.
    int Size();

private:
    static constexpr size_t kMinCompactAt = 16;
    void DropDead();
    size_t compactAt_ = kMinCompactAt;
};

}  // namespace game
