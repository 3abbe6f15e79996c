#pragma once
// The present after the last stage of chapter 3: a rating in stars, ticked wishes for what comes
// next, free text, and on confirming the gift (15 gold-chest tickets) shown on the items page.
#include <vector>

#include "framework/WindowBase.h"
#include "platform/ui/Selectable.h"

namespace game {

class PresentWindow : public WindowBase {
public:
    platform::Ref<platform::Button> confirmBtn;
    // Entry i of both star lists is star i + 1, lit and unlit.
    std::vector<platform::Ref<platform::Button>> selectedStarList;
    std::vector<platform::Ref<platform::Button>> unSelectedStarList;
    // The "expected content" options, ticked and unticked, pairwise.
    std::vector<platform::Ref<platform::Button>> selectedExpectedContentBtnList;
    std::vector<platform::Ref<platform::Button>> unSelectedExpectedContentBtnList;
    std::vector<bool> btnState;
    // Ticked options as option index + 1, in the order they were ticked.
    std::vector<int> expectedContentSelectedList;
    int starNum = 0;
    platform::Ref<platform::InputField> inputField;

    PresentWindow() { SetWantsUpdate(true); }

    void BindEvent();
    void Init();
    void StarBtnListClick(int clickStar);
    void ExpectedContentBtnClick(int clickBtn);
    // Closes, reports the answers, grants the gift and shows it.
    void ConfirmBtnClick();
    void RemoveEvent() override;

protected:
    void Start() override;
};

}  // namespace game
