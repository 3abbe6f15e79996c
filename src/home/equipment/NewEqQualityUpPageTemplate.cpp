// The quality-up sub-page as the equipment tab builds it, and the success window's template:
// the centre area (the target's large cell over its two material slots) in a paper panel with
// the confirm button, the hint while nothing is picked, the quality-up board below.
#include "data/config/WindowPathConfig.h"
#include "framework/WindowMgr.h"
#include "home/common/EqUiItem.h"
#include "home/common/UiTips.h"
#include "home/equipment/EqDisplayBoard.h"
#include "home/equipment/NewEqQualityUpPage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {
namespace {

using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::UiFactory;
using platform::Vec2;

const Color kInk{0.35f, 0.22f, 0.1f, 1};
const Color kPaper{0.98f, 0.94f, 0.84f, 1};
const Color kSoft{0.55f, 0.45f, 0.35f, 1};
// The page and board heights feed the placement of the board, its tags and its scroll view below,
// so changing one of them moves all three.
constexpr float kPageHeight = 1016;
constexpr float kBoardHeight = 490;

platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
                      Color color, TextAnchor anchor = TextAnchor::MiddleCenter) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color, anchor);
    // Labels lie on top of buttons and cells, so they must not catch the clicks meant for what is
    // underneath.
    t->raycastTarget = false;
    return t;
}

platform::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size) {
    platform::Image* img = UiFactory::AddImage(UiFactory::Node(parent, name, pos, size), sprite);
    // Same reason as for labels: the pictures inside a centre cell would otherwise cover its
    // button.
    img->raycastTarget = false;
    return img;
}

// One centre cell: quality bottom, the piece, its sub-type mark, the plus of an empty slot.
EqQualityUpCenterEqUiItem* CenterCell(GameObject* parent, const std::string& name, Vec2 pos, float size, NewEqQualityUpPage* page) {
    GameObject* go = UiFactory::Node(parent, name, pos, {size, size});
    auto* cell = go->AddComponent<EqQualityUpCenterEqUiItem>();
    // The quality bottom sits on the cell's own object, next to the button, and is the one image
    // here whose raycastTarget is not switched off, so the whole square can take the click.
    platform::Image* bg = UiFactory::AddImage(go, "");
    cell->bgImg = bg;
    cell->btn = go->AddComponent<platform::Button>();
    // Inner sizes are fractions of the cell, so one function serves both kinds. The target's 160
    // gives a picture of 128 and a mark of 48; a material's 124 gives 99.2 and 37.2.
    cell->eqImg = Picture(go, "eqImg", "", {0, 4}, {size * 0.8f, size * 0.8f});
    cell->eqImg->preserveAspect = true;
    cell->eqSubTypeImg = Picture(go, "eqSubTypeImg", "", {-size * 0.33f, size * 0.33f}, {size * 0.3f, size * 0.3f});
    // A child object of its own, because the page's cells show and hide the plus independently of
    // the piece and the bottom.
    cell->addImg = Picture(go, "addImg", "Texture/qualityup/slot_add", {0, 0}, {size * 0.5f, size * 0.5f});
    cell->levelText = Label(go, "levelText", "Lv.1", {0, -size * 0.38f}, {size, 30}, 22, Color::White());
    cell->levelText->GetGameObject()->AddComponent<platform::Outline>()->effectColor = {0.1f, 0.08f, 0.12f, 1};
    cell->qualityUpPage = page;
    return cell;
}

