/*
 * Lists the main tasks with their progress and rewards, and runs the star chest above them.
 * MainTaskWindow::UpdateData asks MainTaskSvr for the tasks, adds rows in display order and
 * refreshes the chest; each row keeps a pointer to its window, and a claimed reward leads back
 * through Rebuild, which drops the rows and reads everything again. The chest button either claims
 * the chest or opens a preview of its contents, depending on the stars. The builders at the end
 * create the node trees and wire the references that these methods use.
 */
#include "home/main/MainTaskWindow.h"

#include "battle/GameEffectMgr.h"
#include "data/config/MainTaskConfigMgr.h"
#include "data/config/WindowPathConfig.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/RedPointSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "framework/TexMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/MainPageTopBar.h"
#include "home/main/ShopPageOpenGoldChestCongratulationPage.h"
#include "platform/core/Log.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"

namespace game {

// The same path is used at the end of the file to register the builder, so the window type and its
// node tree must stay under one key.
REGISTER_WINDOW_TYPE(MainTaskWindow, WindowPathConfig::MAIN_TASK_WINDOW);

namespace {
std::shared_ptr<const platform::Sprite> ItemIcon(int itemId) { return TexMgr::instance ? TexMgr::instance->GetItemIconById(itemId) : nullptr; }

// The search goes on behind the inserted text, so a value that itself contains the placeholder
// isn't replaced again and the loop ends. `from` must not be empty, as an empty string is found at
// every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

// The share done, 3 of 4 giving 0.75, used for both the row's bar and the sort order. A task with
// a total of 0 counts as 0 instead of dividing by zero.
float Ratio(const TaskData& t) { return t.totalProgress == 0 ? 0.0f : static_cast<float>(t.curProgress) / static_cast<float>(t.totalProgress); }
}  // namespace

// ---- reward cell ---------------------------------------------------------------

void MainTaskRewardItem::UpdateData(const ItemData& itemData) {
    if (platform::Image* i = icon.Get()) i->sprite = ItemIcon(itemData.itemId);
    if (platform::Text* t = numText.Get()) t->text = std::to_string(itemData.num);
}

// ---- row -----------------------------------------------------------------------

void MainTaskItem::Awake() {
    if (platform::Button* b = acceptBtn.Get()) b->onClick.AddListener([this] { OnAcceptBtnClick(); }, this);
}

// Stores the task and the window first, since the accept button's handler needs both later. A null
// task stops there, and a task without a config gets its row name but keeps the template's texts
// and buttons.
void MainTaskItem::UpdateData(std::shared_ptr<TaskData> taskData1, MainTaskWindow* mainTaskWindow1) {
    taskData = std::move(taskData1);
    mainTaskWindow = mainTaskWindow1;
    if (!taskData) return;
    GetGameObject()->SetName(RowName(taskData->id));
    std::shared_ptr<MainTaskConfig> config = MainTaskConfigMgr::instance().GetMainTaskConfigById(taskData->id);
    if (!config) return;
    std::string desc = config->desc;
    ReplaceAll(desc, "{1}", std::to_string(config->value1));
    // For a quality task value2 is a QualityEnum number, so {2} becomes the quality's display
    // name; for the other types it is printed as a number.
    const bool quality = taskData->mainTaskType == MainTaskType::QualityUp;
    ReplaceAll(desc, "{2}", quality ? EnumExpond::ToDisplayName(static_cast<QualityEnum>(config->value2)) : std::to_string(config->value2));
    if (platform::Text* t = descText.Get()) t->text = desc;
    if (platform::Text* t = progressBarText.Get())
        t->text = Format("{0}/{1}", {std::to_string(taskData->curProgress), std::to_string(taskData->totalProgress)});
    if (platform::Image* i = progressBarImg.Get()) i->fillAmount = Ratio(*taskData);
    UpdateRewardItem(config->getReward());

    // The three state nodes share one place in the row, and these two flags let exactly one show:
    // the accept button when claimable, the finished text when claimed, the unfinished mark in any
    // other state.
    const bool claimable = taskData->state == TaskState::FinishAndNotReceiveReward;
    const bool claimed = taskData->state == TaskState::FinishAndClose;
    if (platform::Button* b = acceptBtn.Get()) b->GetGameObject()->SetActive(claimable);
    if (platform::GameObject* go = notFinishBtn.Get()) go->SetActive(!claimable && !claimed);
    if (platform::GameObject* go = finishTextGameObj.Get()) go->SetActive(claimed);
    if (platform::CanvasGroup* g = canvasGroup.Get()) g->alpha = claimed ? 0.3f : 1;
}

// Replaces the row's reward cells. The old ones go before the parent and template are checked, so
// a row that lacks either ends up with no cells, not with those of an earlier task.
void MainTaskItem::UpdateRewardItem(const std::vector<ItemData>& itemDataList) {
    for (const auto& cell : commonUiItemList)
        if (MainTaskRewardItem* c = cell.Get()) platform::Destroy(c->GetGameObject());
    commonUiItemList.clear();
    platform::GameObject* parent = rewardContainer.Get();
    if (!parent || !rewardItemPrefab) return;
    for (const ItemData& item : itemDataList) {
        platform::GameObject* go = rewardItemPrefab->Instantiate(parent->GetTransform());
        if (!go) continue;
        go->SetActive(true);
        auto* cell = go->GetComponent<MainTaskRewardItem>();
        if (!cell) continue;
        commonUiItemList.emplace_back(cell);
        cell->UpdateData(item);
    }
}

void MainTaskItem::OnAcceptBtnClick() {
    // The service decides whether the claim counts: an empty optional means nothing was received,
    // so there is no flight and the list stays as it is.
    std::optional<std::vector<ItemData>> items = MainTaskSvr::instance().FinishTaskAndReceiveReward(taskData);
    if (!items) return;
    if (items->size() != 1) {
        platform::Log::Info("reward quantity more than 1");
        return;
    }
    const ItemData& item = items->front();
    MainPageTopBar* top = MainPageTopBar::instance;
    if (GameEffectMgr::instance && top) {
        // Diamonds fly to the diamond counter and everything else to the head button. Whatever
        // counts as a diamond flies with the icon of ItemIdEnum::Diamond, not that of its own id.
        const bool diamond = ItemIdEnum::IsDiamond(item.itemId);
        const platform::Vec3 target = diamond ? top->GetDiamondPos() : top->GetHeadPos();
        const platform::Vec3 from = rewardItem ? rewardItem->Position() : GetTransform()->Position();
        GameEffectMgr::instance->PlayFlyCoinEffect(target, ItemIcon(diamond ? ItemIdEnum::Diamond : item.itemId), 7, from, [] {}, nullptr);
    }
    // Has to come last: Rebuild deactivates and destroys this very row, and the flight's start
    // above is read from it.
    if (MainTaskWindow* w = mainTaskWindow.Get()) w->Rebuild();
}

// ---- window --------------------------------------------------------------------

void MainTaskWindow::Awake() {
    WindowBase::Awake();
    UpdateData();
}

// The shake loops without end on the chest's transform, so it must be stopped before that
// transform goes away.
void MainTaskWindow::OnDestroy() { StopShake(); }

void MainTaskWindow::AddEvent() {
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { Close(); }, this);
    if (auto* b = chestBtn.Get()) b->onClick.AddListener([this] { OnChestBtnClick(); }, this);
    if (auto* b = fullScreenBtn.Get()) b->onClick.AddListener([this] { OnFullScreenBtnClick(); }, this);
}

