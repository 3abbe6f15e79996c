/*
 * Runs a button that starts a rewarded advert and stays disabled, with the time left as its label,
 * while its advert position cools down. UpdateData is the entry point: it takes the remaining
 * seconds from RewardAdBtnCdMgr and either opens the button or starts a chain of one-second waits
 * through Tick, which opens it at zero. A press goes through OnBtnClick to both managers, and the
 * advert's result comes back through the success and fail events. The template at the end builds
 * the node tree and fills in the references these methods use.
 */
#include "home/common/RewardAdCdBtn.h"

#include "foundation/DateUtil.h"
#include "framework/AdMgr.h"
#include "framework/RewardAdBtnCdMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Wait.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Ref;

namespace {
constexpr platform::Color kClickColor{0.35f, 0.75f, 0.35f, 1};
constexpr platform::Color kCooldownColor{0.55f, 0.55f, 0.55f, 1};

// Falls back to an Image on the button's own object when the target graphic is unset or is some
// other kind of graphic, so callers must still expect null.
platform::Image* ImageOf(platform::Button* b) {
    if (!b) return nullptr;
    if (auto* g = b->targetGraphic.Get())
        if (auto* img = dynamic_cast<platform::Image*>(g)) return img;
    return b->GetGameObject()->GetComponent<platform::Image>();
}
}  // namespace

void RewardAdCdBtn::UpdateData(AdBtnPosEnum adBtnPosEnum, const std::string& btnText) {
    originBtnText = btnText;
    adBtnPos = adBtnPosEnum;
    // Read once per call; from here Tick counts this local copy down without asking the manager
    // again.
    curRemainTime = RewardAdBtnCdMgr::instance->GetAdBtnCdRemainSec(adBtnPos);
    // Bound once: owners call this again after every reward, and one press must start one advert.
    if (!bound_ && btn) {
        btn->onClick.AddListener([this] { OnBtnClick(); }, this);
        bound_ = true;
    }
    // A countdown already running would tick twice as fast beside a new one.
    StopAllWaits();
    if (curRemainTime <= 0) {
        SetClickable();
        return;
    }
    SetCooldown();
    if (platform::Text* t = text.Get()) t->text = DateUtil::SecToFormatMinStr(curRemainTime);
    // With 3 seconds left, 3 is drawn above, two ticks draw 2 and 1, and the third reaches 0 and
    // opens the button.
    StartWait(platform::Wait::ForSeconds(1), [this] { Tick(); });
}

void RewardAdCdBtn::Tick() {
    --curRemainTime;
    if (curRemainTime > 0) {
        if (platform::Text* t = text.Get()) t->text = DateUtil::SecToFormatMinStr(curRemainTime);
        StartWait(platform::Wait::ForSeconds(1), [this] { Tick(); });
        return;
    }
    StopAllWaits();
    SetClickable();
}

void RewardAdCdBtn::SetClickable() {
    platform::Button* b = btn.Get();
    if (b) {
        if (platform::Image* img = ImageOf(b)) {
            img->sprite = canClickSprite;
            // A drawn look is shown as drawn; without one the colours tell the states apart.
            img->color = canClickSprite ? platform::Color::White() : kClickColor;
        }
        b->SetEnabled(true);
    }
    // Outside the button check, so the countdown text is replaced even when no button is set.
    if (platform::Text* t = text.Get()) t->text = originBtnText;
}

void RewardAdCdBtn::SetCooldown() {
    platform::Button* b = btn.Get();
    if (!b) return;
    if (platform::Image* img = ImageOf(b)) {
        img->sprite = canNotClickSprite;
        img->color = canNotClickSprite ? platform::Color::White() : kCooldownColor;
    }
    b->SetEnabled(false);
}

void RewardAdCdBtn::OnBtnClick() {
    auto it = RewardAdCdTime::posAdCdTimeDict.find(adBtnPos);
    // A position without an entry in the table cools down for kDefaultCdSec, 10 seconds.
    int cdSec = it != RewardAdCdTime::posAdCdTimeDict.end() ? it->second : kDefaultCdSec;
    RewardAdBtnCdMgr::instance->WatchRewardAd(adBtnPos, cdSec);
    // The advert can end after this component is gone, so the callbacks hold a Ref and test it
    // instead of capturing this.
    Ref<RewardAdCdBtn> self(this);
    if (AdMgr::instance)
        AdMgr::instance->WatchRewardAd(
            [self] {
                if (self) self->watchAdSuccess.Invoke();
            },
            [self] {
                if (self) self->watchAdFail.Invoke();
            });
    // Raised on every press, even without an advert manager, in which case neither result event
    // follows.
    onClick.Invoke();
}

namespace {
// The advert button with its label: the game's green button while it can be pressed, the grey
// one during the cooldown.
void BuildRewardAdCdBtn(platform::GameObject& root) {
    using platform::UiFactory;
    root.GetRectTransform()->SetSizeDelta({240, 90});
    auto* cdBtn = root.AddComponent<RewardAdCdBtn>();
    cdBtn->canClickSprite = platform::Resources::LoadSprite("Texture/common/btn_enable");
    cdBtn->canNotClickSprite = platform::Resources::LoadSprite("Texture/common/btn_disable");
    platform::Button* b = UiFactory::MakeButton(root.GetTransform(), "btn", "", {0, 0}, {240, 90}, "Texture/common/btn_enable");
    if (auto* img = ImageOf(b)) {
        img->type = platform::Image::Type::Sliced;
        img->border = {24, 24, 24, 24};
        img->color = cdBtn->canClickSprite ? platform::Color::White() : kClickColor;
    }
    cdBtn->btn = b;
    platform::GameObject* label = UiFactory::FullScreen(b->GetGameObject(), "text");
    cdBtn->text = UiFactory::AddText(label, "", 34, platform::Color::White());
    cdBtn->text->raycastTarget = false;
    auto* outline = label->AddComponent<platform::Outline>();
    outline->effectColor = {0.11f, 0.09f, 0.13f, 1};
    outline->effectDistance = {2, -2};
}
REGISTER_TEMPLATE(RewardAdCdBtn::kTemplatePath, true, BuildRewardAdCdBtn);
}  // namespace
}  // namespace game