GameObject* BuildPage(GameObject* root) {
    GameObject* go = UiFactory::FullScreen(root, "NewEqQualityUpPage");
    auto* page = go->AddComponent<NewEqQualityUpPage>();

    GameObject* panel = UiFactory::Node(go, "panel", {0, 213}, {720, 440});
    UiFactory::AddPanel(panel, kPaper);

    // The hint and the centre area fill the same box in the panel and take turns: picking a target
    // hides the hint and shows the centre, and clearing the picks does the reverse.
    GameObject* tips = UiFactory::Node(panel, "tips", {0, 0}, {720, 440});
    Picture(tips, "mark", "Texture/qualityup/target_ring", {0, 60}, {200, 200})->color = {1, 1, 1, 0.5f};
    Picture(tips, "plus", "Texture/qualityup/slot_add", {0, 60}, {90, 90});
    Label(tips, "tipsText", "点击下方的装备选择要升阶的装备", {0, -80}, {660, 60}, 34, kInk);
    Label(tips, "subText", "消耗同类型的装备作为材料，提升装备品质", {0, -135}, {660, 44}, 24, kSoft);
    page->tips = tips;

    GameObject* centre = UiFactory::Node(panel, "centerEqUiItemContainer", {0, 0}, {720, 440});
    Picture(centre, "ring", "Texture/qualityup/target_ring", {0, 110}, {250, 250});
    page->selectToQualityUpEqUiItem = CenterCell(centre, "selectToQualityUpEqUiItem", {0, 110}, 160, page);
    Label(centre, "targetLabel", "升阶装备", {0, 12}, {200, 34}, 24, kInk);
    // Two material cells at x -230 and 230, with their arrows at -126.5 and 126.5 between them and
    // the target. A rule with more items would have entries that no cell can display.
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -230.0f : 230.0f;
        Picture(centre, "arrow_" + std::to_string(i), "Texture/qualityup/link_arrow", {x * 0.55f, 30}, {40, 50});
        // The position in this list is the slot index that links a cell to its rule item and to
        // its entry in eqDataForMaterial.
        page->centerEqUiItemsForMaterial.emplace_back(
            CenterCell(centre, "centerEqUiItemsForMaterial_" + std::to_string(i), {x, 60}, 124, page));
    }
    // The starting state is that of a page without a target: hint visible, centre area and confirm
    // button hidden.
    centre->SetActive(false);
    page->centerEqUiItemContainer = centre;

    // A child of the panel, not of the centre area, which is why the page shows and hides it with
    // a call of its own.
    platform::Button* confirm = UiFactory::MakeButton(panel->GetTransform(), "confirmBtn", "升 阶", {0, -150}, {280, 86},
                                                      "Texture/common/btn_enable");
    auto* img = confirm->GetComponent<platform::Image>();
    img->type = platform::Image::Type::Sliced;
    img->border = {24, 24, 24, 24};
    if (auto* t = confirm->GetGameObject()->GetComponentInChildren<platform::Text>(true)) {
        t->fontSize = 36;
        t->color = Color::White();
        t->GetGameObject()->AddComponent<platform::Outline>()->effectColor = {0.1f, 0.3f, 0.12f, 0.9f};
    }
    confirm->GetGameObject()->SetActive(false);
    page->confirmBtn = confirm;
    page->infoBtn = UiFactory::MakeButton(panel->GetTransform(), "infoBtn", "", {318, 178}, {60, 60}, "Texture/enhance/info_btn", Color::White());

    GameObject* boardGo = platform::Templates::Instantiate(EqDisplayBoardForQualityUpPage::kPrefabPath, go->GetTransform());
    // With centred anchors this gives y = -508 + 245 + 8 = -255. The board's lower edge is then at
    // -500, 8 above the bottom of a page 1016 high.
    boardGo->GetRectTransform()->SetAnchoredPosition({0, -kPageHeight / 2 + kBoardHeight / 2 + 8});
    auto* board = boardGo->GetComponent<EqDisplayBoardForQualityUpPage>();
    // The link is made in both directions: the board needs the page to offer its picks, and the
    // page needs the board to resume, block and rebuild cells.
    board->newEqQualityUpPage = page;
    page->eqDisplayBoardForQualityUpPage = board;
    // Fitted like the enhance page's board: the frame, the scroll view and the tags.
    boardGo->GetRectTransform()->SetSizeDelta({720, kBoardHeight});
    for (const auto& list : {board->tagSelectedBtnList, board->tagUnSelectBtnList})
        for (const auto& ref : list)
            if (platform::Button* b = ref.Get()) {
                auto* rt = b->GetGameObject()->GetRectTransform();
                // Only the height changes; x keeps the spacing from the board's template. 490 / 2
                // - 50 puts the tags at 195, which is 50 below the board's top edge. Both lists
                // get the same height, so a tag does not jump when its state changes.
                rt->SetAnchoredPosition({rt->AnchoredPosition().x, kBoardHeight / 2 - 50});
            }
    if (platform::Transform* view = boardGo->GetTransform()->Find("scrollView"))
        view->GetGameObject()->GetRectTransform()->SetSizeDelta({696, kBoardHeight - 100});

    // Created after the panel and the board, so it comes behind them in the order of the page's
    // children.
    GameObject* tipsGo = platform::Templates::Instantiate(UiTips::kTemplatePath, go->GetTransform());
    if (platform::Transform* shown = tipsGo ? tipsGo->GetTransform()->Find("uiTips") : nullptr) {
        // The page keeps the inner uiTips object, not the root of the template, and that inner
        // object is what SetShown switches. If it is not found, the Ref stays empty and SetShown
        // does nothing.
        page->uiTips = shown->GetGameObject();
        if (platform::Transform* text = shown->Find("panel/tipsText"))
            text->GetGameObject()->GetComponent<platform::Text>()->text =
                "升阶消耗与目标同类型、同子类型的装备作为材料。\n升阶后品质提升一级，属性和等级上限随之提高。\n已强化的材料会返还强化消耗的资源。";
        shown->GetGameObject()->SetActive(false);
    }
    go->SetActive(false);
    return go;
}

// ---- the success window -------------------------------------------------------------------

REGISTER_WINDOW_TYPE(EqQualityUpSuccessWindow, WindowPathConfig::EQ_QUALITY_UP_SUCCESS_WINDOW);

void BuildSuccessWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    // The dimming layer is a child of the root and not of body, so it covers the full screen
    // whatever the size of body.
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.7f});
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, {680, 860});
    auto* w = root.AddComponent<EqQualityUpSuccessWindow>();
    w->body = body->GetTransform();
    // Added before the panel and the ribbon. The rays reach from y 120 to 640 and the panel's top
    // is at 350, so the two overlap and the order of creation matters.
    Picture(body, "rays", "Texture/qualityup/rays", {0, 380}, {520, 520});
    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, -40}, {680, 780}), kPaper);
    GameObject* ribbon = UiFactory::Node(body, "ribbon", {0, 360}, {520, 124});
    UiFactory::AddImage(ribbon, "Texture/widgets/title_ribbon")->raycastTarget = false;
    platform::Text* title = Label(ribbon, "titleText", "升阶成功", {0, 12}, {400, 70}, 44, {1, 0.95f, 0.8f, 1});
    title->GetGameObject()->AddComponent<platform::Outline>()->effectColor = {0.45f, 0.12f, 0.1f, 1};

    // The old piece goes left and the new one right, both enlarged to 1.3 times the normal cell.
    // UpdateData of the window fills them from the copy and from the recomputed view.
    for (int i = 0; i < 2; ++i) {
        GameObject* cell = platform::Templates::Instantiate(EqUiItem::kPrefabPath, body->GetTransform());
        cell->SetName(i == 0 ? "oldEqUiItem" : "newEqUiItem");
        cell->GetRectTransform()->SetAnchoredPosition({i == 0 ? -170.0f : 170.0f, 200});
        cell->GetTransform()->SetLocalScale({1.3f, 1.3f, 1});
        (i == 0 ? w->oldEqUiItem : w->newEqUiItem) = cell->GetComponent<EqUiItem>();
    }
    Picture(body, "arrow", "Texture/enhance/arrow", {0, 200}, {80, 56});

    // Rows sit at y 40, -32, -104 and -176, with a gap of 12 between them. The window fills them
    // from the top and uses one for the level cap, so four rows allow three properties; another
    // property needs another row here.
    for (int i = 0; i < 4; ++i) {
        GameObject* row = UiFactory::Node(body, "propertyItemList_" + std::to_string(i), {0, 40 - 72.0f * i}, {560, 60});
        platform::Image* bg = UiFactory::AddImage(row, "Texture/enhance/row_bg");
        bg->type = platform::Image::Type::Sliced;
        bg->border = {16, 16, 16, 16};
        bg->raycastTarget = false;
        auto* item = row->AddComponent<EqQualityUpSuccessWindowPropertyItem>();
        item->nameText = Label(row, "nameText", "", {-170, 0}, {200, 50}, 28, kInk, TextAnchor::MiddleLeft);
        item->oldValueText = Label(row, "oldValueText", "", {20, 0}, {140, 50}, 28, kSoft);
        Picture(row, "arrow", "Texture/enhance/arrow", {110, 0}, {40, 28});
        item->newValueText = Label(row, "newValueText", "", {200, 0}, {140, 50}, 30, {0.2f, 0.6f, 0.2f, 1});
        // Rows start hidden, and UpdateData activates only those it fills, so unused ones leave
        // empty space at the bottom of the list.
        row->SetActive(false);
        w->propertyItemList.emplace_back(item);
    }

    // Placed 19 below the last row: that row ends at -206 and this block begins at -225. More rows
    // would need it and the close button moved down.
    GameObject* skill = UiFactory::Node(body, "skill", {0, -270}, {560, 90});
    Picture(skill, "frame", "Texture/eqwindows/skill_frame", {-220, 0}, {84, 84});
    w->skillImg = Picture(skill, "skillImg", "", {-220, 0}, {70, 70});
    Label(skill, "skillLabel", "主动技能", {-60, 0}, {180, 50}, 28, kInk);
    // The text is only a starting value; UpdateData writes the real level.
    w->skillText = Label(skill, "skillText", "Lv.1", {120, 0}, {160, 50}, 32, {0.62f, 0.3f, 0.12f, 1});

    platform::Button* close = UiFactory::MakeButton(body->GetTransform(), "closeBtn", "确 定", {0, -370}, {260, 86}, "Texture/common/btn_enable");
    auto* img = close->GetComponent<platform::Image>();
    img->type = platform::Image::Type::Sliced;
    img->border = {24, 24, 24, 24};
    if (auto* t = close->GetGameObject()->GetComponentInChildren<platform::Text>(true)) {
        t->fontSize = 36;
        t->color = Color::White();
        t->GetGameObject()->AddComponent<platform::Outline>()->effectColor = {0.1f, 0.3f, 0.12f, 0.9f};
    }
    // No listener is added here; the window's AddEvent and RemoveEvent attach and detach it
    // through this reference.
    w->closeBtn = close;
}

// Uses the same path constant as the type registration above, so the two have to be changed
// together.
REGISTER_TEMPLATE(WindowPathConfig::EQ_QUALITY_UP_SUCCESS_WINDOW, true, BuildSuccessWindow);

}  // namespace

NewEqQualityUpPage* NewEqQualityUpPage::Build(platform::GameObject* parent) {
    // The caller gets the component, not the object. The page is still inactive and its board
    // unfilled until Init runs.
    GameObject* go = BuildPage(parent);
    return go ? go->GetComponent<NewEqQualityUpPage>() : nullptr;
}

}  // namespace game
