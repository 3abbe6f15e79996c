/*
 * Fills and closes the window that shows obtained items, and builds its template. UdpateData must
 * run for each opening: it stores the completion, replaces the cells of the last fill and binds
 * the confirm button. Confirming hides the page, starts the coin flight and then runs the stored
 * completion. The page stays in memory after that, so it can be filled again until a scene switch
 * destroys it.
 */
#include "home/common/CommonGetItemDataPage.h"

#include "battle/GameEffectMgr.h"
#include "data/config/WindowPathConfig.h"
#include "foundation/AudioEnums.h"
#include "foundation/GameEvent.h"
#include "framework/AudioMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/LoopRotation.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiFactory.h"

namespace game {

void CommonGetItemDataPage::UdpateData(const std::string& title, const std::vector<ItemData>* itemDataList, bool normalQText,
                                       Action complete1) {
    complete = std::move(complete1);
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::GetItemPage, 1);
    if (platform::Text* t = titleText.Get()) t->text = title;
    if (platform::Text* t = normalQualityText.Get()) t->GetGameObject()->SetActive(normalQText);
    // The page keeps its own copy, so the caller's list need not outlive this call.
    getItemList = itemDataList ? *itemDataList : std::vector<ItemData>{};
    // The cells of the previous fill go first, otherwise the new ones would be added behind them.
    // A cell that is already gone leaves an empty Ref and is skipped.
    for (const platform::Ref<CommonUiItem>& cell : commonUiItemList)
        if (CommonUiItem* c = cell.Get()) platform::Destroy(c->GetGameObject());
    commonUiItemList.clear();
    if (itemDataList) FillCells();
    // Bound afresh, so a second fill still confirms once.
    if (platform::Button* b = confirmBtn.Get()) {
        b->onClick.RemoveListenersOf(this);
        b->onClick.AddListener([this] { OnFullScreenBtnClick(); }, this);
    }
}

void CommonGetItemDataPage::FillCells() {
    platform::GameObject* parent = container.Get();
    // Without a container or a cell template the window still opens, with its title and button but
    // no items.
    if (!parent || !itemDataPrefab) return;
    for (const ItemData& item : getItemList) {
        platform::GameObject* cell = itemDataPrefab->Instantiate(parent->GetTransform());
        if (!cell) continue;
        cell->SetActive(true);
        CommonUiItem* ui = cell->GetComponent<CommonUiItem>();
        if (!ui) continue;
        ui->UpdateData(item);
        commonUiItemList.emplace_back(ui);
    }
}

void CommonGetItemDataPage::OnFullScreenBtnClick() {
    // Hidden at once, without the closing animation: the flight starts over the screen behind.
    GetGameObject()->SetActive(false);
    // Skipped, with a warning, where the home page's counters are not on screen.
    if (GameEffectMgr::instance) GameEffectMgr::instance->FlyALittleCoinAndOreEffect();
    // Runs a local copy, because the completion may fill this page again and so replace the member
    // while it is still executing.
    if (Action done = complete) done();
}

void CommonGetItemDataPage::AddEvent() { GameEvent::SceneSwitch.AddListener(this, &CommonGetItemDataPage::OnSceneSwitch); }

// Also drops the confirm listener, which AddEvent does not restore. After this the button works
// again only once UdpateData has bound it.
void CommonGetItemDataPage::RemoveEvent() {
    GameEvent::SceneSwitch.RemoveListenersOf(this);
    if (platform::Button* b = confirmBtn.Get()) b->onClick.RemoveListenersOf(this);
}

// The event is not part of the page and would otherwise keep calling a destroyed object.
void CommonGetItemDataPage::OnDestroy() { RemoveEvent(); }

