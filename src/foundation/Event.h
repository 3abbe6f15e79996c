#pragma once
// The one event template behind every channel. A listener is identified by its owner and
// its operation: a member function, or a name given with a plain function.
// Adding appends even a duplicate; removing takes out every equal entry.
// A raise works on a snapshot: listeners added during it wait for the next raise, and a
// listener removed during it is still called in that raise.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    template <class C>
    void AddListener(C* owner, void (C::*method)(Args...)) {
        Entry e{owner, KeyOf(method), {}, {}, &CallMember<C, void (C::*)(Args...)>};
        Mutate([&](List& l) { l.push_back(std::move(e)); });
    }
    template <class C>
    void RemoveListener(C* owner, void (C::*method)(Args...)) {
        RemoveMatching(owner, KeyOf(method), {});
    }
    void AddListener(const void* owner, std::string_view op, Fn fn) {
        Entry e{owner, {}, std::string(op), std::move(fn), nullptr};
        Mutate([&](List& l) { l.push_back(std::move(e)); });
    }
    void RemoveListener(const void* owner, std::string_view op) { RemoveMatching(owner, {}, op); }
    // Every listener of one owner, whatever its operation.
    void RemoveListenersOf(const void* owner) {
        if (!HasOwner(owner)) return;
        Mutate([&](List& l) { std::erase_if(l, [&](const Entry& e) { return e.owner == owner; }); });
    }
    void RemoveAllListeners() {
        if (list_ && list_.use_count() == 1) list_->clear();  // keeps its room for the next adds
        else if (list_) Retire(std::move(list_));            // a raise holds it
    }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = list_;  // copy-on-write: raising allocates nothing
        if (!snapshot) return;
        for (const Entry& e : *snapshot) {
            if (e.member) e.member(e.owner, e.method, args...);
            else e.fn(args...);
        }
    }
    size_t ListenerCount() const { return list_ ? list_->size() : 0; }

private:
    using MethodKey = std::array<unsigned char, 16>;
    struct Entry {
        const void* owner;
        MethodKey method;
        std::string op;
        Fn fn;
        // A member listener is called through this, with no function object to allocate.
        void (*member)(const void* owner, const MethodKey& method, Args... args);
    };
    using List = std::vector<Entry>;

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }
    template <class C, class M>
    static void CallMember(const void* owner, const MethodKey& key, Args... args) {
        M method;
        std::memcpy(&method, key.data(), sizeof(M));
        (static_cast<C*>(const_cast<void*>(owner))->*method)(args...);
    }
    // In place when no raise holds the list; a copy otherwise, so that the raise keeps its own.
    template <class F>
    void Mutate(F&& f) {
        if (list_ && list_.use_count() == 1) {
            f(*list_);
            return;
        }
        std::shared_ptr<List> next = TakeRetired();
        if (list_) *next = *list_;
        else next->clear();
        f(*next);
        if (list_) Retire(std::move(list_));
        list_ = std::move(next);
    }
    std::shared_ptr<List> TakeRetired() {
        for (auto& r : retired_)
            if (r && r.use_count() == 1) return std::move(r);
        return std::make_shared<List>();
    }
    // An empty slot first: a list already free is the next copy's room and is kept.
    void Retire(std::shared_ptr<List> list) {
        for (auto& r : retired_)
            if (!r) {
                r = std::move(list);
                return;
            }
        for (auto& r : retired_)
            if (r.use_count() == 1) {
                r = std::move(list);
                return;
            }
        retired_[0] = std::move(list);
    }
    bool HasOwner(const void* owner) const {
        if (!list_) return false;
        for (auto& e : *list_)
            if (e.owner == owner) return true;
        return false;
    }
    void RemoveMatching(const void* owner, const MethodKey& key, std::string_view op) {
        if (!HasOwner(owner)) return;
        Mutate([&](List& l) {
            std::erase_if(l, [&](const Entry& e) { return e.owner == owner && e.method == key && e.op == op; });
        });
    }

    std::shared_ptr<List> list_;
    // Lists that raises held when they were replaced. Once those raises are over they are the
    // next copies' room, so listeners that add or remove during raises stop allocating.
    std::array<std::shared_ptr<List>, 2> retired_;
};

}  // namespace game