// Adds rows in three passes: rewards waiting to be claimed, then running tasks with the furthest
// along first, then closed tasks. A task in another state gets no row. It appends without
// clearing, so a refresh has to go through Rebuild. Showing the list also counts as seeing it,
// which clears the red point.
void MainTaskWindow::UpdateData() {
    RedPointSvr::instance().CleanMainTaskRedPoint();
    std::vector<std::shared_ptr<TaskData>> tasks = MainTaskSvr::instance().ListCurReceivedTask();
    std::vector<std::shared_ptr<TaskData>> doing;
    for (const auto& t : tasks)
        if (t && t->state == TaskState::FinishAndNotReceiveReward) AddRow(t);
    for (const auto& t : tasks)
        if (t && t->state == TaskState::Received) doing.push_back(t);
    for (const auto& t : SortDoingMainTask(doing)) AddRow(t);
    for (const auto& t : tasks)
        if (t && t->state == TaskState::FinishAndClose) AddRow(t);
    UpdateChest();
}

void MainTaskWindow::AddRow(const std::shared_ptr<TaskData>& task) {
    platform::GameObject* parent = container.Get();
    if (!parent || !taskItemPrefab) return;
    platform::GameObject* row = taskItemPrefab->Instantiate(parent->GetTransform());
    if (!row) return;
    // Recorded before the row is filled, so Rebuild finds and removes it even if it has no
    // MainTaskItem.
    gameObjlist.emplace_back(row);
    row->SetActive(true);
    if (auto* item = row->GetComponent<MainTaskItem>()) item->UpdateData(task, this);
}

