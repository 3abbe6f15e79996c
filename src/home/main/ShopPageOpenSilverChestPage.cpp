/*
 * Opens the silver chest's cards through a step that schedules its own successor, and builds the
 * page's template at the bottom. One full-screen button serves two purposes in turn: it first
 * calls CompleteImmediately, and PickCardComplete then rebinds it to ClosePage. Both the timed
 * route and the tap end in PickCardComplete, and allOpened_ marks that this has happened. The
 * limit for every card index is OpenCardCount, so cards without an item are never turned.
 */
#include "home/main/ShopPageOpenSilverChestPage.h"

#include <algorithm>
#include <string>

#include "framework/DelayUtil.h"
#include "framework/WindowMgr.h"
#include "home/common/CommonGetItemDataPage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiFactory.h"

namespace game {

void ShopPageOpenSilverChestPage::Awake() {
    if (platform::Button* b = fullScreenBtn.Get()) b->onClick.AddListener([this] { CompleteImmediately(); }, this);
}

void ShopPageOpenSilverChestPage::OnDestroy() {
    if (platform::Button* b = fullScreenBtn.Get()) b->onClick.RemoveListenersOf(this);
}

// With ten cards and seven items this is 7, which keeps an index below it valid in both lists.
int ShopPageOpenSilverChestPage::OpenCardCount() const {
    return static_cast<int>(std::min(shopPageOpenChestCardList.size(), rewardList.size()));
}

void ShopPageOpenSilverChestPage::UpdateData(const std::vector<ItemData>& rewardList1,
                                             const std::optional<std::vector<ItemData>>& resolveEqGetItemList) {
    rewardList = rewardList1;
    resolveNormalEqGetItemList = resolveEqGetItemList;
    const int n = OpenCardCount();
    for (int i = 0; i < static_cast<int>(shopPageOpenChestCardList.size()); ++i) {
        ShopPageOpenGoldChestCard* card = shopPageOpenChestCardList[i].Get();
        if (!card) continue;
        // A card without an item would turn up empty: it stays out of sight.
        card->GetGameObject()->SetActive(i < n);
        if (i < n) card->UpdataData(rewardList[i]);
    }
    // The first card turns at once, without a wait. With no items this goes straight to
    // PickCardComplete, so the page can still be closed by a tap.
    AutoOpenCard(0);
}

// Card i turns i * 0.5 s after the start: with ten cards the last begins at 4.5 s, and the step
// with index 10 ends the routine at 5 s. That extra interval leaves the last card time to turn
// before the page asks for a tap.
void ShopPageOpenSilverChestPage::AutoOpenCard(int index) {
    if (index >= OpenCardCount()) {
        PickCardComplete();
        return;
    }
    curOpenCardIndex = index;
    if (ShopPageOpenGoldChestCard* card = shopPageOpenChestCardList[index].Get()) card->PlayOpenAnim(nullptr);
    // The handle is kept so that CompleteImmediately can cancel the pending step.
    openRoutine_ = DelayUtil::DelayToDo(this, kCardInterval, [this, index] { AutoOpenCard(index + 1); });
}

// A tap while card 3 of ten is turning opens cards 4 to 9 at once. It does nothing when there are
// no items or when everything is open already.
void ShopPageOpenSilverChestPage::CompleteImmediately() {
    const int n = OpenCardCount();
    if (curOpenCardIndex >= n || allOpened_) return;
    // Stopped first, or the pending step would later play the turn of a card that is opened below.
    StopWait(openRoutine_);
    // The card that is turning finishes its own turn.
    for (int i = curOpenCardIndex + 1; i < n; ++i)
        if (ShopPageOpenGoldChestCard* card = shopPageOpenChestCardList[i].Get()) card->OpenImmediately();
    PickCardComplete();
}

// The old listener is removed before ClosePage is added, so from here on a tap closes the page and
// no longer tries to open cards.
void ShopPageOpenSilverChestPage::PickCardComplete() {
    allOpened_ = true;
    platform::Button* b = fullScreenBtn.Get();
    if (b) b->onClick.RemoveAllListeners();
    ShowClickToContinueText();
    if (b) b->onClick.AddListener([this] { ClosePage(); }, this);
}

void ShopPageOpenSilverChestPage::ShowClickToContinueText() {
    platform::Text* text = clickToContinueText.Get();
    if (!text) return;
    text->GetGameObject()->SetActive(true);
    // Fades to 0 in 0.6 s and back in another 0.6 s, without end: a full blink takes 1.2 s.
    platform::Tweens::Fade(platform::Ref<platform::IColored>::FromOwner(text, text), 0, kBlinkSeconds)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

void ShopPageOpenSilverChestPage::ClosePage() {
    if (GetGameObject()->IsDestroying()) return;
    if (platform::Button* b = fullScreenBtn.Get()) b->onClick.RemoveListenersOf(this);
    platform::Destroy(GetGameObject());
    // The test is for a list being present, not for its length: no list means that nothing was
    // resolved and no second page follows.
    if (!resolveNormalEqGetItemList || !WindowMgr::instance) return;
    if (auto* page = WindowMgr::instance->Show<CommonGetItemDataPage>(false))
        page->UdpateData("分解获得", &*resolveNormalEqGetItemList, true, nullptr);
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

constexpr int kCards = 10;
constexpr int kColumns = 5;
constexpr float kCardScale = 0.68f;

// A dark cloth with the chest and its ribbon at the top, ten cards in two rows of five, the
// continue line, and a clear full-screen button above it all that takes every tap.
void BuildSilverChestPage(GameObject& root) {
    root.GetRectTransform()->Stretch();
    auto* page = root.AddComponent<ShopPageOpenSilverChestPage>();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0.03f, 0.04f, 0.08f, 0.94f});
    GameObject* light = UiFactory::Node(&root, "light", {0, 330}, {700, 700});
    UiFactory::AddImage(light, "Texture/widgets/reward_light", {0.8f, 0.9f, 1, 0.55f})->raycastTarget = false;
    UiFactory::AddImage(UiFactory::Node(&root, "chestImg", {0, 420}, {300, 260}), "Texture/chests/silver_chest_open")->raycastTarget =
        false;
    GameObject* ribbon = UiFactory::Node(&root, "ribbon", {0, 225}, {520, 124});
    UiFactory::AddImage(ribbon, "Texture/widgets/title_ribbon")->raycastTarget = false;
    GameObject* title = UiFactory::Node(ribbon, "titleText", {0, 12}, {400, 70});
    UiFactory::AddText(title, "白银宝箱 ×10", 42, {1, 0.95f, 0.8f, 1})->raycastTarget = false;
    auto* outline = title->AddComponent<platform::Outline>();
    outline->effectColor = {0.45f, 0.12f, 0.1f, 1};
    outline->effectDistance = {2, -2};

    GameObject* cards = UiFactory::Node(&root, "cards", {0, -150}, {750, 440});
    auto tmpl = platform::Resources::LoadTemplate(ShopPageOpenGoldChestCard::kTemplatePath);
    // The template is part of the loop condition: without it there are no cards, OpenCardCount is
    // 0 and the page goes straight to its closing state.
    for (int i = 0; i < kCards && tmpl; ++i) {
        GameObject* go = tmpl->Instantiate(cards->GetTransform());
        go->SetName("ShopPageOpenGoldChestCard_" + std::to_string(i));
        // Card 0 gets column 0, row 0 and stands at (-288, 105); card 7 gets column 2, row 1 and
        // stands at (0, -105). Column 2 is the middle one, hence col - 2.
        const int col = i % kColumns, row = i / kColumns;
        go->GetRectTransform()->SetAnchoredPosition({(col - 2) * 144.0f, row == 0 ? 105.0f : -105.0f});
        go->GetTransform()->SetLocalScale({kCardScale, kCardScale, 1});
        page->shopPageOpenChestCardList.emplace_back(go->GetComponent<ShopPageOpenGoldChestCard>());
    }

    GameObject* hint = UiFactory::Node(&root, "clickToContinueText", {0, -470}, {560, 56});
    page->clickToContinueText = UiFactory::AddText(hint, "点击任意位置继续", 32, {1, 0.93f, 0.75f, 1});
    page->clickToContinueText->raycastTarget = false;
    hint->SetActive(false);

    // Made last so that it lies over the cards and the hint. Its image is fully clear but is still
    // what a press lands on.
    GameObject* catcher = UiFactory::FullScreen(&root, "fullScreenBtn");
    UiFactory::AddImage(catcher, "", Color::Clear());
    page->fullScreenBtn = catcher->AddComponent<platform::Button>();
}

REGISTER_TEMPLATE(ShopPageOpenSilverChestPage::kTemplatePath, true, BuildSilverChestPage);

}  // namespace
}  // namespace game
