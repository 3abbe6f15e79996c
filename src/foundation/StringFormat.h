#pragma once
// Fills "{0}", "{1}" … placeholders, the way every format text of the game is written.
#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

// Arguments are texts; a placeholder without an argument is left as it stands.
std::string Format(std::string_view format, std::initializer_list<std::string_view> args);

}  // namespace game
