/*
 * Draws a two-tab board of entrust tasks from the lists EntrustSvr holds and passes presses back
 * to it. A row handles its own buttons, asks the service first and, when that succeeds, tells the
 * window through OnReceiveTask or OnDeleteTask to bring the lists and counters into line. The free
 * refresh, the advert refresh and the end of the countdown all rebuild the offered rows and then
 * restart the countdown. Rows and window refer to each other through Refs, which are tested before
 * use because either side may be gone.
 */
#include "home/main/EntrustTaskWindow.h"

#include <algorithm>

#include "data/config/EntrustTaskModuleConfig.h"
#include "data/config/WindowPathConfig.h"
#include "data/model/EntrustTaskDataExpond.h"
#include "data/svr/EntrustSvr.h"
#include "data/svr/RedPointSvr.h"
#include "foundation/DateUtil.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "framework/AnalysisMgr.h"
#include "framework/AudioMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/RewardAdCdBtn.h"
#include "home/main/CommonConfirmWindow.h"
#include "home/main/MainPage.h"
#include "platform/core/Log.h"
#include "platform/scene/Templates.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

void PlayClick() {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::Click, 1);
}

// Accepts null, so callers can pass a reference's target directly even when the template leaves
// that part out.
void SetShown(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void SetShown(platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}

void Toast(const std::string& text) {
    if (WindowMgr::instance) WindowMgr::instance->ShowToast(text, 1);
}

// Gone from paths, layout and presses at once; destroyed at the end of the frame.
void DestroyRow(platform::Component* row) {
    if (!row) return;
    row->GetGameObject()->SetActive(false);
    platform::Destroy(row->GetGameObject());
}

// Rows are named after their task so that a script can press a given one; two copies of one
// task configuration on a list get "_2", "_3".
std::string UniqueRowName(GameObject* container, const std::string& base) {
    // Rows being destroyed remain children until the end of the frame. Skipping them lets a
    // rebuild in the same frame give a task its plain name again, instead of "_2" because of its
    // own old row.
    auto taken = [container](const std::string& name) {
        platform::Transform* t = container->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i) {
            GameObject* c = t->GetChild(i)->GetGameObject();
            if (!c->IsDestroying() && c->Name() == name) return true;
        }
        return false;
    };
    if (!taken(base)) return base;
    // Numbering starts at 2 because the first copy has no suffix: with "Row_7" and "Row_7_2"
    // taken, the next is "Row_7_3". The loop ends because a container has a finite number of
    // children.
    for (int k = 2;; ++k)
        if (std::string name = base + "_" + std::to_string(k); !taken(name)) return name;
}

}  // namespace

// ---- rows ----------------------------------------------------------------------

void EntrustWindowTaskItemBase::UpdateData(std::shared_ptr<EntrustTaskData> entrustTaskData1, EntrustTaskWindow* entrustTaskWindow1) {
    // Stored before anything else, since the handlers and the derived BindEvent read the task from
    // this field.
    entrustTaskData = std::move(entrustTaskData1);
    entrustTaskWindow = Ref<EntrustTaskWindow>(entrustTaskWindow1);
    const std::shared_ptr<EntrustTaskData>& task = entrustTaskData;
    // A row without a task keeps the look of its template and gets no listeners.
    if (!task) return;
    auto config = EntrustTaskDataExpond::GetConfig(*task);
    if (platform::Text* t = difficultyText.Get()) t->text = config ? EnumExpond::ToDisplayStr(config->difficulty) : "";
    UpdateDifficultyBgImg();
    if (platform::Image* img = headImg.Get()) img->sprite = EntrustTaskDataExpond::getEntrustTaskHeadIcon(task);
    if (platform::Text* t = descText.Get()) t->text = EntrustTaskDataExpond::AfterReplaceDesc(task);
    if (platform::Image* img = rewardIconImg.Get()) img->sprite = ItemIdEnum::GetIconSprite(task->rewardItem.itemId);
    if (platform::Text* t = rewardNum.Get()) t->text = Format("×{0}", {std::to_string(task->rewardItem.num)});
    // Virtual, so the derived row adds its own buttons here. Every UpdateData call binds again,
    // which is why the window makes new rows for changed lists instead of calling it twice on one
    // row.
    BindEvent();
}

