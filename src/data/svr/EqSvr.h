#pragma once
// The equipment service: which piece the hero wears in each slot, the owned pieces as EqData
// views, and the level operations (enhance, one-click enhance, break-through). Quality-up,
// recast and resolve join here; the compose draw is below.
#include <memory>
#include <optional>
#include <vector>

#include "data/config/EqBreakThroughConfig.h"
#include "data/model/EqData.h"
#include "data/model/ItemData.h"
#include "data/svr/ISvr.h"
#include "data/svr/UserEqData.h"
#include "data/svr/UserItem.h"
#include "foundation/CoreEnums.h"

namespace game {

struct EqQualityUpRuleConfig;

class EqSvr : public ISvr {
public:
    static EqSvr& instance();
    static void ResetInstance();

    UserEqData userEqData;
    int qualityUpPagePreSelectEqUuid = -1;  // memory only

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;
    bool isAutoResolve() const { return userEqData.isAutoResolveNEq; }

    // Wearing and lookups (EqSvrWear.cpp).
    bool CheckIsUUidWearing(int uuid) const;
    std::shared_ptr<UserItem> GetCurWearWeaponUserEqItem();
    std::shared_ptr<UserItem> GetCurWearArmorUserEqItem();
    std::shared_ptr<UserItem> GetCurWearSubWeaponUserEqItem();
    std::shared_ptr<EqData> GetEqDataByUserItem(const std::shared_ptr<UserItem>& userItem);
    std::shared_ptr<WeaponData> GetCurWearWeaponData();
    std::shared_ptr<ArmorData> GetCurWearArmorData();
    std::shared_ptr<SubWeaponData> GetCurWearSubWeaponData();
    void ChangeWearingEq(const std::shared_ptr<EqData>& eqData);
    void ChangeWearingEqByUserItem(const std::shared_ptr<UserItem>& userItem);
    // After a piece left the inventory: re-wears its slot if it was worn.
    void CheckIsRemoveEqWearingAndChangeEq(int uuid);
    void SwitchWearingEqToHighestLevelAndQuality(EqType eqType);
    // Always sorted by EqDataCompare; isSort is not consulted.
    std::vector<std::shared_ptr<EqData>> ListOwnEqData(bool isSort, bool isHideNoobEq);
    std::vector<std::shared_ptr<EqUserItem>> ListEqUserItemByEqType(EqType eqType);
    std::shared_ptr<EqUserItem> GetLevelAndQualityHighestEq();
    std::shared_ptr<EqUserItem> GetLevelAndQualityHighestEq(EqType eqType);
    std::vector<std::shared_ptr<EqUserItem>> GetLevelHighestEqInList(std::vector<std::shared_ptr<EqUserItem>> list);
    std::shared_ptr<EqUserItem> GetQualityHighestEqInList(std::vector<std::shared_ptr<EqUserItem>> list);
    // Stable exchange sorts, ascending.
    static void SortEqUserItemByLevel(std::vector<std::shared_ptr<EqUserItem>>& list);
    static void SortEqUserItemByQuality(std::vector<std::shared_ptr<EqUserItem>>& list);
    std::shared_ptr<EqUserItem> GetBattleValueHighestEq();

    // One new owned piece of the configured quality; null without configuration. No event, no save.
    std::shared_ptr<EqUserItem> GainUserEqItem(int eqId, int level);
    // The stage 1-12 gift: weapon 20007 at level 20 unless one is owned already.
    std::shared_ptr<EqData> TryGetLightWeaponInTutorialC1L12();
    void GainNewerArmor();
    void GainNewerSubWeapon();
    int GetQualityUpPagePreSelectEqUuid() const { return qualityUpPagePreSelectEqUuid; }
    void SetQualityUpPagePreSelectEqUuid(int uuid) { qualityUpPagePreSelectEqUuid = uuid; }

