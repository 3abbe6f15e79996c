/*
 * Sells the silver chest and builds the widget tree in which both equipment chests stand side by
 * side. A silver click goes to the shop service first; only when that yields items is a page
 * opened, which then receives them. The gold half is merely refreshed from here, as its own
 * component decides which button it shows. The builder at the end creates the objects and fills
 * the references that the methods read later, and Awake and Init pass over one that is unset.
 */
#include "home/main/ShopEqChestModule.h"

#include <optional>
#include <string>
#include <vector>

#include "data/svr/ShopSvr.h"
#include "foundation/AudioEnums.h"
#include "foundation/DebugLogUtil.h"
#include "framework/AudioMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/ShopPageOpenGoldChestPage.h"
#include "home/main/ShopPageOpenSilverChestPage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

// The button reference has to be set before this runs, or the click stays unwired without any
// message. Passing this as the owner lets OnDestroy remove the listener without keeping a handle
// to the lambda.
void ShopEqChestModule::Awake() {
    if (auto* b = openSilverChestBtn.Get()) b->onClick.AddListener([this] { OnOpenSilverChestBtnClick(); }, this);
}

// The lambda holds a bare this, so it has to leave the button's list before the component goes.
void ShopEqChestModule::OnDestroy() {
    if (auto* b = openSilverChestBtn.Get()) b->onClick.RemoveListenersOf(this);
}

// Puts the shop service's price over the template's "800" and lets the gold chest choose its
// button. Until this call the label shows the template's number, whatever the service would
// charge.
void ShopEqChestModule::Init() {
    if (ShopEqChestModuleGoldItem* gold = shopEqChestModuleGoldItem.Get()) gold->UpdateBtn();
    if (platform::Text* t = openSilverChestNeedDiamondText.Get()) t->text = std::to_string(ShopSvr::GetOpenSilverChestNeedItem().num);
}

// A null result does not prove that nothing was spent: it also comes back when the draw went
// through but no page could be shown.
ShopPageOpenSilverChestPage* ShopEqChestModule::OnOpenSilverChestBtnClick() {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::Click, 1);
    // Starts empty, goes through the service call and is then handed to the page beside the items.
    std::optional<std::vector<ItemData>> resolved;
    std::optional<std::vector<ItemData>> items = ShopSvr::instance().ReceiveSilverChest(resolved);
    // An empty optional is the service's refusal, so no page is opened for it.
    if (!items) {
        if (WindowMgr::instance) WindowMgr::instance->ShowToast("钻石不足", 1);
        return nullptr;
    }
    if (!WindowMgr::instance) return nullptr;
    platform::GameObject* go = WindowMgr::instance->ShowPage(openSilverChestPagePrefab, false);
    auto* page = go ? go->GetComponent<ShopPageOpenSilverChestPage>() : nullptr;
    if (!page) {
        // The draws are saved already; they are in the player's inventory even unseen.
        DebugLogUtil::LogError("ShopEqChestModule: no silver chest page");
        // Without its component the page could not be filled or driven, so the object is removed
        // instead of staying on screen.
        if (go) platform::Destroy(go);
        return nullptr;
    }
    page->UpdateData(*items, resolved);
    return page;
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kInk{0.35f, 0.22f, 0.1f, 1};
// Green marks the free and ticket buttons, blue the diamond and advert ones, grey the two that
// only inform.
const Color kGreen{0.3f, 0.75f, 0.4f, 1};
const Color kBlue{0.3f, 0.65f, 0.95f, 1};
const Color kGrey{0.62f, 0.64f, 0.66f, 1};

// One half of the module: a framed stall with the chest, its name and a line under it.
GameObject* Stall(GameObject* root, const std::string& name, float x, const std::string& chestSprite, const std::string& title,
                  const std::string& line) {
    // The stalls are placed at x -180 and 180, so their centres lie 360 apart: a width of 330
    // leaves 30 between them and takes 690 of the root's 710.
    GameObject* stall = UiFactory::Node(root, name, {x, 0}, {330, 400});
    // The pictures and texts of a stall take no presses, so they cannot cover the button placed
    // over them.
    UiFactory::AddImage(stall, "Texture/chests/stall_bg")->raycastTarget = false;
    UiFactory::AddImage(UiFactory::Node(stall, "chest", {0, 56}, {220, 190}), chestSprite)->raycastTarget = false;
    UiFactory::AddText(UiFactory::Node(stall, "title", {0, 162}, {300, 50}), title, 34, {1, 0.95f, 0.82f, 1})->raycastTarget = false;
    UiFactory::AddText(UiFactory::Node(stall, "line", {0, -64}, {300, 40}), line, 24, {1, 0.9f, 0.7f, 0.9f})->raycastTarget = false;
    return stall;
}

