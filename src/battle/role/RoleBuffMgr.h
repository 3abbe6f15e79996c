#pragma once
// A role's running buffs: one controller per given buff, filed by type, oldest first. No
// stacking: every buff given is a new controller. HP shields absorb damage oldest first.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/role/RoleBase.h"
#include "battle/ui/BattleBoardBuffMgr.h"
#include "battle/ui/IGetSecAndTotalSec.h"
#include "foundation/BattleEnums.h"
#include "foundation/CoreEnums.h"
#include "framework/CountDownTimer.h"
#include "platform/core/Object.h"

namespace game {

class RoleStateValueMgr;
class RoleBuffMgr;
struct BuffConfig;
struct BuffCustomData;

class RoleBuffCtrlBase : public IGetSecAndTotalSec, public std::enable_shared_from_this<RoleBuffCtrlBase> {
public:
    ~RoleBuffCtrlBase() override;

    RoleStateValueMgr* roleStateValueMgr = nullptr;
    RoleBuffMgr* roleBuffMgr = nullptr;
    std::shared_ptr<BuffCustomData> buffCustomData;
    TimerHandle timer;
    bool buffHasEnd = false;
    std::shared_ptr<const BuffConfig> buffConfig;
    platform::Ref<RoleBase> fromRole;  // the giver may be gone before the buff ends
    platform::Ref<BattleBoardBuffItem> battleBoardBuffItem;  // the hero's icon, gone with the HUD

    // A buff without a timer reports 1 of 1: a full icon.
    float GetSec() const override;
    float GetTotalSec() const override;
    virtual void ParseBuff() {}
    virtual void StartBuff();
    virtual void EndBuff(bool /*isEndByOverTime*/) { EndBase(); }
    virtual float GetValue() const { return 0; }
    virtual int GetBuffLevel() const;
    virtual float GetDuration() const;

    void UpdateData(std::shared_ptr<const BuffConfig> config, RoleStateValueMgr* store, RoleBase* fromRole1,
                    RoleBuffMgr* mgr, std::shared_ptr<BuffCustomData> customData);
    // The buffed role, while it lives.
    RoleBase* Role() const;

protected:
    // The common end; false when the buff had already ended.
    bool EndBase();
    // The giver's property times the config's percent, or `fallback` when the giver is gone.
    float GiverValue(int propertyIndex, int percentIndex, float fallback) const;
};

class RolePerSecWorkBuffCtrl : public RoleBuffCtrlBase {
public:
    std::function<void()> perSecAction;
    float lastTickValue = 0;  // kept for a giver that is gone
    void ParseBuff() override;
    void StartBuff() override;
};

class RolePropertyBuffCtrl : public RoleBuffCtrlBase {
public:
    PropertyTypeEnum property = PropertyTypeEnum::None;
    float value = 0;
    void ParseBuff() override;
    void StartBuff() override;
    void EndBuff(bool isEndByOverTime) override;
    float GetValue() const override { return value; }
};

class RoleHpShieldBuffCtrl : public RoleBuffCtrlBase {
public:
    float shieldValue = 0;
    void ParseBuff() override;
    void EndBuff(bool isEndByOverTime) override;
    float GetValue() const override { return shieldValue; }
};

class RoleAfterNormalAtkFilterBuffCtrl : public RoleBuffCtrlBase, public IListenNormalAtkAfter {
public:
    PropertyTypeEnum property = PropertyTypeEnum::None;
    float value = 0;
    void OnNormalAtkAfter(HitData*) override {}
};

class RoleAfterSuckBloodBuffCtrl : public RoleAfterNormalAtkFilterBuffCtrl {
public:
    float suckBloodRate = 0;
    void ParseBuff() override;
    void StartBuff() override;
    void EndBuff(bool isEndByOverTime) override;
    void OnNormalAtkAfter(HitData* hitData) override;
};

class RoleDamageFilterBuffCtrl : public RoleBuffCtrlBase, public IHitDataFilter {
public:
    HitData* FilterHitData(HitData* hitData) override { return hitData; }
};

// Sends part of each hit back to its attacker; a hit that was itself sent back is not returned.
class RoleDamageBeatBackBuffCtrl : public RoleDamageFilterBuffCtrl {
public:
    float returnDamageRate = 0;
    float returnExtraDamage = 0;
    void ParseBuff() override;
    void StartBuff() override;
    void EndBuff(bool isEndByOverTime) override;
    HitData* FilterHitData(HitData* hitData) override;
};

class RoleBuffMgr {
public:
    using BuffList = std::vector<std::shared_ptr<RoleBuffCtrlBase>>;

    RoleBuffMgr() = default;
    RoleBuffMgr(const RoleBuffMgr&) = delete;
    RoleBuffMgr& operator=(const RoleBuffMgr&) = delete;
    ~RoleBuffMgr();

    RoleStateValueMgr* roleStateValueMgr = nullptr;
    BuffList curBuffList;  // oldest first
    std::map<BuffEffectType, BuffList> BuffCtrlDict;
    BuffList& hpShieldList = BuffCtrlDict[BuffEffectType::HpShield];

    void Init(RoleStateValueMgr* store);
    void GiveBuff(std::shared_ptr<const BuffConfig> config, RoleBase* fromRole,
                  std::shared_ptr<BuffCustomData> customData);
    // What is left of the damage after the shields, oldest first, at most 31 per hit.
    float ConsumeHpShield(float totalDamageValue);
    float GetCurHpShield() const;
    void OnBuffComplete(RoleBuffCtrlBase* ctrl);
    void ClearAllBuff();
    // Death ends every buff but keeps listening: a revived role can die again.
    void OnRoleDie();
    void OnDestroy();
    void RemoveEvent();
};

}  // namespace game