void MainTaskWindow::Rebuild() {
    for (const auto& row : gameObjlist)
        if (platform::GameObject* go = row.Get()) {
            // Out of the layout and of path look-ups at once; destroyed at the frame's end.
            go->SetActive(false);
            go->SetName("");
            platform::Destroy(go);
        }
    gameObjlist.clear();
    UpdateData();
}

// Sorts by falling Ratio in place and returns the same vector. Shares of 0.25, 0.75, 0.5 become
// 0.75, 0.25, 0.5 after the first swap and 0.75, 0.5, 0.25 after the second. The strict comparison
// leaves equal tasks in their order. Entries must not be null, which UpdateData sees to, and `i +
// 1 < size` keeps an empty list from wrapping below zero.
std::vector<std::shared_ptr<TaskData>>& MainTaskWindow::SortDoingMainTask(std::vector<std::shared_ptr<TaskData>>& doingTask) {
    for (size_t i = 0; i + 1 < doingTask.size(); ++i)
        for (size_t j = 0; j + 1 < doingTask.size() - i; ++j)
            if (Ratio(*doingTask[j]) < Ratio(*doingTask[j + 1])) std::swap(doingTask[j], doingTask[j + 1]);
    return doingTask;
}

// Can be called with no shake running. It doesn't touch the chest's angle, so a caller that keeps
// the chest on view has to straighten it, as UpdateChest does.
void MainTaskWindow::StopShake() {
    if (chestShakeTween.IsActive()) chestShakeTween.Kill();
    chestShakeTween = {};
}

// Shows the stars against the chest's price and lets the chest shake once there are enough: 3 of
// 10 fills the bar to 0.3 and leaves it still, 10 of 10 starts the shake. A price of 0 gives an
// empty bar rather than a division by zero.
void MainTaskWindow::UpdateChest() {
    MainTaskSvr& svr = MainTaskSvr::instance();
    const int stars = svr.GetCurMainTaskChestStar(), need = svr.GetTotalMainTaskChestStar();
    if (platform::Image* i = chestStarImg.Get()) i->fillAmount = need > 0 ? static_cast<float>(stars) / static_cast<float>(need) : 0;
    if (platform::Text* t = chestStarText.Get()) t->text = Format("{0}/{1}", {std::to_string(stars), std::to_string(need)});
    platform::Button* chest = chestBtn.Get();
    if (!chest) return;
    platform::Transform* t = chest->GetTransform();
    if (stars < need) {
        StopShake();
        t->SetLocalEulerZ(0);
        return;
    }
    // Each Rebuild comes through here, and a second sequence would fight the running one over the
    // same rotation.
    if (chestShakeTween.IsActive()) return;
    // One pass turns to 20 degrees and then to -20 in half a second. Yoyo plays every second pass
    // backwards, so the chest swings on from where it is instead of jumping back to the start.
    chestShakeTween = platform::MakeSequence()
                          .Append(platform::Tweens::LocalRotateZ(t, 20, 0.25f))
                          .Append(platform::Tweens::LocalRotateZ(t, -20, 0.25f))
                          .SetLoops(-1, platform::LoopType::Yoyo);
}

