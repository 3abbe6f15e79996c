#pragma once
// Fixed numbers of the entrust board.
#include <vector>

#include "data/model/EntrustTaskRewardTypeData.h"

namespace game {

struct EntrustTaskModuleConfig {
    static constexpr int refreshTaskNum = 5;         // tasks on one board
    static constexpr int userMaxReceiveTaskNum = 5;  // accepted tasks at most
    static constexpr int everyDayFreeRefreshTaskTimeNum = 2;
    static constexpr int everyDayAdRefreshTaskTimeNum = 3;
    static constexpr int everyDayRefreshRefreshTaskTimeNumOClock = 7;  // hour the refresh counts reset
    static constexpr int refreshSpaceHour = 2;                         // between automatic board refreshes
    static constexpr int RefreshSpaceSec = 7200;                       // the same, in seconds

    // The entrust service draws its rewards from the configuration tables; the piece entries and
    // weighted kinds below are kept as data but not consulted.
    static inline std::vector<int> eqPieceRewardTypeQualityList = {53001, 53002};
    static inline int eqPieceRewardNum = 5;

    static inline std::vector<EntrustTaskRewardTypeData> easyEntrustTaskRewardTypeDataList = {
        {100, EntrustTaskRewardType::Coin},
        {70, EntrustTaskRewardType::Diamond},
        {50, EntrustTaskRewardType::EnhanceRes},
        {50, EntrustTaskRewardType::EqPiece},
    };
    static inline std::vector<EntrustTaskRewardTypeData> normalEntrustTaskRewardTypeDataList = {
        {100, EntrustTaskRewardType::Coin},
        {100, EntrustTaskRewardType::Diamond},
        {60, EntrustTaskRewardType::EnhanceRes},
        {30, EntrustTaskRewardType::EqPiece},
    };
    static inline std::vector<EntrustTaskRewardTypeData> hardEntrustTaskRewardTypeDataList = {
        {60, EntrustTaskRewardType::Coin},       {60, EntrustTaskRewardType::Diamond},
        {80, EntrustTaskRewardType::EnhanceRes}, {80, EntrustTaskRewardType::EqPiece},
        {40, EntrustTaskRewardType::Letter},
    };
};

}  // namespace game
