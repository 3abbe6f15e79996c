#pragma once
// One skill button of the battle board: the skill of one worn piece, its MP cost, the not-enough-MP
// mask and the cooldown fill with the seconds left.
#include <memory>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace game {

struct EqData;
class RoleCdMgrBase;

class BattleBoardSkillBtn : public platform::Component {
public:
    BattleBoardSkillBtn() { SetWantsUpdate(false); }

    platform::Ref<platform::GameObject> blockInputLayer;
    platform::Ref<platform::Image> skillIconImg;
    platform::Ref<platform::Image> cdMaskImg;
    platform::Ref<platform::Image> notEnoughMaskImg;
    platform::Ref<platform::Text> cdTimeText;
    platform::Ref<platform::Text> needMpText;
    platform::Ref<platform::Button> btn;
    platform::Ref<platform::Text> skillLabelNameText;
    int btnId = 0;
    // Owned by the hero's skill controller; none when the hero has no skill in this place.
    RoleCdMgrBase* roleCdMgr = nullptr;
    float needMp = 0;
    std::shared_ptr<EqData> eqData;

    void Init(int id, std::shared_ptr<EqData> eqData1);
    // Opens or closes the button to presses.
    void SwitchInput(bool isOpenInput);
    void UpdateMpMask(int mp = 0);
    void UpdateCdMsg();
    void CustomUpdate() { UpdateCdMsg(); }
    void UpdataSkillImg();

protected:
    void OnDestroy() override;

private:
    void OnClick();
    void RemoveEvent();
    bool bound_ = false;
    int shownCdSec_ = -1;
};

}  // namespace game
