#pragma once
// Base of every engine-owned thing that can be destroyed, and the weak reference to it.
// A Ref reads as null once its object is really gone (after deferred destruction),
// so code that keeps objects across frames never holds a dangling pointer.
#include <cstdint>
#include <type_traits>

namespace platform {

namespace detail {
// Every live object owns a slot of the life table; the slot's generation moves on when the
// object dies, so a reference holding (slot, generation) sees it gone. Plain numbers, so a
// reference is trivially copyable and fits in a callback's small buffer. Main thread only.
struct LifeKey {
    uint32_t slot = 0;  // 0: no object
    uint32_t gen = 0;
    explicit operator bool() const { return slot != 0; }
};
inline uint32_t* g_lifeGens = nullptr;  // generation per slot
inline bool Alive(LifeKey k) { return k.slot != 0 && g_lifeGens[k.slot] == k.gen; }
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return id_; }
    detail::LifeKey Life() const { return life_; }

private:
    detail::LifeKey life_;
    uint64_t id_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From a pointer to something that is (or derives from) an Object.
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U>, int> = 0>
    Ref(U* p) : ptr_(p) {
        if (p) life_ = static_cast<const Object*>(p)->Life();
        else ptr_ = nullptr;
    }
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& o) : life_(o.LifeBlock()), ptr_(o.RawUnchecked()) {}

    // An interface pointer that lives inside `owner` (for example IColored of an image).
    static Ref FromOwner(const Object* owner, T* p) {
        Ref r;
        if (owner && p) {
            r.life_ = owner->Life();
            r.ptr_ = p;
        }
        return r;
    }

    T* Get() const { return detail::Alive(life_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() {
        life_ = {};
        ptr_ = nullptr;
    }

    // Identity comparison; two dead references compare equal to null.
    template <class U>
    bool operator==(const Ref<U>& o) const { return static_cast<const void*>(Get()) == static_cast<const void*>(o.Get()); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    // Cast to another type of the same object (dynamic); null when it is not one.
    template <class U>
    Ref<U> As() const {
        T* p = Get();
        if (!p) return {};
        U* u = dynamic_cast<U*>(p);
        if (!u) return {};
        return Ref<U>::FromLife(life_, u);
    }

    // Set to an object once, whether or not it still lives.
    detail::LifeKey LifeBlock() const { return life_; }
    T* RawUnchecked() const { return ptr_; }
    static Ref FromLife(detail::LifeKey life, T* p) {
        Ref r;
        r.life_ = life;
        r.ptr_ = p;
        return r;
    }

private:
    detail::LifeKey life_;
    T* ptr_ = nullptr;
};

template <class T>
Ref<T> MakeRef(T* p) { return Ref<T>(p); }

}  // namespace platform
