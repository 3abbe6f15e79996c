/*
 * Shows one shop selection as a cell and handles its purchase; the template is built at the
 * bottom. Awake has to run before the first UpdateData, because it saves the discount format and
 * the button colour that each refresh starts from. UpdateData can be called again and again: it
 * replaces the goods cell and sets the other parts anew from the shared ShopSelectionData. A
 * purchase goes through ShopSvr, then the same data is drawn again and the items page shows what
 * was bought.
 */
#include "home/main/ShopSelectionItem.h"

#include <charconv>
#include <optional>
#include <vector>

#include "data/svr/ItemSvr.h"
#include "data/svr/ShopSvr.h"
#include "foundation/AudioEnums.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "framework/AudioMgr.h"
#include "framework/TexMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/CommonUiItem.h"
#include "home/common/ItemCellNoEqBg.h"
#include "home/main/ShopPageOpenGoldChestCongratulationPage.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

namespace {
const platform::Color kSoldOutGrey{0.62f, 0.6f, 0.58f, 1};
}  // namespace

// std::to_chars writes the shortest text that reads back as the same float, so 8.5 gives "8.5" and
// 7 gives "7". The fallback std::to_string would write "8.500000".
std::string ShopSelectionItem::DiscountNumberText(float discount) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, discount);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(discount);
}

void ShopSelectionItem::Awake() {
    // Saved because UpdateData overwrites the label: after the first refresh its text no longer
    // holds the {0} to fill in.
    if (platform::Text* t = discountText.Get()) originDiscountTextStr_ = t->text;
    if (auto* b = buyBtn.Get()) {
        b->onClick.AddListener([this] { OnBuyBtnClick(); }, this);
        // Kept so that a button greyed for lack of goods gets its own colour back on a later
        // refresh.
        if (auto* img = b->GetGameObject()->GetComponent<platform::Image>()) buyBtnColor_ = img->color;
    }
}

void ShopSelectionItem::OnDestroy() {
    if (auto* b = buyBtn.Get()) b->onClick.RemoveListenersOf(this);
}

// The data is taken by value because OnBuyBtnClick passes selectionData itself: the copy keeps the
// object alive while the member is replaced. With null data the old goods cell is gone, the other
// parts stay as they were, and a tap does nothing.
void ShopSelectionItem::UpdateData(std::shared_ptr<ShopSelectionData> data) {
    // Without this each refresh would leave one more goods cell in the group.
    if (platform::GameObject* old = initGameObject.Get()) platform::Destroy(old);
    initGameObject = nullptr;
    selectionData = std::move(data);
    const ShopSelectionData* d = selectionData.get();
    if (!d) {
        DebugLogUtil::LogError("ShopSelectionItem: no selection");
        return;
    }
    const bool bought = d->state == ShopGoodsState::HasBuy;
    // Enhance stones right after an offline collection can come to 0: nothing to sell, so the
    // button is off and greyed, but the cell is not marked bought.
    const bool nothingToSell = d->goodsItemData.num <= 0;
    if (platform::GameObject* tick = TickImg.Get()) tick->SetActive(bought);
    if (platform::Button* b = buyBtn.Get()) {
        b->interactable = !bought && !nothingToSell;
        // Bought wins over empty: a bought cell keeps the normal button colour and is dimmed as a
        // whole by the canvas group, while an unsold cell of count 0 gets the grey button at full
        // alpha.
        if (auto* img = b->GetGameObject()->GetComponent<platform::Image>()) img->color = nothingToSell && !bought ? kSoldOutGrey : buyBtnColor_;
    }
    if (platform::CanvasGroup* g = canvasGroup.Get()) g->alpha = bought ? 0.5f : 1;
    // Filled from the saved format and not from the label's current text: "{0}折" with 8.5 becomes
    // "8.5折" on each refresh.
    if (platform::Text* t = discountText.Get()) t->text = Format(originDiscountTextStr_, {DiscountNumberText(d->discount)});
    if (platform::Text* t = priceText.Get()) t->text = std::to_string(d->curMoneyItemData.num);
    if (platform::Image* img = priceIconImg.Get(); img && TexMgr::instance)
        img->sprite = TexMgr::instance->GetItemIconById(d->curMoneyItemData.itemId);

    const ItemData& goods = d->goodsItemData;
    const bool eq = ItemIdEnum::IsEq(goods.itemId);
    // Equipment and other goods use different templates with different components, so the same
    // flag must choose both the template here and the component below. Without a template or a
    // group no cell is made, but the name is still set.
    const auto& tmpl = eq ? eqGameObject : chestGameObject;
    platform::CanvasGroup* group = canvasGroup.Get();
    platform::GameObject* cell = tmpl && group ? tmpl->Instantiate(group->GetGameObject()->GetTransform()) : nullptr;
    if (cell) {
        if (eq) {
            if (auto* ui = cell->GetComponent<CommonUiItem>()) ui->UpdateData(goods);
        } else if (auto* ui = cell->GetComponent<ItemCellNoEqBg>()) {
            ui->UpdateData(goods);
        }
        platform::Transform* t = cell->GetTransform();
        t->SetLocalScale({1, 1, 0});
        // The icon only marks the place. It and the new cell are both children of the canvas
        // group, so its local position can be copied directly, and it still serves on later
        // refreshes although it is hidden below.
        if (platform::Image* icon = iconImg.Get()) t->SetLocalPosition(icon->GetGameObject()->GetTransform()->LocalPosition());
        cell->SetActive(true);
        // Index 0 is the board, so the cell lies over it and under the name, discount tag, button
        // and tick.
        t->SetSiblingIndex(1);
        initGameObject = cell;
    }
    if (platform::Image* icon = iconImg.Get()) icon->GetGameObject()->SetActive(false);
    if (platform::Text* t = goodName.Get()) t->text = ItemIdEnum::GetItemName(goods.itemId);
}

