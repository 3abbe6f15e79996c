/*
 * Shows the held items as a grid and opens a detail window for a pressed cell: composing for
 * equipment pieces, opening for resource chests, a plain view for the rest. Init copies the items
 * from PackageSvr, sorts them and makes one cell per item with a count. The compose and chest
 * windows work on their own copy of the item and a selected number. Their confirm changes the
 * stock through PackageSvr, refreshes that copy, refills the window, rebuilds the grid through
 * PackageWindow::instance and shows the gains last.
 */
#include "home/main/PackageWindow.h"

#include <algorithm>

#include "data/config/ItemConfigMgr.h"
#include "data/config/WindowPathConfig.h"
#include "data/model/EqData.h"
#include "data/svr/PackageSvr.h"
#include "foundation/ClassExpond.h"
#include "foundation/ItemIdEnum.h"
#include "framework/TexMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/ShopPageOpenGoldChestCongratulationPage.h"
#include "platform/core/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"

namespace game {

REGISTER_WINDOW_TYPE(PackageWindow, WindowPathConfig::PACKAGE_WINDOW);
REGISTER_WINDOW_TYPE(PackageItemDetailNumWindow, WindowPathConfig::PACKAGE_ITEM_DETAIL_NUM_WINDOW);
REGISTER_WINDOW_TYPE(PackageResChestDetailWindow, WindowPathConfig::PACKAGE_RES_CHEST_DETAIL_WINDOW);
REGISTER_WINDOW_TYPE(PackageItemDetailWindow, WindowPathConfig::PACKAGE_ITEM_DETAIL_WINDOW);

namespace {

using SpritePtr = std::shared_ptr<const platform::Sprite>;

// Gives null without a TexMgr, so callers have to cope with an empty sprite.
SpritePtr ItemBg(const ItemData& item) { return TexMgr::instance ? TexMgr::instance->GetPackageItemBgByQuality(item.quality()) : nullptr; }
SpritePtr ItemIcon(const ItemData& item) { return TexMgr::instance ? TexMgr::instance->GetPackageItemIconById(item.itemId) : nullptr; }

// The shared header of the detail windows; a missing picture only logs.
void FillHeader(const ItemData& item, platform::Text* title, platform::Image* bg, platform::Image* icon, platform::Text* num,
                platform::Text* desc, const std::string& count, const std::string& windowName) {
    const std::string name = ItemIdEnum::GetItemName(item.itemId);
    if (title) title->text = name;
    SpritePtr bgSprite = ItemBg(item);
    // The old sprite stays when either the image widget or the picture is missing; both cases log
    // the same line.
    if (bg && bgSprite) bg->sprite = bgSprite;
    else platform::Log::Info(windowName + " item bg img not found ----> " + name);
    SpritePtr iconSprite = ItemIcon(item);
    if (icon && iconSprite) icon->sprite = iconSprite;
    else platform::Log::Info(windowName + " item img not found ----> " + name);
    // Without a config for the id, the text from before stays in place.
    if (desc)
        if (std::shared_ptr<ItemConfig> config = ItemConfigMgr::instance().GetItemConfigById(item.itemId)) desc->text = config->desc;
    // The caller formats the count: the compose and chest windows pass the full number, the plain
    // window a shortened one.
    if (num) num->text = count;
}

// Only the enabled look carries a handler, so showing the disabled one blocks the press.
void Looks(platform::Button* enable, platform::GameObject* disable, bool enabled) {
    if (enable) enable->GetGameObject()->SetActive(enabled);
    if (disable) disable->SetActive(!enabled);
}

// The four-case table of the + and - looks against a maximum.
void NumLooks(int max, int selected, platform::Button* addOn, platform::GameObject* addOff, platform::Button* minusOn,
              platform::GameObject* minusOff) {
    // With a maximum of 5, selecting 0 leaves only the +, 5 leaves only the - and 3 leaves both. A
    // maximum of 0 needs its own case: the other two ask for max > 0, so both buttons would stay
    // enabled.
    bool add = true, minus = true;
    if (max == 0) add = minus = false;
    else if (max > 0 && selected == 0) minus = false;
    else if (max > 0 && selected == max) add = false;
    Looks(addOn, addOff, add);
    Looks(minusOn, minusOff, minus);
}

// An empty item list still opens the page; only a missing manager or template stops it.
void ShowItemsPage(const std::shared_ptr<const platform::TemplateAsset>& page, const std::vector<ItemData>& items) {
    if (!WindowMgr::instance || !page) return;
    if (platform::GameObject* go = WindowMgr::instance->ShowPage(page, false))
        if (auto* p = go->GetComponent<ShopPageOpenGoldChestCongratulationPage>()) p->UpdateData(items, nullptr);
}

// A detail window can call this when no grid exists; then there is nothing to rebuild.
void RebuildGrid() {
    if (PackageWindow::instance) PackageWindow::instance->Init();
}

}  // namespace

// Fills the marks {0}, {1} and so on with the values at those positions: "{0}/{1}" with "20" and
// "45" gives "20/45". The template comes in by value, so the caller's format string keeps its
// marks for the next use.
std::string SelectedNumReplaceDataHolder(std::string dataHolder, const std::vector<std::string>& needData) {
    for (size_t i = 0; i < needData.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted text; otherwise a value containing its own mark
        // would be replaced without end.
        for (size_t at = dataHolder.find(mark); at != std::string::npos; at = dataHolder.find(mark, at + needData[i].size()))
            dataHolder.replace(at, mark.size(), needData[i]);
    }
    return dataHolder;
}

// ---- cell ----------------------------------------------------------------------

void PackageWindowItem::UpdatePackage(const ItemData& Data) {
    const std::string name = ItemIdEnum::GetItemName(Data.itemId);
    if (platform::Text* t = ItemQuantityText.Get()) t->text = ClassExpond::ConvertUnit(Data.num);
    if (platform::Image* bg = ItemBgImg.Get()) bg->sprite = ItemBg(Data);
    else platform::Log::Info("UpdatePackage Bg img not found ----> " + name);
    SpritePtr icon = ItemIcon(Data);
    if (platform::Image* img = ItemImg.Get(); img && icon) img->sprite = icon;
    else platform::Log::Info("UpdatePackage img not found ----> " + name);
    // The word "none" stands for an item without a tag; the mask and the text are then both
    // hidden.
    const std::string tag = ItemIdEnum::GetItemTag(Data.itemId);
    const bool tagged = tag != "none";
    if (platform::GameObject* m = timeMask.Get()) m->SetActive(tagged);
    if (platform::Text* t = timeText.Get()) {
        t->GetGameObject()->SetActive(tagged);
        if (tagged) t->text = tag;
    }
    // The click handler reads this copy later, so the cell does not depend on the caller's list,
    // which Init may change while it is still making cells.
    itemData = Data;
    GetGameObject()->SetName(CellName(Data.itemId));
    if (platform::Button* b = BtnItemDetail.Get()) {
        // Removes the cell's earlier handler first, so that filling the same cell twice does not
        // open two windows on one press.
        b->onClick.RemoveListenersOf(this);
        b->onClick.AddListener([this] { ShowItemDetailWindow(); }, this);
    }
}

void PackageWindowItem::ShowItemDetailWindow() {
    WindowMgr* mgr = WindowMgr::instance;
    if (!mgr) return;
    // Decided by item id, pieces before chests. The plain window gets a pointer, which it reads
    // during the call and does not keep.
    if (ItemIdEnum::IsEqPiece(itemData.itemId)) {
        if (auto* w = mgr->Show<PackageItemDetailNumWindow>(false)) w->UpdateData(itemData, this);
    } else if (ItemIdEnum::IsResChest(itemData.itemId)) {
        if (auto* w = mgr->Show<PackageResChestDetailWindow>(false)) w->UpdateData(itemData, this);
    } else if (auto* w = mgr->Show<PackageItemDetailWindow>(false)) {
        w->UpdateData(&itemData);
    }
}

// ---- grid ----------------------------------------------------------------------

void PackageWindow::Awake() {
    instance = this;
    WindowBase::Awake();
    Init();
}

void PackageWindow::OnDestroy() {
    // If another window has already put itself in instance, its pointer must survive the end of
    // this one.
    if (instance == this) instance = nullptr;
}

void PackageWindow::AddEvent() {
    if (platform::Button* b = CloseBtn.Get()) b->onClick.AddListener([this] { Close(); }, this);
}

// Bubble sort by rising item id. Each pass moves the largest remaining id to the end, so the inner
// range shrinks by i: 3, 1, 2 becomes 1, 2, 3 in the first pass. Equal ids keep their order. The
// bound is written as i + 1 < count because count - 1 would wrap around for an empty list.
void PackageWindow::PackageSort(std::vector<ItemData>& items) {
    const size_t count = items.size();
    for (size_t i = 0; i + 1 < count; ++i)
        for (size_t j = 1; j < count - i; ++j)
            if (items[j - 1].itemId > items[j].itemId) std::swap(items[j - 1], items[j]);
}

void PackageWindow::Init() {
    // A copy, so the sorting and erasing below leave the service's own list alone.
    list = PackageSvr::instance().GetAllItemData();
    for (const auto& cell : tempList)
        if (platform::GameObject* go = cell.Get()) {
            // Out of the layout and of path look-ups at once; destroyed at the frame's end.
            go->SetActive(false);
            go->SetName("");
            platform::Destroy(go);
        }
    tempList.clear();
    PackageSort(list);
    platform::GameObject* parent = Content.Get();
    // Runs from the back, so cells appear with the highest id first, and erasing entry k does not
    // shift the entries still to be visited. Ids 1, 2, 3 with none left of 2 give cells for 3 and
    // 1. An empty list skips the loop, since k is tested before it is lowered.
    for (size_t k = list.size(); k-- > 0;) {
        if (list[k].num == 0) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        // Checked inside the loop, so entries with a count of zero leave the list even when no
        // cell can be made.
        if (!parent || !Item) continue;
        platform::GameObject* go = Item->Instantiate(parent->GetTransform());
        if (!go) continue;
        go->SetActive(true);
        if (auto* cell = go->GetComponent<PackageWindowItem>()) cell->UpdatePackage(list[k]);
        // Remembered so that the next Init can remove this cell.
        tempList.emplace_back(go);
    }
}

// ---- compose -------------------------------------------------------------------

void PackageItemDetailNumWindow::Awake() {
    // UpdateData and the button handlers fill copies of these formats, so they have to be set
    // before the window gets its first item.
    TopProgressBarText = "{0}/{1}";
    SelectedNumText = "<color=#ffea5f>{0}</color>/{1}";
    WindowBase::Awake();
}

void PackageItemDetailNumWindow::AddEvent() {
    if (platform::Button* b = BtnClose.Get()) b->onClick.AddListener([this] { Close(); }, this);
    if (platform::Button* b = BtnAddEnable.Get()) b->onClick.AddListener([this] { ClickAddBtn(); }, this);
    if (platform::Button* b = BtnMinusEnable.Get()) b->onClick.AddListener([this] { ClickMinusBtn(); }, this);
    if (platform::Button* b = BtnConfirm.Get()) b->onClick.AddListener([this] { ClickConfirmBtn(); }, this);
}

void PackageItemDetailNumWindow::UpdateData(const ItemData& getData, PackageWindowItem* packageWindowItem1) {
    itemData = getData;
    packageWindowItem = packageWindowItem1;
    PackageSvr& svr = PackageSvr::instance();
    EqPieceComposeNumNeed = svr.GetEqPieceComposeNeedNum(itemData.itemId);
    MaxCompose = svr.GetEqPieceCanComposeTimes(itemData.itemId);
    // Starts at the maximum, so confirming straight away composes as many as possible. It has to
    // be set before UpdateProgress and NumBtnActive, which both read it.
    selectedNum = MaxCompose;
    FillHeader(itemData, TextTopTitle.Get(), ImgItemBg.Get(), ImgItem.Get(), TextItemNum.Get(), TextItemDetailMsg.Get(),
               std::to_string(itemData.num), "PackageItemDetailNumWindow");
    if (platform::Text* t = BottomSelectedNumText.Get())
        t->text = SelectedNumReplaceDataHolder(SelectedNumText, {std::to_string(MaxCompose), std::to_string(MaxCompose)});
    UpdateProgress();
    NumBtnActive();
}

void PackageItemDetailNumWindow::UpdateProgress() {
    // Pieces used by the current selection: 4 times 10 pieces with 45 owned reads "40/45" and
    // fills about 0.89 of the bar. The casts are needed because whole-number division would give 0
    // for any partial share.
    const int using_ = selectedNum * EqPieceComposeNumNeed;
    if (platform::Text* t = TextProgressBar.Get())
        t->text = SelectedNumReplaceDataHolder(TopProgressBarText, {std::to_string(using_), std::to_string(itemData.num)});
    // With every piece composed the owned count is 0: an empty bar, not 0/0.
    if (platform::Image* i = ImgProgressBarRate.Get())
        i->fillAmount = itemData.num > 0 ? static_cast<float>(using_) / static_cast<float>(itemData.num) : 0.0f;
}

void PackageItemDetailNumWindow::NumBtnActive() {
    NumLooks(MaxCompose, selectedNum, BtnAddEnable.Get(), BtnAddDisable.Get(), BtnMinusEnable.Get(), BtnMinusDisable.Get());
}

void PackageItemDetailNumWindow::ClickAddBtn() {
    // Together with the check in ClickMinusBtn this keeps selectedNum between 0 and MaxCompose,
    // whatever the buttons look like.
    if (selectedNum >= MaxCompose) return;
    ++selectedNum;
    NumBtnActive();
    if (platform::Text* t = BottomSelectedNumText.Get())
        t->text = SelectedNumReplaceDataHolder(SelectedNumText, {std::to_string(selectedNum), std::to_string(MaxCompose)});
    UpdateProgress();
}

void PackageItemDetailNumWindow::ClickMinusBtn() {
    if (selectedNum <= 0) return;
    --selectedNum;
    NumBtnActive();
    if (platform::Text* t = BottomSelectedNumText.Get())
        t->text = SelectedNumReplaceDataHolder(SelectedNumText, {std::to_string(selectedNum), std::to_string(MaxCompose)});
    UpdateProgress();
}

void PackageItemDetailNumWindow::ClickConfirmBtn() {
    // Also covers the case where there are too few pieces for one compose, since the selection
    // then starts at 0.
    if (selectedNum == 0) return;
    std::optional<std::vector<std::shared_ptr<EqData>>> composed = PackageSvr::instance().ComposeEqPiece(itemData.itemId, selectedNum);
    // Takes just the ItemData part of each composed equipment and skips null entries. If the
    // compose gave no result, the list stays empty and the steps below still run.
    std::vector<ItemData> got;
    if (!composed) platform::Log::Info("PackageItemDetailNumWindow List<EqData> == null after compose");
    else
        for (const auto& eq : *composed)
            if (eq) got.push_back(static_cast<const ItemData&>(*eq));
    // Has to come before UpdateData, which works out the new maximum and the texts from this copy.
    PackageSvr::instance().RefreshItemData(itemData);
    selectedNum = 0;
    UpdateData(itemData, packageWindowItem.Get());
    // Replaces all cells, including the one that opened this window; the window goes on with its
    // own copy of the item.
    RebuildGrid();
    ShowItemsPage(congratulationPagr, got);
}

// ---- chests --------------------------------------------------------------------

void PackageResChestDetailWindow::Awake() {
    SelectedNumText = "<color=#ffea5f>{0}</color>/{1}";
    WindowBase::Awake();
}

void PackageResChestDetailWindow::AddEvent() {
    if (platform::Button* b = closeBtn.Get()) b->onClick.AddListener([this] { Close(); }, this);
    if (platform::Button* b = addEnableBtn.Get()) b->onClick.AddListener([this] { ClickAddBtn(); }, this);
    if (platform::Button* b = minusEnableBtn.Get()) b->onClick.AddListener([this] { ClickMinusBtn(); }, this);
    if (platform::Button* b = confirmBtn.Get()) b->onClick.AddListener([this] { ClickConfirmBtn(); }, this);
}

// Unlike the compose window, this one starts at 0. It writes "0" without resetting selectedNum, so
// the number must already be 0 on entry; otherwise the text and the buttons would disagree.
void PackageResChestDetailWindow::UpdateData(const ItemData& getData, PackageWindowItem* packageWindowItem1) {
    itemData = getData;
    packageWindowItem = packageWindowItem1;
    FillHeader(itemData, topTitleText.Get(), itemBgImg.Get(), itemImg.Get(), itemNumText.Get(), itemMsgText.Get(),
               std::to_string(itemData.num), "PackageResChestDetailWindow");
    if (platform::Text* t = bottomSelectedNumText.Get())
        t->text = SelectedNumReplaceDataHolder(SelectedNumText, {"0", std::to_string(itemData.num)});
    NumBtnActive();
}

void PackageResChestDetailWindow::NumBtnActive() {
    // The maximum is the owned count itself, as each selected unit stands for one chest.
    NumLooks(itemData.num, selectedNum, addEnableBtn.Get(), addDisableBtn.Get(), minusEnableBtn.Get(), minusDisableBtn.Get());
}

void PackageResChestDetailWindow::ClickAddBtn() {
    // The upper limit is the count in this window's copy, so it is only as fresh as the last
    // UpdateData or RefreshItemData.
    if (selectedNum >= itemData.num) return;
    ++selectedNum;
    NumBtnActive();
    if (platform::Text* t = bottomSelectedNumText.Get())
        t->text = SelectedNumReplaceDataHolder(SelectedNumText, {std::to_string(selectedNum), std::to_string(itemData.num)});
}

void PackageResChestDetailWindow::ClickMinusBtn() {
    if (selectedNum <= 0) return;
    --selectedNum;
    NumBtnActive();
    if (platform::Text* t = bottomSelectedNumText.Get())
        t->text = SelectedNumReplaceDataHolder(SelectedNumText, {std::to_string(selectedNum), std::to_string(itemData.num)});
}

void PackageResChestDetailWindow::ClickConfirmBtn() {
    if (selectedNum == 0) return;
    std::optional<std::vector<ItemData>> items = PackageSvr::instance().OpenResChest(itemData.itemId, selectedNum);
    // A missing result is only logged; the window and the grid are still refreshed, and the page
    // opens with an empty list.
    if (!items) platform::Log::Info("PackageResChestDetailWindow List<ItemData> == null after use");
    PackageSvr::instance().RefreshItemData(itemData);
    // Needed before UpdateData, which leaves the selection alone. With 2 chests left, the text
    // then reads 0/2 and only the + is enabled.
    selectedNum = 0;
    UpdateData(itemData, packageWindowItem.Get());
    RebuildGrid();
    ShowItemsPage(congratulationPagr, items ? *items : std::vector<ItemData>{});
}

// ---- plain ---------------------------------------------------------------------

void PackageItemDetailWindow::AddEvent() {
    if (platform::Button* b = BtnClose.Get()) b->onClick.AddListener([this] { Close(); }, this);
}

void PackageItemDetailWindow::UpdateData(const ItemData* getData) {
    // Without an item the window keeps whatever it showed before.
    if (!getData) {
        platform::Log::Info("PackageItemDetailWindow itemData == null");
        return;
    }
    FillHeader(*getData, TextTopTitle.Get(), ImgItemBg.Get(), ImgItem.Get(), TextItemNum.Get(), TextItemDetailMsg.Get(),
               ClassExpond::ConvertUnit(getData->num), "PackageItemDetailWindow");
}

}  // namespace game
