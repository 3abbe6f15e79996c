// The equipment tab's template "Prefab/Home/EqPage", for the portrait screen between the home
// page's two bars: the two tags with the recast and resolve buttons on top, then the enhance
// sub-page (the enhance panel, or the hint while nothing is picked, over the equipment board)
// or the quality-up sub-page.
#include "home/common/EqUiItem.h"
#include "home/common/RedPoint.h"
#include "home/common/UiTips.h"
#include "home/equipment/EqDisplayBoard.h"
#include "home/equipment/EqEnhancePage.h"
#include "home/equipment/EqEnhanceProperty.h"
#include "home/equipment/EqPage.h"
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
const Color kCream{1, 0.96f, 0.86f, 1};
const Color kPaper{0.98f, 0.94f, 0.84f, 1};
constexpr float kPageHeight = 1016;  // from the top bar's foot to the bottom bar's top
// The page's coordinates run from its centre, so it spans -508 to 508. This height is used twice,
// to size the board in FitBoard and to place it in BuildEnhancePage; both must use the same value
// or the board drifts off its slot.
constexpr float kBoardHeight = 490;

// Gives up raycasts so that a text lying over a button or a cell doesn't take the click meant for
// it.
platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
                      Color color, TextAnchor anchor = TextAnchor::MiddleCenter) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color, anchor);
    t->raycastTarget = false;
    return t;
}

platform::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size) {
    platform::Image* img = UiFactory::AddImage(UiFactory::Node(parent, name, pos, size), sprite);
    img->raycastTarget = false;
    return img;
}

// Puts the background on the row's own node, so it has to have no other image. Slicing keeps the
// corners unstretched: a row 48 high with a border of 16 at top and bottom leaves 16 for the
// middle, so a row lower than 32 would have no middle left.
platform::Image* SlicedRow(GameObject* go, float border = 16) {
    platform::Image* img = UiFactory::AddImage(go, "Texture/enhance/row_bg");
    img->type = platform::Image::Type::Sliced;
    img->border = {border, border, border, border};
    img->raycastTarget = false;
    return img;
}

// A button on the shared green or grey sprite that SwitchState swaps.
platform::Button* GreenButton(GameObject* parent, const std::string& name, const std::string& label, Vec2 pos, Vec2 size,
                              int fontSize = 36) {
    platform::Button* b = UiFactory::MakeButton(parent->GetTransform(), name, label, pos, size, "Texture/common/btn_enable");
    auto* img = b->GetComponent<platform::Image>();
    img->type = platform::Image::Type::Sliced;
    img->border = {24, 24, 24, 24};
    // MakeButton hands back only the button, so its label is looked up among the children; a
    // button without one just keeps its default look.
    if (auto* t = b->GetGameObject()->GetComponentInChildren<platform::Text>(true)) {
        t->fontSize = fontSize;
        t->color = Color::White();
        t->GetGameObject()->AddComponent<platform::Outline>()->effectColor = {0.1f, 0.3f, 0.12f, 0.9f};
    }
    return b;
}

// Builds one look of a tag. Each tag is two buttons at the same spot, one per look, and switching
// tags means showing one and hiding the other rather than changing a sprite.
platform::Button* TagButton(GameObject* root, const std::string& name, const std::string& label, float x, bool selected) {
    platform::Button* b = UiFactory::MakeButton(root->GetTransform(), name, label, {x, 465}, {200, 70},
                                                selected ? "Texture/eqboard/tag_on" : "Texture/eqboard/tag_off");
    if (auto* t = b->GetGameObject()->GetComponentInChildren<platform::Text>(true)) {
        t->fontSize = 32;
        t->color = selected ? Color{0.36f, 0.2f, 0.04f, 1} : Color{0.93f, 0.88f, 0.78f, 1};
    }
    return b;
}

