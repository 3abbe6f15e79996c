/*
 * Keeps the HP display in step with the hero. Init subscribes to the HP, property and shield
 * events, and all of them lead to UpdateHp, which recomputes the text and the bars from the hero's
 * current store instead of from the event's values. lastHp holds the previous reading, so that a
 * loss can be told from a gain. RemoveEvent undoes the subscriptions, both before a new Init and
 * on destruction.
 */
#include "battle/ui/BattleBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/hero/HeroMain.h"
#include "battle/ui/BattleBoardSkillBtn.h"
#include "battle/ui/BattleMpStrip.h"
#include "data/model/RoleStateValueMgr.h"
#include "data/svr/LevelSvr.h"
#include "foundation/GameEvent.h"
#include "foundation/StringFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
constexpr float kFakeBarSeconds = 0.5f;
}

void BattleBoard::Init() {
    RemoveEvent();
    GameEvent::HeroHpChange.AddListener(this, &BattleBoard::OnHeroHpChange);
    GameEvent::HeroPropertyChange.AddListener(this, &BattleBoard::OnHeroPropertyChange);
    HeroMain* hero = HeroMain::instance;
    if (hero && hero->roleStateValueMgr) {
        heroStore_ = hero->roleStateValueMgr;
        hero->roleStateValueMgr->hpShieldChangeEvent.AddListener(this, "UpdateHp", [this] { UpdateHp(); });
    }
    // Set even without a hero, because the global events above are subscribed either way.
    bound_ = true;
    UpdateHp();
    if (hero) {
        const std::shared_ptr<EqData> pieces[] = {hero->weaponData, hero->armorData, hero->subWeaponData};
        // Button ids start at 1, so index 0 gets id 1 and the first piece; a longer list is left
        // alone past the third.
        for (size_t i = 0; i < btnList.size() && i < 3; ++i)
            if (BattleBoardSkillBtn* b = btnList[i].Get()) b->Init(static_cast<int>(i) + 1, pieces[i]);
    }
    if (BattleMpStrip* strip = mpStrip.Get()) strip->InitLineInProgressBar();
    if (platform::Text* t = chapterLevelText.Get())
        t->text = Format("关卡{0}-{1}", {std::to_string(LevelSvr::instance().GetCurChpaterId()),
                                       std::to_string(LevelSvr::instance().GetCurLevelId())});
    if (hero && hero->roleStateValueMgr) lastHp = hero->roleStateValueMgr->curHp;
}

void BattleBoard::UpdateHp() {
    HeroMain* hero = HeroMain::instance;
    if (!hero || !hero->roleStateValueMgr) return;
    const RoleStateValueMgr& store = *hero->roleStateValueMgr;
    // Rounded up, so 0.3 HP still shows as 1 and 0 appears only when nothing is left.
    const float a = std::ceil(store.curHp), b = std::ceil(store.curMaxHp);
    const float fill = b > 0 ? a / b : 0;
    if (platform::Image* bar = hpProgressBar.Get()) bar->fillAmount = fill;
    if (platform::Text* t = hpText.Get()) {
        // Written in place: the text keeps its storage from hit to hit.
        char buf[48];
        // Two numbers of at most 20 characters, the slash and the end mark need 42 of the 48
        // bytes.
        std::snprintf(buf, sizeof buf, "%lld/%lld", static_cast<long long>(a), static_cast<long long>(b));
        t->text.assign(buf);
    }
    // Compared before lastHp is overwritten: a loss makes the delayed bar slide, a gain or no
    // change sets it at once.
    ChangeFakeHpBeltFillAmount(fill, a < lastHp);
    lastHp = a;

    platform::Image* over = hpShieldOverFlowProgress.Get();
    platform::Image* inside = hpShieldNotOverFlowProgress.Get();
    const float s = store.roleBuffMgr.GetCurHpShield();
    if (s <= 0) {
        if (over) over->fillAmount = 0;
        if (inside) inside->fillAmount = 0;
        return;
    }
    platform::RectTransform* hpRt = hpProgressBarRt.Get();
    const float x = hpRt ? hpRt->AnchoredPosition().x : 0;
    const float w = hpRt ? hpRt->SizeDelta().x : 0;
    platform::RectTransform* insideRt = hpShieldNotOverFlowProgressRt.Get();
    // The shield begins where the HP fill ends: x 10, width 200 and fill 0.8 put it at 170.
    if (insideRt) insideRt->SetAnchoredPosition({x + fill * w, 0});
    // With 80 of 100 HP and a shield of 50, the inner bar takes the free 0.2 and the overflow bar
    // shows (80 + 50 - 100) / 100 = 0.3.
    if (a + s > b) {
        // The part beyond the maximum grows leftwards from the bar's right end.
        if (platform::RectTransform* overRt = hpShieldOverFlowProgressRt.Get()) {
            overRt->SetLocalScale({-1, 1, 1});
            overRt->SetAnchoredPosition({x + w, 0});
        }
        if (over) over->fillAmount = b > 0 ? std::min((a + s - b) / b, 1.0f) : 1;
        if (inside) inside->fillAmount = 1 - fill;
    } else {
        if (inside) inside->fillAmount = b > 0 ? s / b : 0;
        if (over) over->fillAmount = 0;
    }
}

