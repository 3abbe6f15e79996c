#pragma once
// Stage 1-11: the won battle goes home without its win window. Every attempt at the stage is
// taken over until one is won.
#include "tutorial/TutorialBase.h"

namespace game {

class TutorialC1L11 : public TutorialBase {
public:
    static constexpr const char* kTemplatePath = "Prefab/Tutorial/TutorialC1L11";
    // Game seconds between the win event and the way home.
    static constexpr float kGoHomeDelay = 0.5f;

    void StartTutorial(int chapterId1, int stageId1) override;

private:
    void OnWin();
};

}  // namespace game
