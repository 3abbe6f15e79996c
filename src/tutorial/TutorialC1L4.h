#pragma once
// Stage 1-4: the home start button opens the battle-prepare page, and the tutorial has the player
// wear the newcomer sub-weapon there through a lit copy of its cell. It ends on that page.
#include <memory>

#include "home/common/EqUiItem.h"
#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "tutorial/TutorialBase.h"

namespace game {

class TutorialC1L4 : public TutorialBase, public IHandleEqUiItemBeClick {
public:
    static constexpr const char* kPrefabPath = "Prefab/Tutorial/TutorialC1L4";

    platform::Ref<platform::GameObject> wearArmorTips;
    platform::Ref<EqUiItem> wearArmorTipsEqUiItem;

    void StartTutorial(int chapterId1, int stageId1) override;
    // The copy's press is taken from its own click event.
    void HandleEqUiItemBeClick(std::shared_ptr<EqData> /*eqData*/, EqUiItem* /*eqUiItem*/) override {}

protected:
    void OnDestroy() override;

private:
    void OnHomeStartBtnClick();
    void ShowWearTips();
    void OnCopyClick();
    void DropOwnListeners();

    platform::Ref<platform::Button> homeStartBtn_;
    platform::Ref<EqUiItem> realSubWeaponCell_;
};

}  // namespace game
