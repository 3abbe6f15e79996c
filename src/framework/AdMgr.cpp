/*
 * Plays a rewarded advert as a mock page opened through the window manager and answers through one
 * of two callbacks. Awake supplies the page template; a missing manager, template, page or MockAd
 * component ends in the fail callback at once.
 */
#include "framework/AdMgr.h"

#include "data/svr/UserSvr.h"
#include "foundation/DebugLogUtil.h"
#include "framework/AnalysisMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/MockAd.h"
#include "platform/scene/GameObject.h"

namespace game {

void AdMgr::Awake() {
    instance = this;
    if (!mockAdPrefab) mockAdPrefab = platform::Resources::LoadTemplate(MockAd::kTemplatePath);
}

void AdMgr::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdMgr::WatchRewardAd(Action success, Action fail) {
    // Counted before the checks below, so a request that then fails is still reported as a watch.
    if (AnalysisMgr::instance) AnalysisMgr::instance->WatchAd();
    if (!WindowMgr::instance || !mockAdPrefab) {
        DebugLogUtil::LogError("WatchRewardAd: no window manager or mock ad template");
        // An advert that cannot be shown has failed: the caller keeps its offer open.
        if (fail) fail();
        return;
    }
    platform::GameObject* page = WindowMgr::instance->ShowPage(mockAdPrefab, true);
    MockAd* mockAd = page ? page->GetComponent<MockAd>() : nullptr;
    if (!mockAd) {
        DebugLogUtil::LogError("WatchRewardAd: the mock ad page has no MockAd");
        if (page) platform::Destroy(page);
        if (fail) fail();
        return;
    }
    // The lambda takes over the success callback because the page ends after this call has
    // returned.
    mockAd->UpdateData([success = std::move(success)] {
        DebugLogUtil::Log("观看激励视频广告");
        if (success) success();
        if (AnalysisMgr::instance) AnalysisMgr::instance->WatchRewardAdSucess();
        // Counted only; the next save-all writes it.
        UserSvr::instance().SeeOnceAd();
    });
}

}  // namespace game