void BattleBoard::ChangeFakeHpBeltFillAmount(float fillAmount, bool isAnim) {
    // An older tween would go on writing the same fill.
    TryStopBloodBelt2Anim();
    platform::Image* fake = hpFakeProgressBar.Get();
    if (!fake) return;
    if (!isAnim) {
        fake->fillAmount = fillAmount;
        return;
    }
    platform::Ref<platform::Image> ref(fake);
    platform::Ref<BattleBoard> self(this);
    // Starts from the fill shown now, so a hit during a slide goes on from there without a jump.
    tweener = platform::Tweens::To([ref] { return ref ? ref->fillAmount : 0.0f; },
                                   [ref](float v) {
                                       if (ref) ref->fillAmount = v;
                                   },
                                   fillAmount, kFakeBarSeconds)
                  .SetTarget(fake)
                  .OnComplete([self] {
                      if (self) self->tweener = {};
                  });
}

void BattleBoard::TryStopBloodBelt2Anim() {
    if (tweener.IsActive()) tweener.Kill();
    tweener = {};
}

float BattleBoard::GetBottomBoardTopY() const {
    platform::GameObject* top = boardTopPoint.Get();
    return top ? top->GetTransform()->Position().y : 0;
}

void BattleBoard::OnSkillBtnClick(int btnId) {
    if (HeroMain::instance) HeroMain::instance->OnBattleBoardBtnClick(btnId);
}

void BattleBoard::SwitchSkillBtnInput(bool isOpenInput) {
    for (auto& b : btnList)
        if (b) b->SwitchInput(isOpenInput);
}

void BattleBoard::FixedUpdate() {
    // Counts down with an unsigned index: the test uses the value before the decrement, so 0 ends
    // the loop and an empty list is skipped.
    for (size_t i = btnList.size(); i-- > 0;)
        if (BattleBoardSkillBtn* b = btnList[i].Get()) b->UpdateCdMsg();
}

void BattleBoard::RemoveEvent() {
    if (!bound_) return;
    bound_ = false;
    GameEvent::HeroHpChange.RemoveListenersOf(this);
    GameEvent::HeroPropertyChange.RemoveListenersOf(this);
    if (auto store = heroStore_.lock()) store->hpShieldChangeEvent.RemoveListenersOf(this);
    heroStore_.reset();
}

void BattleBoard::OnDestroy() {
    TryStopBloodBelt2Anim();
    RemoveEvent();
    // Another board may have taken instance in its Awake; that one is left in place.
    if (instance == this) instance = nullptr;
}

}  // namespace game
