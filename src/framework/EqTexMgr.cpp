/*
 * Supplies equipment sprites by two routes: icons loaded one by one by path, and regions cut from
 * an atlas the caller passes in. Each route has its own cache by icon name. Init loads the two
 * weapon atlases and has to run before they are used.
 */
#include "framework/EqTexMgr.h"

#include "data/config/EqConfigMgr.h"
#include "foundation/DebugLogUtil.h"
#include "framework/ResourceUtil.h"

namespace game {

void EqTexMgr::Init() {
    weaponAtlas = ResourceUtil::Load<platform::SpriteAtlas>(weaponAtlasAsset);
    subWeaponAtlas = ResourceUtil::Load<platform::SpriteAtlas>(subWeaponAtlasAsset);
}

const platform::AtlasRegion* EqTexMgr::GetRegionInAtlas(const AtlasPtr& atlas, const std::string& icon) const {
    const platform::AtlasRegion* region = atlas ? atlas->FindRegion(icon) : nullptr;
    if (!region) DebugLogUtil::LogWarning("GenAttachmentInAtlas is null, icon: " + icon);
    return region;
}

SpritePtr EqTexMgr::GetEqIconSprite(const std::string& icon) {
    if (auto it = eqIconDict.find(icon); it != eqIconDict.end()) return it->second;
    SpritePtr s = ResourceUtil::Load<platform::Sprite>("Texture/eq_icon/" + icon);
    // Failed loads are not remembered, so a missing icon is tried again next time.
    if (s) eqIconDict[icon] = s;
    return s;
}

SpritePtr EqTexMgr::GetEqSpriteById(int eqId) {
    auto config = EqConfigMgr::instance().GetEqConfigById(eqId);
    if (!config) return nullptr;
    int type = static_cast<int>(config->type);
    // Only types 1 to 3 have an icon here; type 4, for example, returns null without a load.
    if (type < 1 || type > 3) return nullptr;
    return GetEqIconSprite(config->icon);
}

SpritePtr EqTexMgr::GetSpriteInAtlas(const AtlasPtr& atlas, const std::string& icon) {
    // The key is the icon name alone, so names must be unique across atlases. A cached sprite is
    // returned even when atlas is null.
    if (auto it = eqSpriteDict.find(icon); it != eqSpriteDict.end()) return it->second;
    const platform::AtlasRegion* region = atlas ? atlas->FindRegion(icon) : nullptr;
    if (!region) {
        DebugLogUtil::LogWarning("GetSpriteInAtlas error, region is null, icon: " + icon);
        return nullptr;
    }
    SpritePtr s = atlas->CutSprite(*region);
    eqSpriteDict[icon] = s;
    return s;
}

}  // namespace game
