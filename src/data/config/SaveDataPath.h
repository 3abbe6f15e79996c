/*
 * Fixes where each kind of user data is stored. A path is the only link to a save already on disk,
 * so renaming one leaves the old file unread.
 */
#pragma once
// The services' save files, relative to the store root.
#include <string>
#include <string_view>

namespace game {

struct SaveDataPath {
    // The paths below spell this folder out and are not built from it, so a new prefix has to be
    // entered in each of them too.
    static constexpr std::string_view PREFIX = "svr";

    static inline std::string USER_DATA_SAVE_PATH = "svr/user_data.json";
    static inline std::string USER_EQ_DATA_SAVE_PATH = "svr/user_eq_data.json";
    static inline std::string USER_LEVEL_DATA_SAVE_PATH = "svr/user_level_data.json";
    // "date", not "data": existing saves use this name.
    static inline std::string USER_ITEM_SVR_DATA_SAVE_PATH = "svr/user_item_svr_date.json";
    static inline std::string USER_OFF_LINE_EARN_DATA_SAVE_PATH = "svr/user_off_line_earn_data.json";
    static inline std::string USER_MAIN_TASK_DATA_SAVE_PATH = "svr/user_main_task_data.json";
    // The capital in "Data" is in the member's name only; the file name is lower case.
    static inline std::string USER_ENTRUST_Data_SAVE_PATH = "svr/user_entrust_data.json";
    static inline std::string USER_SHOP_DATA_SAVE_PATH = "svr/user_shop_data.json";
    static inline std::string USER_RED_POINT_DATA_SAVE_PATH = "svr/user_red_point_data.json";
    static inline std::string USER_BATTLE_DATA_SAVE_PATH = "svr/user_battle_data.json";
    static inline std::string USER_TUTORIAL_DATA_SAVE_PATH = "svr/user_tutorial_data.json";
};

}  // namespace game
