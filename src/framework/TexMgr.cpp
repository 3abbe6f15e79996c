/*
 * Turns qualities, ids and icon names into sprite paths and loads the sprites through
 * ResourceUtil. Most getters go through Cached, each with its own dictionary and its own answer to
 * a failed load: null, a substitute sprite or a second folder. Button and map point sprites are
 * different: LoadSceneSprites fills them in one go, and their readers get null or an empty list
 * before that.
 */
#include "framework/TexMgr.h"

#include "data/config/ItemConfigMgr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "framework/EqTexMgr.h"
#include "framework/ResourceUtil.h"

namespace game {

namespace {

SpritePtr LoadSprite(const std::string& path) { return ResourceUtil::Load<platform::Sprite>(path); }

// The cache rule: a hit is served, a load is kept only when it succeeded.
template <class Map, class Key, class OnMiss>
SpritePtr Cached(Map& cache, const Key& key, const std::string& path, OnMiss onMiss) {
    // Null is not stored by the code below, so a hit there is a sprite that once loaded.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (SpritePtr s = LoadSprite(path)) {
        cache[key] = s;
        return s;
    }
    // What onMiss returns is handed out but not stored here, so the proper path is tried first
    // again next time. It runs before this function returns, which lets callers capture their
    // locals by reference.
    return onMiss();
}

// Scene-set sprites of the manager.
constexpr const char* kDisableBtn = "Texture/common/btn_disable";
constexpr const char* kEnableBtn = "Texture/common/btn_enable";
constexpr const char* kMapPointNotPassed = "Texture/map_point/point_not_pass";
constexpr const char* kMapPointPassed = "Texture/map_point/point_pass";
constexpr const char* kMapPointChest = "Texture/map_point/point_chest";

}  // namespace

void TexMgr::LoadSceneSprites() {
    disableBtnSprite = LoadSprite(kDisableBtn);
    enableBtnSprite = LoadSprite(kEnableBtn);
    // The order matters: GetMapPointImgByLevelType reads index 0 as not passed and index 1 as
    // passed.
    mapPointSpriteList = {LoadSprite(kMapPointNotPassed), LoadSprite(kMapPointPassed)};
    mapPointChestSprite = LoadSprite(kMapPointChest);
}

SpritePtr TexMgr::GetEqUiItemBottomByQuality(QualityEnum quality) {
    std::string name = EnumName(quality);
    return Cached(eqUiItemBottomSpriteDict, quality, "Texture/eq_item_bottom/" + name, [&]() -> SpritePtr {
        DebugLogUtil::LogWarning("GetEqUiItemBottomByQuality error, tex is null, quality is " + name);
        return nullptr;
    });
}

SpritePtr TexMgr::GetEqUiItemSubTypeIconBottomByQuality(QualityEnum quality) {
    std::string name = EnumName(quality);
    return Cached(eqUiItemSubTypeIconBottomSpriteDict, quality, "Texture/eq_item_sub_type_icon_bottom/" + name, [&]() -> SpritePtr {
        DebugLogUtil::LogWarning("GetEqUiItemSubTypeIconBottomByQuality error, tex is null, quality is " + name);
        return nullptr;
    });
}

SpritePtr TexMgr::GetEqSubTypeIcon(int eqType, int eqSubType) {
    // The underscore keeps pairs apart: types 1 and 12 give 1_12, while 11 and 2 give 11_2.
    std::string key = std::to_string(eqType) + "_" + std::to_string(eqSubType);
    return Cached(eqSubTypeSpriteDict, key, "Texture/eq_sub_type_icon/" + key, [&]() -> SpritePtr {
        DebugLogUtil::LogWarning("GetEqSubTypeIcon error, key is " + key);
        return nullptr;
    });
}

