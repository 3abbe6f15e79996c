#pragma once
// The equipment tab: the enhance sub-page (tag 0) and the quality-up sub-page (tag 1) behind
// two tag buttons, and the buttons of the recast and resolve windows. A piece that another
// screen preselected for quality-up opens tag 1.
#include <vector>

#include "home/main/IShowAndHide.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"

namespace game {

class EqEnhancePage;
class NewEqQualityUpPage;

class EqPage : public platform::Component, public IShowAndHide {
public:
    static constexpr const char* kPrefabPath = "Prefab/Home/EqPage";

    platform::Ref<EqEnhancePage> eqEnhancePage;
    platform::Ref<NewEqQualityUpPage> eqQualityUpPage;
    std::vector<platform::Ref<platform::Button>> tagSelectBtn;
    std::vector<platform::Ref<platform::Button>> tagUnSelectBtn;
    platform::Ref<platform::Button> ResovleBtn;
    platform::Ref<platform::Button> recastBtn;
    int curTagIndex = 0;

    EqPage() { SetWantsUpdate(false); }

    // The tab from its template under the home page's canvas, hidden until its tab is chosen.
    static platform::GameObject* Build(platform::GameObject* parent);

    void Show() override;
    void Hide() override;
    void Init();
    void OnTagSelect(int i);
    void OnRecastEqBtnClick();
    void OnResolveEqBtnClick();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
