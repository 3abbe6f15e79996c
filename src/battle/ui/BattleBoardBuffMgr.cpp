/*
 * Shows one icon per running buff, with a wash that shrinks as the buff's time runs out. AddItem
 * builds an icon from the template, lists it and hands it its time source; the manager's Update
 * then has each listed icon redraw its mask, since the icons ask for no updates themselves. The
 * icon holds its source weakly, so a vanished source empties the mask but does not remove the
 * icon. Removal goes through Complete, which takes the icon off the list and destroys its object.
 */
#include "battle/ui/BattleBoardBuffMgr.h"

#include <algorithm>

#include "framework/TexMgr.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

namespace game {

void BattleBoardBuffItem::UpdateData(std::weak_ptr<const IGetSecAndTotalSec> source, const std::string& icon,
                                     BattleBoardBuffMgr* mgr) {
    hasDestroy = false;
    buffMgr = mgr;
    iGetSecAndTotalSec = std::move(source);
    // Without a texture manager the icon keeps the sprite it has; the mask below is still set.
    if (platform::Image* img = iconImg.Get(); img && TexMgr::instance) img->sprite = TexMgr::instance->GetBuffIcon(icon);
    UpdateMask();
}

void BattleBoardBuffItem::UpdateMask() {
    platform::Image* mask = maskImg.Get();
    if (!mask) return;
    auto source = iGetSecAndTotalSec.lock();
    const float total = source ? source->GetTotalSec() : 0;
    // With 3 s left of 12 s the fill is 0.25. A vanished source counts as total 0, so the test on
    // total also keeps a null source from being read.
    mask->fillAmount = total > 0 ? std::clamp(source->GetSec() / total, 0.0f, 1.0f) : 0;
}

void BattleBoardBuffItem::Complete() {
    if (hasDestroy) return;
    // Set before the calls below, so a Complete that comes back in through them does nothing.
    hasDestroy = true;
    if (BattleBoardBuffMgr* mgr = buffMgr.Get()) mgr->RemoveItem(this);
    platform::Destroy(GetGameObject());
}

BattleBoardBuffItem* BattleBoardBuffMgr::AddItem(std::weak_ptr<const IGetSecAndTotalSec> source, const std::string& icon) {
    if (!buffItemPrefab) buffItemPrefab = platform::Resources::LoadTemplate(BUFF_ITEM_PREFAB);
    platform::GameObject* go = buffItemPrefab ? buffItemPrefab->Instantiate(container ? container.Get() : GetTransform()) : nullptr;
    auto* item = go ? go->GetComponent<BattleBoardBuffItem>() : nullptr;
    if (!item) {
        // A template without the item component would otherwise leave a stray object in the row.
        if (go) platform::Destroy(go);
        return nullptr;
    }
    go->SetActive(true);
    buffItems.emplace_back(item);
    item->UpdateData(std::move(source), icon, this);
    return item;
}

void BattleBoardBuffMgr::RemoveItem(BattleBoardBuffItem* item) {
    // Entries whose icon is already destroyed are swept out in the same pass.
    std::erase_if(buffItems, [item](const platform::Ref<BattleBoardBuffItem>& r) { return !r || r.Get() == item; });
}

void BattleBoardBuffMgr::Update() {
    // Last first: an icon may leave the list during the walk.
    for (size_t i = buffItems.size(); i-- > 0;) {
        // If several entries leave in one step, i can lie past the new end.
        if (i >= buffItems.size()) continue;
        if (BattleBoardBuffItem* item = buffItems[i].Get()) item->UpdateMask();
    }
}

namespace {

// A 60-pixel icon with its remaining time as a light radial wash over it; the row's layout
// group places the icons from the left.
REGISTER_TEMPLATE(BattleBoardBuffMgr::BUFF_ITEM_PREFAB, true, [](platform::GameObject& root) {
    using platform::UiFactory;
    root.GetRectTransform()->SetSizeDelta({60, 60});
    auto* item = root.AddComponent<BattleBoardBuffItem>();
    UiFactory::AddImage(&root, "", {0, 0, 0, 0.6f})->raycastTarget = false;
    platform::GameObject* icon = UiFactory::Node(&root, "iconImg", {0, 0}, {56, 56});
    item->iconImg = UiFactory::AddImage(icon, "", {1, 1, 1, 1});
    item->iconImg->raycastTarget = false;
    platform::GameObject* mask = UiFactory::Node(&root, "maskImg", {0, 0}, {56, 56});
    platform::Image* m = UiFactory::AddImage(mask, "", {1, 1, 1, 0.35f});
    m->type = platform::Image::Type::Filled;
    m->fillMethod = platform::Image::FillMethod::Radial360;
    m->fillOrigin = platform::Image::RadialTop;
    m->raycastTarget = false;
    item->maskImg = m;
});

}  // namespace
}  // namespace game
