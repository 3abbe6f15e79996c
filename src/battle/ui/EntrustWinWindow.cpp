/*
 * Pays out a finished entrust task and leads the player home to the entrust board; it also holds
 * the filling and the panel shared with the lose window. UpdateData shows the task, and the accept
 * button collects the reward once. A letter reward opens the letter window, and the way home waits
 * until that one reports back; other rewards play a flying icon effect and go home directly. An
 * empty payout skips both and just goes home.
 */
#include "battle/ui/EntrustWinWindow.h"

#include "battle/GameEffectMgr.h"
#include "battle/ui/LetterWindow.h"
#include "data/config/WindowPathConfig.h"
#include "data/model/EntrustTaskDataExpond.h"
#include "data/svr/EntrustSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "framework/MainMgr.h"
#include "framework/TexMgr.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/EntrustTaskWindow.h"
#include "home/main/MainPageTopBar.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

namespace game {

// Works on bare widget pointers so that both result windows can use it. A null widget is skipped,
// and a null task leaves everything as it was.
void EntrustResultFill::Fill(const std::shared_ptr<EntrustTaskData>& task, bool win, platform::Image* head,
                             platform::Text* desc, platform::Text* bubble, platform::Image* rewardIcon,
                             platform::Text* rewardNum) {
    if (!task) return;
    auto config = EntrustTaskDataExpond::GetConfig(*task);
    if (desc) desc->text = EntrustTaskDataExpond::AfterReplaceDesc(task);
    if (head) head->sprite = EntrustTaskDataExpond::getEntrustTaskHeadIcon(task);
    // The bubble needs the task's configuration; without it the old text stays, while the other
    // parts are still filled from the task.
    if (bubble && config) bubble->text = win ? config->winBubbleText : config->loseBubbleText;
    if (rewardIcon && TexMgr::instance) {
        rewardIcon->sprite = TexMgr::instance->GetItemIconById(task->rewardItem.itemId);
        // The reward sits on its quality's bottom: the cell's own image, under the icon.
        platform::Transform* cellT = rewardIcon->GetTransform()->Parent();
        // Relies on the panel's layout, where the icon is a direct child of the cell that carries
        // the image.
        platform::Image* cell = cellT ? cellT->GetGameObject()->GetComponent<platform::Image>() : nullptr;
        const QualityEnum quality = task->rewardItem.quality();
        // With no quality, or no picture for it, the cell keeps the plain colour given by the
        // panel.
        if (cell && quality != QualityEnum::None) {
            if (auto bottom = TexMgr::instance->GetEqUiItemBottomByQuality(quality)) {
                cell->sprite = std::move(bottom);
                // The cell starts with a sand colour, which would tint the quality picture if it
                // stayed.
                cell->color = platform::Color::White();
            }
        }
    }
    // A reward of 5 is shown as ×5.
    if (rewardNum) rewardNum->text = Format("×{0}", {std::to_string(task->rewardItem.num)});
}

void EntrustWinWindow::UpdateData(std::shared_ptr<EntrustTaskData> task) {
    entrustTaskData = std::move(task);
    EntrustResultFill::Fill(entrustTaskData, true, monsterHeadImg.Get(), decsText.Get(), bubbleText.Get(),
                            rewardIconImg.Get(), rewardNumText.Get());
    if (auto* b = acceptBtn.Get()) {
        // Keeps one listener per button when the window is filled again, so one press stays one
        // call.
        b->onClick.RemoveListenersOf(this);
        b->onClick.AddListener([this] { OnAcceptBtnClick(); }, this);
    }
}

void EntrustWinWindow::RemoveEvent() {
    if (auto* b = acceptBtn.Get()) b->onClick.RemoveListenersOf(this);
}

void EntrustWinWindow::OnAcceptBtnClick() {
    // One collection per window: the letter window stays above this one until it closes.
    if (accepted_ || IsClosing() || !entrustTaskData) return;
    // Set before the reward is collected, so a press that arrives during the calls below cannot
    // collect again.
    accepted_ = true;
    auto rewards = EntrustSvr::instance().ReceivedTaskRewardAndClose(entrustTaskData);
    if (!rewards || rewards->empty()) {
        // The task was gone before it could pay: nothing to open or announce.
        CloseAndGoHome();
        return;
    }
    // Refers into rewards, which lives until the end of this method, so the toast can still read
    // it after the window has been closed.
    const ItemData& got = rewards->front();
    // Copied to a local: after CloseAndGoHome nothing below reads a member of this window.
    const int taskRewardId = entrustTaskData->rewardItem.itemId;
    // The branch goes by the task's own reward id, while the toast names the first item actually
    // received.
    if (taskRewardId == ItemIdEnum::entrustLetter) {
        // The letter window may outlast this one, so its callback goes through a tested reference
        // and not a bare this.
        platform::Ref<EntrustWinWindow> self(this);
        // If the letter window cannot be shown, its callback would never come, so the else goes
        // home directly.
        if (auto* letter = WindowMgr::instance ? WindowMgr::instance->Show<LetterWindow>() : nullptr)
            letter->UpdateData(*rewards, [self] {
                if (self) self->CloseAndGoHome();
            });
        else
            CloseAndGoHome();
    } else {
        // The effect is decoration: without its manager the reward is still paid and the way home
        // is the same.
        if (GameEffectMgr::instance)
            GameEffectMgr::instance->PlayFlyCoinEffect(MainPageTopBar::GetHeadIconPos(),
                                                       TexMgr::instance ? TexMgr::instance->GetItemIconById(taskRewardId) : nullptr,
                                                       kFlyIconNum, {0, 0, 0}, nullptr, nullptr);
        CloseAndGoHome();
    }
    // Reached on both branches, so a letter is announced while its window is open. Only the first
    // item is named; 3 of it end the text with ×3.
    if (WindowMgr::instance)
        WindowMgr::instance->ShowToast(Format("获得{0}×{1}", {ItemIdEnum::GetItemName(got.itemId), std::to_string(got.num)}), 1);
}

// Shared ending for the letter, the other rewards and the empty payout. The board opens in two
// steps: GoHome runs its callback, and that one waits kEntrustWindowDelay before showing it.
// Neither callback captures this window, as it is closed before they run.
void EntrustWinWindow::CloseAndGoHome() {
    Close();
    if (!MainMgr::instance) return;
    MainMgr::instance->GoHome([] {
        if (TimeMgr::instance)
            TimeMgr::instance->DelayDo(kEntrustWindowDelay, [] {
                if (WindowMgr::instance) WindowMgr::instance->Show<EntrustTaskWindow>();
            });
    });
}

// ---- template ---------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

// Colours used by the shared panel alone: its background and its dark text.
const Color kPanel{0.98f, 0.95f, 0.88f, 1};
const Color kInk{0.3f, 0.2f, 0.12f, 1};

}  // namespace

