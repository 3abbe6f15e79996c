#pragma once
// A list borrowed for one query's results: its room comes from the vectors earlier lists gave
// back (platform::VectorRoom) and goes back there when the list ends, so a fight's many hit
// tests reuse the same few buffers instead of allocating each time. Nested queries borrow their
// own. Main thread only.
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/core/VectorRoom.h"

namespace game {

template <class T>
class ScratchList {
public:
    ScratchList() : v_(platform::VectorRoom<T>::Take()) {}
    ScratchList(std::initializer_list<T> items) : ScratchList() { v_.assign(items); }
    ScratchList(ScratchList&&) noexcept = default;
    ScratchList& operator=(ScratchList&& o) noexcept {
        if (this != &o) {
            platform::VectorRoom<T>::Give(v_);
            v_ = std::move(o.v_);
        }
        return *this;
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    ~ScratchList() { platform::VectorRoom<T>::Give(v_); }

    std::vector<T>& operator*() { return v_; }
    const std::vector<T>& operator*() const { return v_; }
    std::vector<T>* operator->() { return &v_; }
    const std::vector<T>* operator->() const { return &v_; }
    operator const std::vector<T>&() const { return v_; }

    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.cbegin(); }
    auto end() const { return v_.cend(); }
    size_t size() const { return v_.size(); }
    bool empty() const { return v_.empty(); }
    T& operator[](size_t i) { return v_[i]; }
    const T& operator[](size_t i) const { return v_[i]; }
    void push_back(const T& item) { v_.push_back(item); }

private:
    std::vector<T> v_;
};

}  // namespace game
