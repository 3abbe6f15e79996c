/*
 * Shows one item in a cell: UpdateData stores a copy of the item and picks pictures and a caption
 * by its id. Equipment takes its icon and type mark from its configuration and shows a level;
 * anything else takes an item icon and shows a count. The template at the end builds the pictures
 * and text that UpdateData fills.
 */
#include "home/common/CommonUiItem.h"

#include "data/config/EqConfigMgr.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "framework/EqTexMgr.h"
#include "framework/TexMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

namespace {
// An unassigned image is ignored, while a null sprite is still stored and so replaces the picture
// of the item shown before.
void SetSprite(const platform::Ref<platform::Image>& img, SpritePtr sprite) {
    if (platform::Image* i = img.Get()) i->sprite = std::move(sprite);
}
void SetText(const platform::Ref<platform::Text>& text, std::string s) {
    if (platform::Text* t = text.Get()) t->text = std::move(s);
}
}  // namespace

void CommonUiItem::UpdateData(const ItemData& itemData1) {
    itemData = itemData1;
    GetGameObject()->SetName(CellName(itemData.itemId));
    const QualityEnum quality = ItemIdEnum::GetItemQuality(itemData.itemId);
    // May be null; the pictures that come from it are then set to null, and the caption is still
    // written.
    TexMgr* tex = TexMgr::instance;
    if (ItemIdEnum::IsEq(itemData.itemId)) {
        // Switched on again explicitly, because the same cell may have shown a plain item before,
        // which hides the mark.
        if (platform::Image* type = eqTypeIcon.Get()) type->GetGameObject()->SetActive(true);
        auto config = EqConfigMgr::instance().GetEqConfigById(itemData.itemId);
        // An unknown piece keeps the cell's previous look.
        if (!config) return;
        SetSprite(iconImg, EqTexMgr::instance ? EqTexMgr::instance->GetEqSpriteById(itemData.itemId) : nullptr);
        SetSprite(eqTypeIcon, tex ? tex->GetEqSubTypeIcon(static_cast<int>(config->type), config->subType) : nullptr);
        SetSprite(bgImg, tex ? tex->GetEqUiItemBottomByQuality(quality) : nullptr);
        // Equipment shows its level and not its count: level 3 gives "Lv.3". For other items
        // below, a count of 25 gives "25".
        SetText(numText, Format("Lv.{0}", {std::to_string(itemData.level)}));
        return;
    }
    // Hidden, or a cell that showed equipment before would keep its old type mark.
    if (platform::Image* type = eqTypeIcon.Get()) type->GetGameObject()->SetActive(false);
    SetSprite(iconImg, tex ? tex->GetItemIconById(itemData.itemId) : nullptr);
    SetSprite(bgImg, tex ? tex->GetEqUiItemBottomByQuality(quality) : nullptr);
    SetText(numText, Format("{0}", {std::to_string(itemData.num)}));
}

namespace {
// The quality bottom, the icon inside it, the sub-type mark in the upper left corner and the
// count or level along the bottom edge.
void BuildCommonUiItem(platform::GameObject& root) {
    using platform::UiFactory;
    root.GetRectTransform()->SetSizeDelta({140, 140});
    auto* cell = root.AddComponent<CommonUiItem>();
    cell->bgImg = UiFactory::AddImage(UiFactory::FullScreen(&root, "bgImg"));
    // None of the cell's four graphics takes presses, so a press on a cell goes to whatever lies
    // behind it.
    cell->bgImg->raycastTarget = false;
    cell->iconImg = UiFactory::AddImage(UiFactory::Node(&root, "iconImg", {0, 6}, {104, 104}));
    cell->iconImg->raycastTarget = false;
    // Centred 46 left of and above the middle at 40 across, the mark ends 4 units inside the edges
    // of the 140 square.
    cell->eqTypeIcon = UiFactory::AddImage(UiFactory::Node(&root, "eqTypeIcon", {-46, 46}, {40, 40}));
    cell->eqTypeIcon->raycastTarget = false;
    platform::GameObject* num = UiFactory::Node(&root, "numText", {0, -48}, {128, 36});
    cell->numText = UiFactory::AddText(num, "", 26, platform::Color::White(), platform::TextAnchor::MiddleRight);
    cell->numText->raycastTarget = false;
    auto* outline = num->AddComponent<platform::Outline>();
    outline->effectColor = {0.11f, 0.09f, 0.13f, 1};
    outline->effectDistance = {2, -2};
}
REGISTER_TEMPLATE(CommonUiItem::kTemplatePath, true, BuildCommonUiItem);
}  // namespace
}  // namespace game
