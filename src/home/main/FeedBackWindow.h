#pragma once
// The settings' feedback window: typed feedback sent to analytics, and the support's WeChat
// account and QQ number (the host's GMWechatNum and GMQQNum settings) to copy.
#include "framework/WindowBase.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class FeedBackWindow : public WindowBase {
public:
    static constexpr const char* kSubmitToast = "反馈提交成功";
    static constexpr float kSubmitToastSeconds = 1;

    platform::Ref<platform::InputField> inputField;
    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::Button> submitBtn;
    platform::Ref<platform::Text> wechatNumText;
    platform::Ref<platform::Text> qqNumText;
    platform::Ref<platform::Button> wechatCopyBtn;
    platform::Ref<platform::Button> qqCopyBtn;

    void AddEvent() override;
    void RemoveEvent() override;
    // Sends the text (an empty one too), toasts and clears the input; the window stays.
    void OnSubmitBtnClick();
    void CopyWechatNum();
    void CopyQQNum();

protected:
    void Awake() override;
};

}  // namespace game
