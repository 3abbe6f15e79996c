// Counts heap allocations while armed, so a benchmark can report
// allocations per iteration ("allocs" counter). Include in exactly one file of a
// benchmark program: it replaces the global operator new and delete.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<bool> g_countAllocations{false};
inline std::atomic<long> g_allocations{0};

// Arms the counter for its lifetime; Count() is the allocations since it was made.
class AllocScope {
public:
    AllocScope() : start_(g_allocations.load()) { g_countAllocations = true; }
    ~AllocScope() { g_countAllocations = false; }
    long Count() const { return g_allocations.load() - start_; }

private:
    long start_;
};
}  // namespace bench

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (bench::g_countAllocations.load(std::memory_order_relaxed))
        bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (bench::g_countAllocations.load(std::memory_order_relaxed))
        bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

// Runs the benchmark loop body and reports allocations per iteration.
#define BENCH_COUNT_ALLOCS(state, body)                                                         \
    do {                                                                                        \
        bench::AllocScope allocScope_;                                                          \
        for (auto _ : state) { body; }                                                          \
        state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocScope_.Count()), \
                                                      benchmark::Counter::kAvgIterations);     \
    } while (0)