// The background follows the difficulty stored in the task, while the text follows the one in its
// configuration. A value outside the three cases keeps the sprite already shown.
void EntrustWindowTaskItemBase::UpdateDifficultyBgImg() {
    platform::Image* img = difficultyBgImg.Get();
    if (!img || !entrustTaskData) return;
    switch (entrustTaskData->diffculty) {
        case EntrustTaskDiffculty::Easy: img->sprite = easyDifficultyBgSprite; break;
        case EntrustTaskDiffculty::Normal: img->sprite = normalDifficultyBgSprite; break;
        case EntrustTaskDiffculty::Hard: img->sprite = hardDifficultyBgSprite; break;
        default: break;
    }
}

// Pressing the reward icon only shows the item's name in a toast. The task is read at the time of
// the press.
void EntrustWindowTaskItemBase::BindEvent() {
    if (platform::Button* b = rewardIconBtn.Get())
        b->onClick.AddListener(
            [this] {
                if (entrustTaskData) Toast(ItemIdEnum::GetItemName(entrustTaskData->rewardItem.itemId));
            },
            this);
}

void EntrustWindowTaskItemBase::OnDestroy() {
    if (platform::Button* b = rewardIconBtn.Get()) b->onClick.RemoveListenersOf(this);
}

void EntrustWindowNotReceivedTaskItem::BindEvent() {
    EntrustWindowTaskItemBase::BindEvent();
    if (platform::Button* b = ReceiveBtn.Get()) b->onClick.AddListener([this] { OnReceiveBtnClick(); }, this);
}

// Removes the listeners this class added, then lets the base remove its own, mirroring BindEvent.
void EntrustWindowNotReceivedTaskItem::OnDestroy() {
    if (platform::Button* b = ReceiveBtn.Get()) b->onClick.RemoveListenersOf(this);
    EntrustWindowTaskItemBase::OnDestroy();
}

void EntrustWindowNotReceivedTaskItem::OnReceiveBtnClick() {
    PlayClick();
    EntrustSvr& svr = EntrustSvr::instance();
    // The service decides, and a refusal is explained afterwards from the accepted count. At the
    // limit, for example 5 accepted out of 5, the player gets a toast and the row stays; below it
    // the row itself must be out of date, so the offered list is redrawn.
    if (!svr.ReceiveTask(entrustTaskData)) {
        if (svr.GetCurReceivedTaskNum() >= EntrustTaskModuleConfig::userMaxReceiveTaskNum) {
            Toast("已接受委托上限已满");
            return;
        }
        // The row showed a task that is no longer on the board: show the board as it is.
        if (EntrustTaskWindow* w = entrustTaskWindow.Get()) w->RebuildNotReceiveTaskList();
        return;
    }
    platform::Log::Info("接受委托任务成功");
    // This drops the very row whose handler is running, so it comes last. DestroyRow only destroys
    // at the end of the frame, which keeps the row alive until the handler returns.
    if (EntrustTaskWindow* w = entrustTaskWindow.Get()) w->OnReceiveTask(this);
}

void EntrustWindowHasReceivedTaskItem::BindEvent() {
    EntrustWindowTaskItemBase::BindEvent();
    if (platform::Button* b = goBtn.Get()) b->onClick.AddListener([this] { OnGoBtnClick(); }, this);
    if (platform::Button* b = closeBtn.Get()) b->onClick.AddListener([this] { OnCloseBtnClick(); }, this);
    // Drawn from the flag as it stands now; ResetAllTaskNewTag clears the flag later without
    // redrawing the row.
    SetShown(newTag.Get(), entrustTaskData && entrustTaskData->isNew);
}

