#pragma once
// The hero's buff icons on the battle board: one icon per running buff, its mask showing the
// share of the buff's time that is left.
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/IGetSecAndTotalSec.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Image;
class Transform;
struct TemplateAsset;
}  // namespace platform

namespace game {

class BattleBoardBuffMgr;

class BattleBoardBuffItem : public platform::Component {
public:
    BattleBoardBuffItem() { SetWantsUpdate(false); }

    // The buff that feeds the icon; it may end without telling (its role gone).
    std::weak_ptr<const IGetSecAndTotalSec> iGetSecAndTotalSec;
    platform::Ref<platform::Image> iconImg;
    platform::Ref<platform::Image> maskImg;
    platform::Ref<BattleBoardBuffMgr> buffMgr;
    bool hasDestroy = false;

    void UpdateData(std::weak_ptr<const IGetSecAndTotalSec> source, const std::string& icon, BattleBoardBuffMgr* mgr);
    void UpdateMask();
    // Removes the icon; once only, and nothing once the icon is gone.
    void Complete();

protected:
    void OnDestroy() override { hasDestroy = true; }
};

class BattleBoardBuffMgr : public platform::Component {
public:
    static inline BattleBoardBuffMgr* instance = nullptr;
    static inline const std::string BUFF_ITEM_PREFAB = "Prefab/BattleBoard/BattleBoardBuffItem";

    platform::Ref<platform::Transform> container;
    std::shared_ptr<const platform::TemplateAsset> buffItemPrefab;
    std::vector<platform::Ref<BattleBoardBuffItem>> buffItems;

    // Null when the template is missing.
    BattleBoardBuffItem* AddItem(std::weak_ptr<const IGetSecAndTotalSec> source, const std::string& icon);
    void RemoveItem(BattleBoardBuffItem* item);

protected:
    void Awake() override { instance = this; }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
