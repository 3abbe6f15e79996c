#pragma once
// The HP bar of a boss that has found the hero, under the top of the HUD: head icon, HP fill and
// text, and the HP-shield part. It goes when its boss dies.
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class MonsterBase;
class RoleStateValueMgr;

class BigMonsterBloodBelt : public platform::Component {
public:
    BigMonsterBloodBelt() { SetWantsUpdate(false); }

    platform::Ref<platform::Image> headImg;
    platform::Ref<platform::Image> hpBelt;
    platform::Ref<platform::Image> hpShield;
    platform::Ref<platform::Image> hpShieldOverFlow;
    platform::Ref<platform::Text> hpText;
    platform::Ref<MonsterBase> monster;
    float bloodBeltLength = 0;

    void UpdateData(MonsterBase* monster1);
    void UpdateHp(float hp = 0);
    void OnHpShieldChange();
    void Kill();

protected:
    void OnDestroy() override { RemoveEvent(); }

private:
    void RemoveEvent();
    std::weak_ptr<RoleStateValueMgr> store_;
};

}  // namespace game
