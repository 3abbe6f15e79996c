#pragma once
// The scrolling grid of the player's equipment below the battle-prepare, enhance, role detail and
// quality-up screens: one EqUiItem per owned piece (the three starting pieces left out), four
// tags (all, weapons, armours, sub-weapons), kept current on EqStronger (redraw) and
// EqUserItemRemove (removal); a picked piece is raised on eqSelectEvent. Each screen's variant
// decides which cells show as selected, and the quality-up one which pieces are listed and which
// are locked. A screen builds its board once (GetAllOwnEqDataList, InsAllEqUiItem, BindEvent, or
// Init) and calls ClearAndReBuild each later time it is shown.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/model/EqData.h"
#include "data/svr/UserItem.h"
#include "foundation/CoreEnums.h"
#include "foundation/TypedEvents.h"
#include "home/common/EqUiItem.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Selectable.h"

namespace game {

class NewEqQualityUpPage;

class EqDisplayBoard : public platform::Component, public IHandleEqUiItemBeClick {
public:
    static constexpr int kTagCount = 4;  // all, weapons, armours, sub-weapons: tag i shows EqType i

    platform::Ref<platform::RectTransform> EqItemContainer;
    std::string eqUIItemPrefab = EqUiItem::kPrefabPath;  // the cell's template path
    std::vector<platform::Ref<platform::Button>> tagSelectedBtnList;
    std::vector<platform::Ref<platform::Button>> tagUnSelectBtnList;
    int curShowTagIndex = 0;
    EqEvent eqSelectEvent;
    std::vector<std::shared_ptr<EqData>> allOwnEqDataList;
    std::vector<platform::Ref<EqUiItem>> eqUiItemList;

    EqDisplayBoard() { SetWantsUpdate(false); }

    void Init();
    void BindEvent();
    void RemoveEvent();

    virtual void ClearAndReBuild();
    virtual void RefreshTargetEqData(const std::shared_ptr<EqData>& eqData);
    virtual void GetAllOwnEqDataList();
    virtual void InsAllEqUiItem();
    virtual EqUiItem* GenEqUiItem(const std::shared_ptr<EqData>& eqData);
    // The live cells of this board, in creation order.
    virtual std::vector<EqUiItem*> GetEqUiItemList();
    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) override;

    void OnTagBtnSelect(int index);
    void UpdateEqUiItemContainer(int curShowEqType);
    void OnEqStronger(std::shared_ptr<EqData> eqData);
    void OnEqRemove(std::shared_ptr<UserItem> userItem);

    // For the tutorials, through the battle-prepare page; null when the piece is not listed.
    EqUiItem* GetNewerArmorEqUiItem();
    EqUiItem* GetNewerSubWeaponEqUiItem();
    // Moved to the first place of the grid first.
    EqUiItem* GetFirstQuickWeaponEqUiItem();

protected:
    void OnDestroy() override { RemoveEvent(); }
    // The first live cell of eqUiItemList showing this item id.
    EqUiItem* FindCellByItemId(int itemId);
    static void MoveToFirstPlace(EqUiItem* cell);
    // Destroys the cell at once for the screen: hidden now (out of the layout and of presses),
    // gone at the end of the frame.
    static void DestroyCell(EqUiItem* cell);
    void ShowTagLook(int index, bool selected);

private:
    bool bound_ = false;
};

// The battle-prepare board: the worn piece of each type shows as selected; a click wears.
class EqDisplayBoardForBattlePrepare : public EqDisplayBoard {
public:
    static constexpr const char* kPrefabPath = "Prefab/EqDisplayBoard/EqDisplayBoardForBattlePrepare";
    std::map<EqType, platform::Ref<EqUiItem>> curSelectEqItemDict;

    void ClearAndReBuild() override;
    void InsAllEqUiItem() override;
    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) override;
};

// The enhance sub-page's board: the last clicked cell shows as selected.
class EqDisplayBoardForEqEnhancePage : public EqDisplayBoard {
public:
    static constexpr const char* kPrefabPath = "Prefab/EqDisplayBoard/EqDisplayBoardForEqEnhancePage";
    platform::Ref<EqUiItem> curSelectItem;

    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) override;
    void UnSelectEqUiitem();
    EqUiItem* GetNewerSwordEqUiItemForTutorial();
    // Of the worn pieces' cells, the first with the lowest level.
    EqUiItem* GetLowestLevelAndWearingEqUiItem();
};

// The role detail page's board: its page says which cells show as selected.
class EqDisplayBoardForHeroDetailPage : public EqDisplayBoard {
public:
    static constexpr const char* kPrefabPath = "Prefab/EqDisplayBoard/EqDisplayBoardForHeroDetailPage";
    std::map<EqType, platform::Ref<EqUiItem>> selectingEqDict;

    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) override;
    void ClearAndReBuild() override;
    void SetEqUiItemSelect(const std::shared_ptr<EqData>& eqData);
};

// The quality-up sub-page's board: no N piece; pieces at their highest quality last, masked;
// a click counts only when the page accepts it, and a chosen cell takes no more clicks. Its
// cells live in eqUiItemCanLockList alone, so the base list (and what walks it: the service
// events and the tutorial look-ups) stays empty here.
class EqDisplayBoardForQualityUpPage : public EqDisplayBoard {
public:
    static constexpr const char* kPrefabPath = "Prefab/EqDisplayBoard/EqDisplayBoardForQualityUpPage";
    platform::Ref<NewEqQualityUpPage> newEqQualityUpPage;
    std::vector<platform::Ref<EqUiItemForQualityUp>> eqUiItemCanLockList;
    std::vector<platform::Ref<EqUiItemForQualityUp>> selectingEqUiItemList;

    EqDisplayBoardForQualityUpPage() { eqUIItemPrefab = EqUiItemForQualityUp::kPrefabPath; }

    void ClearAndReBuild() override;
    void Clear();
    void RefreshTargetEqData(const std::shared_ptr<EqData>& eqData) override;
    void GetAllOwnEqDataList() override;
    EqUiItem* GenEqUiItem(const std::shared_ptr<EqData>& eqData) override;
    std::vector<EqUiItem*> GetEqUiItemList() override;
    void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) override;

    void SelectEqByUuid(int uuid);
    void BlockTheEqBoardNotConformToRule(const std::shared_ptr<EqData>& qualityUpEqData);
    void ResumeAllEqUiItem();
    void ResumeEqUiItemByEqData(const std::shared_ptr<EqData>& eqData);

private:
    bool IsSelecting(const EqUiItem* cell) const;
};

}  // namespace game