// With enough stars the chest is claimed and the result goes to the congratulation page; otherwise
// the tap opens the preview of what the chest holds.
void MainTaskWindow::OnChestBtnClick() {
    MainTaskSvr& svr = MainTaskSvr::instance();
    if (svr.GetCurMainTaskChestStar() >= svr.GetTotalMainTaskChestStar()) {
        std::optional<std::vector<ItemData>> items = svr.ReceiveMainTaskChestReward();
        if (WindowMgr::instance && congratulationPagr)
            if (platform::GameObject* go = WindowMgr::instance->ShowPage(congratulationPagr, false))
                if (auto* page = go->GetComponent<ShopPageOpenGoldChestCongratulationPage>()) page->UpdateData(items, nullptr);
        // The claim can change both the star count and the price, so the bar, the text and the
        // shake are all worked out anew.
        UpdateChest();
        return;
    }
    if (platform::GameObject* go = chestReward.Get()) go->SetActive(true);
    if (platform::Button* b = fullScreenBtn.Get()) b->GetGameObject()->SetActive(true);
    for (const auto& cell : chestRewardGameObjList)
        if (platform::GameObject* go = cell.Get()) {
            // Destruction waits for the end of the frame, so hiding the old cells takes them out
            // of the row before the new ones are laid out.
            go->SetActive(false);
            platform::Destroy(go);
        }
    chestRewardGameObjList.clear();
    platform::GameObject* parent = rewardContainer.Get();
    if (!parent || !rewardItemGameObj) return;
    for (const ItemData& item : svr.GetCurChestReward()) {
        platform::GameObject* cell = rewardItemGameObj->Instantiate(parent->GetTransform());
        if (!cell) continue;
        cell->SetActive(true);
        chestRewardGameObjList.emplace_back(cell);
        if (auto* img = cell->GetComponentInChildren<platform::Image>()) img->sprite = ItemIcon(item.itemId);
        if (auto* text = cell->GetComponentInChildren<platform::Text>()) text->text = "+" + std::to_string(item.num);
    }
}

// Hides the preview and its tap area together, as a tap area left on would keep covering the
// window's buttons. The cells stay until the next opening replaces them.
void MainTaskWindow::OnFullScreenBtnClick() {
    if (platform::GameObject* go = chestReward.Get()) go->SetActive(false);
    if (platform::Button* b = fullScreenBtn.Get()) b->GetGameObject()->SetActive(false);
}

// ---- templates -----------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kPanel{0.98f, 0.95f, 0.88f, 1};
const Color kInk{0.35f, 0.22f, 0.1f, 1};

platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, platform::Vec2 pos, platform::Vec2 size,
                      int fontSize, Color color = kInk, platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color, anchor);
    // Labels lie over buttons and rows, and must not take the taps meant for those.
    t->raycastTarget = false;
    return t;
}

// A bar: a dark groove and a fill from the left.
platform::Image* Bar(GameObject* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size, Color fill) {
    // The groove is named `name` + "Bg" and holds the fill as a child of the same size, so moving
    // the groove moves both. The returned image is the fill, whose fillAmount from 0 to 1 is the
    // bar's value.
    GameObject* bar = UiFactory::Node(parent, name + "Bg", pos, size);
    UiFactory::AddImage(bar, "", {0.25f, 0.2f, 0.18f, 0.85f})->raycastTarget = false;
    platform::Image* img = UiFactory::AddImage(UiFactory::Node(bar, name, {0, 0}, size), "", fill);
    img->type = platform::Image::Type::Filled;
    img->fillMethod = platform::Image::FillMethod::Horizontal;
    img->fillOrigin = platform::Image::Left;
    img->raycastTarget = false;
    return img;
}

