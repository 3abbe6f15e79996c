/*
 * Keeps the sorting layers in one process-wide list, where a layer's position is its sorting
 * index.
 */
#include "platform/render/SortingLayer.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default", "Game", "UI", "Window", "WindowEffect"};
    return layers;
}
}  // namespace

int SortingLayer::IndexOf(std::string_view name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    // "UI" gives 2. An unknown name gives 0 just as "Default" does, so only Exists tells them
    // apart.
    return it == l.end() ? 0 : static_cast<int>(it - l.begin());
}

bool SortingLayer::Exists(std::string_view name) {
    auto& l = Layers();
    return std::find(l.begin(), l.end(), name) != l.end();
}

void SortingLayer::Add(std::string_view name) {
    if (!Exists(name)) Layers().emplace_back(name);
}

const std::vector<std::string>& SortingLayer::Names() { return Layers(); }

}  // namespace platform
