#pragma once
// Cache of the UI sprites: item frames, icons, buff and skill icons, chest card outlines.
// Only successful loads are kept; a miss is looked up (and warned about) again next time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CoreEnums.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"

namespace game {

using SpritePtr = std::shared_ptr<const platform::Sprite>;

class TexMgr : public platform::Component {
public:
    static inline TexMgr* instance = nullptr;

    SpritePtr disableBtnSprite;
    SpritePtr enableBtnSprite;
    std::map<QualityEnum, SpritePtr> eqUiItemBottomSpriteDict;
    std::map<QualityEnum, SpritePtr> eqUiItemSubTypeIconBottomSpriteDict;
    std::map<std::string, SpritePtr> eqSubTypeSpriteDict;
    std::map<int, SpritePtr> itemIdSpriteDict;
    std::map<QualityEnum, SpritePtr> normalItemBgDict;
    std::map<std::string, SpritePtr> buffIconDict;
    std::map<std::string, SpritePtr> skillIconDict;
    std::vector<SpritePtr> mapPointSpriteList;
    SpritePtr mapPointChestSprite;
    std::map<QualityEnum, SpritePtr> ShopChestCardOutLightDict;

    SpritePtr GetEqUiItemBottomByQuality(QualityEnum quality);
    SpritePtr GetEqUiItemSubTypeIconBottomByQuality(QualityEnum quality);
    SpritePtr GetEqSubTypeIcon(int eqType, int eqSubType);
    SpritePtr GetItemIconById(int itemId);
    SpritePtr GetMonsterHeadIconByIconName(const std::string& icon);
    SpritePtr GetNormalItemBgByQuality(QualityEnum quality);
    SpritePtr GetPackageItemIconById(int itemId);
    SpritePtr GetPackageItemBgByQuality(QualityEnum quality);
    SpritePtr GetBuffIcon(const std::string& icon);
    SpritePtr GetSkillsIcon(const std::string& skillIcon);
    SpritePtr GetChestCardOutLight(QualityEnum quality);
    SpritePtr GetMapPointImgByLevelType(bool isLevelPass) const;
    SpritePtr GetMapPointChestImg() const { return mapPointChestSprite; }

    // The scene-set sprites, loaded when the manager is placed in its scene.
    void LoadSceneSprites();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
