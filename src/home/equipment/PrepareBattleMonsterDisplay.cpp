/*
 * Turns one monster's data into a standing model plus the panel and tag around it. UpdateData
 * drives everything: it drops the previous model, has MakeModel build and place the new one, then
 * sets the model's layer and idle animation, the two type icons and the rank tag. MakeModel and
 * SetRankTag read monsterData without a check, so they rely on UpdateData having stored a non-null
 * value first. Without propertyCanvas the head panel, battle value and tag are all skipped.
 */
#include "home/equipment/PrepareBattleMonsterDisplay.h"

#include "battle/monster/MonsterBase.h"
#include "battle/monster/MonsterBloodBelt.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/DebugLogUtil.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "framework/TexMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

namespace {
// The display scene's layer, under the page's canvas; a tutorial may lift a slot above it.
constexpr const char* kModelLayer = "Game";
}  // namespace

void PrepareBattleMonsterDisplay::UpdateData(std::shared_ptr<MonsterRoleData> monsterData1, int sortingOrder,
                                              std::shared_ptr<LevelConfig> levelConfig) {
    levelConf = std::move(levelConfig);
    // The old model is switched off before it is destroyed, so it cannot show beside its successor
    // if it lives a little longer.
    if (platform::GameObject* old = monsterDisplayGameObj.Get()) {
        old->SetActive(false);
        platform::Destroy(old);
    }
    monsterDisplayGameObj.Reset();
    monsterData = std::move(monsterData1);
    // Null data just empties the slot: the old model is already gone and nothing below may touch
    // monsterData.
    if (!monsterData) return;
    MakeModel();

    // When MakeModel gets no new model, displayInGameWorld may still refer to the old one, hence
    // the IsDestroying test.
    if (platform::GameObject* model = displayInGameWorld.Get(); model && !model->IsDestroying()) {
        if (auto* ske = model->GetComponentInChildren<platform::SkeletonAnimation>(true)) {
            ske->sortingLayerName = kModelLayer;
            ske->sortingOrder = sortingOrder;
            if (ske->Data()) ske->State().SetAnimation(0, MonsterAniName::idle, true);
        }
    }
    if (TexMgr::instance) {
        if (platform::Image* img = weaponTypeIconImg.Get())
            img->sprite = TexMgr::instance->GetEqSubTypeIcon(static_cast<int>(EqType::Weapon), static_cast<int>(monsterData->weaponType));
        if (platform::Image* img = armorTypeIconImg.Get())
            img->sprite = TexMgr::instance->GetEqSubTypeIcon(static_cast<int>(EqType::Armor), static_cast<int>(monsterData->armorType));
    }
    if (propertyCanvas) SetRankTag();
}

// A failed load leaves monsterDisplayGameObj empty; a model without MonsterBase is kept and shown,
// but gets no head panel or battle value.
void PrepareBattleMonsterDisplay::MakeModel() {
    TemplatePtr tmpl = ResourcesPrefabLoadMgr::instance ? ResourcesPrefabLoadMgr::instance->LoadMonsterPrefabById(monsterData->monsterIcon)
                                                        : nullptr;
    platform::GameObject* model = tmpl ? tmpl->Instantiate(GetTransform()) : nullptr;
    if (!model) return;
    monsterDisplayGameObj = model;
    displayInGameWorld = model;
    platform::Transform* t = model->GetTransform();
    MonsterBase* monster = model->GetComponent<MonsterBase>();
    if (!monster) {
        t->SetLocalPosition({0, 0, 0});
        platform::Log::Warning("monster display monster base is null!");
        return;
    }
    monster->UpdateData(monsterData);
    // The model must be in place before the world positions below are read, or the panel would
    // land where the model used to be.
    t->SetLocalPosition({0, 0, 0});
    if (MonsterBloodBelt* bar = monster->bloodBeltSprite.Get()) bar->GetGameObject()->SetActive(false);
    // A picture, not a fighter.
    monster->SetEnabled(false);
    if (!propertyCanvas) return;
    if (platform::GameObject* board = battleMsgBoard.Get(); board && monster->centerPoint) {
        platform::Transform* center = monster->centerPoint->GetTransform();
        const platform::Vec3 at = t->Position();
        // With the centre point at world height 2 and local height 1, the panel goes to 2 + 1 *
        // 1.4 = 3.4, straight above the model's own x.
        board->GetTransform()->SetPosition({at.x, center->Position().y + center->LocalPosition().y * kHeadPanelRise, 0});
    }
    if (monster->roleStateValueMgr) SetBattleValueText(monster->roleStateValueMgr->ComputedBattleValue());
}

void PrepareBattleMonsterDisplay::SetRankTag() {
    platform::Image* img = monsterLevelTypeImg.Get();
    platform::Text* text = monsterLevelTypeText.Get();
    auto show = [img, text](bool shown) {
        if (img) img->GetGameObject()->SetActive(shown);
        if (text) text->GetGameObject()->SetActive(shown);
    };
    // Entrust levels hide the tag whatever the monster's rank; a missing levelConf falls through
    // to the rank.
    if (levelConf && levelConf->levelType == LevelType::Entrust) {
        show(false);
        return;
    }
    switch (monsterData->levelType) {
        case MonsterLevelType::Elite:
            show(true);
            if (text) text->text = "精 英";
            break;
        case MonsterLevelType::Boss:
            show(true);
            if (text) text->text = "BOSS";
            break;
        default: break;  // a normal monster leaves the tag as it is
    }
}

// Call this after UpdateData, which puts each new model back on kModelLayer. The sorting order
// stays as it was.
void PrepareBattleMonsterDisplay::SetSortingLayer(const std::string& layerName) {
    if (platform::GameObject* model = displayInGameWorld.Get())
        if (auto* ske = model->GetComponentInChildren<platform::SkeletonAnimation>(true)) ske->sortingLayerName = layerName;
    if (platform::Canvas* canvas = propertyCanvas.Get()) canvas->sortingLayerName = layerName;
}

void PrepareBattleMonsterDisplay::SetBattleValueText(int battleValue) {
    if (platform::Text* t = battleValueText.Get()) t->text = std::to_string(battleValue);
}

}  // namespace game
