#pragma once
// Sorting layers by name, drawn in their order: "Default", "Game", "UI", "Window",
// "WindowEffect", then any added later. An unknown name sorts as "Default".
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SortingLayer {
public:
    static int IndexOf(std::string_view name);
    static bool Exists(std::string_view name);
    // Appends a layer above the others; an existing name keeps its place.
    static void Add(std::string_view name);
    static const std::vector<std::string>& Names();
};

}  // namespace platform
