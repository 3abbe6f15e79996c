#pragma once
// Rewarded adverts. In this game a request plays the mock advertisement page on the upper
// window layer and succeeds once the page has run; it fails only when the page cannot be shown.
#include <functional>
#include <memory>

#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"

namespace game {

class AdMgr : public platform::Component {
public:
    using Action = std::function<void()>;

    static inline AdMgr* instance = nullptr;

    // The mock page's template; the default one when the scene gives none.
    std::shared_ptr<const platform::TemplateAsset> mockAdPrefab;

    AdMgr() { SetWantsUpdate(false); }

    void Init() {}
    // Each call opens its own page; success about 3.5 s of real time later.
    void WatchRewardAd(Action success, Action fail);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
