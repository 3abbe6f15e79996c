/*
 * Finds equipment art by icon name in two ways: the region getters pass an atlas held here to
 * GetRegionInAtlas, while the weapon, sub-weapon and armour getters share a single icon lookup.
 * Awake publishes the component through a static pointer, and MainMgr::RealInit calls Init through
 * it after the services have loaded their records.
 */
#pragma once
// Equipment icons, and the two atlases of equipment pictures that dress the hero's skeleton.
#include <map>
#include <memory>
#include <string>

#include "framework/TexMgr.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"

namespace game {

using AtlasPtr = std::shared_ptr<const platform::SpriteAtlas>;

class EqTexMgr : public platform::Component {
public:
    static inline EqTexMgr* instance = nullptr;

    // The atlas assets are resource paths, set with the scene.
    std::string weaponAtlasAsset = "Atlas/weapon";
    // Null until assigned; GetWeaponRegion hands it on as it is, so GetRegionInAtlas can receive a
    // null atlas.
    AtlasPtr weaponAtlas;
    std::string subWeaponAtlasAsset = "Atlas/sub_weapon";
    AtlasPtr subWeaponAtlas;
    std::map<std::string, SpritePtr> eqSpriteDict;
    std::map<std::string, SpritePtr> eqIconDict;

    void Init();
    const platform::AtlasRegion* GetWeaponRegion(const std::string& icon) const { return GetRegionInAtlas(weaponAtlas, icon); }
    const platform::AtlasRegion* GetSubWeaponRegion(const std::string& icon) const { return GetRegionInAtlas(subWeaponAtlas, icon); }
    const platform::AtlasRegion* GetRegionInAtlas(const AtlasPtr& atlas, const std::string& icon) const;
    SpritePtr GetWeaponSprite(const std::string& icon) { return GetEqIconSprite(icon); }
    SpritePtr GetSubWeaponSprite(const std::string& icon) { return GetEqIconSprite(icon); }
    SpritePtr GetArmorSprite(const std::string& icon) { return GetEqIconSprite(icon); }
    SpritePtr GetEqIconSprite(const std::string& icon);
    SpritePtr GetEqSpriteById(int eqId);
    SpritePtr GetSpriteInAtlas(const AtlasPtr& atlas, const std::string& icon);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        // A newer component may have taken the pointer in its Awake; destroying the older one must
        // leave that alone.
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
