/*
 * Drives one skill button: its icon, label and MP cost, the not-enough-MP mask and the cooldown
 * display. Init ties the button to a place and a worn piece, and may be called again, as it first
 * drops the old listeners. After that the MP mask follows the hero's MP event, while the cooldown
 * is polled: the button asks for no updates of its own, so its owner has to call CustomUpdate. A
 * press is only passed on to the hero with the button's id.
 */
#include "battle/ui/BattleBoardSkillBtn.h"

#include <cstdio>

#include "battle/hero/HeroMain.h"
#include "battle/hero/HeroSkillCtrl.h"
#include "battle/role/RoleCdMgr.h"
#include "data/config/EqConfig.h"
#include "data/config/SkillConfig.h"
#include "data/config/SkillConfigMgr.h"
#include "data/model/EqData.h"
#include "data/model/ModelExpond.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/ClassExpond.h"
#include "foundation/StringFormat.h"
#include "framework/TexMgr.h"
#include "platform/core/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

void BattleBoardSkillBtn::Init(int id, std::shared_ptr<EqData> eqData1) {
    RemoveEvent();
    eqData = std::move(eqData1);
    btnId = id;
    // A missing piece or configuration gives no skill: the cost becomes 0 and the label empty.
    std::shared_ptr<SkillConfig> skill = eqData && eqData->eqConfig ? ModelExpond::GetSkillConfig(*eqData->eqConfig) : nullptr;
    needMp = skill ? skill->mp : 0;
    HeroMain* hero = HeroMain::instance;
    roleCdMgr = hero && hero->skillCtrl ? hero->skillCtrl->GetSkillCdMgrList(id) : nullptr;
    if (platform::Text* t = skillLabelNameText.Get()) t->text = skill ? skill->tag : "";
    if (platform::Text* t = needMpText.Get()) t->text = platform::ToShortestString(needMp);
    // Comes after needMp is set, because the mask compares the hero's MP with it.
    UpdateMpMask();
    UpdataSkillImg();
    // Both listeners are registered under this object, which is the key RemoveEvent uses to find
    // them again.
    if (platform::Button* b = btn.Get()) b->onClick.AddListener([this] { OnClick(); }, this);
    if (hero) hero->mpChangeEvent.AddListener(this, &BattleBoardSkillBtn::UpdateMpMask);
    bound_ = true;
}

void BattleBoardSkillBtn::OnClick() {
    if (HeroMain::instance) HeroMain::instance->OnBattleBoardBtnClick(btnId);
}

void BattleBoardSkillBtn::UpdataSkillImg() {
    if (!eqData || !eqData->eqConfig) return;
    auto skill = SkillConfigMgr::instance().GetSkillConfigById(eqData->eqConfig->activeSkillId);
    if (!skill || !TexMgr::instance) return;
    if (platform::Image* img = skillIconImg.Get()) img->sprite = TexMgr::instance->GetSkillsIcon(skill->icon);
}

void BattleBoardSkillBtn::SwitchInput(bool isOpenInput) {
    // The layer covers the button and takes its presses: it is up while input is closed.
    if (platform::GameObject* layer = blockInputLayer.Get()) layer->SetActive(!isOpenInput);
}

// The event's argument is ignored and the current MP is read from the hero's store, so Init can
// call this without a value. MP equal to the cost is enough: 30 MP against a cost of 30 shows no
// mask.
void BattleBoardSkillBtn::UpdateMpMask(int) {
    HeroMain* hero = HeroMain::instance;
    if (!hero || !hero->roleStateValueMgr) return;
    if (platform::Image* mask = notEnoughMaskImg.Get())
        mask->GetGameObject()->SetActive(hero->roleStateValueMgr->curMp < needMp);
}

void BattleBoardSkillBtn::UpdateCdMsg() {
    platform::Image* mask = cdMaskImg.Get();
    if (!mask) return;
    platform::GameObject* go = mask->GetGameObject();
    // No cooldown manager is treated like a finished cooldown. The mask object is switched only
    // when its state differs.
    if (!roleCdMgr || !roleCdMgr->isInCd) {
        if (go->ActiveSelf()) go->SetActive(false);
        return;
    }
    if (!go->ActiveSelf()) go->SetActive(true);
    const float rest = roleCdMgr->GetCdRestTime();
    const float total = roleCdMgr->GetCdTotalTime();
    // With 3 s left of 12 s the fill is 0.25; a total of 0 gives an empty fill instead of a
    // division by zero.
    mask->fillAmount = total > 0 ? rest / total : 0;
    const int sec = static_cast<int>(ClassExpond::Round(rest));
    platform::Text* t = cdTimeText.Get();
    // Written only when the whole second changes: no text is built on the other steps.
    if (t && sec != shownCdSec_) {
        // Room for the longest int: a sign, ten digits, the S and the closing zero make 13
        // characters.
        char buf[16];
        std::snprintf(buf, sizeof buf, "%dS", sec);
        t->text.assign(buf);
        shownCdSec_ = sec;
    }
}

void BattleBoardSkillBtn::RemoveEvent() {
    // Makes a second call harmless, for instance OnDestroy on a button that Init never bound.
    if (!bound_) return;
    bound_ = false;
    if (platform::Button* b = btn.Get()) b->onClick.RemoveListenersOf(this);
    if (HeroMain::instance) HeroMain::instance->mpChangeEvent.RemoveListenersOf(this);
}

void BattleBoardSkillBtn::OnDestroy() { RemoveEvent(); }

}  // namespace game
