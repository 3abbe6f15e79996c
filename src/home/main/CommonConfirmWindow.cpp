/*
 * Implements a family of confirmation windows that share one layout and differ mainly in their
 * tip. A press runs a handler that raises the matching event and then closes the window, so what
 * agreeing means is left to the opener's listeners. BuildConfirm creates the component and fills
 * its button references, which AddEvent binds. Each type and its template are registered under the
 * same path constant, and the two must stay paired.
 */
#include "home/main/CommonConfirmWindow.h"

#include "data/config/WindowPathConfig.h"
#include "foundation/EnumExpond.h"
#include "framework/WindowMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

// The listeners are registered with this window as owner, which is how RemoveEvent finds them
// again without touching those of others.
void CommonConfirmWindow::AddEvent() {
    if (auto* b = agreeBtn.Get()) b->onClick.AddListener([this] { OnAgreeBtnClick(); }, this);
    if (auto* b = refuseBtn.Get()) b->onClick.AddListener([this] { OnRefuseBtnClick(); }, this);
}

void CommonConfirmWindow::RemoveEvent() {
    if (auto* b = agreeBtn.Get()) b->onClick.RemoveListenersOf(this);
    if (auto* b = refuseBtn.Get()) b->onClick.RemoveListenersOf(this);
}

void CommonConfirmWindow::OnAgreeBtnClick() {
    // Listeners come first and Close second, so a handler still finds the window open.
    agreeBtnClickEvent.Invoke();
    Close();
}

void CommonConfirmWindow::OnRefuseBtnClick() {
    refuseBtnClickEvent.Invoke();
    Close();
}

// Replaces the marks in the text on screen, so after one call no "{0}" is left for a second call
// to fill. The search resumes behind the inserted name, which keeps a name that itself contains
// "{0}" from looping forever. With "a{0}b" and a four-byte name, the mark is found at 1, its 3
// bytes are replaced, and the search goes on at 5, where "b" now stands.
void ConfirmQualityUpWindow::UpdateData(const std::string&, QualityEnum quality) {
    auto* t = tipText.Get();
    if (!t) return;
    const std::string name = EnumExpond::ToDisplayName(quality);
    std::string s = t->text;
    for (size_t at = s.find("{0}"); at != std::string::npos; at = s.find("{0}", at + name.size())) s.replace(at, 3, name);
    t->text = s;
}

// The base call binds agree and refuse; without it only the close button would respond.
void ResetDataConfirmWindow::AddEvent() {
    CommonConfirmWindow::AddEvent();
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { OnRefuseBtnClick(); }, this);
}

void ResetDataConfirmWindow::RemoveEvent() {
    CommonConfirmWindow::RemoveEvent();
    if (auto* b = closeBtn.Get()) b->onClick.RemoveListenersOf(this);
}

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

// A dimmed screen that takes every press, a panel (the body) with a tip and two buttons.
template <class T>
T* BuildConfirm(GameObject& root, const std::string& tip) {
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.6f});
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, {620, 420});
    UiFactory::AddPanel(body, {0.98f, 0.95f, 0.88f, 1});
    UiFactory::AddText(UiFactory::Node(body, "title", {0, 160}, {560, 60}), "提示", 36, {0.35f, 0.22f, 0.1f, 1});
    auto* w = root.AddComponent<T>();
    // Must be set before returning, since the reset template hangs its close button on this body.
    w->body = body->GetTransform();
    platform::Text* tipText = UiFactory::AddText(UiFactory::Node(body, "tipText", {0, 30}, {540, 160}), tip, 30, {0.25f, 0.2f, 0.15f, 1});
    // Only ConfirmQualityUpWindow has a tipText member. The compile-time test drops the assignment
    // for the other types, which would not compile with it.
    if constexpr (std::is_same_v<T, ConfirmQualityUpWindow>) w->tipText = tipText;
    w->refuseBtn = UiFactory::MakeButton(body->GetTransform(), "refuseBtn", "取消", {-140, -140}, {220, 80}, "", {0.6f, 0.6f, 0.6f, 1});
    w->agreeBtn = UiFactory::MakeButton(body->GetTransform(), "agreeBtn", "确定", {140, -140}, {220, 80});
    return w;
}

REGISTER_WINDOW_TYPE(ConfirmQualityUpWindow, WindowPathConfig::QUALITY_UP_CONFIRM_WINDOW);
REGISTER_WINDOW_TYPE(ResetDataConfirmWindow, WindowPathConfig::RESET_DATA_CONFIRM_WINDOW);
REGISTER_WINDOW_TYPE(EntrustTaskRefuseConfirmWindow, WindowPathConfig::ENTRUST_TASK_REFUSE_CONFIRM_WINDOW);

REGISTER_TEMPLATE(WindowPathConfig::QUALITY_UP_CONFIRM_WINDOW, true, [](GameObject& root) {
    BuildConfirm<ConfirmQualityUpWindow>(root, "升品将消耗一件{0}品质的装备，确定继续吗？");
});
REGISTER_TEMPLATE(WindowPathConfig::RESET_DATA_CONFIRM_WINDOW, true, [](GameObject& root) {
    auto* w = BuildConfirm<ResetDataConfirmWindow>(root, "重置后所有进度都将清空，确定重置吗？");
    // The panel reaches 310 to the right and 210 up from its centre. A 60 by 60 button at (270,
    // 170) reaches 300 and 200, so it stays 10 inside both edges.
    w->closeBtn = UiFactory::MakeButton(w->body->GetTransform(), "closeBtn", "X", {270, 170}, {60, 60}, "", {0.8f, 0.3f, 0.25f, 1});
});
REGISTER_TEMPLATE(WindowPathConfig::ENTRUST_TASK_REFUSE_CONFIRM_WINDOW, true, [](GameObject& root) {
    BuildConfirm<EntrustTaskRefuseConfirmWindow>(root, "确定放弃这个委托任务吗？");
});

}  // namespace
}  // namespace game