// The board's template is laid out for 800 units; here it gets what is left under the panel:
// the frame and the scroll view shrink, the tags move up with the top edge.
void FitBoard(EqDisplayBoard* board, float height) {
    GameObject* go = board->GetGameObject();
    go->GetRectTransform()->SetSizeDelta({720, height});
    // Both lists move together, because the selected and the unselected look of a tag must stay at
    // the same height.
    for (const auto& list : {board->tagSelectedBtnList, board->tagUnSelectBtnList})
        for (const auto& ref : list)
            if (platform::Button* b = ref.Get()) {
                auto* rt = b->GetGameObject()->GetRectTransform();
                // Only the height changes. For a board of 490 the tags go to 245 - 50 = 195, which
                // is 50 below the top edge.
                rt->SetAnchoredPosition({rt->AnchoredPosition().x, height / 2 - 50});
            }
    // The 100 units taken off leave room for the tags: 490 gives a view 390 high.
    if (platform::Transform* view = go->GetTransform()->Find("scrollView")) view->GetGameObject()->GetRectTransform()->SetSizeDelta({696, height - 100});
}

// Builds the enhance panel and ties it to the sub-page in both directions, so the sub-page's
// component must exist before this is called. The panel ends up hidden, since nothing is picked
// when the page opens.
void BuildPanel(GameObject* page, EqEnhancePage* enhancePage) {
    GameObject* node = UiFactory::Node(page, "EqEnhanceProperty", {0, 213}, {720, 440});
    UiFactory::AddPanel(node, kPaper);
    auto* panel = node->AddComponent<EqEnhanceProperty>();
    panel->eqEnhancePage = enhancePage;

    // The piece on the left: its large cell and its battle value.
    GameObject* cellGo = platform::Templates::Instantiate(EqUiItem::kPrefabPath, node->GetTransform());
    cellGo->GetRectTransform()->SetAnchoredPosition({-245, 82});
    cellGo->GetTransform()->SetLocalScale({1.35f, 1.35f, 1});
    panel->eqUiItem = cellGo->GetComponent<EqUiItem>();
    GameObject* power = UiFactory::Node(node, "battleValue", {-240, -40}, {210, 50});
    UiFactory::AddImage(power, "Texture/home/value_plate")->raycastTarget = false;
    Picture(power, "icon", "Texture/home/power_icon", {-80, 0}, {40, 40});
    Label(power, "title", "战力", {-38, 0}, {60, 44}, 24, {1, 0.85f, 0.45f, 1});
    panel->battleValueText = Label(power, "battleValueText", "0", {45, 0}, {120, 46}, 30, Color::White());

    // The base properties on the right.
    Label(node, "propertyTitle", "基础属性", {-20, 185}, {200, 40}, 28, kInk, TextAnchor::MiddleLeft);
    // Rows are 48 high and 56 apart, at 135, 79 and 23, which leaves gaps of 8. The position in
    // the list is the row's number from the top.
    for (int i = 0; i < 3; ++i) {
        GameObject* row = UiFactory::Node(node, "eqEnhanceBaseProperty_" + std::to_string(i), {105, 135 - 56.0f * i}, {400, 48});
        SlicedRow(row);
        auto* prop = row->AddComponent<EqEnhanceBaseProperty>();
        prop->curValueText = Label(row, "curValueText", "{0}：{1}", {10, 0}, {360, 44}, 30, kInk, TextAnchor::MiddleLeft);
        panel->eqEnhanceBaseProperty.emplace_back(prop);
    }

    // What the next step costs, need first, then what the player holds.
    for (int i = 0; i < 3; ++i) {
        // Three cells 210 wide at -230, 0 and 230, so 20 units stay free between neighbours.
        GameObject* row = UiFactory::Node(node, "needResItemGameObjList_" + std::to_string(i), {-230 + 230.0f * i, -100}, {210, 54});
        SlicedRow(row);
        // The slot is square; keeping the aspect stops an icon of another shape from being
        // stretched to fill it.
        Picture(row, "icon", "", {-75, 0}, {46, 46})->preserveAspect = true;
        Label(row, "numText", "0/0", {25, 0}, {150, 48}, 26, kInk);
        panel->needResItemGameObjList.emplace_back(row);
    }
    // Lies on the same strip as the cost cells, at -100, so the tip and the cells are not meant to
    // be visible together. It starts hidden, further down.
    panel->goBreakThroughTipText = Label(node, "goBreakThroughTipText", "已达当前品质的最高等级，升阶后可继续强化", {0, -100},
                                         {680, 50}, 26, {0.62f, 0.3f, 0.12f, 1});

    // This pair fills -265 to -15 and 15 to 265. The two buttons after it are centred on the same
    // row and would cover both, so the panel shows either the pair or one of the centred ones.
    panel->enhanceBtn = GreenButton(node, "enhanceBtn", "强 化", {-140, -172}, {250, 86});
    panel->oneClickEnhanceBtn = GreenButton(node, "oneClickEnhanceBtn", "一键强化", {140, -172}, {250, 86});
    panel->breakThroughBtn = GreenButton(node, "breakThroughBtn", "突 破", {0, -172}, {280, 86});
    panel->goEqQualityPageBtn = GreenButton(node, "goEqQualityPageBtn", "前往升阶", {0, -172}, {280, 86});
    // The starting state is plain enhancing: the pair and the cost cells stay visible, the two
    // centred buttons and the tip do not.
    for (platform::Button* b : {panel->breakThroughBtn.Get(), panel->goEqQualityPageBtn.Get()}) b->GetGameObject()->SetActive(false);
    panel->goBreakThroughTipText->GetGameObject()->SetActive(false);

    // The sub-page gets the same objects the panel holds, not copies. Its confirmBtn is the
    // panel's enhanceBtn, so a listener added through either name lands on one button.
    enhancePage->eqEnhanceProperty = panel;
    enhancePage->eqUiItem = panel->eqUiItem;
    enhancePage->confirmBtn = panel->enhanceBtn;
    // A child of the panel, not of the page, so it disappears with the panel while the hint is up.
    enhancePage->infoBtn = UiFactory::MakeButton(node->GetTransform(), "infoBtn", "", {318, 178}, {60, 60}, "Texture/enhance/info_btn",
                                                 Color::White());
    node->SetActive(false);
}

