#pragma once
// Names compared with the engine's object tags and sorting layers; they must match its setup.
#include <string_view>

namespace game {

struct TagEnum {
    static constexpr std::string_view HERO = "Hero";
    static constexpr std::string_view MONSTER = "Monster";

    TagEnum() {}
};

struct SortingLayerEnum {
    static constexpr std::string_view DEFAULT = "Default";
    static constexpr std::string_view BG = "Bg";
    static constexpr std::string_view GAME = "Game";
    static constexpr std::string_view GAME_EFFECT = "GameEffect";
    static constexpr std::string_view FG = "Fg";
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view WINDOW = "Window";
    static constexpr std::string_view WINDOW_EFFECT = "WindowEffect";
};

}  // namespace game
