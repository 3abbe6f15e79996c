#pragma once
// The hero's cooldowns and the release rules of its three skill buttons.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace game {

class HeroMain;
class RoleNormalAtkCdMgr;
class RoleSkillCdMgr;
struct NewSkillData;

class HeroSkillCtrl : public platform::Component {
public:
    HeroSkillCtrl();
    ~HeroSkillCtrl() override;

    HeroMain* hero = nullptr;
    std::unique_ptr<RoleNormalAtkCdMgr> normalAtkCdMgr;
    std::vector<std::unique_ptr<RoleSkillCdMgr>> roleSkillCdMgrList;  // button order

    void Init(HeroMain* hero1);
    // Attacks, or stands while the attack cooldown runs.
    void NormalAtk();
    void ReleaseSkillOnBtn1() { ReleaseSkillOnBtn(1); }
    void ReleaseSkillOnBtn2() { ReleaseSkillOnBtn(2); }
    void ReleaseSkillOnBtn3() { ReleaseSkillOnBtn(3); }
    bool CheckIsMpEnough(float mp) const;
    // Button `id` counted from 1; none beyond the list.
    RoleSkillCdMgr* GetSkillCdMgrList(int id) const;
    void TryReleaseSkill(std::shared_ptr<NewSkillData> skillData, int skillBtnId);
    void CompleteAllSkillCd();

private:
    void ReleaseSkillOnBtn(int btnId);
};

}  // namespace game
