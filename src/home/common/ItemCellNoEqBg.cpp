/*
 * Draws an item cell from an ItemData and registers the template that builds it. The name,
 * background, icon and the choice to show a count all follow from the item id; only the number
 * comes from the data.
 */
#include "home/common/ItemCellNoEqBg.h"

#include "foundation/ItemIdEnum.h"
#include "framework/TexMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

void ItemCellNoEqBg::UpdateData(const ItemData& itemData) {
    GetGameObject()->SetName(CellName(itemData.itemId));
    const QualityEnum quality = ItemIdEnum::GetItemQuality(itemData.itemId);
    // Without a texture manager the pictures stay as they were, while the name and count still
    // change.
    if (TexMgr* tex = TexMgr::instance) {
        if (platform::Image* bg = bgImg.Get())
            bg->sprite = ItemIdEnum::IsEq(itemData.itemId) ? tex->GetEqUiItemBottomByQuality(quality) : tex->GetNormalItemBgByQuality(quality);
        if (platform::Image* i = icon.Get()) i->sprite = tex->GetPackageItemIconById(itemData.itemId);
    }
    if (platform::Text* t = numText.Get()) {
        t->text = std::to_string(itemData.num);
        // Set both ways, so a cell refilled with a stackable item gets its count back.
        t->GetGameObject()->SetActive(ItemIdEnum::CanStacking(itemData.itemId));
    }
}

namespace {
void BuildItemCellNoEqBg(platform::GameObject& root) {
    using platform::UiFactory;
    root.GetRectTransform()->SetSizeDelta({140, 140});
    auto* cell = root.AddComponent<ItemCellNoEqBg>();
    cell->bgImg = UiFactory::AddImage(UiFactory::FullScreen(&root, "bgImg"));
    cell->bgImg->raycastTarget = false;
    cell->icon = UiFactory::AddImage(UiFactory::Node(&root, "icon", {0, 6}, {104, 104}));
    cell->icon->raycastTarget = false;
    // The box spans y -66 to -30 and ends at x 64, inside the cell's edges at -70 and 70.
    platform::GameObject* num = UiFactory::Node(&root, "numText", {0, -48}, {128, 36});
    cell->numText = UiFactory::AddText(num, "", 26, platform::Color::White(), platform::TextAnchor::MiddleRight);
    cell->numText->raycastTarget = false;
    auto* outline = num->AddComponent<platform::Outline>();
    outline->effectColor = {0.11f, 0.09f, 0.13f, 1};
    outline->effectDistance = {2, -2};
}
REGISTER_TEMPLATE(ItemCellNoEqBg::kTemplatePath, true, BuildItemCellNoEqBg);
}  // namespace
}  // namespace game
