/*
 * Runs the gold chest as a chain in which the end of each wait or tween starts the next step, and
 * builds the page's template at the bottom. UpdateData fills the cards and starts the chain; taps
 * are bound once the last card in the list has landed, and from then on the player drives it.
 * Items, cards, labels and target points are parallel lists, so one index must mean the same thing
 * in all four. The pick sets pickCardIndex, which later decides which card grows, what the advert
 * adds and what the items page lists. Tween and advert callbacks hold a Ref and test it before
 * touching the page.
 */
#include "home/main/ShopPageOpenGoldChestPage.h"

#include <string>

#include "data/config/WindowPathConfig.h"
#include "foundation/DebugLogUtil.h"
#include "framework/AdMgr.h"
#include "framework/AnalysisMgr.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/ShopPageOpenGoldChestCongratulationPage.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Ref;

namespace {
// A null component is skipped, so callers can pass Ref::Get() without a test of their own.
void SetShown(platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
// Game-time waits of the time manager; a page gone by then does nothing.
void Later(ShopPageOpenGoldChestPage* page, float seconds, void (ShopPageOpenGoldChestPage::*step)()) {
    if (!TimeMgr::instance) return;
    Ref<ShopPageOpenGoldChestPage> self(page);
    TimeMgr::instance->DelayDo(seconds, [self, step] {
        if (ShopPageOpenGoldChestPage* p = self.Get()) (p->*step)();
    });
}
}  // namespace

// The click listeners capture the raw page pointer, so they must go with it; they are found by the
// owner given in BindEvent. Destroyed before the cards land, the page has none to remove.
void ShopPageOpenGoldChestPage::OnDestroy() {
    for (auto* b : {rewardAdBtn.Get(), freeBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
    for (const auto& card : cardList)
        if (card) card->onClick.RemoveListenersOf(this);
    onPageClose.RemoveAllListeners();
}

void ShopPageOpenGoldChestPage::UpdateData(const ShopGoldChestReward& shopGoldChestContent) {
    // This order has to match kTypeNames, because index i ties an item to its card and its label.
    itemDataList = {shopGoldChestContent.weapon, shopGoldChestContent.armor, shopGoldChestContent.subWeapon};
    for (size_t i = 0; i < cardList.size() && i < itemDataList.size(); ++i)
        if (ShopPageOpenGoldChestCard* card = cardList[i].Get()) card->UpdataData(itemDataList[i]);
    for (const auto& label : cardTypeNameList)
        if (label) label->SetActive(false);
    for (const auto& card : cardList) SetShown(card.Get(), false);
    // The steps up to the pick take 0.5 s here, 0.4 s of jump, 0.8 s before opening and 0.5 s of
    // flight: about 2.2 s before a card reacts to a tap.
    Later(this, kStartDelay, &ShopPageOpenGoldChestPage::ChestJump);
}

void ShopPageOpenGoldChestPage::ChestJump() {
    platform::Image* chest = chestImg.Get();
    // With no chest image there is nothing to jump, so the jump and the delay after it are skipped
    // and the cards come at once.
    if (!chest) {
        PlayOpenChestAnim();
        return;
    }
    platform::Transform* t = chest->GetTransform();
    Ref<ShopPageOpenGoldChestPage> self(this);
    // The target is the chest's own position, so a single jump of power 100 lands it where it
    // stood.
    platform::Tweens::LocalJump(t, t->LocalPosition(), kJumpPower, 1, kJumpSeconds).OnComplete([self] {
        if (self) Later(self.Get(), kOpenDelay, &ShopPageOpenGoldChestPage::PlayOpenChestAnim);
    });
}

void ShopPageOpenGoldChestPage::PlayOpenChestAnim() {
    platform::Image* chest = chestImg.Get();
    if (chest) chest->sprite = chestOpenSprite;
    SetShown(chestLightImg.Get(), true);
    const platform::Vec3 from = chest ? chest->GetTransform()->Position() : platform::Vec3{};
    Ref<ShopPageOpenGoldChestPage> self(this);
    // The flights start together and last equally long, so the highest index stands for all of
    // them. With three cards it is 2, and the sub-weapon's landing ends the flight stage.
    const size_t last = cardList.size() - 1;
    for (size_t i = 0; i < cardList.size(); ++i) {
        ShopPageOpenGoldChestCard* card = cardList[i].Get();
        if (!card) continue;
        platform::Transform* t = card->GetTransform();
        // Placed before it is activated, so that the card first appears at the chest and not at
        // its old place.
        t->SetPosition(from);
        card->GetGameObject()->SetActive(true);
        // Without a target point the card's position is used, which was just set to the chest's:
        // the tween then ends where it began, but its completion still runs.
        const platform::Vec3 to = i < cardPosPoint.size() && cardPosPoint[i] ? cardPosPoint[i]->Position() : t->Position();
        platform::Tweens::Move(t, to, kFlySeconds).OnComplete([self, i, last] {
            ShopPageOpenGoldChestPage* page = self.Get();
            if (!page) return;
            if (i < page->cardTypeNameList.size() && page->cardTypeNameList[i]) page->cardTypeNameList[i]->SetActive(true);
            if (i != last) return;
            page->ChestFadeOut();
            page->BindEvent();
        });
    }
}

// The light goes out at once while the chest fades and sinks together. The fade takes 0.7 s and
// the 300-unit fall 1 s, so the chest is invisible before it stops.
void ShopPageOpenGoldChestPage::ChestFadeOut() {
    SetShown(chestLightImg.Get(), false);
    platform::Image* chest = chestImg.Get();
    if (!chest) return;
    platform::Tweens::Fade(Ref<platform::IColored>::FromOwner(chest, chest), 0, 0.7f);
    platform::Transform* t = chest->GetTransform();
    platform::Tweens::LocalMoveY(t, t->LocalPosition().y - 300, 1);
}

// Runs after the landing so that a card in flight cannot be picked. The two buttons get their
// listeners here too, although they stay hidden until the picked card has grown.
void ShopPageOpenGoldChestPage::BindEvent() {
    for (size_t i = 0; i < cardList.size(); ++i)
        if (ShopPageOpenGoldChestCard* card = cardList[i].Get()) {
            const int index = static_cast<int>(i);
            card->onClick.AddListener(this, "OnPickCard", [this, index] { OnPickCard(index); });
        }
    if (platform::Button* b = rewardAdBtn.Get()) b->onClick.AddListener([this] { OnRewardAdBtnClick(); }, this);
    if (platform::Button* b = freeBtn.Get()) b->onClick.AddListener([this] { OnFreeBtnClick(); }, this);
}

void ShopPageOpenGoldChestPage::OnPickCard(int index) {
    if (index < 0 || index >= static_cast<int>(cardList.size()) || index >= static_cast<int>(itemDataList.size())) return;
    // Set before the turn starts, because FirstCardOpenAnimComplete, GetOtherCard and
    // GetOtherRewardItem all read it.
    pickCardIndex = index;
    // One pick only.
    for (const auto& card : cardList)
        if (card) card->onClick.RemoveAllListeners();
    ShopPageOpenGoldChestCard* picked = cardList[index].Get();
    if (picked) {
        // It grows over its neighbours.
        picked->GetTransform()->SetAsLastSibling();
        Ref<ShopPageOpenGoldChestPage> self(this);
        picked->PlayOpenAnim([self] {
            if (self) self->FirstCardOpenAnimComplete();
        });
    }
    // The grant is made on the tap and does not wait for the turn, the growth or the choice that
    // follows, so none of those can hold it back.
    ShopSvr::instance().PickGoldChestFromGoldChest(itemDataList[index]);
}

void ShopPageOpenGoldChestPage::FirstCardOpenAnimComplete() {
    if (pickCardIndex >= 0 && pickCardIndex < static_cast<int>(cardList.size())) CardDoScale(cardList[pickCardIndex].Get());
}

void ShopPageOpenGoldChestPage::CardDoScale(ShopPageOpenGoldChestCard* card) {
    if (!card) return;
    Ref<ShopPageOpenGoldChestPage> self(this);
    platform::Tweens::Scale(card->GetTransform(), platform::Vec3{kPickScale, kPickScale, 1}, kPickScaleSeconds).OnComplete([self] {
        ShopPageOpenGoldChestPage* page = self.Get();
        if (!page) return;
        if (AnalysisMgr::instance) AnalysisMgr::instance->ShowShopGoldChestExtraEq();
        SetShown(page->rewardAdBtn.Get(), true);
        SetShown(page->freeBtn.Get(), true);
        // The other cards turn up along with the buttons, so the player sees what the advert would
        // add before choosing. Nothing waits for these turns, hence the null completion.
        for (ShopPageOpenGoldChestCard* other : page->GetOtherCard()) other->PlayOpenAnim(nullptr);
    });
}

// Both choices call this first, so a second tap cannot start another advert or open the items page
// twice.
void ShopPageOpenGoldChestPage::HideChoice() {
    SetShown(rewardAdBtn.Get(), false);
    SetShown(freeBtn.Get(), false);
}

void ShopPageOpenGoldChestPage::OnRewardAdBtnClick() {
    if (AnalysisMgr::instance) AnalysisMgr::instance->ClickShopGoldChestExtraEq();
    HideChoice();
    Ref<ShopPageOpenGoldChestPage> self(this);
    // Shared by a failed advert and a missing advert manager. The toast does not need the page, so
    // it comes before the test of the Ref.
    auto fail = [self] {
        if (WindowMgr::instance) WindowMgr::instance->ShowToast("观看广告失败", 1);
        if (self) self->ShowCongratulationPage();
    };
    if (!AdMgr::instance) {
        // The picked card is already the player's: the page still ends with it.
        DebugLogUtil::LogWarning("ShopPageOpenGoldChestPage: no advert manager");
        fail();
        return;
    }
    AdMgr::instance->WatchRewardAd(
        [self] {
            ShopPageOpenGoldChestPage* page = self.Get();
            if (!page) return;
            // Must be set before ShowCongratulationPage, which reads it to decide whether the
            // other items are listed.
            page->isPickSecondEq = true;
            for (const ItemData& item : page->GetOtherRewardItem()) ShopSvr::instance().PickGoldChestFromGoldChest(item);
            page->ShowCongratulationPage();
        },
        fail);
}

// Grants nothing: the picked item was granted in OnPickCard, and isPickSecondEq stays false, so it
// is listed alone.
void ShopPageOpenGoldChestPage::OnFreeBtnClick() {
    HideChoice();
    ShowCongratulationPage();
}

// Skips missing cards, so callers can use each pointer without a test. The pointers are meant for
// immediate use, not for keeping.
std::vector<ShopPageOpenGoldChestCard*> ShopPageOpenGoldChestPage::GetOtherCard() const {
    std::vector<ShopPageOpenGoldChestCard*> others;
    for (int i = 0; i < static_cast<int>(cardList.size()); ++i)
        if (i != pickCardIndex && cardList[i]) others.push_back(cardList[i].Get());
    return others;
}

// Goes by the items and not the cards, so an item counts even when its card is missing. With pick
// 1 it returns items 0 and 2.
std::vector<ItemData> ShopPageOpenGoldChestPage::GetOtherRewardItem() const {
    std::vector<ItemData> others;
    for (int i = 0; i < static_cast<int>(itemDataList.size()); ++i)
        if (i != pickCardIndex) others.push_back(itemDataList[i]);
    return others;
}

// Both choices end here. The picked item is listed first: pick 1 with the advert watched gives
// items 1, 0, 2, and without it just item 1. If the items page cannot be opened, this page still
// closes.
void ShopPageOpenGoldChestPage::ShowCongratulationPage() {
    if (GetGameObject()->IsDestroying()) return;
    std::vector<ItemData> shown;
    if (pickCardIndex >= 0 && pickCardIndex < static_cast<int>(itemDataList.size())) shown.push_back(itemDataList[pickCardIndex]);
    if (isPickSecondEq)
        for (const ItemData& item : GetOtherRewardItem()) shown.push_back(item);
    if (WindowMgr::instance)
        if (platform::GameObject* go = WindowMgr::instance->ShowPage(shopPageOpenGoldChestCongratulationPrefab, false))
            if (auto* page = go->GetComponent<ShopPageOpenGoldChestCongratulationPage>()) page->UpdateData(shown, nullptr);
    ClosePage();
}

void ShopPageOpenGoldChestPage::ClosePage() {
    if (GetGameObject()->IsDestroying()) return;
    // Raised before Destroy, since OnDestroy clears this event's listeners and the opener would
    // otherwise never hear of the closing.
    onPageClose.Invoke();
    platform::Destroy(GetGameObject());
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

// In the order in which UpdateData fills itemDataList.
const char* const kTypeNames[] = {"武器", "护甲", "副武器"};
constexpr float kCardGap = 240;
constexpr float kCardRow = -120;

// A dark cloth that takes every press, the title, the chest with its light, the three target
// points with their labels below, the cards (hidden until they fly) and the two choices.
void BuildGoldChestPage(GameObject& root) {
    root.GetRectTransform()->Stretch();
    auto* page = root.AddComponent<ShopPageOpenGoldChestPage>();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0.04f, 0.03f, 0.06f, 0.94f});
    GameObject* ribbon = UiFactory::Node(&root, "ribbon", {0, 470}, {520, 124});
    UiFactory::AddImage(ribbon, "Texture/widgets/title_ribbon")->raycastTarget = false;
    GameObject* title = UiFactory::Node(ribbon, "titleText", {0, 12}, {400, 70});
    UiFactory::AddText(title, "黄金宝箱", 46, {1, 0.95f, 0.8f, 1})->raycastTarget = false;
    auto* outline = title->AddComponent<platform::Outline>();
    outline->effectColor = {0.45f, 0.12f, 0.1f, 1};
    outline->effectDistance = {2, -2};

    // Made before the chest so that it is drawn behind it; later siblings lie on top. It stays off
    // until the chest opens.
    GameObject* light = UiFactory::Node(&root, "chestLightImg", {0, 190}, {640, 640});
    page->chestLightImg = UiFactory::AddImage(light, "Texture/widgets/reward_light");
    page->chestLightImg->raycastTarget = false;
    light->SetActive(false);
    GameObject* chest = UiFactory::Node(&root, "chestImg", {0, 170}, {320, 280});
    page->chestImg = UiFactory::AddImage(chest, "Texture/chests/gold_chest");
    page->chestImg->raycastTarget = false;
    page->chestOpenSprite = platform::Resources::LoadSprite("Texture/chests/gold_chest_open");

    GameObject* points = UiFactory::Node(&root, "cardPosPoint", {0, kCardRow}, {750, 10});
    GameObject* labels = UiFactory::Node(&root, "cardTypeNameList", {0, kCardRow - 240}, {750, 60});
    GameObject* cards = UiFactory::Node(&root, "cardList", {0, 0}, {750, 10});
    auto tmpl = platform::Resources::LoadTemplate(ShopPageOpenGoldChestCard::kTemplatePath);
    for (int i = 0; i < 3; ++i) {
        // Gives x = -240, 0 and 240, so the middle card is centred. The labels share these columns
        // at y = -120 - 240 = -360, below the cards.
        const float x = (i - 1) * kCardGap;
        page->cardPosPoint.emplace_back(UiFactory::Node(points, "cardPosPoint_" + std::to_string(i), {x, 0}, {10, 10})->GetTransform());
        GameObject* label = UiFactory::Node(labels, "cardTypeName_" + std::to_string(i), {x, 0}, {200, 56});
        UiFactory::AddText(label, kTypeNames[i], 34, {1, 0.88f, 0.55f, 1})->raycastTarget = false;
        page->cardTypeNameList.emplace_back(label);
        GameObject* go = tmpl ? tmpl->Instantiate(cards->GetTransform()) : nullptr;
        if (!go) continue;
        go->SetName("ShopPageOpenGoldChestCard_" + std::to_string(i));
        page->cardList.emplace_back(go->GetComponent<ShopPageOpenGoldChestCard>());
    }

    // Both buttons start hidden and are shown by CardDoScale, once the picked card has finished
    // growing.
    page->rewardAdBtn = UiFactory::MakeButton(root.GetTransform(), "rewardAdBtn", "看广告 全部领取", {0, -470}, {400, 96}, "",
                                              {0.3f, 0.65f, 0.95f, 1});
    page->rewardAdBtn->GetGameObject()->SetActive(false);
    page->freeBtn = UiFactory::MakeButton(root.GetTransform(), "freeBtn", "只要这张", {0, -580}, {280, 84});
    page->freeBtn->GetGameObject()->SetActive(false);
    page->shopPageOpenGoldChestCongratulationPrefab = platform::Resources::LoadTemplate(WindowPathConfig::CONGRATULATION_GET_ITEM_PAGE);
}

REGISTER_TEMPLATE(ShopPageOpenGoldChestPage::kTemplatePath, true, BuildGoldChestPage);

}  // namespace
}  // namespace game
