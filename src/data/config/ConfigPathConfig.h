/*
 * Gives the configuration loaders one place for their resource paths, as compile-time views over
 * string literals that stay valid for the whole run. A folder path is only a prefix, and the
 * loader joins the id to it with nothing in between; the other paths are complete and are used as
 * they stand.
 */
#pragma once
// Resource paths of the configuration tables. A path ending in "/" is a folder: the record id
// (or a level's file name) is appended to it.
#include <string_view>

namespace game {

// The constants are static constexpr members, hence implicitly inline, so the header can be
// included in many sources without a separate definition.
struct ConfigPathConfig {
    static constexpr std::string_view CHAPTER_PATH = "Config/chapter_config/chapter_config";
    static constexpr std::string_view LEVEL_PATH = "Config/level_config/";
    static constexpr std::string_view MONSTER_PATH = "Config/monster_config/";
    static constexpr std::string_view EQ_PATH = "Config/eq_config/";
    static constexpr std::string_view SKILL_CONFIG_PATH = "Config/skill_config/";
    static constexpr std::string_view HERO_PROPERTY_CONFIG_PATH = "Config/hero_property_config/hero_property_config";
    static constexpr std::string_view EQ_ENHANCE_CONFIG_PATH = "Config/eq_enhance_config/eq_enhance_config";
    static constexpr std::string_view EQ_BREAK_THROUGH_CONFIG_PATH =
        "Config/eq_break_through_config/eq_break_through_config";
    static constexpr std::string_view EQ_PIECE_CONFIG_PATH = "Config/eq_piece_config/eq_piece_config";
    // The closing slash is part of the value: id 50001 gives "Config/chest_config/50001", and
    // without the slash the id would run into the folder name.
    static constexpr std::string_view CHEST_CONFIG_PATH = "Config/chest_config/";
    static constexpr std::string_view ENHANCE_AND_BREAK_THROUGH_CONFIG_PATH =
        "Config/enhance_and_break_through_need_res_config/enhance_and_break_through_need_res_config";
    static constexpr std::string_view MAIN_TASK_CONFIG_PATH = "Config/main_task_config/main_task_config";
    // Lies in the folder of the main task table, not in one named after itself.
    static constexpr std::string_view MAIN_TASK_CHEST_REWARD_CONFIG_PATH =
        "Config/main_task_config/main_task_chest_reward_config";
    static constexpr std::string_view ENTRUST_TASK_CONFIG_PATH = "Config/entrust_task_config/entrust_task_config";
    // The folder name has no "task" in it, unlike the constant.
    static constexpr std::string_view ENTRUST_TASK_LEVEL_CONFIG_PATH = "Config/entrust_level_config/";
    static constexpr std::string_view SHOP_CHEST_CONFIG_PATH = "Config/shop_two_chest_config/shop_two_chest_config";
    static constexpr std::string_view SHOP_EVERY_DAY_SELECTION_CONFIG_PATH =
        "Config/shop_every_day_selection_config/shop_every_day_selection_config";
    static constexpr std::string_view COMMON_ITEM_CONFIG_PATH = "Config/common_item_config/";
    static constexpr std::string_view MONSTER_MODEL_CONFIG_PATH = "Config/monster_model_config/";
    static constexpr std::string_view ENTRUST_MONSTER_BASE_VALUE_CONFIG_PATH =
        "Config/entrust_monster_base_value_config/entrust_monster_base_value_config";
    static constexpr std::string_view BUFF_CONFIG_PATH = "Config/buff_config/";
};

}  // namespace game
