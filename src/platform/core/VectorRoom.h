#pragma once
// Emptied vectors kept for their room, so that lists made and dropped many times a second (a
// fight's query results, a kill's tween sequences) stop allocating once they have grown. Main
// thread only.
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

template <class T>
class VectorRoom {
public:
    // An empty vector, with the room of one given back earlier when there is one.
    static std::vector<T> Take() {
        auto& kept = Kept();
        if (kept.empty()) return {};
        std::vector<T> v = std::move(kept.back());
        kept.pop_back();
        return v;
    }
    // Empties `v` and keeps its room (up to a bound, so a burst cannot hold memory for good).
    static void Give(std::vector<T>& v) {
        v.clear();
        if (v.capacity() > 0 && Kept().size() < kMaxKept) Kept().push_back(std::move(v));
    }

private:
    static constexpr size_t kMaxKept = 256;
    static std::vector<std::vector<T>>& Kept() {
        static auto* kept = new std::vector<std::vector<T>>;  // outlives every user
        return *kept;
    }
};

}  // namespace platform
