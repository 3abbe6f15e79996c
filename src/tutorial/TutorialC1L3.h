#pragma once
// Stage 1-3: its battle taken over, and after the win the chest finale ends on a page that
// presents the sub-weapon the chest brought.
#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "tutorial/TutorialBase.h"

namespace game {

class TutorialC1L3 : public TutorialBase {
public:
    static constexpr const char* kPrefabPath = "Prefab/Tutorial/TutorialC1L3";

    platform::Ref<platform::GameObject> getSubWeaponPage;
    platform::Ref<platform::Image> subWeaponImg;

    void StartTutorial(int chapterId1, int stageId1) override;

private:
    void OnBattleScene();
    void OnGameWin();
    void ShowGetSubWeaponPage();
};

}  // namespace game
