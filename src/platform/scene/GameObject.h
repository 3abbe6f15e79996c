#pragma once
// A node of the scene: name, tag, layer, active flag, a transform and components.
// It owns its children and its components. Destroy() is deferred to the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace platform {

class Scene;
class Engine;

class GameObject : public Object {
public:
    ~GameObject() override;

    // Creates an active object at the root of the active scene, or under `parent`.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The same with a RectTransform (UI nodes).
    static GameObject* CreateUi(std::string name, Transform* parent = nullptr);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroying() const { return destroying_; }

    Transform* GetTransform() const { return transform_; }
    // The parent's object without going through the transforms, for walks on hot paths.
    GameObject* ParentObject() const { return parent_; }
    RectTransform* GetRectTransform() const { return transform_->AsRect(); }
    Scene* GetScene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        if constexpr (Component::HandlesTriggers<T>()) raw->AddKind(kind::kTriggerHandler);
        if constexpr (kind::InterfaceKinds<T>() != 0) raw->AddKind(kind::InterfaceKinds<T>());
        Attach(std::move(c));
        return raw;
    }
    // The component as a T, or null; a kind bit answers for the classes that have one.
    template <class T>
    static T* As(Component* c) {
        if constexpr (constexpr uint32_t k = kComponentKind<std::remove_cv_t<T>>; k != 0)
            return (c->kinds_ & k) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    template <class T>
    T* GetComponent() const {
        if constexpr (constexpr uint32_t k = kComponentKind<std::remove_cv_t<T>>; k != 0)
            if (!(kinds_ & k)) return nullptr;
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = As<T>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // The same into `out` (cleared first), whose room a caller can keep.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        CollectInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Path of names from the root ("MainMgr/TimeMgr").
    std::string Path() const;

    // UI layout reruns only where something it reads changed: a change marks its node and every
    // ancestor, and a root canvas clears its own mark when it has laid its tree out again.
    void MarkLayoutDirty();
    // Marks the layout and bumps the epoch.
    void TreeChanged();
    bool LayoutDirty() const { return layoutDirty_; }
    void ClearLayoutDirty() { layoutDirty_ = false; }
    // Bumped when any object is created, moved in the tree, (de)activated or destroyed, or gains,
    // loses, enables or disables a component; caches of the tree (the root canvas list, the hover
    // ray) compare it.
    static uint64_t HierarchyEpoch() { return hierarchyEpoch_; }
    // Bumped with the hierarchy epoch and whenever a UI node is moved, sized, scaled or turned:
    // what a pointer ray hits can have changed. (World objects moving a world-space canvas do not
    // bump it.)
    static uint64_t UiEpoch() { return uiEpoch_; }
    static void UiChanged() { ++uiEpoch_; }
    // Or of the kind bits of this object's components (a destroyed one may linger in it).
    uint32_t ComponentKinds() const { return kinds_; }

private:
    friend class Transform;
    friend class Engine;
    friend class Scene;
    friend class Component;

    GameObject(std::string name, bool rect);
    static GameObject* CreateImpl(std::string name, Transform* parent, bool rect);
    void Attach(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = As<T>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    // Recomputes activeInHierarchy for this subtree and fires enable/disable hooks.
    void RefreshActive(bool parentActive);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self, int index = -1);
    static void ComponentSwitched() {
        ++hierarchyEpoch_;
        ++uiEpoch_;
    }
    static inline uint64_t hierarchyEpoch_ = 0;
    static inline uint64_t uiEpoch_ = 0;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool layoutDirty_ = true;
    uint32_t kinds_ = 0;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only; children ask their root
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
    return go_ ? go_->GetComponent<T>() : nullptr;
}

// Deferred: the object (or component) stays valid until the end of the frame.
void Destroy(GameObject* go);
void Destroy(Component* c);
// Keeps a root object (or the root of the given object) across scene loads.
void DontDestroyOnLoad(GameObject* go);

}  // namespace platform
