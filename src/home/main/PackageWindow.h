/*
 * Holds the state behind the package screens: references to widgets, the item on show and the
 * number picked so far. The template builders fill the widget references while they create the
 * object tree, so the UpdateData calls have to come after that. The two popups with a picked
 * number take both the item and the cell it came from, while the plain popup takes the item alone.
 * Data goes from the list to a cell, and from the cell to the popup that its tap opens.
 */
#pragma once
// The package: one cell per owned stack, highest item id first, and the three detail windows a
// cell opens: composing equipment pieces, opening resource chests, or a plain description.
// The services do the work; a use rebuilds the open grid and shows the items-obtained page.
#include <memory>
#include <string>
#include <vector>

#include "data/model/ItemData.h"
#include "framework/WindowBase.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class PackageWindowItem : public platform::Component {
public:
    // A cell is named after its item, so a script can press a given item.
    static std::string CellName(int itemId) { return "PackageWindowItem_" + std::to_string(itemId); }

    platform::Ref<platform::Image> ItemImg;
    platform::Ref<platform::Image> ItemBgImg;
    platform::Ref<platform::Text> ItemQuantityText;
    platform::Ref<platform::Button> BtnItemDetail;
    // The template hides this tag and the text inside it as two separate objects, so showing the
    // time means activating both.
    platform::Ref<platform::GameObject> timeMask;
    platform::Ref<platform::Text> timeText;
    ItemData itemData;

    // A cell has no work to do per frame, so it opts out of updates; an Update added here later
    // would need this turned back on.
    PackageWindowItem() { SetWantsUpdate(false); }
    void UpdatePackage(const ItemData& Data);
    void ShowItemDetailWindow();
};

class PackageWindow : public WindowBase {
public:
    static inline PackageWindow* instance = nullptr;

    platform::Ref<platform::Button> CloseBtn;
    // Const and shared: the window keeps the cell template alive but can't change it for other
    // holders.
    std::shared_ptr<const platform::TemplateAsset> Item;
    // Parent of the cells. The grid layout and the size fitter sit on this object, so a cell added
    // under it needs no position of its own.
    platform::Ref<platform::GameObject> Content;
    std::vector<ItemData> list;
    std::vector<platform::Ref<platform::GameObject>> tempList;

    void Init();
    // Bubble sort by id ascending; equal ids keep their order.
    static void PackageSort(std::vector<ItemData>& items);
    void AddEvent() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Every "{i}" in dataHolder replaced by needData[i].
std::string SelectedNumReplaceDataHolder(std::string dataHolder, const std::vector<std::string>& needData);

class PackageItemDetailNumWindow : public WindowBase {
public:
    platform::Ref<platform::Button> BtnClose;
    platform::Ref<platform::Text> TextTopTitle;
    platform::Ref<platform::Image> ImgItemBg;
    platform::Ref<platform::Image> ImgItem;
    platform::Ref<platform::Text> TextItemNum;
    platform::Ref<platform::Text> TextItemDetailMsg;
    platform::Ref<platform::Image> ImgProgressBarRate;
    platform::Ref<platform::Text> TextProgressBar;
    // The enabled and disabled looks of a sign are two objects on the same spot, so one has to be
    // hidden whenever the other is shown.
    platform::Ref<platform::Button> BtnAddEnable;
    platform::Ref<platform::GameObject> BtnAddDisable;
    platform::Ref<platform::Button> BtnMinusEnable;
    platform::Ref<platform::GameObject> BtnMinusDisable;
    platform::Ref<platform::Button> BtnConfirm;
    platform::Ref<platform::Text> BottomSelectedNumText;
    std::shared_ptr<const platform::TemplateAsset> congratulationPagr;

    ItemData itemData;
    // The cell belongs to the grid window, and a rebuild of the grid can remove it while this
    // popup is still open, so test the Ref before use.
    platform::Ref<PackageWindowItem> packageWindowItem;
    int selectedNum = 0;
    int MaxCompose = 0;
    int EqPieceComposeNumNeed = 0;
    std::string TopProgressBarText;
    std::string SelectedNumText;

    void UpdateData(const ItemData& getData, PackageWindowItem* packageWindowItem1);
    void ClickAddBtn();
    void ClickMinusBtn();
    void ClickConfirmBtn();
    void AddEvent() override;

protected:
    void Awake() override;

private:
    void NumBtnActive();
    void UpdateProgress();
};

class PackageResChestDetailWindow : public WindowBase {
public:
    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::Text> topTitleText;
    platform::Ref<platform::Image> itemBgImg;
    platform::Ref<platform::Image> itemImg;
    platform::Ref<platform::Text> itemNumText;
    platform::Ref<platform::Text> itemMsgText;
    platform::Ref<platform::Button> addEnableBtn;
    platform::Ref<platform::GameObject> addDisableBtn;
    platform::Ref<platform::Button> minusEnableBtn;
    platform::Ref<platform::GameObject> minusDisableBtn;
    platform::Ref<platform::Button> confirmBtn;
    platform::Ref<platform::Text> bottomSelectedNumText;
    std::shared_ptr<const platform::TemplateAsset> congratulationPagr;

    ItemData itemData;
    platform::Ref<PackageWindowItem> packageWindowItem;
    int selectedNum = 0;
    std::string SelectedNumText;

    void UpdateData(const ItemData& getData, PackageWindowItem* packageWindowItem1);
    void ClickAddBtn();
    void ClickMinusBtn();
    void ClickConfirmBtn();
    void AddEvent() override;

protected:
    void Awake() override;

private:
    void NumBtnActive();
};

class PackageItemDetailWindow : public WindowBase {
public:
    platform::Ref<platform::Button> BtnClose;
    platform::Ref<platform::Text> TextTopTitle;
    platform::Ref<platform::Image> ImgItemBg;
    platform::Ref<platform::Image> ImgItem;
    platform::Ref<platform::Text> TextItemNum;
    platform::Ref<platform::Text> TextItemDetailMsg;

    // Takes a pointer where the other two popups take a reference. No field here keeps the item,
    // so whatever the window needs from it has to go into the widgets during the call.
    void UpdateData(const ItemData* getData);
    void AddEvent() override;
};

}  // namespace game
