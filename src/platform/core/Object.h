#pragma once
// Base of every engine-owned thing that can be destroyed, and the weak reference to it.
// A Ref reads as null once its object is really gone (after deferred destruction),
// so code that keeps objects across frames never holds a dangling pointer.
#include <cstdint>
#include <memory>
#include <type_traits>

namespace platform {

namespace detail {
struct LifeBlock {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return id_; }
    const std::shared_ptr<detail::LifeBlock>& Life() const { return life_; }

private:
    std::shared_ptr<detail::LifeBlock> life_;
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

    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() { life_.reset(); ptr_ = nullptr; }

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

    const std::shared_ptr<detail::LifeBlock>& LifeBlock() const { return life_; }
    T* RawUnchecked() const { return ptr_; }
    static Ref FromLife(std::shared_ptr<detail::LifeBlock> life, T* p) {
        Ref r;
        r.life_ = std::move(life);
        r.ptr_ = p;
        return r;
    }

private:
    std::shared_ptr<detail::LifeBlock> life_;
    T* ptr_ = nullptr;
};

template <class T>
Ref<T> MakeRef(T* p) { return Ref<T>(p); }

}  // namespace platform
