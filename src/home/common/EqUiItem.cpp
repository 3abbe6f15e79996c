/*
 * Fills an equipment cell from an EqData, passes its presses on to the screen that filled it, and
 * builds the two cell templates. UpdateData stores the piece and the handler and redraws the cell;
 * Refresh and OnEqEnhance both end in it with newer data and the handler kept. A press runs from
 * the button through the virtual OnClick to the onClick event, then to the handler. In the
 * quality-up cell, SwitchLockState and SwitchSelectState turn canClick off and ResumeState turns
 * it on again.
 */
#include "home/common/EqUiItem.h"

#include <string>

#include "data/model/ModelExpond.h"
#include "data/svr/EqSvr.h"
#include "foundation/ClassExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/EnumNames.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "framework/EqTexMgr.h"
#include "framework/TexMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFactory.h"

namespace game {

namespace {

void SetShown(const platform::Ref<platform::GameObject>& go, bool shown) {
    if (auto* g = go.Get()) g->SetActive(shown);
}
// An unset or destroyed reference counts as not shown, so a cover that does not exist cannot block
// a press.
bool IsShown(const platform::Ref<platform::GameObject>& go) {
    auto* g = go.Get();
    return g && g->ActiveSelf();
}
platform::Ref<platform::GameObject> ObjectOf(const platform::Ref<platform::Image>& img) {
    auto* i = img.Get();
    return i ? platform::Ref<platform::GameObject>(i->GetGameObject()) : platform::Ref<platform::GameObject>();
}
// A missing picture leaves the image empty rather than a white square.
void SetSprite(const platform::Ref<platform::Image>& img, SpritePtr sprite) {
    auto* i = img.Get();
    if (!i) return;
    // Set in both directions, because a cell is refilled: a good picture after a missing one must
    // switch the image on again.
    i->SetEnabled(sprite != nullptr);
    i->sprite = std::move(sprite);
}

// Each equipment type has its own lookup by icon. Null, for no texture manager or any other type,
// makes SetSprite hide the image.
SpritePtr EqPicture(const EqData& eq) {
    EqTexMgr* tex = EqTexMgr::instance;
    if (!tex) return nullptr;
    switch (eq.eqType) {
        case EqType::Weapon:
            return tex->GetWeaponSprite(eq.icon);
        case EqType::Armor:
            return tex->GetArmorSprite(eq.icon);
        case EqType::SubWeapon:
            return tex->GetSubWeaponSprite(eq.icon);
        default:
            return nullptr;
    }
}

}  // namespace

IHandleEqUiItemBeClick* EqUiItem::eqUiItemBeClickHandler() const {
    // A life block with a dead reference means the handler was an engine object and has been
    // destroyed, so handler_ now dangles. A handler that is no engine object has no life block;
    // its raw pointer is returned as it is, and it must outlive its use by the cell.
    if (handlerOwner_.LifeBlock() && !handlerOwner_) return nullptr;
    return handler_;
}

void EqUiItem::UpdateData(std::shared_ptr<EqData> eqData1, IHandleEqUiItemBeClick* handler) {
    eqData = std::move(eqData1);
    handler_ = handler;
    // The interface is not derived from Object, so the cast looks across the handler's full type
    // and gives null for a handler that is not an engine object.
    auto* owner = dynamic_cast<platform::Object*>(handler);
    handlerOwner_ = owner ? platform::Ref<platform::Object>(owner) : platform::Ref<platform::Object>();
    // With a null piece only the stored piece and handler change: the name, pictures and level
    // stay as last drawn.
    if (!eqData) return;
    if (eqData->userItem) GetGameObject()->SetName(kNamePrefix + std::to_string(eqData->userItem->uuId));

    TexMgr* tex = TexMgr::instance;
    if (auto* bottom = bottomImg.Get()) bottom->sprite = tex ? tex->GetEqUiItemBottomByQuality(ItemIdEnum::GetItemQuality(eqData->itemId)) : nullptr;
    SetSprite(eqImg, EqPicture(*eqData));
    // Sub-weapons and pieces without a config have no sub-type to read, so they ask for the icon
    // of sub-type 0.
    const int subType = eqData->eqType == EqType::SubWeapon || !eqData->eqConfig ? 0 : eqData->eqConfig->subType;
    SetSprite(subTypeIconImg, tex ? tex->GetEqSubTypeIcon(static_cast<int>(eqData->eqType), subType) : nullptr);
    if (auto* lv = lvText.Get()) {
        // The format is saved before the first write destroys it: "Lv.{0}" with level 12 becomes
        // "Lv.12", which has no placeholder left for level 13. Later updates format from the saved
        // copy.
        if (lvFormat_.empty()) lvFormat_ = lv->text.empty() ? "Lv.{0}" : lv->text;
        lv->text = Format(lvFormat_, {std::to_string(eqData->level)});
    }
}

void EqUiItem::Refresh() {
    if (!eqData || !eqData->userItem) {
        DebugLogUtil::LogWarning("refresh rquiitem fail, eqdata == null or eqdata.user item == null");
        return;
    }
    // The piece is looked up again from its user item. The handler goes through the getter, so one
    // that has died is stored as null instead of being carried on.
    UpdateData(EqSvr::instance().GetEqDataByUserItem(eqData->userItem), eqUiItemBeClickHandler());
}

void EqUiItem::SwitchSelectState(bool isSelected) {
    SetShown(ObjectOf(beSelectMask), isSelected);
    isSelecting = isSelected;
}

void EqUiItem::OnClick() {
    // A cleared cell has nothing to hand on: the screens' handlers all read the piece.
    if (!eqData) {
        DebugLogUtil::LogWarning("EqUiItem click ignored: the cell shows no piece");
        return;
    }
    // The line is logged before canClick is tested, so a press on a cell that is switched off
    // still shows in the log.
    std::string line = Format("EqUiItem click: item id {0}, level {1}, quality {2}",
                              {std::to_string(eqData->itemId), std::to_string(eqData->level),
                               EnumExpond::ToDisplayName(eqData->quality())});
    for (const auto& [type, value] : eqData->propertyDict) line += ", " + EnumName(type) + " " + ClassExpond::ToDisplayStr(value);
    platform::Log::Info(line);
    if (!canClick) return;
    onClick.Invoke();
    // Fetched after the event has run, so a handler destroyed by one of its listeners is noticed
    // here and not called.
    if (IHandleEqUiItemBeClick* handler = eqUiItemBeClickHandler()) handler->HandleEqUiItemBeClick(eqData, this);
}

void EqUiItem::OnEqEnhance(const std::shared_ptr<EqData>& eqData1) {
    // Pieces are matched by uuid, not by pointer, so a new EqData for the same piece is accepted.
    // A cell or an argument without a user item never matches.
    if (!SameUuid(eqData1.get())) return;
    UpdateData(eqData1, eqUiItemBeClickHandler());
}

// ---- the quality-up cell ---------------------------------------------------------------

void EqUiItemForQualityUp::SwitchLockState(bool isLock) {
    // Off for either value of isLock: unlocking hides the lock but does not make the cell
    // clickable.
    canClick = false;
    SetShown(beLockMask, isLock);
    SetShown(ObjectOf(beSelectMask), false);
    SetShown(mask, false);
    SetShown(maxQualityMask, false);
}

void EqUiItemForQualityUp::SwitchSelectState(bool isSelected) {
    EqUiItem::SwitchSelectState(isSelected);
    // Selected or not, the cell stops passing presses on. maxQualityMask is left as it was, unlike
    // in SwitchLockState.
    canClick = false;
    SetShown(beLockMask, false);
    SetShown(mask, false);
}

void EqUiItemForQualityUp::ShowHighestQualityMask() { SetShown(maxQualityMask, true); }

void EqUiItemForQualityUp::ResumeState() {
    canClick = true;
    SetShown(ObjectOf(beSelectMask), false);
    SetShown(beLockMask, false);
    SetShown(mask, false);
    SetShown(maxQualityMask, false);
    // Tested after all covers are hidden, so the top-quality cover returns only if the current
    // piece still earns it. A cleared cell gets none.
    if (eqData && ModelExpond::CheskIsEqMaxQuality(*eqData)) ShowHighestQualityMask();
}

void EqUiItemForQualityUp::OnClick() {
    // Covers stop the press before the base method, so it is not logged either; canClick alone
    // stops it after the log line.
    if (IsShown(maxQualityMask) || IsShown(beLockMask) || IsShown(mask)) return;
    EqUiItem::OnClick();
}

// ---- templates ----------------------------------------------------------------------------

namespace {

using platform::GameObject;
using platform::UiFactory;

constexpr platform::Vec2 kCell{124, 124};

platform::Image* Cover(GameObject* parent, const std::string& name, const std::string& picture, platform::Vec2 pos,
                       platform::Vec2 size) {
    platform::Image* img = UiFactory::AddImage(UiFactory::Node(parent, name, pos, size), picture);
    img->raycastTarget = false;
    return img;
}

// The cell: the quality bottom takes the press; the picture, the marks and the covers over it
// let the press through to it.
template <class T>
T* BuildCell(GameObject& root) {
    root.GetRectTransform()->SetSizeDelta(kCell);
    auto* cell = root.AddComponent<T>();
    cell->bottomImg = UiFactory::AddImage(&root, "Texture/eq_item_bottom/N");
    auto* btn = root.AddComponent<platform::Button>();
    btn->targetGraphic = cell->bottomImg.Get();
    btn->onClick.AddListener([cell] { cell->OnClick(); }, cell);

    cell->eqImg = Cover(&root, "eqImg", "", {0, 7}, {98, 98});
    cell->eqImg->preserveAspect = true;
    cell->subTypeIconImg = Cover(&root, "subTypeIconImg", "", {-41, 41}, {34, 34});
    // Centred at y -43 and 28 high, the band spans -57 to -29, just inside the cell's lower edge
    // at -62.
    Cover(&root, "lvBg", "Texture/eqboard/cell_lv_band", {0, -43}, {108, 28});
    GameObject* lv = UiFactory::Node(&root, "lvText", {0, -43}, {108, 28});
    // This text is the format UpdateData saves on its first run, so a changed wording must keep
    // {0} for the level.
    cell->lvText = UiFactory::AddText(lv, "Lv.{0}", 22, platform::Color::White());
    cell->lvText->raycastTarget = false;
    lv->AddComponent<platform::Outline>()->effectColor = {0.11f, 0.09f, 0.13f, 0.9f};

    // At 136 against the cell's 124, the selection frame reaches (136 - 124) / 2 = 6 units past
    // each edge.
    cell->beSelectMask = Cover(&root, "beSelectMask", "Texture/eqboard/cell_select", {0, 0}, {136, 136});
    cell->beSelectMask->GetGameObject()->SetActive(false);
    return cell;
}

void BuildEqUiItem(GameObject& root) { BuildCell<EqUiItem>(root); }

void BuildEqUiItemForQualityUp(GameObject& root) {
    auto* cell = BuildCell<EqUiItemForQualityUp>(root);
    // Three covers that look apart: a plain dimming, a gold band over a light dimming, a lock.
    GameObject* mask = Cover(&root, "mask", "Texture/eqboard/cell_cover", {0, 0}, kCell)->GetGameObject();
    cell->mask = mask;
    GameObject* maxMask = Cover(&root, "maxQualityMask", "Texture/eqboard/cell_cover", {0, 0}, kCell)->GetGameObject();
    maxMask->GetComponent<platform::Image>()->color = {1, 1, 1, 0.45f};
    // The band and its text are children of the cover, so switching maxQualityMask shows or hides
    // all three together.
    Cover(maxMask, "band", "Texture/eqboard/cell_max_band", {0, 4}, {132, 38});
    GameObject* maxText = UiFactory::Node(maxMask, "maxText", {0, 4}, {124, 38});
    UiFactory::AddText(maxText, "已满", 24, {0.36f, 0.2f, 0.04f, 1})->raycastTarget = false;
    cell->maxQualityMask = maxMask;
    GameObject* lock = Cover(&root, "beLockMask", "Texture/eqboard/cell_lock", {0, 0}, kCell)->GetGameObject();
    cell->beLockMask = lock;
    // All start hidden, and canClick starts true, so a new cell takes presses until a state method
    // says otherwise.
    for (GameObject* go : {mask, maxMask, lock}) go->SetActive(false);
}

REGISTER_TEMPLATE(EqUiItem::kPrefabPath, true, BuildEqUiItem);
REGISTER_TEMPLATE(EqUiItemForQualityUp::kPrefabPath, true, BuildEqUiItemForQualityUp);

}  // namespace
}  // namespace game
