#pragma once
// A pool of plain objects, last in first out. Taken objects are not reset: the taker sets
// every field it uses. The pool owns every object it ever made and never shrinks.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"

namespace game {

template <class T>
class ObjPool {
public:
    explicit ObjPool(int count = 0) {
        for (int i = 0; i < count; ++i) CreatIns();
    }
    ObjPool(const ObjPool&) = delete;
    ObjPool& operator=(const ObjPool&) = delete;

    T* Get() {
        if (freeList.empty()) CreatIns();
        T* obj = freeList.back();
        freeList.pop_back();
        isFree_[index_.at(obj)] = false;
        return obj;
    }

    // A second Free of the same object would hand it to two takers; it is refused.
    void Free(T* obj) {
        if (!obj) return;
        auto it = index_.find(obj);
        if (it == index_.end()) {
            platform::Log::Warning("ObjPool.Free: the object does not belong to this pool");
            return;
        }
        if (isFree_[it->second]) {
            platform::Log::Warning("ObjPool.Free: the object is already free");
            return;
        }
        isFree_[it->second] = true;
        freeList.push_back(obj);
    }

    void CreatIns() {
        owned_.push_back(std::make_unique<T>());
        T* obj = owned_.back().get();
        index_[obj] = owned_.size() - 1;
        isFree_.push_back(true);
        freeList.push_back(obj);
    }

    size_t TotalCount() const { return owned_.size(); }

    std::vector<T*> freeList;

private:
    std::vector<std::unique_ptr<T>> owned_;
    std::unordered_map<const T*, size_t> index_;
    std::vector<bool> isFree_;
};

}  // namespace game
