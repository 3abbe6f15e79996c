#pragma once
// The listener list of UI controls (a button's onClick, a toggle's onValueChanged).
// AddListener returns an id for RemoveListener; an owner tag removes all of one owner's
// listeners. A raise works on a snapshot, so listeners may add or remove listeners.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;

    int AddListener(Fn fn, const void* owner = nullptr) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        int id = nextId_++;
        next->push_back({id, owner, std::move(fn)});
        list_ = std::move(next);
        return id;
    }
    void RemoveListener(int id) {
        Erase([id](const Entry& e) { return e.id == id; });
    }
    void RemoveListenersOf(const void* owner) {
        Erase([owner](const Entry& e) { return e.owner == owner; });
    }
    void RemoveAllListeners() { list_.reset(); }
    size_t ListenerCount() const { return list_ ? list_->size() : 0; }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const Entry& e : *snapshot)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        const void* owner;
        Fn fn;
    };
    using List = std::vector<Entry>;
    template <class P>
    void Erase(P pred) {
        if (!list_) return;
        auto next = std::make_shared<List>(*list_);
        std::erase_if(*next, pred);
        list_ = std::move(next);
    }
    std::shared_ptr<const List> list_;
    int nextId_ = 1;
};

}  // namespace platform
