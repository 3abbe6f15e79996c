/*
 * Runs the feedback window and builds its template. BuildFeedBackWindow creates the controls and
 * stores them in the component's references, which the methods check for null before use. Awake
 * writes the configured contacts into the labels, and AddEvent and RemoveEvent bind and unbind the
 * four buttons as a pair. A submit takes the typed text from the input field to AnalysisMgr, while
 * the copy buttons go through Copy to the device's clipboard. The contacts are read from
 * GameConfig at both moments, so the labels are for display and are not the source of what is
 * copied.
 */
#include "home/main/FeedBackWindow.h"

#include <string>

#include "data/config/GameConfig.h"
#include "data/config/WindowPathConfig.h"
#include "foundation/DeviceCopyUtil.h"
#include "framework/AnalysisMgr.h"
#include "framework/WindowMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Button;

namespace {
// What the window shows while the host has no contact configured.
constexpr const char* kNoContact = "暂无";

// The word passed as what goes just into the warning, to tell which contact is missing.
void Copy(const std::string& value, const char* what) {
    // Nothing configured: leave the player's clipboard as it was.
    if (value.empty()) {
        platform::Log::Warning(std::string("feedback window: no ") + what + " to copy");
        return;
    }
    DeviceCopyUtil::CopyToDeviceCopyBoard(value);
}
}  // namespace

void FeedBackWindow::Awake() {
    WindowBase::Awake();
    const std::string wechat = GameConfig::GMWechatNum(), qq = GameConfig::GMQQNum();
    if (auto* t = wechatNumText.Get()) t->text = wechat.empty() ? kNoContact : wechat;
    if (auto* t = qqNumText.Get()) t->text = qq.empty() ? kNoContact : qq;
}

// The second argument marks the listeners as this window's own, which is what RemoveEvent removes
// them by. The lambdas hold a bare this, so they must not outlive the window.
void FeedBackWindow::AddEvent() {
    WindowBase::AddEvent();
    if (Button* b = closeBtn.Get()) b->onClick.AddListener([this] { Close(); }, this);
    if (Button* b = submitBtn.Get()) b->onClick.AddListener([this] { OnSubmitBtnClick(); }, this);
    if (Button* b = wechatCopyBtn.Get()) b->onClick.AddListener([this] { CopyWechatNum(); }, this);
    if (Button* b = qqCopyBtn.Get()) b->onClick.AddListener([this] { CopyQQNum(); }, this);
}

