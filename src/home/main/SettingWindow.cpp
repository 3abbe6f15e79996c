/*
 * Fills and wires the settings for two hosts, a window and a page, from one shared SettingContent.
 * BindContent attaches the button handlers, while Init writes the user id and switch states once,
 * guarded by hasInit. The window does both in AddEvent; the page binds in Start and runs Init when
 * shown. Switch clicks change UserSvr first and then redraw from it, so the service holds the
 * state and the buttons mirror it. The builders below lay out the same shared widgets for both
 * hosts.
 */
#include "home/main/SettingWindow.h"

#include "data/config/GameConfig.h"
#include "data/config/WindowPathConfig.h"
#include "data/svr/MainSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/DebugLogUtil.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/CommonSwitchBtn.h"
#include "home/main/CommonConfirmWindow.h"
#include "home/main/FeedBackWindow.h"
#include "platform/host/HostHooks.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

REGISTER_WINDOW_TYPE(SettingWindow, WindowPathConfig::SETTING_WINDOW);

// The flag is shared with SettingWindow::Init, which tests it too. Showing the settings again
// therefore does not reread the user id or the switches.
void SettingContent::Init() {
    if (hasInit) return;
    hasInit = true;
    UpdateUserIdText();
    UpdateMusicBtn();
}

void SettingContent::UpdateUserIdText() {
    if (platform::Text* t = userIdText.Get()) t->text = UserSvr::instance().GetUserId();
}

// Sets both switches from the stored state instead of flipping the one clicked, so a repeated call
// changes nothing.
void SettingContent::UpdateMusicBtn() {
    UserSvr& user = UserSvr::instance();
    if (CommonSwitchBtn* b = bgmBtn.Get()) b->Switch(user.isBgmOn());
    if (CommonSwitchBtn* b = effectAudioBtn.Get()) b->Switch(user.isAudioEffectOn());
}

// The owner is passed in because SettingContent is not the first base of either host: its own this
// is a different address from the window's or page's, and the listeners have to be tied to the
// host.
void SettingContent::BindContent(const void* owner) {
    if (auto* b = userIdCopyBtn.Get()) b->onClick.AddListener([] { DebugLogUtil::Log("复制userId"); }, owner);
    if (auto* b = resetBtn.Get()) b->onClick.AddListener([] { ResetData(); }, owner);
    if (auto* b = feedBackBtn.Get())
        b->onClick.AddListener([] { if (WindowMgr::instance) WindowMgr::instance->Show<FeedBackWindow>(false); }, owner);
    // The service clause and the privacy policy have nothing to show.
    if (CommonSwitchBtn* b = bgmBtn.Get())
        b->onClick.AddListener(owner, "bgm", [this] {
            UserSvr::instance().SwitchBgm();
            UpdateMusicBtn();
        });
    if (CommonSwitchBtn* b = effectAudioBtn.Get())
        b->onClick.AddListener(owner, "effect", [this] {
            UserSvr::instance().SwitchEffectAudio();
            UpdateMusicBtn();
        });
}

// Nothing is deleted until the confirm window reports agreement. The callbacks capture no settings
// object, so they still work if the settings are closed in the meantime.
void SettingContent::ResetData() {
    auto* confirm = WindowMgr::instance ? WindowMgr::instance->Show<ResetDataConfirmWindow>(false) : nullptr;
    if (!confirm) return;
    confirm->agreeBtnClickEvent.AddListener(confirm, "reset", [] {
        if (WindowMgr::instance) WindowMgr::instance->ShowToast("数据清理成功，重新打开游戏", 1);
        // Deletion and the quit request go together, so the game is not left running on wiped
        // data. The delay of 1 leaves the toast time to be read; without a TimeMgr the wipe
        // happens at once.
        auto wipe = [] {
            MainSvr::instance().DeleteAllData();
            platform::HostHooks::RequestQuit();
        };
        if (TimeMgr::instance) TimeMgr::instance->DelayDo(1, wipe);
        else wipe();
    });
}

void SettingWindow::AddEvent() {
    BindContent(this);
    if (platform::Button* b = CloseBtn.Get()) b->onClick.AddListener([this] { Close(); }, this);
    Init();
}

// The flag has to be tested before the shared Init, which sets it; tested afterwards, it would
// always be true and the version would never be filled in. The text is edited in place: with
// version 1.2, "版本号 {0}" becomes "版本号 1.2", and a second pass would find no slot.
void SettingWindow::Init() {
    if (hasInit) return;
    SettingContent::Init();
    if (platform::Text* t = versionText.Get()) {
        const size_t at = t->text.find("{0}");
        if (at != std::string::npos) t->text.replace(at, 3, GameConfig::version);
    }
}