    // Enhancing and breaking through (EqSvrEnhance.cpp).
    std::vector<ItemData> GetEnhanceNeedResourcesItemData(const EqData& eqData);
    // Rows startLevel .. level - 1 summed.
    std::vector<ItemData> GetEnhanceTotalNeedResData(int level, int startLevel);
    int GetEnoughResEnhanceLevel(int level, const EqData& eqData);
    int GetEqDataNextBreakThroughLevel(const EqData& eqData);
    EnhanceResult EnhanceEq(const std::shared_ptr<EqData>& eqData);
    EnhanceResult OneClickEnhance(const std::shared_ptr<EqData>& eqData);
    static int GetBreakThroughTimeByLevel(int level);
    int GetEqRemainBreakThroughTime(const EqData& eqData);
    std::shared_ptr<EqNewBreakThroughData> GetCurBreakThroughData(const EqData& eqData);
    std::vector<ItemData> GetBreakThroughNeedResourcesItemData(const EqData& eqData);
    // Does not save: the next save-all writes it.
    bool BreakThroughEq(const std::shared_ptr<EqData>& eqData);
    bool CheckIsEqBreakThoughEnoughRes(const std::shared_ptr<EqData>& eqData);
    std::shared_ptr<EqData> GetLowestLevelAndWearingEqData();
    bool CheckIsLowestLevelEqCanEnhance();
    static float GetEqPropertyAfterEnhanceByLevel(PropertyTypeEnum propertyType, int level, float originValue,
                                                  EqType eqType, int eqSubType);

    // Quality-up, recast and resolve (EqSvrQuality.cpp). An empty optional stands for "nothing".
    // Whether the rule of the piece's saved quality allows a quality-up (never N or SSP).
    bool CheckIsCanQualityUp(const EqData& eqData);
    // Whether eq2 may serve as material for eq1: eq1's rule, eq2's quality, same type and sub-type.
    bool CheckIsEqCanUseForOtherEqQualityUp(const EqData& eq1, const EqData& eq2);
    // One material per rule entry, each of the quality of some entry (entries are not used up).
    bool CheckIsQualityConformToRuleWhenQualityUp(const EqQualityUpRuleConfig& ruleConfig,
                                                  const std::vector<std::shared_ptr<EqData>>& eqDataForMaterial);
    // Every material of the target's type and sub-type; true for none.
    bool CheckIsEqTypeConformToRule(const EqData& qualityUpEq,
                                    const std::vector<std::shared_ptr<EqData>>& eqDataForMaterial);
    // All checks come first: on false nothing changed and recastGetItemList stays unset. Otherwise
    // it holds the refunds of the materials that were recast before being consumed.
    bool EqQualityUp(const std::shared_ptr<EqData>& eqData, const std::vector<std::shared_ptr<EqData>>& eqForMaterial,
                     std::optional<std::vector<ItemData>>& recastGetItemList);
    // The enhance costs of levels 1 .. level - 1.
    std::vector<ItemData> GetRecastGetRes(const EqData& eqData);
    // Back to level 1 for the refund, gained and saved; null below level 2.
    std::optional<std::vector<ItemData>> RecastEq(const std::shared_ptr<EqData>& eqData);
    // Coin, break-through material, enhance material, each only when not 0.
    std::vector<ItemData> GetEqResolveGetRes(const std::vector<std::shared_ptr<EqData>>& resolveEqList);
    // Gains the refund; null for an empty list, a list (maybe empty) otherwise. A repeated or
    // no longer owned piece is skipped with a warning. Does not save.
    std::optional<std::vector<ItemData>> ResolveEq(const std::vector<std::shared_ptr<EqData>>& resolveEqList);
    // Resolves the N pieces among freshly gained records; null when none qualifies.
    std::optional<std::vector<ItemData>> ResolveNEqInUserItemList(
        const std::vector<std::shared_ptr<UserItem>>& userItemList);

    // One random piece of quality R or SR for one fragment compose, gained into the inventory
    // (no GainEq event). Null for other qualities or when the draw table gives nothing usable.
    std::shared_ptr<EqData> PickRandomEqByComposeOnceEqPiece(QualityEnum quality);

private:
    // Worn uuids that name no owned piece of their slot (a lost or damaged item file) wear the
    // best owned piece of the slot, or the new game's own piece when `preferStarters`, or
    // nothing. True when a uuid changed.
    bool RepairWornPieces(bool preferStarters);
    // Starting pieces a new game could not gain, gained once their table is there.
    void GainOwedStarterPieces();
    // Takes the whole price or nothing.
    bool TrySpend(const std::vector<ItemData>& price);
};

// The order of equipment lists: level, then quality, high first; then lower id; then worn first.
struct EqDataCompare {
    int Compare(const EqData& x, const EqData& y) const;
};

}  // namespace game
