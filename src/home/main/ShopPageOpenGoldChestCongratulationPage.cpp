/*
 * Shows the items just received in a grid under a turning light and waits for a press anywhere to
 * close. UpdateData fills the page, or closes it at once when there is nothing to show. The
 * caller's follow-up action is stored there and runs in TransOut, after the page has been taken
 * down, so it can open another window. Both transitions finish at once, without an animation.
 */
#include "home/main/ShopPageOpenGoldChestCongratulationPage.h"

#include "data/config/WindowPathConfig.h"
#include "foundation/AudioEnums.h"
#include "framework/AudioMgr.h"
#include "framework/WindowMgr.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiFactory.h"

namespace game {

void ShopPageOpenGoldChestCongratulationPage::UpdateData(const std::optional<std::vector<ItemData>>& getItems,
                                                         Action actionAfterClose1) {
    // Stored before anything else, so that the early Close below already has it.
    actionAfterClose = std::move(actionAfterClose1);
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::GetItemPage, 1);
    if (platform::Image* light = rotateLight.Get())
        // Linear, so the light keeps an even pace across each loop's seam.
        platform::Tweens::LocalRotateZ(light->GetTransform(), 360, kLightTurnSeconds)
            .SetEase(platform::Ease::Linear)
            .SetLoops(-1, platform::LoopType::Restart);
    // A missing list and an empty one are treated alike: there would be nothing to look at.
    if (!getItems || getItems->empty()) {
        Close();
        return;
    }
    platform::GameObject* parent = container.Get();
    // Without the container or the cell template no cells appear, but the page stays open with its
    // hint and can still be closed.
    if (parent && itemPrefab)
        for (const ItemData& item : *getItems) {
            platform::GameObject* cell = itemPrefab->Instantiate(parent->GetTransform());
            if (!cell) continue;
            cell->SetActive(true);
            if (auto* ui = cell->GetComponent<ItemCellNoEqBg>()) ui->UpdateData(item);
        }
    ShowClickToContinueText();
}

// Fades the hint to nothing and back without end; with Yoyo one full blink lasts twice
// kBlinkSeconds. The tween is given a reference tied to the text instead of a bare pointer, as the
// loop has no end of its own.
void ShopPageOpenGoldChestCongratulationPage::ShowClickToContinueText() {
    platform::Text* text = clickToContinueText.Get();
    if (!text) return;
    text->GetGameObject()->SetActive(true);
    platform::Tweens::Fade(platform::Ref<platform::IColored>::FromOwner(text, text), 0, kBlinkSeconds)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

void ShopPageOpenGoldChestCongratulationPage::OnFullScreenBtnClick() { Close(); }

void ShopPageOpenGoldChestCongratulationPage::AddEvent() {
    if (platform::Button* b = fullScreenBtn.Get()) b->onClick.AddListener([this] { OnFullScreenBtnClick(); }, this);
}

void ShopPageOpenGoldChestCongratulationPage::RemoveEvent() {
    if (platform::Button* b = fullScreenBtn.Get()) b->onClick.RemoveListenersOf(this);
}

// With no entrance animation, completion is reported within the same call, right after the base
// callback.
void ShopPageOpenGoldChestCongratulationPage::TransIn(Action complete) {
    TransInCallBack();
    if (complete) complete();
}

void ShopPageOpenGoldChestCongratulationPage::TransOut(Action complete) {
    // Taken first: the removal destroys the page, and the action may open the next one.
    Action after = std::move(actionAfterClose);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly and the
    // action cannot run a second time.
    actionAfterClose = nullptr;
    // The page may be gone after this call, so from here on only the local action is used, no
    // member.
    if (complete) complete();
    if (after) after();
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

constexpr int kColumns = 4;
constexpr float kCell = 140;
constexpr float kSpacing = 22;

// The window type and the template below are registered under the same path, so the two have to
// change together.
REGISTER_WINDOW_TYPE(ShopPageOpenGoldChestCongratulationPage, WindowPathConfig::CONGRATULATION_GET_ITEM_PAGE);

// The dimmed screen is the button; above it the turning light, the ribbon, the cells and the
// continue line, none of which take presses.
void BuildCongratulationPage(GameObject& root) {
    root.GetRectTransform()->Stretch();
    GameObject* bg = UiFactory::FullScreen(&root, "fullScreenBtn");
    UiFactory::AddImage(bg, "", {0.02f, 0.02f, 0.06f, 0.82f});
    auto* page = root.AddComponent<ShopPageOpenGoldChestCongratulationPage>();
    page->fullScreenBtn = bg->AddComponent<platform::Button>();
    GameObject* body = UiFactory::Node(&root, "body", {0, 60}, {700, 900});
    page->body = body->GetTransform();

    // First child of the body, so the ribbon and the cells are drawn over it.
    GameObject* light = UiFactory::Node(body, "rotateLight", {0, 80}, {760, 760});
    page->rotateLight = UiFactory::AddImage(light, "Texture/widgets/reward_light");
    page->rotateLight->raycastTarget = false;

    GameObject* ribbon = UiFactory::Node(body, "ribbon", {0, 330}, {560, 134});
    UiFactory::AddImage(ribbon, "Texture/widgets/title_ribbon")->raycastTarget = false;
    GameObject* title = UiFactory::Node(ribbon, "titleText", {0, 12}, {420, 76});
    UiFactory::AddText(title, "恭喜获得", 48, {1, 0.95f, 0.8f, 1})->raycastTarget = false;
    auto* outline = title->AddComponent<platform::Outline>();
    outline->effectColor = {0.45f, 0.12f, 0.1f, 1};
    outline->effectDistance = {2, -2};

    // Four cells of 140 and three gaps of 22 make 626, which fits the body's 700. The height of
    // three rows is 464, enough for 12 items; ten items fill rows of 4, 4 and 2.
    const float gridWidth = kColumns * kCell + (kColumns - 1) * kSpacing;
    GameObject* container = UiFactory::Node(body, "container", {0, 40}, {gridWidth, 3 * kCell + 2 * kSpacing});
    auto* grid = container->AddComponent<platform::GridLayoutGroup>();
    grid->cellSize = {kCell, kCell};
    grid->spacing = {kSpacing, kSpacing};
    // The column count is fixed, so further items add rows downwards and do not widen the grid
    // past the body.
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kColumns;
    // Keeps a short list in the middle: a single item sits at the centre, not in the first column.
    grid->childAlignment = platform::TextAnchor::MiddleCenter;
    page->container = container;
    page->itemPrefab = platform::Resources::LoadTemplate(ItemCellNoEqBg::kTemplatePath);

    GameObject* hint = UiFactory::Node(body, "clickToContinueText", {0, -330}, {560, 56});
    page->clickToContinueText = UiFactory::AddText(hint, "点击任意位置继续", 32, {1, 0.93f, 0.75f, 1});
    page->clickToContinueText->raycastTarget = false;
    // Hidden until ShowClickToContinueText, so the hint does not show before the cells are filled.
    hint->SetActive(false);
}

REGISTER_TEMPLATE(WindowPathConfig::CONGRATULATION_GET_ITEM_PAGE, true, BuildCongratulationPage);

}  // namespace
}  // namespace game
