#pragma once
// A behaviour attached to a GameObject. The engine calls its hooks:
//   Awake      once, when created on an active object (or on its first activation)
//   OnEnable / OnDisable  when it becomes active-and-enabled, or stops being so
//   Start      once, before its first Update
//   Update / LateUpdate   every frame while active and enabled
//   FixedUpdate  every fixed step (50 a second of scaled time), before that step's trigger step
//   OnDestroy  once, at deferred destruction (only if Awake ran)
// and the physics hooks (platform/physics), on every active-and-enabled component of the object:
//   OnTriggerEnter2D / Stay2D / Exit2D  a trigger contact begins, lasts, ends (Physics step)
//   OnMouseDown  a press that the UI did not take landed on this object's collider
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/scene/Wait.h"

namespace platform {

class GameObject;
class Transform;
class Engine;
class Collider2D;
class PhysicsWorld;
class RectTransform;
class Canvas;
class CanvasGroup;
class Graphic;
class Text;
class Image;
class Mask;
class LayoutGroup;
class LayoutElement;
class ContentSizeFitter;

// Bits for the classes that every UI frame looks up, so GetComponent tests a bit instead of
// doing a dynamic_cast. Each class sets its own bit in its constructor, so subclasses carry it.
namespace kind {
inline constexpr uint32_t kRectTransform = 1u << 0, kCanvas = 1u << 1, kCanvasGroup = 1u << 2, kGraphic = 1u << 3,
                          kText = 1u << 4, kImage = 1u << 5, kMask = 1u << 6, kLayoutGroup = 1u << 7,
                          kLayoutElement = 1u << 8, kContentSizeFitter = 1u << 9;
// Set on components whose class overrides a trigger hook, so the trigger step passes objects
// that have none of them without a call.
inline constexpr uint32_t kTriggerHandler = 1u << 10;
// For the walks that look for what a press would reach: selectables, colliders, and the classes
// that implement the pointer down or click interfaces (each interface names its bit as a static
// member; InterfaceKinds picks them up when the component is added).
inline constexpr uint32_t kSelectable = 1u << 11, kCollider2D = 1u << 12, kPointerDownHandler = 1u << 13,
                          kPointerClickHandler = 1u << 14;
template <class T>
constexpr uint32_t InterfaceKinds() {
    uint32_t k = 0;
    if constexpr (requires { T::kPointerDownKind; }) k |= T::kPointerDownKind;
    if constexpr (requires { T::kPointerClickKind; }) k |= T::kPointerClickKind;
    return k;
}
}  // namespace kind
template <class T>
inline constexpr uint32_t kComponentKind = 0;  // 0: looked up by dynamic_cast
template <> inline constexpr uint32_t kComponentKind<RectTransform> = kind::kRectTransform;
template <> inline constexpr uint32_t kComponentKind<Canvas> = kind::kCanvas;
template <> inline constexpr uint32_t kComponentKind<CanvasGroup> = kind::kCanvasGroup;
template <> inline constexpr uint32_t kComponentKind<Graphic> = kind::kGraphic;
template <> inline constexpr uint32_t kComponentKind<Text> = kind::kText;
template <> inline constexpr uint32_t kComponentKind<Image> = kind::kImage;
template <> inline constexpr uint32_t kComponentKind<Mask> = kind::kMask;
template <> inline constexpr uint32_t kComponentKind<LayoutGroup> = kind::kLayoutGroup;
template <> inline constexpr uint32_t kComponentKind<LayoutElement> = kind::kLayoutElement;
template <> inline constexpr uint32_t kComponentKind<ContentSizeFitter> = kind::kContentSizeFitter;
template <> inline constexpr uint32_t kComponentKind<Collider2D> = kind::kCollider2D;

class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return go_; }
    Transform* GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroying_; }
    bool HasStarted() const { return started_; }
    // The kind bits of this object's class and its bases.
    uint32_t Kinds() const { return kinds_; }

    template <class T>
    T* GetComponent() const;

    // Whether T (or a base between it and Component) overrides a trigger hook. An override that
    // this class cannot name (private or protected in T) counts as one.
    template <class T>
    static constexpr bool HandlesTriggers() {
        using Hook = void (Component::*)(Collider2D*);
        return !(requires { requires std::is_same_v<decltype(&T::OnTriggerEnter2D), Hook>; } &&
                 requires { requires std::is_same_v<decltype(&T::OnTriggerStay2D), Hook>; } &&
                 requires { requires std::is_same_v<decltype(&T::OnTriggerExit2D), Hook>; });
    }

    // Waits run on this host and end with it: when it is destroyed or its object deactivated.
    WaitHandle StartWait(Wait wait, std::function<void()> then);
    void StopWait(WaitHandle& handle);
    void StopAllWaits();

    // A named delayed call on scaled time; cancelled by name or when this component is destroyed.
    void Invoke(std::string name, float seconds, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();
    bool IsInvoking(std::string_view name) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    // Physics hooks; `other` stays valid during the call, even when it is being destroyed.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnMouseDown() {}

    // Components that never need Start or per-frame calls (transforms, cameras, data holders) opt out.
    void SetWantsUpdate(bool wants) { wantsUpdate_ = wants; }
    void AddKind(uint32_t bit) { kinds_ |= bit; }

private:
    friend class GameObject;
    friend class Engine;
    friend class PhysicsWorld;  // sends the physics hooks

    GameObject* go_ = nullptr;
    uint32_t kinds_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool wantsUpdate_ = true;
    int updateIndex_ = -1;
    int waitCount_ = 0;
};

}  // namespace platform
