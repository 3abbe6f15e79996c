#pragma once
// One monster slot of the battle-prepare page: the monster's model standing still, the panel
// over its head (battle value, weapon and armour sub-types) and its rank tag.
#include <memory>
#include <string>

#include "data/config/LevelConfig.h"
#include "data/model/RoleData.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class PrepareBattleMonsterDisplay : public platform::Component {
public:
    static constexpr float kHeadPanelRise = 1.4f;  // the centre point's height times this, above it

    platform::Ref<platform::Canvas> propertyCanvas;  // may be absent
    platform::Ref<platform::GameObject> battleMsgBoard;
    platform::Ref<platform::Image> weaponTypeIconImg, armorTypeIconImg;
    platform::Ref<platform::Text> battleValueText;  // may be absent
    platform::Ref<platform::Image> monsterLevelTypeImg;
    platform::Ref<platform::Text> monsterLevelTypeText;

    std::shared_ptr<MonsterRoleData> monsterData;
    std::shared_ptr<LevelConfig> levelConf;
    platform::Ref<platform::GameObject> monsterDisplayGameObj;
    platform::Ref<platform::GameObject> displayInGameWorld;

    PrepareBattleMonsterDisplay() { SetWantsUpdate(false); }

    void UpdateData(std::shared_ptr<MonsterRoleData> monsterData1, int sortingOrder, std::shared_ptr<LevelConfig> levelConfig);
    void SetSortingLayer(const std::string& layerName);
    void SetBattleValueText(int battleValue);

private:
    void MakeModel();
    void SetRankTag();
};

}  // namespace game
