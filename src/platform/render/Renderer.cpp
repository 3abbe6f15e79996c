#include "platform/render/Renderer.h"

#include <algorithm>
#include <limits>

#include "platform/render/RenderList.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/Engine.h"

namespace platform {

const TextLayout& TextMesh::DrawLayout() const {
    return drawLayout_.Get(text, fontSize, color, richText, false, std::numeric_limits<float>::infinity());
}

int Renderer::SortingLayerIndex() const { return SortingLayer::IndexOf(sortingLayerName); }

void Renderer::OnEnable() { serial_ = Engine::Current().Service<RenderList>().Add(this); }

void Renderer::OnDisable() {
    if (Engine* e = Engine::TryCurrent()) e->Service<RenderList>().Remove(this);
}

uint64_t RenderList::Add(Renderer* r) {
    Remove(r);
    list_.emplace_back(r);
    return nextSerial_++;
}

void RenderList::Remove(Renderer* r) {
    std::erase_if(list_, [r](const Ref<Renderer>& x) { return !x || x.Get() == r; });
}

void RenderList::Live(std::vector<Renderer*>& out) const {
    out.clear();
    for (auto& r : list_)
        if (Renderer* p = r.Get(); p && p->IsActiveAndEnabled() && !p->IsDestroying()) out.push_back(p);
}

}  // namespace platform
