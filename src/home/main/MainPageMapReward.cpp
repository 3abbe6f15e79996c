/*
 * Turns a chest id and a world position into an open preview. UpdateData stands the preview on the
 * point, swaps the old cells for one per configured reward, then has FitBubble size the bubble to
 * the cells really made and keep it on the screen; Close just hides the object, so its cells stay
 * until the next opening. BuildBubble and BuildRewardItem make the nodes these steps fill, and
 * they share the size constants below with FitBubble, so the bubble and its row of cells agree.
 */
#include "home/main/MainPageMapReward.h"

#include <algorithm>

#include "data/config/ChestConfig.h"
#include "data/config/ChestConfigMgr.h"
#include "foundation/ItemIdEnum.h"
#include "framework/TexMgr.h"
#include "home/common/CommonUiItem.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiFactory.h"

namespace game {

namespace {
// Cells of the preview, and the bubble's margin around them (kept with the row's layout).
constexpr float kCellSize = 76;
constexpr float kCellSpacing = 8;
constexpr float kBubblePadding = 14;
constexpr float kScreenMargin = 8;
// Above the chest's point: the arrow's centre, and the bubble's lower edge over the arrow's base.
constexpr float kArrowTipToCentre = 34;
constexpr float kBubbleBottom = 40;
}  // namespace

void MainPageMapRewardItem::UpdateData(const ItemData& itemData) {
    TexMgr* tex = TexMgr::instance;
    // Without a TexMgr the background's sprite is cleared, so a cell never keeps the quality of an
    // earlier item.
    if (platform::Image* bg = bgImg.Get()) bg->sprite = tex ? tex->GetNormalItemBgByQuality(ItemIdEnum::GetItemQuality(itemData.itemId)) : nullptr;
    if (platform::Image* icon = itemiconImg.Get()) icon->sprite = ItemIdEnum::GetIconSprite(itemData.itemId);
}

void MainPageMapReward::UpdateData(int chestId, platform::Vec3 pos) {
    GetGameObject()->SetActive(true);
    GetTransform()->SetPosition(pos);
    for (const auto& cell : rewardItemGameObjList)
        if (platform::GameObject* go = cell.Get()) platform::Destroy(go);
    rewardItemGameObjList.clear();

    // An unknown chest id gives an empty reward list: the preview still opens, with a bubble of
    // one cell's width and nothing in it. The shared pointer holds the config while the loop reads
    // its rewards.
    std::shared_ptr<ChestConfig> chest = ChestConfigMgr::instance().GetChestConfigById(chestId);
    const std::vector<ChestConfigReward> none;
    const std::vector<ChestConfigReward>& rewards = chest ? chest->GetRewardList() : none;
    for (const ChestConfigReward& reward : rewards) {
        platform::GameObject* cell = rewardItemPrefab ? rewardItemPrefab->Instantiate(container.Get()) : nullptr;
        // Every cell comes from the same template, so one failure ends the loop, and the bubble is
        // sized to the cells made so far.
        if (!cell) break;
        cell->SetActive(true);
        cell->SetName(CommonUiItem::CellName(reward.itemData.itemId));
        rewardItemGameObjList.emplace_back(cell);
        if (auto* item = cell->GetComponent<MainPageMapRewardItem>()) item->UpdateData(reward.itemData);
    }

    FitBubble(body.Get(), rewardItemGameObjList.size(), pos);
}

// Three cells give a width of 3 * 76 + 2 * 8 + 2 * 14 = 272 and a height of 76 + 28 = 104. The
// parent must already stand on `pos`, because the sideways shift is measured from there.
void MainPageMapReward::FitBubble(platform::RectTransform* bubble, size_t cells, platform::Vec3 pos) {
    if (!bubble) return;
    const float n = static_cast<float>(std::max<size_t>(cells, 1));
    const float width = n * kCellSize + (n - 1) * kCellSpacing + 2 * kBubblePadding;
    bubble->SetSizeDelta({width, kCellSize + 2 * kBubblePadding});
    const platform::Canvas* canvas = bubble->GetGameObject()->GetComponentInParent<platform::Canvas>();
    const platform::Transform* screen = canvas ? canvas->RootCanvas()->GetTransform() : nullptr;
    if (!screen) return;
    const float x = screen->InverseTransformPoint(pos).x;
    const float half = platform::Canvas::kReferenceWidth / 2 - kScreenMargin - width / 2;
    // With half = 200, a chest at x = -250 clamps to -200 and the bubble moves 50 to the right; at
    // x = 120 the shift is 0. A bubble too wide for the screen has half <= 0, which clamp can't
    // take as a range, so it is centred on the canvas with -x.
    const float shift = half > 0 ? std::clamp(x, -half, half) - x : -x;
    const platform::Vec3 local = bubble->LocalPosition();
    // The shift replaces the local x instead of adding to it, so repeated openings don't pile up.
    bubble->SetLocalPosition({shift, local.y, local.z});
}

platform::Transform* MainPageMapReward::BuildBubble(platform::GameObject* preview, platform::Ref<platform::RectTransform>& bubble) {
    using platform::UiFactory;
    platform::GameObject* arrow = UiFactory::Node(preview, "arrow", {0, kArrowTipToCentre}, {30, 18});
    UiFactory::AddImage(arrow, "Texture/chaptermap/reward_arrow")->raycastTarget = false;
    platform::GameObject* body = UiFactory::Node(preview, "body", {0, kBubbleBottom}, {120, 100});
    // With the pivot on the lower edge, a new size grows the bubble upwards and evenly to both
    // sides, and the edge over the arrow stays put.
    body->GetRectTransform()->SetPivot({0.5f, 0});
    platform::Image* panel = UiFactory::AddImage(body, "Texture/chaptermap/reward_bubble");
    panel->raycastTarget = false;
    panel->type = platform::Image::Type::Sliced;
    panel->border = {22, 22, 22, 22};
    platform::GameObject* cells = UiFactory::FullScreen(body, "container");
    auto* row = cells->AddComponent<platform::HorizontalLayoutGroup>();
    row->spacing = kCellSpacing;
    row->padding = {kBubblePadding, kBubblePadding, kBubblePadding, kBubblePadding};
    row->childAlignment = platform::TextAnchor::MiddleCenter;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    // Over the bubble's rim.
    arrow->GetTransform()->SetAsLastSibling();
    bubble = body->GetRectTransform();
    return cells->GetTransform();
}

void MainPageMapReward::Close() { GetGameObject()->SetActive(false); }

namespace {
// One cell: the shared item cell with its count and type mark put away.
void BuildRewardItem(platform::GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({kCellSize, kCellSize});
    auto* item = root.AddComponent<MainPageMapRewardItem>();
    platform::GameObject* cell = platform::Templates::Instantiate(CommonUiItem::kTemplatePath, root.GetTransform());
    if (!cell) return;
    // Scales the shared cell by its own width: one 152 wide would get 76 / 152 = 0.5. The root
    // keeps the unscaled 76, which is the size the row lays out.
    const float scale = kCellSize / cell->GetRectTransform()->SizeDelta().x;
    cell->GetTransform()->SetLocalScale({scale, scale, 1});
    if (auto* shared = cell->GetComponent<CommonUiItem>()) {
        item->bgImg = shared->bgImg;
        item->itemiconImg = shared->iconImg;
        if (platform::Text* num = shared->numText.Get()) num->GetGameObject()->SetActive(false);
        if (platform::Image* type = shared->eqTypeIcon.Get()) type->GetGameObject()->SetActive(false);
    }
}
REGISTER_TEMPLATE(MainPageMapRewardItem::kTemplatePath, true, BuildRewardItem);
}  // namespace
}  // namespace game