SpritePtr TexMgr::GetItemIconById(int itemId) {
    // Equipment ids are served by EqTexMgr and do not enter itemIdSpriteDict; without that manager
    // the answer is null.
    if (ItemIdEnum::IsEq(itemId)) return EqTexMgr::instance ? EqTexMgr::instance->GetEqSpriteById(itemId) : nullptr;
    // Looked up before any path is made: a kill's drop asks for its icons by the handful.
    if (auto it = itemIdSpriteDict.find(itemId); it != itemIdSpriteDict.end()) return it->second;
    std::string icon = ItemIdEnum::GetIconName(itemId);
    return Cached(itemIdSpriteDict, itemId, "Texture/item_icon/" + icon, [&]() -> SpritePtr {
        DebugLogUtil::LogWarning("GetItemIconById error, item icon is " + icon);
        return nullptr;
    });
}

// Not cached in this class: each call goes to ResourceUtil, and a failed load returns null without
// a warning here.
SpritePtr TexMgr::GetMonsterHeadIconByIconName(const std::string& icon) { return LoadSprite("Texture/monster_head_icon/" + icon); }

SpritePtr TexMgr::GetNormalItemBgByQuality(QualityEnum quality) {
    std::string name = EnumName(quality);
    return Cached(normalItemBgDict, quality, "Texture/package_item_bg/" + name, [&]() -> SpritePtr {
        DebugLogUtil::LogWarning("GetNormalItemBgByQuality error, tex is null, quality is " + name);
        // The second folder is the substitute; its sprite is not put into normalItemBgDict, so the
        // warning repeats with each such request.
        return LoadSprite("Texture/eq_item_bottom_common/" + name);
    });
}

SpritePtr TexMgr::GetPackageItemIconById(int itemId) {
    // The package icon is preferred and its name comes from ItemConfigMgr, whereas the general
    // icon used next takes its name from ItemIdEnum. A missing package icon is not warned about
    // here.
    if (SpritePtr s = LoadSprite("Texture/package_item_icon/" + ItemConfigMgr::instance().GetItemIconById(itemId))) return s;
    return GetItemIconById(itemId);
}

SpritePtr TexMgr::GetPackageItemBgByQuality(QualityEnum quality) {
    // This first attempt bypasses normalItemBgDict; only the fallback below reads or fills it.
    if (SpritePtr s = LoadSprite("Texture/package_item_bg/" + EnumName(quality))) return s;
    return GetNormalItemBgByQuality(quality);
}

SpritePtr TexMgr::GetBuffIcon(const std::string& icon) {
    return Cached(buffIconDict, icon, "Texture/buff_icon/" + icon, [&]() -> SpritePtr {
        DebugLogUtil::LogWarning("GetBuffIcon error, icon is " + icon);
        return nullptr;
    });
}

SpritePtr TexMgr::GetSkillsIcon(const std::string& skillIcon) {
    // An icon that cannot be loaded shows the sprite named none, without a warning, and that
    // sprite is not stored under the missing name.
    return Cached(skillIconDict, skillIcon, "Texture/skills_icon/" + skillIcon, [] { return LoadSprite("Texture/skills_icon/none"); });
}

SpritePtr TexMgr::GetChestCardOutLight(QualityEnum quality) {
    std::string name = EnumName(quality);
    return Cached(ShopChestCardOutLightDict, quality, "Texture/shop_chest_card_outlight/" + name, [&]() -> SpritePtr {
        DebugLogUtil::LogWarning(Format("GetChestCardOutLight fail, quality: {0} out light is not exist", {name}));
        // The SSR outline is the fallback, taken once.
        if (quality == QualityEnum::SSR) return nullptr;
        // The inner call stores the sprite under SSR only. The quality asked for stays uncached,
        // so its own path is tried again next time.
        return GetChestCardOutLight(QualityEnum::SSR);
    });
}

SpritePtr TexMgr::GetMapPointImgByLevelType(bool isLevelPass) const {
    size_t index = isLevelPass ? 1 : 0;
    // The size check covers calls made before LoadSceneSprites, when the list is still empty; a
    // listed sprite can itself be null if its load failed.
    return index < mapPointSpriteList.size() ? mapPointSpriteList[index] : nullptr;
}

}  // namespace game