void EntrustWindowHasReceivedTaskItem::OnDestroy() {
    for (platform::Button* b : {goBtn.Get(), closeBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
    EntrustWindowTaskItemBase::OnDestroy();
}

void EntrustWindowHasReceivedTaskItem::OnGoBtnClick() {
    PlayClick();
    // Looked up before the service is told to start, so a task without a level changes nothing and
    // leaves the window open.
    std::shared_ptr<LevelConfig> level = EntrustTaskDataExpond::GetLevelConfig(entrustTaskData);
    if (!level) {
        Toast("获取关卡配置失败");
        return;
    }
    EntrustSvr::instance().StartEntrustLevel(entrustTaskData);
    if (MainPage::instance) MainPage::instance->ShowPrepareBattlePage(level, false);
    else DebugLogUtil::LogError("EntrustTaskWindow: no main page to prepare the entrust battle");
    if (EntrustTaskWindow* w = entrustTaskWindow.Get()) w->Close();
}

// Deletes nothing yet: it opens the confirmation and waits for its agree event. Refusing has no
// listener here, so it just closes that dialog.
void EntrustWindowHasReceivedTaskItem::OnCloseBtnClick() {
    PlayClick();
    auto* confirm = WindowMgr::instance ? WindowMgr::instance->Show<EntrustTaskRefuseConfirmWindow>(false) : nullptr;
    if (!confirm) return;
    // The list may be rebuilt before the player agrees, which destroys this row. The listener then
    // finds null and does nothing.
    Ref<EntrustWindowHasReceivedTaskItem> self(this);
    confirm->agreeBtnClickEvent.AddListener(this, "abandon", [self] {
        EntrustWindowHasReceivedTaskItem* row = self.Get();
        if (!row || !EntrustSvr::instance().DeleteReceivedTask(row->entrustTaskData)) return;
        if (EntrustTaskWindow* w = row->entrustTaskWindow.Get()) w->OnDeleteTask(row);
    });
}

// ---- window ----------------------------------------------------------------------

void EntrustTaskWindow::Start() {
    // The order of the steps below matters. Both format texts must be saved before their first
    // update overwrites them, the offered list comes before the countdown, and the new flags are
    // cleared only after the rows are drawn.
    RedPointSvr::instance().CleanEntrustRedPoint();
    if (platform::Text* t = entrustMaxNumText.Get()) entrustMaxNumTextOriginCentent = t->text;
    BindEvent();
    UpdateTaskMaxNumText();
    UpdateNotReceiveTaskItem();
    // Fetching the offered list above redraws a board that is due, so the remaining time read here
    // already belongs to the new period.
    UpdateRemainSecAndStartCountDown();
    UpdateReceivedTaskItem();
    // Called earlier, this would clear the flags before the rows read them, and no new tag would
    // appear.
    ResetAllTaskNewTag();
    if (platform::Text* t = freeRefreshBtnText.Get()) freeRefreshBtnTextOriginContent = t->text;
    UpdateRefreshBtn();
}

// Bound once from Start and undone in RemoveEvent, so a control added here needs its counterpart
// there.
void EntrustTaskWindow::BindEvent() {
    if (platform::Button* b = closeBtn.Get()) b->onClick.AddListener([this] { Close(); }, this);
    for (int i = 0; i < kTabCount; ++i)
        if (platform::Button* b = unSelectTagList[i].Get()) b->onClick.AddListener([this, i] { OnTagBtnClick(i); }, this);
    if (RewardAdCdBtn* ad = rewardAdCdBtn.Get()) ad->watchAdSuccess.AddListener(this, &EntrustTaskWindow::OnAdRefreshBtn);
    if (platform::Button* b = freeRefreshBtn.Get()) b->onClick.AddListener([this] { OnFreeRefreshBtnClick(); }, this);
    if (platform::Button* b = goToReceiveBtn.Get()) b->onClick.AddListener([this] { OnGoToReceiveBtnClick(); }, this);
}

void EntrustTaskWindow::RemoveEvent() {
    for (platform::Button* b : {closeBtn.Get(), freeRefreshBtn.Get(), goToReceiveBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
    for (const auto& tag : unSelectTagList)
        if (platform::Button* b = tag.Get()) b->onClick.RemoveListenersOf(this);
    if (RewardAdCdBtn* ad = rewardAdCdBtn.Get()) ad->watchAdSuccess.RemoveListenersOf(this);
    WindowBase::RemoveEvent();
}

// Formats from the saved original, because the text on screen has lost its marks after the first
// update. If the original were "{0}/{1}", 2 accepted tasks with a limit of 5 would give "2/5".
void EntrustTaskWindow::UpdateTaskMaxNumText() {
    if (platform::Text* t = entrustMaxNumText.Get())
        t->text = Format(entrustMaxNumTextOriginCentent, {std::to_string(EntrustSvr::instance().GetCurReceivedTaskNum()),
                                                          std::to_string(EntrustTaskModuleConfig::userMaxReceiveTaskNum)});
}

template <class Row>
Row* EntrustTaskWindow::MakeRow(const TemplatePtr& prefab, GameObject* container, const std::shared_ptr<EntrustTaskData>& task) {
    // Returns null when the template, container or task is missing or the copy has no Row
    // component; callers skip that task and draw the rest.
    if (!prefab || !container || !task) return nullptr;
    GameObject* go = prefab->Instantiate(container->GetTransform());
    if (!go) return nullptr;
    // The copy is already a child at this point, but it still carries the template's name without
    // the id, so it does not collide with the name it is about to get.
    go->SetName(UniqueRowName(container, go->Name() + "_" + std::to_string(task->id)));
    go->SetActive(true);
    Row* row = go->GetComponent<Row>();
    if (!row) {
        DebugLogUtil::LogError("EntrustTaskWindow: row template " + prefab->path + " has no row");
        // Without its component the copy is useless, so it is removed and the null row is
        // returned.
        platform::Destroy(go);
    }
    return row;
}

// Only appends, so the list must be empty beforehand: it is at Start, and
// RebuildNotReceiveTaskList clears it.
void EntrustTaskWindow::UpdateNotReceiveTaskItem() {
    for (const auto& task : EntrustSvr::instance().GetCurEntrustTaskDataList()) {
        auto* row = MakeRow<EntrustWindowNotReceivedTaskItem>(notReceivedTaskItemPrefab, notReceiveTaskItemContainer.Get(), task);
        if (!row) continue;
        row->UpdateData(task, this);
        notReceiveTaskItemList.emplace_back(row);
    }
    CheckIsShowAllEntrustHasReceiveTips();
}

void EntrustTaskWindow::CheckIsShowAllEntrustHasReceiveTips() {
    // The board as the service holds it now; asking for the list would redraw a due board
    // behind rows drawn from the old one.
    SetShown(allEntrustHasReceiveTips.Get(), EntrustSvr::instance().userEntrustData.curEntrustTaskList.empty());
}

// With nothing accepted, the hint and the button leading to the offered tab are shown instead of
// rows.
void EntrustTaskWindow::UpdateReceivedTaskItem() {
    const auto& tasks = EntrustSvr::instance().GetReceivedEntrustTask();
    SetShown(goToReceiveText.Get(), tasks.empty());
    SetShown(goToReceiveBtn.Get(), tasks.empty());
    for (const auto& task : tasks) CreateOneReceivedTaskItem(task);
}

void EntrustTaskWindow::CreateOneReceivedTaskItem(const std::shared_ptr<EntrustTaskData>& data) {
    auto* row = MakeRow<EntrustWindowHasReceivedTaskItem>(hasReceivedTaskItemPrefab, hasReceivedTaskItemContainer.Get(), data);
    if (!row) return;
    hasReceivedTaskItemList.emplace_back(row);
    row->UpdateData(data, this);
}

void EntrustTaskWindow::ResetAllTaskNewTag() {
    // In memory; the next save of the entrust record keeps it. The tags stay as drawn.
    for (const auto& ref : hasReceivedTaskItemList)
        if (EntrustWindowHasReceivedTaskItem* row = ref.Get())
            if (row->entrustTaskData) row->entrustTaskData->isNew = false;
}

// Destroys, clears, then redraws. If the list were not cleared, the references of the old rows
// would stay in front of the new ones, and the tutorial getters would return those.
void EntrustTaskWindow::RebuildHasReceivedTaskList() {
    for (const auto& ref : hasReceivedTaskItemList) DestroyRow(ref.Get());
    hasReceivedTaskItemList.clear();
    UpdateReceivedTaskItem();
}

// Redrawing asks the service for its list again, and that request is what replaces a board whose
// period has run out.
void EntrustTaskWindow::RebuildNotReceiveTaskList() {
    for (const auto& ref : notReceiveTaskItemList) DestroyRow(ref.Get());
    notReceiveTaskItemList.clear();
    UpdateNotReceiveTaskItem();
}

// Removes only the accepted row from the offered list, so the others keep their place, and
// rebuilds the accepted list from the service, which already holds the task. The count and the
// empty-board tip are read from the service too, so they match the change.
void EntrustTaskWindow::OnReceiveTask(EntrustWindowNotReceivedTaskItem* receiveTaskItem) {
    std::erase_if(notReceiveTaskItemList, [receiveTaskItem](const Ref<EntrustWindowNotReceivedTaskItem>& r) { return r.Get() == receiveTaskItem; });
    DestroyRow(receiveTaskItem);
    RebuildHasReceivedTaskList();
    UpdateTaskMaxNumText();
    CheckIsShowAllEntrustHasReceiveTips();
}

void EntrustTaskWindow::OnDeleteTask(EntrustWindowHasReceivedTaskItem* entrustWindowHasReceivedTaskItem) {
    std::erase_if(hasReceivedTaskItemList,
                  [entrustWindowHasReceivedTaskItem](const Ref<EntrustWindowHasReceivedTaskItem>& r) { return r.Get() == entrustWindowHasReceivedTaskItem; });
    DestroyRow(entrustWindowHasReceivedTaskItem);
    UpdateTaskMaxNumText();
}

void EntrustTaskWindow::OnTagBtnClick(int newIndex) {
    // The current tab is ignored before the click sound, so pressing it again has no effect.
    if (newIndex == curTagIndex) return;
    // Checked before the index reaches the arrays, which hold kTabCount entries each.
    if (newIndex < 0 || newIndex >= kTabCount) {
        DebugLogUtil::LogError("EntrustTaskWindow: no tab " + std::to_string(newIndex));
        return;
    }
    PlayClick();
    // Each tab has a selected mark and a button for choosing it, and one of the two is shown.
    // Going from 0 to 1 hides mark 0 and shows button 0, shows mark 1 and hides button 1, then
    // swaps the contents.
    SetShown(selectingTagList[curTagIndex].Get(), false);
    SetShown(unSelectTagList[curTagIndex].Get(), true);
    SetShown(selectingTagList[newIndex].Get(), true);
    SetShown(unSelectTagList[newIndex].Get(), false);
    SetShown(taskContent[curTagIndex].Get(), false);
    SetShown(taskContent[newIndex].Get(), true);
    // Changed only after the swaps, which still need the old index.
    curTagIndex = newIndex;
    // Showing the accepted tab counts as having seen its new tasks. The tags already drawn stay
    // for now, but the next rebuild leaves them out.
    if (newIndex == 0) ResetAllTaskNewTag();
}

void EntrustTaskWindow::OnGoToReceiveBtnClick() {
    PlayClick();
    OnTagBtnClick(1);
}

// ---- refreshes -------------------------------------------------------------------

void EntrustTaskWindow::UpdateRefreshBtn() {
    // Free refreshes are used up first, and the advert button appears only when none is left. With
    // 1 free and 2 adverts the free button shows, with 0 and 2 the advert button, and with 0 and 0
    // neither.
    EntrustSvr& svr = EntrustSvr::instance();
    const int free = svr.GetFreeRefreshRemainTimeNum();
    const int ad = svr.GetAdRefreshRemainTimeNum();
    SetShown(freeRefreshBtn.Get(), free > 0);
    SetShown(rewardAdCdBtn.Get(), free <= 0 && ad > 0);
    if (free > 0) {
        if (platform::Text* t = freeRefreshBtnText.Get())
            t->text = Format(freeRefreshBtnTextOriginContent,
                             {std::to_string(free), std::to_string(EntrustTaskModuleConfig::everyDayFreeRefreshTaskTimeNum)});
    } else if (ad > 0) {
        if (RewardAdCdBtn* b = rewardAdCdBtn.Get()) b->UpdateData(AdBtnPosEnum::EntrustWindow, "刷 新");
        if (AnalysisMgr::instance) AnalysisMgr::instance->ShowEntrustRefreshAdBtn();
    }
}

void EntrustTaskWindow::OnFreeRefreshBtnClick() {
    // If the service declines, the rows, the buttons and the countdown stay as they are.
    if (!EntrustSvr::instance().FreeRefreshTask()) return;
    RebuildNotReceiveTaskList();
    UpdateRefreshBtn();
    // The redraw began a new period: the countdown on screen would still count the old one.
    UpdateRemainSecAndStartCountDown();
}

// Runs on watchAdSuccess, so the advert has been watched by now. The service may still decline,
// and then the board is left alone.
void EntrustTaskWindow::OnAdRefreshBtn() {
    if (AnalysisMgr::instance) AnalysisMgr::instance->ClickEntrustRefreshAdBtn();
    if (!EntrustSvr::instance().WatchAdToRefreshTask()) return;
    RebuildNotReceiveTaskList();
    UpdateRefreshBtn();
    UpdateRemainSecAndStartCountDown();
}

// ---- countdown to the automatic redraw -----------------------------------------------

void EntrustTaskWindow::UpdateRemainSecAndStartCountDown() {
    autoRefreshRemainSec = EntrustSvr::instance().GetRefreshRemainTime();
    StartCountDown();
}

void EntrustTaskWindow::StartCountDown() {
    // One routine at a time: a second one would count twice as fast.
    StopWait(countDownHandle);
    CountDown();
}

// Counts down before drawing: started at 3, it shows 2 at once, 1 after a second and 0 after
// another, then rebuilds kRebuildDelay later.
void EntrustTaskWindow::CountDown() {
    --autoRefreshRemainSec;
    UpdateRemainTimeText();
    if (autoRefreshRemainSec >= 1) {
        // Each step stores the handle of the next wait, so StartCountDown can stop the pending
        // step at any point of the count.
        countDownHandle = StartWait(platform::Wait::ForSeconds(1), [this] { CountDown(); });
        return;
    }
    countDownHandle = StartWait(platform::Wait::ForSeconds(kRebuildDelay), [this] {
        StopWait(countDownHandle);
        RebuildNotReceiveTaskList();
        // Must follow the rebuild, which makes the service redraw; read before it, the time would
        // still be that of the period just ended.
        UpdateRemainSecAndStartCountDown();
    });
}

void EntrustTaskWindow::UpdateRemainTimeText() {
    if (platform::Text* t = autoRefreshRemainTimeText.Get()) t->text = DateUtil::SecToFormatHourStr(autoRefreshRemainSec);
}

void EntrustTaskWindow::OnGoToBattlePage() { Close(); }

// Rows are appended in the service's order and erasing keeps it, so the front row is the earliest
// one left. Null also comes back when that row has been destroyed.
EntrustWindowNotReceivedTaskItem* EntrustTaskWindow::GetFirstUnReceiveTaskItemForTutorial() const {
    return notReceiveTaskItemList.empty() ? nullptr : notReceiveTaskItemList.front().Get();
}

EntrustWindowHasReceivedTaskItem* EntrustTaskWindow::GetFirstReceivedTaskItemForTutorial() const {
    return hasReceivedTaskItemList.empty() ? nullptr : hasReceivedTaskItemList.front().Get();
}

}  // namespace game