void BuildRewardItem(GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({72, 72});
    auto* cell = root.AddComponent<MainTaskRewardItem>();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "Texture/widgets/strip_bg")->raycastTarget = false;
    cell->icon = UiFactory::AddImage(UiFactory::Node(&root, "icon", {0, 4}, {56, 56}), "");
    cell->icon->raycastTarget = false;
    cell->numText = Label(&root, "numText", "0", {0, -26}, {72, 26}, 20, Color::White());
}
REGISTER_TEMPLATE(MainTaskRewardItem::kTemplatePath, true, BuildRewardItem);

// Builds one row with the accept button, the unfinished mark and the finished text in the same
// spot on the right. All three are active at first; MainTaskItem::UpdateData picks the one to
// show.
void BuildTaskItem(GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({580, 150});
    auto* row = root.AddComponent<MainTaskItem>();
    row->canvasGroup = root.AddComponent<platform::CanvasGroup>();
    UiFactory::AddPanel(UiFactory::FullScreen(&root, "bg"), {0.93f, 0.86f, 0.7f, 1})->raycastTarget = false;
    row->descText = Label(&root, "descText", "", {-90, 40}, {360, 44}, 26, kInk, platform::TextAnchor::MiddleLeft);
    row->progressBarImg = Bar(&root, "progressBarImg", {-140, -5}, {260, 22}, {0.35f, 0.75f, 0.35f, 1});
    row->progressBarText = Label(&root, "progressBarText", "0/0", {-140, -5}, {260, 24}, 18, Color::White());
    GameObject* rewards = UiFactory::Node(&root, "rewardContainer", {-140, -50}, {260, 72});
    auto* layout = rewards->AddComponent<platform::HorizontalLayoutGroup>();
    layout->spacing = 8;
    layout->childAlignment = platform::TextAnchor::MiddleLeft;
    row->rewardContainer = rewards;
    // The row of rewards is also the starting point of the reward flight.
    row->rewardItem = rewards->GetTransform();
    row->rewardItemPrefab = platform::Resources::LoadTemplate(MainTaskRewardItem::kTemplatePath);
    row->acceptBtn = UiFactory::MakeButton(root.GetTransform(), "acceptBtn", "领取", {190, -10}, {150, 70}, "", {0.4f, 0.78f, 0.4f, 1});
    GameObject* doing = UiFactory::Node(&root, "notFinishBtn", {190, -10}, {150, 70});
    UiFactory::AddImage(doing, "Texture/common/btn_disable")->raycastTarget = false;
    Label(doing, "Text", "未完成", {0, 0}, {150, 60}, 26, Color::White());
    row->notFinishBtn = doing;
    GameObject* done = UiFactory::Node(&root, "finishTextGameObj", {190, -10}, {150, 60});
    Label(done, "Text", "已领取", {0, 0}, {150, 60}, 28, {0.4f, 0.6f, 0.3f, 1});
    row->finishTextGameObj = done;
}
REGISTER_TEMPLATE(MainTaskItem::kTemplatePath, true, BuildTaskItem);

// OnChestBtnClick fills this cell through the first Image and the first Text among its children,
// so a further image or text placed before these would receive the icon or the amount instead.
void BuildChestRewardCell(GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({90, 100});
    UiFactory::AddImage(UiFactory::Node(&root, "icon", {0, 12}, {70, 70}), "")->raycastTarget = false;
    // Cream on the preview's dark panel.
    Label(&root, "num", "+0", {0, -36}, {90, 28}, 22, {1, 0.95f, 0.8f, 1});
}
REGISTER_TEMPLATE("Prefab/MainTask/ChestRewardCell", true, BuildChestRewardCell);

void BuildMainTaskWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    // This dark sheet stays a raycast target, unlike the decorations, so taps beside the panel
    // don't reach the page behind.
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.6f});
    auto* w = root.AddComponent<MainTaskWindow>();
    GameObject* body = UiFactory::Node(&root, "body", {0, -20}, {660, 1060});
    w->body = body->GetTransform();
    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, 0}, {660, 1060}), kPanel);
    GameObject* ribbon = UiFactory::Node(body, "ribbon", {0, 510}, {520, 124});
    UiFactory::AddImage(ribbon, "Texture/widgets/title_ribbon")->raycastTarget = false;
    Label(ribbon, "title", "主线任务", {0, 12}, {400, 70}, 44, {1, 0.95f, 0.8f, 1});
    w->closeBtn = UiFactory::MakeButton(body->GetTransform(), "closeBtn", "X", {300, 510}, {70, 70}, "", {0.85f, 0.35f, 0.3f, 1});

    // The star chest and its progress.
    w->chestBtn = UiFactory::MakeButton(body->GetTransform(), "chestBtn", "", {-230, 370}, {120, 120}, "Texture/item_icon/chest_elite",
                                        platform::Color::White());
    Label(body, "chestTitle", "星级宝箱", {60, 400}, {300, 40}, 28);
    w->chestStarImg = Bar(body, "chestStarImg", {60, 350}, {340, 28}, {1, 0.8f, 0.25f, 1});
    w->chestStarText = Label(body, "chestStarText", "0/0", {60, 350}, {340, 30}, 22, Color::White());

    GameObject* view = UiFactory::Node(body, "scrollView", {0, -130}, {600, 760});
    view->AddComponent<platform::Mask>();
    // Almost invisible, but it catches the drags: the rows' backgrounds are no raycast targets, so
    // a finger on a row lands here.
    UiFactory::AddImage(view, "", {1, 1, 1, 0.01f});
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    GameObject* content = UiFactory::Node(view, "container", {0, 0}, {600, 760});
    // Anchored and pivoted at the top, the content grows downwards and the first row stays at the
    // upper edge. Ten rows take 10 * 150 + 9 * 12 = 1608 units, against a view of 760.
    content->GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->GetRectTransform()->SetPivot({0.5f, 1});
    auto* list = content->AddComponent<platform::VerticalLayoutGroup>();
    list->spacing = 12;
    list->childAlignment = platform::TextAnchor::UpperCenter;
    auto* fitter = content->AddComponent<platform::ContentSizeFitter>();
    fitter->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content->GetRectTransform();
    scroll->horizontal = false;
    w->container = content;
    w->taskItemPrefab = platform::Resources::LoadTemplate(MainTaskItem::kTemplatePath);

    // The preview of the chest's contents, over everything, with its closing tap.
    GameObject* tap = UiFactory::FullScreen(&root, "fullScreenBtn");
    // Created after the body and before the preview, it covers the window's buttons while leaving
    // the preview drawn on top. It starts inactive, since it would otherwise swallow every tap on
    // the window.
    UiFactory::AddImage(tap, "", {0, 0, 0, 0.01f});
    w->fullScreenBtn = tap->AddComponent<platform::Button>();
    tap->SetActive(false);
    // Opaque, just under the chest's row, so the row's title never shows through it.
    GameObject* preview = UiFactory::Node(&root, "chestReward", {0, 185}, {460, 200});
    UiFactory::AddPanel(preview, {0.3f, 0.25f, 0.22f, 1});
    Label(preview, "title", "宝箱奖励", {0, 70}, {300, 40}, 26, {1, 0.9f, 0.6f, 1});
    GameObject* cells = UiFactory::Node(preview, "rewardContainer", {0, -20}, {420, 110});
    auto* row = cells->AddComponent<platform::HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = platform::TextAnchor::MiddleCenter;
    w->rewardContainer = cells;
    // The cells are made at each opening, because the chest's contents are asked for then and not
    // when the window is built.
    w->rewardItemGameObj = platform::Resources::LoadTemplate("Prefab/MainTask/ChestRewardCell");
    w->chestReward = preview;
    preview->SetActive(false);
    w->congratulationPagr = platform::Resources::LoadTemplate(WindowPathConfig::CONGRATULATION_GET_ITEM_PAGE);
}
REGISTER_TEMPLATE(WindowPathConfig::MAIN_TASK_WINDOW, true, BuildMainTaskWindow);

}  // namespace
}  // namespace game
