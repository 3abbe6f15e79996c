/*
 * Turns moments in the game into named analytics events and hands them to the channel bridge.
 * Events with a fixed name and no details go through Report; the others start from
 * GetDefaultEventData, add their own keys and call RealReportEvent. Facts about the account come
 * from two replaceable callbacks, either of which may be unset. The two events limited to one per
 * run keep their flags in the shared instance.
 */
#include "framework/AnalysisMgr.h"

#include "foundation/DateUtil.h"
#include "framework/ChannelVardoxAnalysisMgr.h"

namespace game {

// Created during static initialisation and not tied to a scene object, so the once-per-run flags
// survive scene changes. Code in another file's static initialiser may run earlier and still read
// null here.
AnalysisMgr* AnalysisMgr::instance = new AnalysisMgr();

// Calling an empty std::function throws, so both account readers test the callback first. Events
// sent before the account service is connected still go out, with a blank userId.
std::string AnalysisMgr::UserId() { return account.getUserId ? account.getUserId() : std::string(); }

bool AnalysisMgr::IsFirstTimeOpenGame() { return account.isFirstTimeOpenGame && account.isFirstTimeOpenGame(); }

// ---- plumbing ---------------------------------------------------------------

void AnalysisMgr::Init() { ChannelVardoxAnalysisMgr::instance->BindEvent(); }

// Builds a new dictionary on each call, so a caller can add keys without them leaking into later
// events.
StringDict AnalysisMgr::GetDefaultEventData() const {
    StringDict data;
    data.Set("userId", UserId());
    return data;
}

void AnalysisMgr::RealReportEvent(const std::string& eventName, const StringDict& eventData) {
    ChannelVardoxAnalysisMgr::instance->LogEvent(eventName, eventData);
}

// Sends the caller's data exactly as given. Unlike Report, it adds no userId, so a caller that
// wants one must start from GetDefaultEventData.
void AnalysisMgr::LogEvent(const std::string& eventName, const StringDict& eventData) {
    ChannelVardoxAnalysisMgr::instance->LogEvent(eventName, eventData);
}

int64_t AnalysisMgr::GetNativeStartTimeStampMillis() {
    return ChannelVardoxAnalysisMgr::instance->GetNativeStartUpMillis();
}

// Kept apart from the native start time, which is the one UserStartUpOver measures from.
void AnalysisMgr::UserFirstStartUp() { startUpTimeStamp = DateUtil::GetTimestampMillis(); }

void AnalysisMgr::Report(const std::string& eventName) { RealReportEvent(eventName, GetDefaultEventData()); }

// ---- advertisements ---------------------------------------------------------

void AnalysisMgr::WatchAd() { Report("Ad_WatchAd"); }
// The advert manager calls this after the caller's reward callback has run. An Ad_WatchAd without
// a matching event of this name is therefore an advert that failed or was not finished.
void AnalysisMgr::WatchRewardAdSucess() { Report("Ad_WatchRewardAdSucess"); }
void AnalysisMgr::WatchRewardAdFail() { Report("Ad_WatchRewardAdFail"); }

// ---- tutorials --------------------------------------------------------------

void AnalysisMgr::EnterPlotWindow() { Report("Tutorial_newer_1"); }
// Step 1 of this series is sent by EnterPlotWindow. From here on, the number in the method name
// equals the number in the event name.
void AnalysisMgr::TutorialNewerEvent2() { Report("Tutorial_newer_2"); }
void AnalysisMgr::TutorialNewerEvent3() { Report("Tutorial_newer_3"); }
void AnalysisMgr::TutorialNewerEvent4() { Report("Tutorial_newer_4"); }
void AnalysisMgr::TutorialNewerEvent5() { Report("Tutorial_newer_5"); }
void AnalysisMgr::TutorialNewerEvent6() { Report("Tutorial_newer_6"); }
void AnalysisMgr::TutorialNewerEvent7() { Report("Tutorial_newer_7"); }
void AnalysisMgr::TutorialNewerEvent8() { Report("Tutorial_newer_8"); }
void AnalysisMgr::TutorialNewerEvent9() { Report("Tutorial_newer_9"); }
void AnalysisMgr::TutorialNewerEvent10() { Report("Tutorial_newer_10"); }
void AnalysisMgr::TutorialNewerEvent11() { Report("Tutorial_newer_11"); }
void AnalysisMgr::TutorialNewerEvent12() { Report("Tutorial_newer_12"); }
void AnalysisMgr::TutorialNewerEvent13() { Report("Tutorial_newer_13"); }
void AnalysisMgr::TutorialNewerEvent14() { Report("Tutorial_newer_14"); }
void AnalysisMgr::TutorialNewerEvent15() { Report("Tutorial_newer_15"); }

// This series starts at 0, and its event names have no underscore before the number, unlike the
// Tutorial_newer_ series.
void AnalysisMgr::TutorialEnhanceEvent0() { Report("Tutorial_enhance0"); }
void AnalysisMgr::TutorialEnhanceEvent1() { Report("Tutorial_enhance1"); }
void AnalysisMgr::TutorialEnhanceEvent2() { Report("Tutorial_enhance2"); }
void AnalysisMgr::TutorialEnhanceEvent3() { Report("Tutorial_enhance3"); }
void AnalysisMgr::TutorialEnhanceEvent4() {
    // The flag lives in memory only: repeated calls in one run send a single event, and a new run
    // may send it again.
    if (hasReportEnhanceEvent4) return;
    hasReportEnhanceEvent4 = true;
    Report("Tutorial_enhance4");
}
void AnalysisMgr::TutorialEnhanceEvent5() { Report("Tutorial_enhance5"); }

void AnalysisMgr::TutorialSuppressEvent1() { Report("Tutorial_suppress1"); }
void AnalysisMgr::TutorialSuppressEvent2() { Report("Tutorial_suppress2"); }
void AnalysisMgr::TutorialSuppressEvent3() { Report("Tutorial_suppress3"); }
void AnalysisMgr::TutorialSuppressEvent4() { Report("Tutorial_suppress4"); }
void AnalysisMgr::TutorialSuppressEvent5() { Report("Tutorial_suppress5"); }
void AnalysisMgr::TutorialSuppressEvent6() { Report("Tutorial_suppress6"); }
void AnalysisMgr::TutorialSuppressEvent7() { Report("Tutorial_suppress7"); }
void AnalysisMgr::TutorialSuppressEvent8() { Report("Tutorial_suppress8"); }

void AnalysisMgr::TutorialEntrustEvent1() { Report("Tutorial_entrust1"); }
void AnalysisMgr::TutorialEntrustEvent2() { Report("Tutorial_entrust2"); }
void AnalysisMgr::TutorialEntrustEvent3() { Report("Tutorial_entrust3"); }
void AnalysisMgr::TutorialEntrustEvent4() { Report("Tutorial_entrust4"); }
void AnalysisMgr::TutorialEntrustEvent5() { Report("Tutorial_entrust5"); }
void AnalysisMgr::TutorialEntrustEvent6() { Report("Tutorial_entrust6"); }
void AnalysisMgr::TutorialEntrustEvent7() { Report("Tutorial_entrust7"); }
void AnalysisMgr::TutorialEntrustEvent8() { Report("Tutorial_entrust8"); }
void AnalysisMgr::TutorialEntrustEvent9() { Report("Tutorial_entrust9"); }
void AnalysisMgr::TutorialEntrustEvent10() { Report("Tutorial_entrust10"); }

// ---- start-up ---------------------------------------------------------------

void AnalysisMgr::UserStartUpOver() {
    if (hasThisTimeOpenReport) return;
    // Set before anything is sent, so even a call made while this event is being reported would
    // return at the guard above.
    hasThisTimeOpenReport = true;
    // Both times are in milliseconds and must come from the same clock. A native start at 1000 and
    // a call at 4500 put "3500" in the event.
    int64_t cost = DateUtil::GetTimestampMillis() - GetNativeStartTimeStampMillis();
    StringDict data = GetDefaultEventData();
    data.Set("startUpCostTime", std::to_string(cost));
    // The load time of a first run goes out under its own name, so it does not mix with that of
    // later runs. With no account callback set, the run counts as a later one.
    RealReportEvent(IsFirstTimeOpenGame() ? "Active_FirstLoadTime" : "Active_LoadTime", data);
}

// ---- home and economy -------------------------------------------------------

void AnalysisMgr::AcceptOfflineEarn() { Report("Normal_AcceptOfflineEarn"); }
// The event name says ClickShop where the method says OpenShop. The text in quotes is what reaches
// the bridge, so renaming a method must not change it.
void AnalysisMgr::NormalOpenShop() { Report("Normal_ClickShop"); }
void AnalysisMgr::NormalFreeAcceptDiamond() { Report("Normal_FreeAcceptDiamond"); }

void AnalysisMgr::NormalBuySelection(int index, const std::string& name) {
    StringDict data = GetDefaultEventData();
    data.Set("itemName", name);
    // The index becomes part of the event name and is not sent as data: index 2 gives
    // "Normal_BuySelection2", with the item's name under itemName.
    RealReportEvent("Normal_BuySelection" + std::to_string(index), data);
}

void AnalysisMgr::NormalEnhanceSuccess() { Report("Normal_EnhanceSuccess"); }
void AnalysisMgr::NormalRecastSuccess() { Report("Normal_RecastSuccess"); }
// Each quality reached has an event of its own, so the quality is read from the name and not from
// the data.
void AnalysisMgr::NormalQualityUpToSR() { Report("Normal_QualityUpToSR"); }
void AnalysisMgr::NormalQualityUpToSSR() { Report("Normal_QualityUpToSSR"); }
void AnalysisMgr::NormalQualityUpToSP() { Report("Normal_QualityUpToSP"); }
void AnalysisMgr::NormalEntrustAccept() { Report("Normal_EntrustAccept"); }
void AnalysisMgr::NormalEntrustComplete() { Report("Normal_EntrustComplete"); }
void AnalysisMgr::NormalRefreshEntrustRefreshByAd() { Report("Normal_EntrustRefreshByAd"); }
void AnalysisMgr::NormalRefreshEntrustRefreshByFree() { Report("Normal_EntrustRefreshByFree"); }

// ---- main stages ------------------------------------------------------------

void AnalysisMgr::ReportStage(const std::string& eventName, int chapterId, int stageId) {
    StringDict data = GetDefaultEventData();
    // Both ids share one value: chapter 3, stage 5 becomes "3_5". The separator keeps chapter 1,
    // stage 12 ("1_12") apart from chapter 11, stage 2 ("11_2").
    data.Set("stageId", std::to_string(chapterId) + "_" + std::to_string(stageId));
    RealReportEvent(eventName, data);
}

void AnalysisMgr::NormalEnterStage(int chapterId, int stageId) {
    ReportStage("GamePlay_EnterStage", chapterId, stageId);
}
void AnalysisMgr::UserPassStage(int chapterId, int stageId) {
    ReportStage("GamePlay_UserPassStage", chapterId, stageId);
}
void AnalysisMgr::MainStageLose(int chapterId, int stageId, int /*userLevel: not sent*/) {
    ReportStage("GamePlay_StageLose", chapterId, stageId);
}

void AnalysisMgr::ReportUserSkillTime(const std::vector<int>& activeSkillIds,
                                      const std::vector<int>& activeSkillReleaseTimes) {
    StringDict data = GetDefaultEventData();
    // Stops at three skills or at the end of the shorter list, so lists of different lengths are
    // never read past their end. Two ids with three counts send two entries.
    for (size_t i = 0; i < 3 && i < activeSkillIds.size() && i < activeSkillReleaseTimes.size(); ++i) {
        // The skill id itself is the key and its release count the value. Ids 101, 101, 103 with
        // counts 4, 2, 1 send 101=4 and 103=1. A number as text cannot clash with the userId key.
        std::string key = std::to_string(activeSkillIds[i]);
        // Two slots with one skill keep the first slot's count.
        if (!data.ContainsKey(key)) data.Set(key, std::to_string(activeSkillReleaseTimes[i]));
    }
    // Sent even when both lists are empty; the event then holds userId alone.
    RealReportEvent("GamePlay_StageEndUseSkillTime", data);
}

// ---- feedback ---------------------------------------------------------------

void AnalysisMgr::FinalReport(int star, const std::string& feedback, const std::vector<int>& selectIndexs) {
    std::string expected;
    // Each index is followed by a bar, the last one included: choices 0 and 2 give "0|2|", and no
    // choice gives an empty text. The order of the list is kept.
    for (int index : selectIndexs) expected += std::to_string(index) + "|";
    StringDict data = GetDefaultEventData();
    data.Set("star", std::to_string(star));
    data.Set("feedback", feedback);
    data.Set("expectedContent", expected);
    RealReportEvent("finalReport", data);
}

void AnalysisMgr::FeedBackInSetting(const std::string& feedback) {
    StringDict data = GetDefaultEventData();
    data.Set("feedback", feedback);
    RealReportEvent("feedBackInSetting", data);
}

// ---- advertisement buttons --------------------------------------------------

void AnalysisMgr::UserTotalShowAdBtn() {
    // On a first run the event is sent twice, under AdNew_ and then under Ad_, so the Ad_ totals
    // cover all runs, first ones included.
    if (IsFirstTimeOpenGame()) Report("AdNew_TotalShowAdBtn");
    Report("Ad_TotalShowAdBtn");
}

void AnalysisMgr::UserClickAdBtn() {
    if (IsFirstTimeOpenGame()) Report("AdNew_ClickAdBtn");
    Report("Ad_ClickAdBtn");
}

// Sends the common total first, then the button's own event. On a first run, showing the revive
// button sends AdNew_TotalShowAdBtn, Ad_TotalShowAdBtn, AdNew_ShowReviveAdBtn and
// Ad_ShowReviveAdBtn; on later runs only the two Ad_ events go out. Callers must not report the
// total themselves, or it would count double.
void AnalysisMgr::ReportAdBtn(bool isShow, const std::string& eventName) {
    if (isShow)
        UserTotalShowAdBtn();
    else
        UserClickAdBtn();
    if (IsFirstTimeOpenGame()) Report("AdNew_" + eventName);
    Report("Ad_" + eventName);
}

void AnalysisMgr::ShowShopGetDiamondAdBtn() { ReportAdBtn(true, "ShowShopGetDiamondAdBtn"); }
void AnalysisMgr::ClickShopGetDiamondAdBtn() { ReportAdBtn(false, "ClickShopGetDiamondAdBtn"); }
void AnalysisMgr::ShowEntrustRefreshAdBtn() { ReportAdBtn(true, "ShowEntrustRefreshAdBtn"); }
void AnalysisMgr::ClickEntrustRefreshAdBtn() { ReportAdBtn(false, "ClickEntrustRefreshAdBtn"); }
// This button and the selection refresh at the end of the list have a click event but no show
// event in this class. Their clicks still add to the click total.
void AnalysisMgr::ClickShopGoldChest() { ReportAdBtn(false, "ClickShopGoldChest"); }
void AnalysisMgr::ShowShopGoldChestExtraEq() { ReportAdBtn(true, "ShowShopGoldChestExtraEqTime"); }
void AnalysisMgr::ClickShopGoldChestExtraEq() { ReportAdBtn(false, "ClickShopGoldChestExtraEq"); }
void AnalysisMgr::ShowQuickOffLineEarnAdBtn() { ReportAdBtn(true, "ShowQuickOffLineEarnAdBtn"); }
void AnalysisMgr::ClickQuickOffLineEarnAdBtn() { ReportAdBtn(false, "ClickQuickOffLineEarnAdBtn"); }
void AnalysisMgr::ShowReviveAdBtn() { ReportAdBtn(true, "ShowReviveAdBtn"); }
void AnalysisMgr::ClickReviveAdBtn() { ReportAdBtn(false, "ClickReviveAdBtn"); }
// The sent names of this pair leave out the word Diamond, so look for LevelUpMultiAdBtn when
// matching them with reports.
void AnalysisMgr::ShowLevelUpMultiDiamondAdBtn() { ReportAdBtn(true, "ShowLevelUpMultiAdBtn"); }
void AnalysisMgr::ClickLevelUpMultiDiamondAdBtn() { ReportAdBtn(false, "ClickLevelUpMultiAdBtn"); }
void AnalysisMgr::ClickRefreshSelectionByAd() { ReportAdBtn(false, "ClickAdRefreshSelectionBtn"); }

}  // namespace game
