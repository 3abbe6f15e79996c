#pragma once
// The per-engine list of enabled world renderers.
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
    // Fills `out` (cleared first) so that a frame can reuse its buffer.
    void Live(std::vector<Renderer*>& out) const;

private:
    std::vector<Ref<Renderer>> list_;
    uint64_t nextSerial_ = 1;
};

}  // namespace platform