// The panel shared by both entrust result windows: title, the monster's head with its speech
// bubble, the task's description and the reward cell. Returns the panel (the window's body).
GameObject* BuildEntrustResultPanel(GameObject& root, const std::string& title, Color titleColor,
                                    platform::Ref<platform::Image>& head, platform::Ref<platform::Text>& desc,
                                    platform::Ref<platform::Text>& bubble, platform::Ref<platform::Image>& rewardIcon,
                                    platform::Ref<platform::Text>& rewardNum) {
    // The root covers the whole screen so that the dark sheet behind the panel does too.
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.6f});
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, {640, 820});
    UiFactory::AddPanel(body, kPanel);
    UiFactory::AddText(UiFactory::Node(body, "title", {0, 350}, {560, 80}), title, 48, titleColor);
    GameObject* headGo = UiFactory::Node(body, "monsterHeadImg", {-170, 180}, {180, 180});
    // Each widget is written to the caller's reference, so the window's own fields are filled
    // without the panel knowing the window's type.
    head = UiFactory::AddImage(headGo, "", {0.85f, 0.8f, 0.7f, 1});
    GameObject* bubbleGo = UiFactory::Node(body, "bubble", {110, 200}, {330, 120});
    UiFactory::AddImage(bubbleGo, "", Color::White());
    bubble = UiFactory::AddText(UiFactory::Node(bubbleGo, "bubbleText", {0, 0}, {300, 100}), "", 28, kInk);
    desc = UiFactory::AddText(UiFactory::Node(body, "decsText", {0, 10}, {560, 160}), "", 28, kInk,
                              platform::TextAnchor::UpperLeft);
    UiFactory::AddText(UiFactory::Node(body, "rewardTitle", {0, -110}, {560, 50}), "委托奖励", 30, kInk);
    // Fill finds this cell as the icon's parent and swaps its image. Moving the icon elsewhere, or
    // dropping the image added here, would lose the quality background.
    GameObject* cell = UiFactory::Node(body, "rewardCell", {0, -200}, {130, 130});
    UiFactory::AddImage(cell, "", {0.8f, 0.72f, 0.55f, 1});
    rewardIcon = UiFactory::AddImage(UiFactory::Node(cell, "rewardIconImg", {0, 0}, {110, 110}));
    // Placed on the body and not in the cell, left-aligned: 140 wide around x 120, it starts at x
    // 50, inside the cell's right edge at 65.
    rewardNum = UiFactory::AddText(UiFactory::Node(body, "rewardNumText", {120, -240}, {140, 50}), "", 30, kInk,
                                   platform::TextAnchor::MiddleLeft);
    return body;
}

namespace {

REGISTER_WINDOW_TYPE(EntrustWinWindow, WindowPathConfig::ENTRUST_WIN_WINDOW);

void BuildTemplate(GameObject& root) {
    auto* w = root.AddComponent<EntrustWinWindow>();
    // The same panel as the lose window's, with its own title and colour; only the button below
    // differs in kind.
    GameObject* body = BuildEntrustResultPanel(root, "委托完成", {0.8f, 0.45f, 0.05f, 1}, w->monsterHeadImg, w->decsText,
                                               w->bubbleText, w->rewardIconImg, w->rewardNumText);
    // The window's body is the panel without the dark sheet, which stays a separate child of the
    // root.
    w->body = body->GetTransform();
    w->acceptBtn = UiFactory::MakeButton(body->GetTransform(), "acceptBtn", "领取奖励", {0, -340}, {320, 96}, "",
                                         {0.85f, 0.55f, 0.15f, 1});
}

REGISTER_TEMPLATE(WindowPathConfig::ENTRUST_WIN_WINDOW, true, BuildTemplate);

}  // namespace
}  // namespace game
