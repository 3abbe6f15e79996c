#pragma once
// A list borrowed for one query's results: its storage comes from a free pool and goes back
// there when the list ends, so a fight's many hit tests reuse the same few buffers instead of
// allocating each time. Nested queries borrow their own. Main thread only.
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace game {

template <class T>
class ScratchList {
public:
    ScratchList() : v_(Borrow()) {}
    ScratchList(std::initializer_list<T> items) : v_(Borrow()) { v_->assign(items); }
    ScratchList(ScratchList&& o) noexcept : v_(std::exchange(o.v_, nullptr)) {}
    ScratchList& operator=(ScratchList&& o) noexcept {
        if (this != &o) {
            Return(v_);
            v_ = std::exchange(o.v_, nullptr);
        }
        return *this;
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    ~ScratchList() { Return(v_); }

    std::vector<T>& operator*() { return *Items(); }
    const std::vector<T>& operator*() const { return *Items(); }
    std::vector<T>* operator->() { return Items(); }
    const std::vector<T>* operator->() const { return Items(); }
    operator const std::vector<T>&() const { return *Items(); }

    auto begin() { return Items()->begin(); }
    auto end() { return Items()->end(); }
    auto begin() const { return Items()->cbegin(); }
    auto end() const { return Items()->cend(); }
    size_t size() const { return Items()->size(); }
    bool empty() const { return Items()->empty(); }
    T& operator[](size_t i) { return (*Items())[i]; }
    const T& operator[](size_t i) const { return (*Items())[i]; }
    void push_back(const T& item) { Items()->push_back(item); }

private:
    // A moved-from list reads as empty and can be used again.
    std::vector<T>* Items() const {
        if (!v_) v_ = Borrow();
        return v_;
    }
    static std::vector<std::vector<T>*>& Pool() {
        static auto* pool = new std::vector<std::vector<T>*>;  // outlives every list
        return *pool;
    }
    static std::vector<T>* Borrow() {
        auto& pool = Pool();
        if (pool.empty()) return new std::vector<T>;
        std::vector<T>* v = pool.back();
        pool.pop_back();
        return v;
    }
    static void Return(std::vector<T>* v) {
        if (!v) return;
        v->clear();
        Pool().push_back(v);
    }

    mutable std::vector<T>* v_;
};

}  // namespace game
