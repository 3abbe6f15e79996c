#pragma once
// The game's fixed numbers, set once at static initialisation and never changed.
#include <string>
#include <string_view>
#include <vector>

#include "data/model/ItemData.h"
#include "foundation/CoreEnums.h"
#include "foundation/ItemIdEnum.h"
#include "platform/core/HostSettings.h"

namespace game {

struct GameConfig {
    static constexpr std::string_view version = "0.2.1";

    // Deployment values, chosen by whoever runs the game: read from the host's settings,
    // empty when not set (no server: requests fail at once).
    static const std::string& baseUrl() { return platform::HostSettings::ServerUrl(); }
    static std::string GMWechatNum() { return platform::HostSettings::Get(kGMWechatNumSetting); }
    static std::string GMQQNum() { return platform::HostSettings::Get(kGMQQNumSetting); }
    // Setting names of the two support contacts of the feedback window.
    static constexpr std::string_view kGMWechatNumSetting = "GMWechatNum";
    static constexpr std::string_view kGMQQNumSetting = "GMQQNum";

    // Step of the weapon-against-armour restraint factor.
    static inline float suppressValue = 0.25f;

    // A skill button holding this id does nothing.
    static constexpr int emptySkillId = 30000;

    // Equipment of a new save; the tutorials point at the "Newer" pieces.
    static inline int initNoobWeaponId = 20000;
    static inline int initNewerWeaponId = 20001;  // worn by a new save
    static inline int initNoobArmorId = 23000;
    static inline int initNewerArmorId = 23001;
    static inline int initNoobSubWeaponId = 25000;
    static inline int initNewerSubWeaponId = 25001;
    // Light weapon handed out by the tutorial of stage 1-12.
    static inline int firstQuickWeaponIdInC1L12 = 20007;

    // Also what skills that restore the hero's speed go back to.
    static inline float heroDefaultMoveSpeed = 3.0f;
    // Divisor of the raw hit damage.
    static inline float damgeDivideConstant = 1.0f;

    static inline int eqBasePropertyCount = 3;       // base properties the enhance windows show
    static inline int eqBreakThroughNeedLevel = 20;  // levels between two break-throughs
    static inline int resolveGetCoin = 50;
    static inline int resolveGetBreakThroughRes = 10;
    static inline int maxOfflineHour = 12;  // cap of offline earnings

    static constexpr int eqModuleUnlockLevel = 3;
    static constexpr int rewardAdBtnCdSec = 3;
    static constexpr float defaultCtrlDamageEffect = 1.5f;
    static constexpr std::string_view defaultEffectName = "Def";  // default hit effect
    static constexpr float monsterVigilanceInvokeDistance = 2.0f;

    // The present window's gift.
    static inline const ItemData GitForWarrior = ItemData::InsItemData(ItemIdEnum::shopGoldTicket, 15, 1);

    // Highest enhance level per quality.
    static inline int qualityNMaxLevel = 20;
    static inline int qualityRMaxLevel = 40;
    static inline int qualitySrMaxLevel = 60;
    static inline int qualitySsrMaxLevel = 80;
    static inline int qualitySpMaxLevel = 120;
    static inline int qualitySspMaxLevel = 160;

    // Ascending.
    static inline std::vector<QualityEnum> qualityList = {
        QualityEnum::N, QualityEnum::R, QualityEnum::SR, QualityEnum::SSR, QualityEnum::SP, QualityEnum::SSP,
    };

    // Minutes of one quick offline earning, by the number of advert earnings already taken today;
    // the last entry once that number reaches the end.
    static inline std::vector<int> quickOfflinEarnMinute = {150, 180, 210};

    static inline std::vector<int> level1MainTaskIdList = {70001, 70101, 70801};
    static inline std::vector<int> eqFirstMainTaskIdList = {70201, 70301, 70401, 70501, 70601, 70701};

    // Properties that enhancing raises, in display order.
    static inline std::vector<PropertyTypeEnum> canEnhanceProperty = {
        PropertyTypeEnum::MaxHp,          PropertyTypeEnum::AdAtkValue,     PropertyTypeEnum::ApAtkValue,
        PropertyTypeEnum::AdDefenceValue, PropertyTypeEnum::ApDefenceValue,
    };

    static constexpr int everyDayRefreshDataOClock = 7;
    static constexpr int everyDayBattleReviveTime = 5;

    // Wallet of a new save.
    static constexpr int initCoin = 100;
    static constexpr int initDiamon = 100;
    static constexpr int intOre = 100;       // enhance material
    static constexpr int initCryStal = 100;  // break-through material
};

}  // namespace game
