/*
 * Keeps the engine's list of renderers current: a renderer joins in OnEnable and leaves in
 * OnDisable, and Live hands out those to draw. Each renderer remembers its own slot, so joining
 * and leaving need no search.
 */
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
    // The slot counts only if the list still holds this renderer there, so a repeated Add makes no
    // second entry, yet it does give a new serial.
    if (r->listSlot_ >= list_.size() || list_[r->listSlot_].Get() != r) {
        r->listSlot_ = list_.size();
        list_.emplace_back(r);
    }
    return nextSerial_++;
}

void RenderList::Remove(Renderer* r) {
    if (r->listSlot_ < list_.size() && list_[r->listSlot_].Get() == r) TakeOut(r->listSlot_);
    r->listSlot_ = Renderer::kNoSlot;
}

void RenderList::TakeOut(size_t slot) {
    // The last entry fills the gap, so list order is not kept: taking slot 0 from A, B, C leaves
    // C, B.
    if (slot + 1 != list_.size()) {
        list_[slot] = std::move(list_.back());
        if (Renderer* moved = list_[slot].Get()) moved->listSlot_ = slot;
    }
    list_.pop_back();
}

void RenderList::Live(std::vector<Renderer*>& out) {
    out.clear();
    for (size_t i = 0; i < list_.size();) {
        Renderer* p = list_[i].Get();
        if (!p) {
            // i stays put, because this slot now holds the former last entry, still unchecked.
            TakeOut(i);
            continue;
        }
        if (p->IsActiveAndEnabled() && !p->IsDestroying()) out.push_back(p);
        ++i;
    }
}

}  // namespace platform
