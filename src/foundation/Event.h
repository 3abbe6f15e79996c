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
        Entry e{owner, KeyOf(method), {}, [owner, method](Args... a) { (owner->*method)(a...); }};
        Mutate([&](List& l) { l.push_back(std::move(e)); });
    }
    template <class C>
    void RemoveListener(C* owner, void (C::*method)(Args...)) {
        RemoveMatching(owner, KeyOf(method), {});
    }
    void AddListener(const void* owner, std::string_view op, Fn fn) {
        Entry e{owner, {}, std::string(op), std::move(fn)};
        Mutate([&](List& l) { l.push_back(std::move(e)); });
    }
    void RemoveListener(const void* owner, std::string_view op) { RemoveMatching(owner, {}, op); }
    // Every listener of one owner, whatever its operation.
    void RemoveListenersOf(const void* owner) {
        if (!HasOwner(owner)) return;
        Mutate([&](List& l) { std::erase_if(l, [&](const Entry& e) { return e.owner == owner; }); });
    }
    void RemoveAllListeners() { list_.reset(); }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = list_;  // copy-on-write: raising allocates nothing
        if (!snapshot) return;
        for (const Entry& e : *snapshot) e.fn(args...);
    }
    size_t ListenerCount() const { return list_ ? list_->size() : 0; }

private:
    using MethodKey = std::array<unsigned char, 16>;
    struct Entry {
        const void* owner;
        MethodKey method;
        std::string op;
        Fn fn;
    };
    using List = std::vector<Entry>;

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }
    template <class F>
    void Mutate(F&& f) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        f(*next);
        list_ = std::move(next);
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

    std::shared_ptr<const List> list_;
};

}  // namespace game
