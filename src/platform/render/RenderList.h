#pragma once
// The per-engine list of enabled world renderers. Each renderer knows its slot, so enabling and
// disabling cost the same however many renderers there are; the list's order means nothing
// (drawing sorts by layer, order, depth and serial).
#include <cstddef>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class Engine;
class Renderer;

class RenderList {
public:
    explicit RenderList(Engine&) {}
    uint64_t Add(Renderer* r);
    void Remove(Renderer* r);
    // Fills `out` (cleared first) so that a frame can reuse its buffer; drops renderers gone
    // without being disabled.
    void Live(std::vector<Renderer*>& out);

private:
    void TakeOut(size_t slot);
    std::vector<Ref<Renderer>> list_;
    uint64_t nextSerial_ = 1;
};

}  // namespace platform