// Undoes AddEvent in reverse order, with the base class last. A button added there has to be added
// to this list too.
void FeedBackWindow::RemoveEvent() {
    for (Button* b : {closeBtn.Get(), submitBtn.Get(), wechatCopyBtn.Get(), qqCopyBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
    WindowBase::RemoveEvent();
}

// The text is copied out before the field is cleared, as the clearing comes last. Without a field
// an empty text is sent, and a manager that doesn't exist is skipped.
void FeedBackWindow::OnSubmitBtnClick() {
    platform::InputField* field = inputField.Get();
    const std::string text = field ? field->GetText() : std::string();
    if (AnalysisMgr::instance) AnalysisMgr::instance->FeedBackInSetting(text);
    if (WindowMgr::instance) WindowMgr::instance->ShowToast(kSubmitToast, kSubmitToastSeconds);
    if (field) field->SetText("");
}

void FeedBackWindow::CopyWechatNum() { Copy(GameConfig::GMWechatNum(), "WeChat account"); }
void FeedBackWindow::CopyQQNum() { Copy(GameConfig::GMQQNum(), "QQ number"); }

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kInk{0.35f, 0.22f, 0.1f, 1};

// The colour is fixed to kInk, so a caller that wants another, such as the title, sets it on the
// returned text.
platform::Text* Label(GameObject* parent, const char* name, platform::Vec2 pos, platform::Vec2 size,
                      const std::string& text, int fontSize,
                      platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, kInk, anchor);
    t->raycastTarget = false;
    return t;
}

// A contact row: its name, the value on a plate and the copy button.
void ContactRow(GameObject* body, float y, const char* label, const char* textName, const char* btnName,
                platform::Ref<platform::Text>& text, platform::Ref<Button>& btn) {
    // Node names are derived from textName, so "wechatNumText" gives "wechatNumTextLabel" and
    // "wechatNumTextPlate", and the two rows' nodes stay distinct under the same body.
    Label(body, (std::string(textName) + "Label").c_str(), {-195, y}, {170, 56}, label, 28,
          platform::TextAnchor::MiddleLeft);
    // Across the row the label spans -280 to -110, the plate -110 to 150 and the button 160 to
    // 280, so widening one means moving its neighbour.
    GameObject* plate = UiFactory::Node(body, (std::string(textName) + "Plate").c_str(), {20, y}, {260, 60});
    platform::Image* bg = UiFactory::AddImage(plate, "Texture/smallwin/input_bg");
    bg->type = platform::Image::Type::Sliced;
    bg->border = {20, 20, 20, 20};
    bg->raycastTarget = false;
    // Added after the plate so that it is drawn over it. The text and the button are written
    // straight into the window's fields through the references.
    text = Label(body, textName, {20, y}, {240, 56}, "", 28);
    btn =
        UiFactory::MakeButton(body->GetTransform(), btnName, "复制", {220, y}, {120, 64}, "", {0.3f, 0.65f, 0.95f, 1});
}

REGISTER_WINDOW_TYPE(FeedBackWindow, WindowPathConfig::FEED_BACK_WINDOW);

// A dimmed screen and a panel: the title, the text box, the submit button and the two contacts.
void BuildFeedBackWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.6f});
    auto* w = root.AddComponent<FeedBackWindow>();
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, {640, 760});
    w->body = body->GetTransform();
    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, -20}, {640, 720}), {0.98f, 0.95f, 0.88f, 1});
    UiFactory::AddImage(UiFactory::Node(body, "titleRibbon", {0, 330}, {480, 114}), "Texture/widgets/title_ribbon")
        ->raycastTarget = false;
    platform::Text* title = Label(body, "titleText", {0, 336}, {360, 64}, "意见反馈", 40);
    title->color = {1, 0.95f, 0.8f, 1};
    w->closeBtn =
        UiFactory::MakeButton(body->GetTransform(), "closeBtn", "X", {285, 305}, {64, 64}, "", {0.8f, 0.3f, 0.25f, 1});

    Label(body, "tipText", {0, 235}, {560, 50}, "遇到问题或有好的想法，欢迎告诉我们：", 26);
    GameObject* field = UiFactory::Node(body, "inputField", {0, 95}, {560, 200});
    platform::Image* fieldBg = UiFactory::AddImage(field, "Texture/smallwin/input_bg");
    fieldBg->type = platform::Image::Type::Sliced;
    fieldBg->border = {20, 20, 20, 20};
    auto* input = field->AddComponent<platform::InputField>();
    input->characterLimit = 500;
    // The typed text and the placeholder use the same box, size and anchor, so the hint stands
    // where typing begins. The box leaves 20 at the sides and 15 above and below.
    input->textComponent = UiFactory::AddText(UiFactory::Node(field, "Text", {0, 0}, {520, 170}), "", 26, kInk,
                                              platform::TextAnchor::UpperLeft);
    // Neither text takes raycasts, so a tap on them goes to the field's background and the input
    // field gets it.
    input->textComponent->raycastTarget = false;
    platform::Text* hint =
        UiFactory::AddText(UiFactory::Node(field, "Placeholder", {0, 0}, {520, 170}), "请输入你的反馈……", 26,
                           {0.6f, 0.55f, 0.5f, 1}, platform::TextAnchor::UpperLeft);
    hint->raycastTarget = false;
    input->placeholder = hint;
    w->inputField = input;
    w->submitBtn = UiFactory::MakeButton(body->GetTransform(), "submitBtn", "提交", {0, -60}, {260, 84});

    Label(body, "contactTitle", {0, -150}, {560, 44}, "联系客服", 28);
    // The rows are 80 apart and the plates 60 high, which leaves 20 between them.
    ContactRow(body, -220, "微信号", "wechatNumText", "wechatCopyBtn", w->wechatNumText, w->wechatCopyBtn);
    ContactRow(body, -300, "QQ号", "qqNumText", "qqCopyBtn", w->qqNumText, w->qqCopyBtn);
}

REGISTER_TEMPLATE(WindowPathConfig::FEED_BACK_WINDOW, true, BuildFeedBackWindow);

}  // namespace
}  // namespace game