// Fills the sub-page from back to front: hint, panel, board, then the explanation last so that it
// lies over the others. The component is added first because the later steps store their results
// in it.
void BuildEnhancePage(GameObject* root, EqPage* eqPage) {
    GameObject* page = UiFactory::FullScreen(root, "EqEnhancePage");
    auto* enhancePage = page->AddComponent<EqEnhancePage>();
    eqPage->eqEnhancePage = enhancePage;

    // Same position and size as the panel in BuildPanel, so the two swap places without anything
    // else moving. Change one rectangle and the other has to follow.
    GameObject* tips = UiFactory::Node(page, "tips", {0, 213}, {720, 440});
    UiFactory::AddPanel(tips, kPaper);
    Picture(tips, "mark", "Texture/eq_sub_type_icon/1_1", {0, 60}, {120, 120})->color = {1, 1, 1, 0.35f};
    Label(tips, "tipsText", "点击下方的装备进行强化", {0, -40}, {640, 60}, 34, kInk);
    Label(tips, "subText", "强化提升装备的基础属性，每20级需突破一次", {0, -100}, {640, 44}, 24, {0.55f, 0.45f, 0.35f, 1});
    enhancePage->tips = tips;

    BuildPanel(page, enhancePage);

    GameObject* boardGo = platform::Templates::Instantiate(EqDisplayBoardForEqEnhancePage::kPrefabPath, page->GetTransform());
    // Works out to -508 + 245 + 8 = -255, so the board reaches from -500 to -10. The panel's lower
    // edge is at 213 - 220 = -7, which leaves 3 units between them.
    boardGo->GetRectTransform()->SetAnchoredPosition({0, -kPageHeight / 2 + kBoardHeight / 2 + 8});
    auto* board = boardGo->GetComponent<EqDisplayBoardForEqEnhancePage>();
    // Must follow the instantiation, since it overwrites the sizes that the board's own template
    // has set.
    FitBoard(board, kBoardHeight);
    enhancePage->eqDisplayBoardForEqEnhancePage = board;

    GameObject* tipsGo = platform::Templates::Instantiate(UiTips::kTemplatePath, page->GetTransform());
    // The instance is only a holder; the part to show and hide is its child. The sub-page
    // therefore keeps the child, and switching the holder instead would leave the child's own
    // hidden state in force.
    if (platform::Transform* shown = tipsGo->GetTransform()->Find("uiTips")) {
        enhancePage->uiTips = shown->GetGameObject();
        if (platform::Transform* text = shown->Find("panel/tipsText"))
            text->GetGameObject()->GetComponent<platform::Text>()->text =
                "强化消耗金币和强化石，提升装备的基础属性。\n每20级需消耗突破石突破后才能继续强化。\n达到品质最高等级后，升阶可提升等级上限。";
        shown->GetGameObject()->SetActive(false);
    }
}

