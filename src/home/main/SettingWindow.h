#pragma once
// The settings: the user id, the music and sound switches (each saved at once), feedback and the
// data reset. Two twins share the content and handlers: the window opened from the top bar's
// head button, and a page without close button and version text that nothing opens yet.
#include "framework/WindowBase.h"
#include "home/main/IShowAndHide.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class CommonSwitchBtn;

// What the two twins hold and do alike.
class SettingContent {
public:
    virtual ~SettingContent() = default;

    platform::Ref<platform::Text> userIdText;
    platform::Ref<platform::Button> userIdCopyBtn;
    platform::Ref<platform::Button> resetBtn;
    platform::Ref<platform::Button> serviceClauseBtn;
    platform::Ref<platform::Button> feedBackBtn;
    platform::Ref<platform::Button> privacyPolicyBtn;
    platform::Ref<CommonSwitchBtn> bgmBtn;
    platform::Ref<CommonSwitchBtn> effectAudioBtn;
    bool hasInit = false;

    virtual void Init();
    void UpdateUserIdText();
    void UpdateMusicBtn();

protected:
    void BindContent(const void* owner);
    static void ResetData();
};

class SettingWindow : public WindowBase, public SettingContent, public IShowAndHide {
public:
    platform::Ref<platform::Button> CloseBtn;
    platform::Ref<platform::Text> versionText;

    void Show() override;
    void Hide() override;
    void Init() override;
    // The window's start: the handlers, then Init.
    void AddEvent() override;
};

class SettingPage : public platform::Component, public SettingContent, public IShowAndHide {
public:
    void Show() override;
    void Hide() override;

protected:
    void Start() override;
};

}  // namespace game