void SettingWindow::Show() {
    GetGameObject()->SetActive(true);
    Init();
}

void SettingWindow::Hide() { GetGameObject()->SetActive(false); }

void SettingPage::Start() { BindContent(this); }

void SettingPage::Show() {
    GetGameObject()->SetActive(true);
    Init();
}

void SettingPage::Hide() { GetGameObject()->SetActive(false); }

// ---- templates -----------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kPanel{0.98f, 0.95f, 0.88f, 1};
const Color kInk{0.35f, 0.22f, 0.1f, 1};

platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, platform::Vec2 pos, platform::Vec2 size,
                      int fontSize, Color color = kInk, platform::TextAnchor anchor = platform::TextAnchor::MiddleLeft) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color, anchor);
    t->raycastTarget = false;
    return t;
}

CommonSwitchBtn* SwitchRow(GameObject* body, const std::string& name, const std::string& label, float y) {
    Label(body, name + "Label", label, {-120, y}, {300, 56}, 32);
    GameObject* sw = platform::Templates::Instantiate(CommonSwitchBtn::kTemplatePath, body->GetTransform());
    sw->SetName(name);
    sw->GetRectTransform()->SetAnchoredPosition({170, y});
    return sw->GetComponent<CommonSwitchBtn>();
}

// The shared content, laid out from the top of `body`.
void BuildContent(GameObject* body, SettingContent* c) {
    // Offsets are from the centre and must also fit the lower host, the 600-high page, whose edges
    // are at 300 and -300. The copy button tops out at 270 and the lowest row ends at -195.
    Label(body, "userIdLabel", "用户ID", {-200, 240}, {160, 50}, 28);
    c->userIdText = Label(body, "userIdText", "", {20, 240}, {300, 50}, 26, {0.45f, 0.35f, 0.25f, 1});
    c->userIdCopyBtn = UiFactory::MakeButton(body->GetTransform(), "userIdCopyBtn", "复制", {220, 240}, {110, 60}, "", {0.45f, 0.7f, 0.95f, 1});
    c->bgmBtn = SwitchRow(body, "bgmBtn", "背景音乐", 140);
    c->effectAudioBtn = SwitchRow(body, "effectAudioBtn", "游戏音效", 50);
    c->feedBackBtn = UiFactory::MakeButton(body->GetTransform(), "feedBackBtn", "意见反馈", {-130, -60}, {230, 80});
    c->resetBtn = UiFactory::MakeButton(body->GetTransform(), "resetBtn", "清除数据", {130, -60}, {230, 80}, "", {0.9f, 0.4f, 0.35f, 1});
    c->serviceClauseBtn =
        UiFactory::MakeButton(body->GetTransform(), "serviceClauseBtn", "服务条款", {-130, -160}, {230, 70}, "", {0.75f, 0.72f, 0.66f, 1});
    c->privacyPolicyBtn =
        UiFactory::MakeButton(body->GetTransform(), "privacyPolicyBtn", "隐私政策", {130, -160}, {230, 70}, "", {0.75f, 0.72f, 0.66f, 1});
}

void BuildSettingWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.6f});
    auto* w = root.AddComponent<SettingWindow>();
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, {620, 680});
    w->body = body->GetTransform();
    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, 0}, {620, 680}), kPanel);
    GameObject* ribbon = UiFactory::Node(body, "ribbon", {0, 330}, {520, 124});
    UiFactory::AddImage(ribbon, "Texture/widgets/title_ribbon")->raycastTarget = false;
    Label(ribbon, "title", "设置", {0, 12}, {400, 70}, 44, {1, 0.95f, 0.8f, 1}, platform::TextAnchor::MiddleCenter);
    BuildContent(body, w);
    w->versionText = Label(body, "versionText", "版本号 {0}", {0, -270}, {400, 44}, 24, {0.55f, 0.45f, 0.35f, 1},
                           platform::TextAnchor::MiddleCenter);
    w->CloseBtn = UiFactory::MakeButton(body->GetTransform(), "CloseBtn", "X", {270, 330}, {70, 70}, "", {0.85f, 0.35f, 0.3f, 1});
}
REGISTER_TEMPLATE(WindowPathConfig::SETTING_WINDOW, true, BuildSettingWindow);

// The content hangs directly under the root, which has a fixed size instead of filling the screen
// behind a dark sheet.
void BuildSettingPage(GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({620, 600});
    auto* page = root.AddComponent<SettingPage>();
    UiFactory::AddPanel(UiFactory::Node(&root, "panel", {0, 0}, {620, 600}), kPanel);
    BuildContent(&root, page);
}
REGISTER_TEMPLATE("Prefab/Setting/SettingPage", true, BuildSettingPage);

}  // namespace
}  // namespace game