// A button with a small icon and a label beside it.
platform::Button* IconButton(GameObject* parent, const std::string& name, const std::string& label, const std::string& icon,
                             Color color) {
    // The button's own caption stays empty; the text goes into a child named "label", moved right
    // to leave room for the icon on the left.
    platform::Button* b = UiFactory::MakeButton(parent->GetTransform(), name, "", {0, -136}, {270, 86}, "", color);
    UiFactory::AddImage(UiFactory::Node(b->GetGameObject(), "icon", {-78, 2}, {56, 56}), icon)->raycastTarget = false;
    UiFactory::AddText(UiFactory::Node(b->GetGameObject(), "label", {30, 2}, {170, 60}), label, 32)->raycastTarget = false;
    return b;
}

void BuildShopEqChestModule(GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({710, 420});
    auto* module = root.AddComponent<ShopEqChestModule>();
    module->openSilverChestPagePrefab = platform::Resources::LoadTemplate(ShopPageOpenSilverChestPage::kTemplatePath);

    GameObject* silver = Stall(&root, "silverChest", -180, "Texture/chests/silver_chest", "白银宝箱", "十连抽 必出装备");
    module->openSilverChestBtn = IconButton(silver, "openSilverChestBtn", "", "Texture/item_icon/diamond", kBlue);
    // Finds the text by the name IconButton gave it, so the two names must agree, and the lookup
    // has to come before the renaming below.
    module->openSilverChestNeedDiamondText = module->openSilverChestBtn->GetGameObject()->GetTransform()->Find("label")->GetGameObject()->GetComponent<platform::Text>();
    module->openSilverChestNeedDiamondText->GetGameObject()->SetName("openSilverChestNeedDiamondText");
    module->openSilverChestNeedDiamondText->text = "800";

    GameObject* goldStall = Stall(&root, "goldChest", 180, "Texture/chests/gold_chest", "黄金宝箱", "三选一 必出精良装备");
    // Has the stall's size and sits at its centre, so the gold buttons at y -136 line up with the
    // silver one. All five share that spot, which is why no more than one may be active.
    GameObject* goldGo = UiFactory::Node(goldStall, "shopEqChestModuleGoldItem", {0, 0}, {330, 400});
    auto* gold = goldGo->AddComponent<ShopEqChestModuleGoldItem>();
    module->shopEqChestModuleGoldItem = gold;
    gold->openChestPagePrefab = platform::Resources::LoadTemplate(ShopPageOpenGoldChestPage::kTemplatePath);
    gold->freeBtn = UiFactory::MakeButton(goldGo->GetTransform(), "freeBtn", "免费开启", {0, -136}, {270, 86}, "", kGreen);
    gold->ticketBtn = IconButton(goldGo, "ticketBtn", "×1 开启", "Texture/item_icon/gold_ticket", kGreen);
    gold->adBtn = IconButton(goldGo, "adBtn", "免费开启", "Texture/chests/ad_mark", kBlue);
    gold->adInCdBtn = UiFactory::MakeButton(goldGo->GetTransform(), "adInCdBtn", "", {0, -136}, {270, 86}, "", kGrey);
    // A child of the cooldown button, so the countdown appears and disappears with it.
    gold->remainMainTimeText = UiFactory::AddText(UiFactory::Node(gold->adInCdBtn->GetGameObject(), "remainMainTimeText", {0, 2}, {240, 60}),
                                                  "00:00", 34);
    gold->remainMainTimeText->raycastTarget = false;
    gold->noAdTimeBtn = UiFactory::MakeButton(goldGo->GetTransform(), "noAdTimeBtn", "今日次数已用完", {0, -136}, {270, 86}, "", kGrey);
    // Until the first UpdateBtn only the free chest shows, as for a new player.
    for (platform::Button* b : {gold->ticketBtn.Get(), gold->adBtn.Get(), gold->adInCdBtn.Get(), gold->noAdTimeBtn.Get()})
        b->GetGameObject()->SetActive(false);
}

REGISTER_TEMPLATE(ShopEqChestModule::kTemplatePath, true, BuildShopEqChestModule);

}  // namespace
}  // namespace game
