#pragma once
// The win window of an entrust stage: the task's monster, its words and its reward; accepting
// collects the reward (a letter opens in the letter window) and goes home to the entrust board.
// It does not pause the game.
#include <memory>
#include <string>

#include "data/svr/EntrustTaskData.h"
#include "framework/WindowBase.h"
#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class EntrustWinWindow : public WindowBase {
public:
    // How long after arriving home the entrust task window opens.
    static constexpr float kEntrustWindowDelay = 0.7f;
    // Reward icons that fly to the top bar.
    static constexpr int kFlyIconNum = 7;

    platform::Ref<platform::Image> monsterHeadImg;
    platform::Ref<platform::Text> decsText;
    platform::Ref<platform::Text> bubbleText;
    platform::Ref<platform::Image> rewardIconImg;
    platform::Ref<platform::Text> rewardNumText;
    platform::Ref<platform::Button> acceptBtn;
    std::shared_ptr<EntrustTaskData> entrustTaskData;

    // Fills the window from the task and binds the accept button.
    void UpdateData(std::shared_ptr<EntrustTaskData> task);
    void OnAcceptBtnClick();
    void CloseAndGoHome();

protected:
    void RemoveEvent() override;

private:
    bool accepted_ = false;
};

// The monster's head, the description, the bubble and the reward of an entrust window.
struct EntrustResultFill {
    static void Fill(const std::shared_ptr<EntrustTaskData>& task, bool win, platform::Image* head, platform::Text* desc,
                     platform::Text* bubble, platform::Image* rewardIcon, platform::Text* rewardNum);
};

// The panel both entrust result windows' templates share: title, head with bubble, description
// and reward cell; returns it (the window's body).
platform::GameObject* BuildEntrustResultPanel(platform::GameObject& root, const std::string& title,
                                              platform::Color titleColor, platform::Ref<platform::Image>& head,
                                              platform::Ref<platform::Text>& desc, platform::Ref<platform::Text>& bubble,
                                              platform::Ref<platform::Image>& rewardIcon,
                                              platform::Ref<platform::Text>& rewardNum);

}  // namespace game
