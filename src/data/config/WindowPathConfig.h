/*
 * Gives one shared name to each window template path, so that code opening a window need not spell
 * the path out. Unlike the texture folders, these are whole paths: nothing is appended to them. A
 * path has to match its template exactly, so renaming a template means changing the string here.
 */
#pragma once
// Window template paths: "Prefab/Window/" and the window's template name.
#include <string>

namespace game {

// The members are inline, so all files that include the header share one string object for each
// path. They are std::string and not constexpr, which means they are built at program start; a
// static initialiser in another file must not count on them being ready.
struct WindowPathConfig {
    static inline std::string WIN = "Prefab/Window/WinWindow";
    static inline std::string Lose = "Prefab/Window/LoseWindow";
    static inline std::string EQ_ENHANCE = "Prefab/Window/EqEnhanceWindow";
    static inline std::string EQ_QUALITY_UP_SUCCESS_WINDOW = "Prefab/Window/EqQualityUpSuccessWindow";
    static inline std::string EQ_DETAIL_WINDOW = "Prefab/Window/EqDetailPage";  // a page template
    static inline std::string EQ_RESOLVE_WINDOW = "Prefab/Window/EqResolveWindow";
    static inline std::string OFFLINE_EARN_WINDOW = "Prefab/Window/OfflineEarnWindow";
    // The path carries no "Window" ending, so a path cannot be derived from a member's name by a
    // fixed rule.
    static inline std::string TOAST = "Prefab/Window/Toast";
    static inline std::string MAIN_TASK_WINDOW = "Prefab/Window/MainTaskWindow";
    static inline std::string QUALITY_UP_CONFIRM_WINDOW = "Prefab/Window/QualityUpConfirmWindow";
    static inline std::string EQ_RECAST_WINDOW = "Prefab/Window/EqRecastWindow";
    static inline std::string QUICK_OFFLINE_EARN_WINDOW = "Prefab/Window/QuickOfflineEarnWindow";
    static inline std::string ENTRUST_TASK_WINDOW = "Prefab/Window/EntrustTaskWindow";
    static inline std::string ENTRUST_WIN_WINDOW = "Prefab/Window/EntrustWinWindow";
    static inline std::string ENTRUST_LOSE_WINDOW = "Prefab/Window/EntrustLoseWindow";
    static inline std::string ENTRUST_TASK_REFUSE_CONFIRM_WINDOW = "Prefab/Window/EntrustTaskRefuseConfirmWindow";
    static inline std::string RESET_DATA_CONFIRM_WINDOW = "Prefab/Window/ResetDataConfirmWindow";
    static inline std::string FEED_BACK_WINDOW = "Prefab/Window/FeedBackWindow";
    static inline std::string CAT_RECEIVE_DIAMOND_WINDOW = "Prefab/Window/CatReceiveDiamondWindow";
    static inline std::string PACKAGE_WINDOW = "Prefab/Window/PackageWindow";
    // This path and the next differ only by "Num" before the ending; compare whole paths, not
    // beginnings.
    static inline std::string PACKAGE_ITEM_DETAIL_WINDOW = "Prefab/Window/PackageItemDetailWindow";
    static inline std::string PACKAGE_ITEM_DETAIL_NUM_WINDOW = "Prefab/Window/PackageItemDetailNumWindow";
    static inline std::string PAUSE_WINDOW = "Prefab/Window/PauseWindow";
    static inline std::string REVIVE_WINDOW = "Prefab/Window/ReviveWindow";
    static inline std::string SETTING_WINDOW = "Prefab/Window/SettingWindow";
    static inline std::string RESTRAINT_WINDOW = "Prefab/Window/RestraintWindow";
    static inline std::string PACKAGE_RES_CHEST_DETAIL_WINDOW = "Prefab/Window/PackageResChestDetailWindow";
    static inline std::string LEVEL_UP_WINDOW = "Prefab/Window/LevelUpWindow";
    static inline std::string LETTER_WINDOW = "Prefab/Window/LetterWindow";
    // The template is named after the shop's gold chest page while the member's name is general;
    // search for the string, not the member, when looking for the template.
    static inline std::string CONGRATULATION_GET_ITEM_PAGE = "Prefab/Window/ShopPageOpenGoldChestCongratulationPage";
    static inline std::string COMMON_GET_ITEM_DATA_WINDOW = "Prefab/Window/CommonGetItemDataPage";  // a page template
    static inline std::string EQ_BREAK_THROUGH_WINDOW = "Prefab/Window/EqBreakThroughWindow";
    static inline std::string PLOT_WINDOW = "Prefab/Window/PlotWindow";
    static inline std::string MEET_BOSS_PAGE = "Prefab/Window/MeetBossPage";
    static inline std::string PRESENT_WINDOW = "Prefab/Window/PresentWindow";
    static inline std::string CHAPTER_CHANGE_WINDOW = "Prefab/Window/ChapterChangeWindow";
};

}  // namespace game
