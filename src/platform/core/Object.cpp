/*
 * Gives each Object a life-table slot at construction and takes it back at destruction, reusing
 * freed slots before growing.
 */
#include "platform/core/Object.h"

#include <vector>

namespace platform {

namespace {
uint64_t g_nextInstanceId = 1;

// Never destroyed: objects may outlive every static destructor.
struct LifeTable {
    std::vector<uint32_t> gens{0};  // slot 0 stands for "no object"
    std::vector<uint32_t> free;
};
LifeTable& Table() {
    static auto* table = new LifeTable;
    return *table;
}

detail::LifeKey AcquireLife() {
    LifeTable& t = Table();
    uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.gens.size());
        t.gens.push_back(0);
        // push_back may have moved the array, and Alive reads through this pointer.
        detail::g_lifeGens = t.gens.data();
    }
    return {slot, t.gens[slot]};
}

void ReleaseLife(detail::LifeKey k) {
    LifeTable& t = Table();
    // Keys {3, 0} stop matching once slot 3 reaches generation 1, which its next owner receives.
    ++t.gens[k.slot];
    t.free.push_back(k.slot);
}
}  // namespace

Object::Object() : life_(AcquireLife()), id_(g_nextInstanceId++) {}

Object::~Object() { ReleaseLife(life_); }

}  // namespace platform
