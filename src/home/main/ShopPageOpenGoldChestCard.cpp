/*
 * Runs one reward card from its back to its face, with a turn or at once. UpdataData has to come
 * first, because both ways of opening read the stored item and quality to decide on the count and
 * the outline. Clicks are only passed on through the card's own event, so whoever owns the card
 * decides whether it opens.
 */
#include "home/main/ShopPageOpenGoldChestCard.h"

#include "data/svr/ItemSvr.h"
#include "foundation/AudioEnums.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "framework/AudioMgr.h"
#include "framework/TexMgr.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Ref;

namespace {
void SetShown(platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
}  // namespace

// Subscribers deal with the card's event and need not know its button.
void ShopPageOpenGoldChestCard::Awake() {
    if (platform::Button* b = btn.Get()) b->onClick.AddListener([this] { onClick.Invoke(); }, this);
}

// Drops the outside subscribers as well as the card's own listener, so no callback stays held by a
// dying card.
void ShopPageOpenGoldChestCard::OnDestroy() {
    if (platform::Button* b = btn.Get()) b->onClick.RemoveListenersOf(this);
    onClick.RemoveAllListeners();
}

// Fills the icon and count but shows neither: they stay hidden until ShowFace, so a face-down card
// does not give its reward away. A count of 10 reads "×10".
void ShopPageOpenGoldChestCard::UpdataData(const ItemData& itemData1) {
    itemData = itemData1;
    if (platform::Image* img = rewardImg.Get())
        img->sprite = TexMgr::instance ? TexMgr::instance->GetItemIconById(itemData.itemId) : nullptr;
    if (platform::Text* t = numText.Get()) t->text = Format("×{0}", {std::to_string(itemData.num)});
    outLightQuality = ItemSvr::GetItemConfigById(itemData.itemId)->quality;
}

// Two tweens of 0.15 seconds take the card from 0 to 90 degrees and back to 0, 0.3 in all. Going
// back instead of on to 180 keeps the face from appearing mirrored. If the card is destroyed
// during the turn, complete does not run, so a caller must not depend on it for cleaning up.
void ShopPageOpenGoldChestCard::PlayOpenAnim(Action complete) {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::PickCard, 1);
    platform::Transform* t = GetTransform();
    Ref<ShopPageOpenGoldChestCard> self(this);
    platform::Tweens::LocalRotateY(t, 90, kHalfTurnSeconds)
        .SetEase(platform::Ease::Linear)
        .OnComplete([self, complete = std::move(complete)] {
            ShopPageOpenGoldChestCard* card = self.Get();
            if (!card) return;
            // Edge-on: the face replaces the back unseen.
            card->ShowFace();
            platform::Tweens::LocalRotateY(card->GetTransform(), 0, kHalfTurnSeconds).OnComplete([self, complete] {
                if (!self) return;
                if (complete) complete();
                // Checked again because complete may have destroyed the card.
                if (self) self->InitOutLight();
            });
        });
}

// The same end state as the turn, in the same order, but without a completion callback.
void ShopPageOpenGoldChestCard::OpenImmediately() {
    ShowFace();
    InitOutLight();
}

void ShopPageOpenGoldChestCard::ShowFace() {
    // In an animated opening this is set at the half turn, so IsFaceUp is still false during the
    // first 0.15 seconds and already true while the card turns back.
    faceUp_ = true;
    if (platform::Image* bg = cardBgImg.Get()) bg->sprite = positiveSprite;
    // Items for which IsEq holds show no count.
    SetShown(numText.Get(), !ItemIdEnum::IsEq(itemData.itemId));
    SetShown(rewardImg.Get(), true);
}

void ShopPageOpenGoldChestCard::InitOutLight() {
    // R and SR only: N stays plain, SSR and above have their own frames, and an item of no
    // known quality gets none rather than a borrowed one.
    const bool lit = outLightQuality == QualityEnum::R || outLightQuality == QualityEnum::SR;
    platform::Image* img = outLightImg.Get();
    if (!img) return;
    if (lit && TexMgr::instance) img->sprite = TexMgr::instance->GetChestCardOutLight(outLightQuality);
    // Also switches the outline off when the quality is not lit, so a card given a new item does
    // not keep the old glow.
    img->GetGameObject()->SetActive(lit);
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::GameObject;
using platform::UiFactory;

// Face down: the back picture over a hidden outline, with the icon and count hidden on top.
void BuildCard(GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({200, 272});
    auto* card = root.AddComponent<ShopPageOpenGoldChestCard>();
    // Added first so that it lies behind the card. At 250 by 330 against 200 by 272 it shows 25 at
    // each side and 29 above and below.
    GameObject* light = UiFactory::Node(&root, "outLightImg", {0, 0}, {250, 330});
    card->outLightImg = UiFactory::AddImage(light);
    card->outLightImg->raycastTarget = false;
    light->SetActive(false);
    GameObject* bg = UiFactory::FullScreen(&root, "cardBgImg");
    card->cardBgImg = UiFactory::AddImage(bg, "Texture/chests/card_back");
    card->positiveSprite = platform::Resources::LoadSprite("Texture/chests/card_front");
    // The button sits on the root, and the card picture is the one graphic left to catch its
    // presses, as the others have theirs switched off.
    card->btn = root.AddComponent<platform::Button>();
    GameObject* icon = UiFactory::Node(&root, "rewardImg", {0, 14}, {140, 140});
    card->rewardImg = UiFactory::AddImage(icon);
    card->rewardImg->raycastTarget = false;
    icon->SetActive(false);
    GameObject* num = UiFactory::Node(&root, "numText", {0, -92}, {170, 44});
    card->numText = UiFactory::AddText(num, "", 32, {1, 0.97f, 0.88f, 1});
    card->numText->raycastTarget = false;
    auto* outline = num->AddComponent<platform::Outline>();
    outline->effectColor = {0.11f, 0.09f, 0.13f, 1};
    outline->effectDistance = {2, -2};
    num->SetActive(false);
}

REGISTER_TEMPLATE(ShopPageOpenGoldChestCard::kTemplatePath, true, BuildCard);

}  // namespace
}  // namespace game
