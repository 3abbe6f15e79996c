#pragma once
// The bottom battle board: the hero's HP bar with its delayed bar and HP-shield bars, the MP
// strip, the three skill buttons and the stage label.
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace game {

class BattleBoardSkillBtn;
class BattleMpStrip;
class RoleStateValueMgr;
enum class PropertyTypeEnum : int;

class BattleBoard : public platform::Component {
public:
    static inline BattleBoard* instance = nullptr;

    platform::Ref<platform::RectTransform> hpProgressBarRt;
    platform::Ref<platform::Image> hpProgressBar;
    platform::Ref<platform::RectTransform> hpShieldOverFlowProgressRt;
    platform::Ref<platform::Image> hpShieldOverFlowProgress;
    platform::Ref<platform::RectTransform> hpShieldNotOverFlowProgressRt;
    platform::Ref<platform::Image> hpShieldNotOverFlowProgress;
    platform::Ref<platform::Image> hpFakeProgressBar;
    platform::Ref<platform::Text> hpText;
    std::vector<platform::Ref<BattleBoardSkillBtn>> btnList;  // weapon, armour, sub-weapon
    platform::Ref<BattleMpStrip> mpStrip;
    platform::Ref<platform::Text> chapterLevelText;
    platform::Ref<platform::GameObject> boardTopPoint;
    float lastHp = 0;
    platform::TweenHandle tweener;

    void Init();
    void UpdateHp();
    void UpdateAllMsg() { UpdateHp(); }
    float GetBottomBoardTopY() const;
    // Forwards a skill button to the hero.
    void OnSkillBtnClick(int btnId);
    void SwitchSkillBtnInput(bool isOpenInput);
    void TryStopBloodBelt2Anim();
    void ChangeFakeHpBeltFillAmount(float fillAmount, bool isAnim);

protected:
    void Awake() override { instance = this; }
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnHeroHpChange(float) { UpdateHp(); }
    void OnHeroPropertyChange(PropertyTypeEnum) { UpdateHp(); }
    void RemoveEvent();
    // The hero's store as subscribed, to unsubscribe only while it still exists.
    std::weak_ptr<RoleStateValueMgr> heroStore_;
    bool bound_ = false;
};

}  // namespace game
