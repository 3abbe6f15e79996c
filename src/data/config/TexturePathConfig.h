/*
 * Holds the folder prefixes from which sprite paths are built. Each ends in a slash, so appending
 * a bare sprite name completes the path.
 */
#pragma once
// Texture folders; the sprite's name is appended.
#include <string_view>

namespace game {

// The prefixes are compile-time views of literals and own no memory. Copy one into a std::string
// before appending a name; a new entry must keep the closing slash, or folder and name run
// together.
struct TexturePathConfig {
    static constexpr std::string_view NORMAL_UI_ITEM_BOTTOM = "Texture/eq_item_bottom_common/";
    static constexpr std::string_view EQ_UI_ITEM_BOTTOM = "Texture/eq_item_bottom/";
    static constexpr std::string_view EQ_UI_ITEM_SUB_TYPE_ICON_BOTTOM = "Texture/eq_item_sub_type_icon_bottom/";
    static constexpr std::string_view EQ_SUB_TYPE_ICON = "Texture/eq_sub_type_icon/";
    static constexpr std::string_view ITEM_ICON = "Texture/item_icon/";
    static constexpr std::string_view PACKAGE_ITEM_BG = "Texture/package_item_bg/";
    static constexpr std::string_view PACKAGE_ITEM_ICON = "Texture/package_item_icon/";
    static constexpr std::string_view SHOP_CHEST_CARD_OUT_LIGHT = "Texture/shop_chest_card_outlight/";
    static constexpr std::string_view EQ_ICON_PATH = "Texture/eq_icon/";
    static constexpr std::string_view BUFF_ICON_PATH = "Texture/buff_icon/";
    static constexpr std::string_view MONSTER_HEAD_ICON = "Texture/monster_head_icon/";
    static constexpr std::string_view SKILL_ICON_PATH = "Texture/skills_icon/";
};

}  // namespace game
