#pragma once
// The hero's level-up, opened above the battle's win window: what the new level brings and its
// diamonds, fivefold through an advert when the level offers it. Leaving it closes the win
// window too, and the diamonds fly once home.
#include <memory>

#include "data/svr/UserLevelUpData.h"
#include "framework/WindowBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class WinWindow;

class LevelUpWindow : public WindowBase {
public:
    static constexpr int kAdMultiple = 5;
    static constexpr int kDiamondFlightIcons = 7;

    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> battleValueBeforeText;
    platform::Ref<platform::Text> battleValueAfterText;
    platform::Ref<platform::Text> eachMinGetCoinBeforeText;
    platform::Ref<platform::Text> eachMinGetCoinAfterText;
    platform::Ref<platform::Text> eachMinGetOreBeforeText;
    platform::Ref<platform::Text> eachMinGetOreAfterText;
    platform::Ref<platform::Text> getDiamondNumText;
    platform::Ref<platform::Text> clickContinueText;
    platform::Ref<platform::Button> adBtn;
    platform::Ref<platform::Button> confirmBtn;
    platform::Ref<platform::Button> clickToCloseBtn;
    platform::Ref<platform::Image> levelUpBgLightImg;
    std::shared_ptr<UserLevelUpData> userLevelUpData;
    platform::Ref<WinWindow> winWindow;

    LevelUpWindow() { SetWantsUpdate(true); }

    void UpdateData(std::shared_ptr<UserLevelUpData> data, WinWindow* window);
    void ClickAdBtn();
    void ClickContinueBtn();

    void RemoveEvent() override;

protected:
    void Start() override;

private:
    void CloseWinWindow(Action goHomeComplete);
};

}  // namespace game
