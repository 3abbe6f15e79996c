#pragma once
// Number texts: the shortest text that reads back as the same value, no trailing ".0".
#include <string>

namespace platform {

std::string ToShortestString(float v);
std::string ToShortestString(double v);

}  // namespace platform