void ShopSelectionItem::OnBuyBtnClick() {
    // Goods of count 0 have their button off; a press that still arrives takes nothing.
    if (!selectionData || selectionData->goodsItemData.num <= 0) return;
    if (!ShopSvr::instance().BuyEveryDaySelection(selectionData)) {
        // Refused with the money there (a bought cell): no shortage to claim then.
        const ItemData& price = selectionData->curMoneyItemData;
        // The refusal carries no reason, so it is worked out from the money owned. At a price of
        // 60, owning 60 or more means another cause and goes to the log alone; owning 59 brings
        // the shortage toast.
        if (ItemSvr::instance().GetOwnItemNumById(price.itemId) >= price.num) {
            DebugLogUtil::LogWarning("ShopSelectionItem: selection " + std::to_string(selectionData->index) + " not sold");
            return;
        }
        if (WindowMgr::instance) WindowMgr::instance->ShowToast(ItemIdEnum::GetItemName(price.itemId) + "不足", 1);
        return;
    }
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::ShopBuySelection, 1);
    // Copied before the redraw, which reassigns selectionData, so the items page gets its own
    // one-item list.
    const ItemData goods = selectionData->goodsItemData;
    UpdateData(selectionData);
    auto* page = WindowMgr::instance ? WindowMgr::instance->Show<ShopPageOpenGoldChestCongratulationPage>(false) : nullptr;
    if (page) page->UpdateData(std::vector<ItemData>{goods}, nullptr);
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

// Labels take no presses, so the price text does not come between a tap and the buy button under
// it.
platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, platform::Vec2 pos, platform::Vec2 size,
                      int fontSize, Color color) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color);
    t->raycastTarget = false;
    return t;
}

void BuildShopSelectionItem(GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({218, 272});
    auto* item = root.AddComponent<ShopSelectionItem>();
    item->eqGameObject = platform::Resources::LoadTemplate(CommonUiItem::kTemplatePath);
    item->chestGameObject = platform::Resources::LoadTemplate(ItemCellNoEqBg::kTemplatePath);
    // The canvas group fades everything but itself; the goods cell goes in at index 1, over the board.
    GameObject* group = UiFactory::FullScreen(&root, "canvasGroup");
    item->canvasGroup = group->AddComponent<platform::CanvasGroup>();
    UiFactory::AddImage(UiFactory::FullScreen(group, "bg"), "Texture/shop/selection_cell")->raycastTarget = false;
    // Its position is where UpdateData puts the goods cell; moving this node moves the goods.
    item->iconImg = UiFactory::AddImage(UiFactory::Node(group, "iconImg", {0, 38}, {120, 120}), "Texture/package_item_bg/N");
    item->iconImg->raycastTarget = false;
    item->goodName = Label(group, "goodName", "", {0, -46}, {200, 40}, 26, {0.35f, 0.22f, 0.1f, 1});
    GameObject* tag = UiFactory::Node(group, "discountTag", {-62, 110}, {96, 52});
    UiFactory::AddImage(tag, "Texture/shop/discount_tag")->raycastTarget = false;
    // This text is the format string that Awake saves, so it must keep its {0}.
    item->discountText = Label(tag, "discountText", "{0}折", {0, 2}, {90, 44}, 26, Color::White());
    item->buyBtn = UiFactory::MakeButton(group->GetTransform(), "buyBtn", "", {0, -100}, {176, 64}, "", {0.96f, 0.66f, 0.2f, 1});
    item->priceIconImg = UiFactory::AddImage(UiFactory::Node(item->buyBtn->GetGameObject(), "priceIconImg", {-52, 2}, {44, 44}),
                                             "Texture/item_icon/diamond");
    item->priceIconImg->raycastTarget = false;
    item->priceText = Label(item->buyBtn->GetGameObject(), "priceText", "0", {18, 2}, {110, 44}, 30, Color::White());
    // The group's last child, so the tick is drawn over the goods cell. It stays hidden until
    // UpdateData finds the selection bought.
    GameObject* tick = UiFactory::Node(group, "TickImg", {50, 40}, {110, 110});
    UiFactory::AddImage(tick, "Texture/shop/tick")->raycastTarget = false;
    item->TickImg = tick;
    tick->SetActive(false);
}

REGISTER_TEMPLATE(ShopSelectionItem::kTemplatePath, true, BuildShopSelectionItem);

}  // namespace
}  // namespace game
