#pragma once
// A role's running buffs. For now the HP shields the property store needs: absorbing damage,
// their total, and clearing on the role's death or destruction.
#include <memory>
#include <vector>

namespace game {

class RoleStateValueMgr;
class RoleBuffMgr;

// One HP shield; leaves its manager's list when used up or cleared.
class RoleHpShieldBuffCtrl {
public:
    float shieldValue = 0;
    bool buffHasEnd = false;
    RoleBuffMgr* roleBuffMgr = nullptr;

    float GetValue() const { return shieldValue; }
    void EndBuff(bool isEndByOverTime);
};

class RoleBuffMgr {
public:
    ~RoleBuffMgr();
    RoleStateValueMgr* roleStateValueMgr = nullptr;
    std::vector<std::shared_ptr<RoleHpShieldBuffCtrl>> hpShieldList;  // oldest first

    void Init(RoleStateValueMgr* store);
    // What is left of the damage after the shields, oldest first, at most 31 per hit.
    float ConsumeHpShield(float totalDamageValue);
    float GetCurHpShield() const;
    void OnBuffComplete(RoleHpShieldBuffCtrl* ctrl);
    void ClearAllBuff();
    void OnRoleDie();
    void OnDestroy();
    void RemoveEvent();
};

}  // namespace game