// Adds the page component before the sub-pages are built, because BuildEnhancePage writes its
// result into it.
void BuildEqPage(GameObject& root) {
    auto* rt = root.GetRectTransform();
    rt->SetSizeDelta({750, kPageHeight});
    rt->SetAnchoredPosition({0, -8});
    auto* eqPage = root.AddComponent<EqPage>();

    const char* labels[2] = {"强化", "升阶"};
    // Tags are 200 wide at -255 and -45, with a gap of 10. The index ties the lists together:
    // entry i of both button lists is the same tag, 0 for enhance and 1 for quality-up.
    for (int i = 0; i < 2; ++i) {
        platform::Button* off = TagButton(&root, "tagUnSelectBtn_" + std::to_string(i), labels[i], -255 + 210.0f * i, false);
        platform::Button* on = TagButton(&root, "tagSelectBtn_" + std::to_string(i), labels[i], -255 + 210.0f * i, true);
        // The page opens on tag 0, so exactly one look of each tag is visible: the selected one
        // for 0, the unselected one for 1.
        off->GetGameObject()->SetActive(i != 0);
        on->GetGameObject()->SetActive(i == 0);
        // The quality-up tag's dot; opening the sub-page clears it, so the selected tag needs none.
        if (i == 1) RedPoint::AddTo(off->GetGameObject(), RedPointPos::QualityUp, {90, 28});
        eqPage->tagUnSelectBtn.emplace_back(off);
        eqPage->tagSelectBtn.emplace_back(on);
    }
    // This button covers 105 to 235 and the next one 243 to 373, just inside the page's right edge
    // at 375. Wider buttons or larger text would need the tags moved too.
    eqPage->recastBtn = UiFactory::MakeButton(root.GetTransform(), "recastBtn", "重铸", {170, 465}, {130, 66}, "", {0.45f, 0.7f, 0.95f, 1});
    RedPoint::AddTo(eqPage->recastBtn->GetGameObject(), RedPointPos::Recast, {58, 26});
    eqPage->ResovleBtn = UiFactory::MakeButton(root.GetTransform(), "ResovleBtn", "分解", {308, 465}, {130, 66}, "", {0.93f, 0.55f, 0.35f, 1});

    BuildEnhancePage(&root, eqPage);
    eqPage->eqQualityUpPage = NewEqQualityUpPage::Build(&root);
}

// Ties the builder to the prefab path, so that instantiating that path runs BuildEqPage on the new
// root.
REGISTER_TEMPLATE(EqPage::kPrefabPath, true, BuildEqPage);

}  // namespace
}  // namespace game
