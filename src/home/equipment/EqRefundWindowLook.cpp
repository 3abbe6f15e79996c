/*
 * Builds the parts that the recast and resolve windows have in common and returns them in a Frame.
 * Build lays them down from back to front, starting with the dimmed background and ending with the
 * explanation. It adds no listeners and no window component; the calling builder copies the
 * pointers into its window and fills the refund row itself. EmptyText needs a Frame that Build has
 * already filled, while ActionButton depends on nothing but a parent.
 */
#include "home/equipment/EqRefundWindowLook.h"

#include "home/common/UiTips.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"

namespace game::eqrefundlook {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

namespace {
const Color kPanel{0.98f, 0.95f, 0.88f, 1};
constexpr float kCell = 124;
}  // namespace

Frame Build(GameObject& root, const std::string& title, const std::string& tips, const std::string& refundLabel) {
    Frame f;
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.66f});
    f.body = UiFactory::Node(&root, "body", {0, 0}, {700, 1120});
    // The panel spans -560 to 500. The ribbon, 124 high around 510, reaches from 448 to 572 and so
    // straddles its top edge.
    UiFactory::AddPanel(UiFactory::Node(f.body, "panel", {0, -30}, {700, 1060}), kPanel);
    GameObject* ribbon = UiFactory::Node(f.body, "ribbon", {0, 510}, {520, 124});
    UiFactory::AddImage(ribbon, "Texture/widgets/title_ribbon")->raycastTarget = false;
    GameObject* titleGo = UiFactory::Node(ribbon, "titleText", {0, 12}, {400, 70});
    UiFactory::AddText(titleGo, title, 42, {1, 0.95f, 0.8f, 1})->raycastTarget = false;
    titleGo->AddComponent<platform::Outline>()->effectColor = {0.45f, 0.12f, 0.1f, 1};
    f.closeBtn = UiFactory::MakeButton(f.body->GetTransform(), "closeBtn", "", {310, 470}, {76, 76}, "Texture/eqwindows/close_btn", Color::White());
    f.infoBtn = UiFactory::MakeButton(f.body->GetTransform(), "infoBtn", "", {-300, 420}, {60, 60}, "Texture/eqwindows/info_btn", Color::White());

    GameObject* view = UiFactory::Node(f.body, "scrollView", {0, 100}, {650, 600});
    platform::Image* well = UiFactory::AddImage(view, "Texture/eqboard/board_well");
    well->type = platform::Image::Type::Sliced;
    well->border = {24, 24, 24, 24};
    // The mask cuts the cells to the shape of the image on this same node, which is why the image
    // is added first.
    view->AddComponent<platform::Mask>();
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;
    // Starts with no height; the size fitter below sets it from the number of cells.
    GameObject* content = UiFactory::Node(view, "container", {0, 0}, {650, 0});
    auto* rt = content->GetRectTransform();
    // Anchor and pivot are both at the top, so the list grows downwards and its first row stays at
    // the top of the view. With a centred pivot it would grow both ways.
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, 0});
    auto* grid = content->AddComponent<platform::GridLayoutGroup>();
    grid->cellSize = {kCell, kCell};
    grid->spacing = {18, 18};
    grid->padding = {0, 0, 20, 20};
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    // Four columns take 4 * 124 + 3 * 18 = 550 of the 650 units, leaving 50 on either side.
    grid->constraintCount = 4;
    grid->childAlignment = platform::TextAnchor::UpperCenter;
    // Four rows need 4 * 124 + 3 * 18 + 40 = 590 and fit the view's 600; a fifth makes it 732, so
    // scrolling starts with the 17th piece.
    content->AddComponent<platform::ContentSizeFitter>()->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rt;
    f.container = rt;
    f.listView = view;

    f.refundRow = UiFactory::Node(f.body, "refund", {0, -330}, {650, 200});
    platform::Image* refundBg = UiFactory::AddImage(f.refundRow, "Texture/eqwindows/section_well");
    refundBg->type = platform::Image::Type::Sliced;
    refundBg->border = {20, 20, 20, 20};
    refundBg->raycastTarget = false;
    // Centred near the row's top edge at 100, so the label plate sits half across it, from 74 to
    // 118.
    UiFactory::AddImage(UiFactory::Node(f.refundRow, "labelBg", {-200, 96}, {200, 44}), "Texture/eqwindows/section_title")->raycastTarget = false;
    UiFactory::AddText(UiFactory::Node(f.refundRow, "label", {-200, 96}, {200, 44}), refundLabel, 26, {1, 0.96f, 0.85f, 1})->raycastTarget = false;

    GameObject* tipsGo = platform::Templates::Instantiate(UiTips::kTemplatePath, root.GetTransform());
    if (tipsGo) {
        auto* holder = tipsGo->GetComponent<UiTips>();
        // If the template or its inner part is absent this stays null, and the windows check for
        // null before showing it.
        f.uiTips = holder ? holder->uiTips.Get() : nullptr;
        if (platform::Transform* text = f.uiTips ? f.uiTips->GetTransform()->Find("panel/tipsText") : nullptr)
            if (auto* t = text->GetGameObject()->GetComponent<platform::Text>()) t->text = tips;
        if (f.uiTips) f.uiTips->SetActive(false);
    }
    return f;
}

// Hangs on the view rather than the grid, so the layout doesn't treat it as a cell and it doesn't
// scroll. It starts hidden; the window shows it once it knows the list is empty.
platform::Text* EmptyText(const Frame& frame, const std::string& name, const std::string& text) {
    GameObject* go = UiFactory::Node(frame.listView, name, {0, 0}, {560, 120});
    platform::Text* t = UiFactory::AddText(go, text, 30, {0.55f, 0.42f, 0.3f, 1});
    t->raycastTarget = false;
    go->SetActive(false);
    return t;
}

// Leaves the node without a button, because the callers differ: one needs a plain button, another
// one that can be disabled. Until the caller adds it, the node is just a picture with a label.
GameObject* ActionButton(platform::Transform* parent, const std::string& name, const std::string& label, platform::Vec2 pos) {
    GameObject* go = UiFactory::Node(parent, name, pos, {240, 90});
    platform::Image* img = UiFactory::AddImage(go, "Texture/common/btn_enable");
    img->type = platform::Image::Type::Sliced;
    img->border = {24, 24, 24, 24};
    GameObject* text = UiFactory::FullScreen(go, "Text");
    platform::Text* t = UiFactory::AddText(text, label, 36, Color::White());
    t->raycastTarget = false;
    text->AddComponent<platform::Outline>()->effectColor = {0.1f, 0.3f, 0.15f, 1};
    return go;
}

}  // namespace game::eqrefundlook