// The window canvas outlives scenes; the page's life is its scene's, so hidden pages do not
// pile up under it.
void CommonGetItemDataPage::OnSceneSwitch(SceneEnum) { platform::Destroy(GetGameObject()); }

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kPanel{0.98f, 0.95f, 0.88f, 1};
const Color kInk{0.35f, 0.22f, 0.1f, 1};
constexpr int kColumns = 4;
// Equal to the 140 square that CommonUiItem gives its root. The grid sets the size of the cell's
// root, but the icon and the texts inside have fixed sizes, so change both together.
constexpr float kCell = 140;
constexpr float kSpacing = 16;

// Uses the same path as the template registration at the end, so the window's class and its layout
// are found under one key.
REGISTER_WINDOW_TYPE(CommonGetItemDataPage, WindowPathConfig::COMMON_GET_ITEM_DATA_WINDOW);

// A dimmed screen that takes every press; the body: a turning light behind a ribbon with the
// title, the panel with four cells a row, the optional line and the confirm button.
void BuildCommonGetItemDataPage(GameObject& root) {
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.72f});
    auto* w = root.AddComponent<CommonGetItemDataPage>();
    GameObject* body = UiFactory::Node(&root, "body", {0, 20}, {660, 860});
    w->body = body->GetTransform();

    GameObject* light = UiFactory::Node(body, "light", {0, 300}, {620, 620});
    // Decoration must not catch presses; the same holds for the ribbon and the texts below.
    UiFactory::AddImage(light, "Texture/widgets/reward_light")->raycastTarget = false;
    auto* spin = light->AddComponent<LoopRotation>();
    spin->duration = 12;
    spin->targetAngel = -360;

    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, -60}, {640, 640}), kPanel);
    GameObject* ribbon = UiFactory::Node(body, "ribbon", {0, 262}, {520, 124});
    UiFactory::AddImage(ribbon, "Texture/widgets/title_ribbon")->raycastTarget = false;
    GameObject* title = UiFactory::Node(ribbon, "titleText", {0, 12}, {400, 70});
    // A default title, which UdpateData overwrites on every fill.
    w->titleText = UiFactory::AddText(title, "获得物品", 44, {1, 0.95f, 0.8f, 1});
    w->titleText->raycastTarget = false;
    auto* outline = title->AddComponent<platform::Outline>();
    outline->effectColor = {0.45f, 0.12f, 0.1f, 1};
    outline->effectDistance = {2, -2};

    // Four cells and three gaps: 4 * 140 + 3 * 16 = 608, which leaves 16 on each side of the 640
    // wide panel. The height allows three rows: 3 * 140 + 2 * 16 = 452.
    const float gridWidth = kColumns * kCell + (kColumns - 1) * kSpacing;
    GameObject* container = UiFactory::Node(body, "container", {0, -20}, {gridWidth, 3 * kCell + 2 * kSpacing});
    auto* grid = container->AddComponent<platform::GridLayoutGroup>();
    grid->cellSize = {kCell, kCell};
    grid->spacing = {kSpacing, kSpacing};
    // The column count is fixed and the rows follow from the items: five items give a row of four
    // and a row of one. The block of cells is centred in the container, so a single row sits in
    // the middle of it.
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kColumns;
    grid->childAlignment = platform::TextAnchor::MiddleCenter;
    w->container = container;
    // Loaded once while the page is built; FillCells then makes one copy per item from it.
    w->itemDataPrefab = platform::Resources::LoadTemplate(CommonUiItem::kTemplatePath);

    GameObject* normal = UiFactory::Node(body, "normalQualityText", {0, -262}, {580, 44});
    w->normalQualityText = UiFactory::AddText(normal, "普通品质的装备已自动分解", 26, {0.55f, 0.42f, 0.3f, 1});
    w->normalQualityText->raycastTarget = false;
    // Hidden until a fill asks for it with normalQText.
    normal->SetActive(false);

    w->confirmBtn = UiFactory::MakeButton(body->GetTransform(), "confirmBtn", "确定", {0, -340}, {280, 90});
}

REGISTER_TEMPLATE(WindowPathConfig::COMMON_GET_ITEM_DATA_WINDOW, true, BuildCommonGetItemDataPage);

}  // namespace
}  // namespace game
