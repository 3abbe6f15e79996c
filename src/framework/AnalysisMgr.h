#pragma once
// The analytics catalogue: one operation per event, each building the event's data (always
// "userId" first, then the event's own keys in order) and handing it to the SDK bridge.
// Fire and forget: nothing reads an answer.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/StringDict.h"

namespace game {

class AnalysisMgr {
public:
    static AnalysisMgr* instance;

    bool hasReportEnhanceEvent4 = false;
    int64_t startUpTimeStamp = 0;  // UTC unix milliseconds, set by the start-up
    bool hasThisTimeOpenReport = false;

    // What the events read of the account service. UserSvr points these at its GetUserId and
    // IsFirstTimeOpenGame when it exists; until then the user id is the empty text and no run
    // counts as the first.
    struct AccountSource {
        std::function<std::string()> getUserId;
        std::function<bool()> isFirstTimeOpenGame;
    };
    static inline AccountSource account;

    // Plumbing.
    void Init();
    StringDict GetDefaultEventData() const;
    void RealReportEvent(const std::string& eventName, const StringDict& eventData);
    void LogEvent(const std::string& eventName, const StringDict& eventData);
    int64_t GetNativeStartTimeStampMillis();
    void UserFirstStartUp();

    // Advertisements.
    void WatchAd();
    void WatchRewardAdSucess();
    void WatchRewardAdFail();

    // Tutorials.
    void EnterPlotWindow();
    void TutorialNewerEvent2();
    void TutorialNewerEvent3();
    void TutorialNewerEvent4();
    void TutorialNewerEvent5();
    void TutorialNewerEvent6();
    void TutorialNewerEvent7();
    void TutorialNewerEvent8();
    void TutorialNewerEvent9();
    void TutorialNewerEvent10();
    void TutorialNewerEvent11();
    void TutorialNewerEvent12();
    void TutorialNewerEvent13();
    void TutorialNewerEvent14();
    void TutorialNewerEvent15();
    void TutorialEnhanceEvent0();
    void TutorialEnhanceEvent1();
    void TutorialEnhanceEvent2();
    void TutorialEnhanceEvent3();
    void TutorialEnhanceEvent4();  // at most once per run
    void TutorialEnhanceEvent5();
    void TutorialSuppressEvent1();
    void TutorialSuppressEvent2();
    void TutorialSuppressEvent3();
    void TutorialSuppressEvent4();
    void TutorialSuppressEvent5();
    void TutorialSuppressEvent6();
    void TutorialSuppressEvent7();
    void TutorialSuppressEvent8();
    void TutorialEntrustEvent1();
    void TutorialEntrustEvent2();
    void TutorialEntrustEvent3();
    void TutorialEntrustEvent4();
    void TutorialEntrustEvent5();
    void TutorialEntrustEvent6();
    void TutorialEntrustEvent7();
    void TutorialEntrustEvent8();
    void TutorialEntrustEvent9();
    void TutorialEntrustEvent10();

    // Start-up, at most once per run.
    void UserStartUpOver();

    // Home and economy.
    void AcceptOfflineEarn();
    void NormalOpenShop();
    void NormalFreeAcceptDiamond();
    void NormalBuySelection(int index, const std::string& name);
    void NormalEnhanceSuccess();
    void NormalRecastSuccess();
    void NormalQualityUpToSR();
    void NormalQualityUpToSSR();
    void NormalQualityUpToSP();
    void NormalEntrustAccept();
    void NormalEntrustComplete();
    void NormalRefreshEntrustRefreshByAd();
    void NormalRefreshEntrustRefreshByFree();

    // Main stages.
    void NormalEnterStage(int chapterId, int stageId);
    void UserPassStage(int chapterId, int stageId);
    void MainStageLose(int chapterId, int stageId, int userLevel);
    // The hero's three active skills (ids in skill-button order) and how often each was
    // released in this stage. The HeroMain overload reads these two lists off the hero once
    // the hero exists.
    void ReportUserSkillTime(const std::vector<int>& activeSkillIds, const std::vector<int>& activeSkillReleaseTimes);

    // Feedback.
    void FinalReport(int star, const std::string& feedback, const std::vector<int>& selectIndexs);
    void FeedBackInSetting(const std::string& feedback);

    // Advertisement buttons.
    void UserTotalShowAdBtn();
    void UserClickAdBtn();
    void ShowShopGetDiamondAdBtn();
    void ClickShopGetDiamondAdBtn();
    void ShowEntrustRefreshAdBtn();
    void ClickEntrustRefreshAdBtn();
    void ClickShopGoldChest();
    void ShowShopGoldChestExtraEq();
    void ClickShopGoldChestExtraEq();
    void ShowQuickOffLineEarnAdBtn();
    void ClickQuickOffLineEarnAdBtn();
    void ShowReviveAdBtn();
    void ClickReviveAdBtn();
    void ShowLevelUpMultiDiamondAdBtn();
    void ClickLevelUpMultiDiamondAdBtn();
    void ClickRefreshSelectionByAd();

private:
    static std::string UserId();
    static bool IsFirstTimeOpenGame();
    // An event whose data is "userId" alone.
    void Report(const std::string& eventName);
    void ReportStage(const std::string& eventName, int chapterId, int stageId);
    // "AdNew_" + X on the first run, then always "Ad_" + X, after the common show or click part.
    void ReportAdBtn(bool isShow, const std::string& eventName);
};

}  // namespace game
