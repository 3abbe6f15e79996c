// The templates of the package window, its cell and the three detail windows.
#include "data/config/WindowPathConfig.h"
#include "home/main/PackageWindow.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"

namespace game {
namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;
using platform::Vec2;

// Used both to register the cell and to load it in BuildPackageWindow, so the two can't drift
// apart.
constexpr const char* kCellPath = "Prefab/Package/PackageWindowItem";
const Color kPanel{0.98f, 0.95f, 0.88f, 1};
const Color kInk{0.35f, 0.22f, 0.1f, 1};
const Color kClose{0.85f, 0.35f, 0.3f, 1};
const Color kGreen{0.4f, 0.78f, 0.4f, 1};

// Text gives up its raycast so that a tap on a caption reaches the button or panel underneath it.
platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
                      Color color = kInk, platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color, anchor);
    t->raycastTarget = false;
    return t;
}

// Same rule as Label: a picture never takes the tap, so an icon laid over a cell doesn't block the
// cell's button.
platform::Image* Picture(GameObject* parent, const std::string& name, const std::string& path, Vec2 pos, Vec2 size) {
    platform::Image* i = UiFactory::AddImage(UiFactory::Node(parent, name, pos, size), path);
    i->raycastTarget = false;
    return i;
}

// A window's dimmed backdrop, its panel with the title ribbon; returns the body.
GameObject* Frame(GameObject& root, WindowBase* w, Vec2 size, const std::string& title, platform::Text** titleText) {
    // The root fills its parent first, because the full-screen backdrop is sized from it.
    root.GetRectTransform()->Stretch();
    // Created before the body, so it is drawn behind it. Its raycast stays on, unlike that of the
    // ribbon, so taps beside the panel end here and don't reach the window below.
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.6f});
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, size);
    // The window gets the body and not the root, so whatever is done to the body leaves the dimmed
    // backdrop in place.
    w->body = body->GetTransform();
    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, 0}, size), kPanel);
    // Sits across the panel's top edge. For a height of 820 the edge is at 410 and the ribbon's
    // centre at 400, so with a height of 124 it reaches from 338 to 462 and stands 52 above the
    // panel.
    GameObject* ribbon = UiFactory::Node(body, "ribbon", {0, size.y / 2 - 10}, {520, 124});
    UiFactory::AddImage(ribbon, "Texture/widgets/title_ribbon")->raycastTarget = false;
    platform::Text* t = Label(ribbon, "title", title, {0, 12}, {400, 70}, 40, {1, 0.95f, 0.8f, 1});
    // Callers with a fixed title pass null; the popups pass a pointer because their title depends
    // on the item.
    if (titleText) *titleText = t;
    return body;
}

// Placed from the panel size, so it follows the corner. For 600 by 820 the centre is at 260, 400:
// the right side ends at 295, 5 inside the panel, and the top stands 25 above it.
platform::Button* CloseButton(GameObject* body, const std::string& name, Vec2 size) {
    return UiFactory::MakeButton(body->GetTransform(), name, "X", {size.x / 2 - 40, size.y / 2 - 10}, {70, 70}, "", kClose);
}

// The item's well: quality background and icon, the owned count and the description under it.
struct Header {
    // Plain pointers into the tree under body, which owns the objects. The builders copy them into
    // the window's Refs straight away, and this struct is dropped when the builder returns.
    platform::Image* bg;
    platform::Image* icon;
    platform::Text* num;
    platform::Text* desc;
};
// Everything hangs off top, the centre height of the well. With top at 220 the well covers 145 to
// 295, the count label is at 260, the count at 210, and the description box covers 15 to 125, so
// content below it has to start under 15.
Header ItemHeader(GameObject* body, float top) {
    Header h{};
    GameObject* well = UiFactory::Node(body, "well", {-170, top}, {150, 150});
    // Background before icon, because later siblings are drawn on top. The icon is 30 smaller,
    // which leaves a rim of 15 all round to show the quality colour.
    h.bg = Picture(well, "ItemBg", "", {0, 0}, {150, 150});
    h.icon = Picture(well, "Item", "", {0, 0}, {120, 120});
    // The text is left aligned, so the left edge matters: 60 minus half of 280 is -80, just right
    // of the well, which ends at -95.
    Label(body, "numLabel", "拥有数量", {60, top + 40}, {280, 44}, 28, kInk, platform::TextAnchor::MiddleLeft);
    h.num = Label(body, "num", "0", {60, top - 10}, {280, 50}, 34, {0.75f, 0.4f, 0.1f, 1}, platform::TextAnchor::MiddleLeft);
    GameObject* descBox = UiFactory::Node(body, "descBox", {0, top - 150}, {500, 110});
    UiFactory::AddImage(descBox, "Texture/widgets/strip_bg", {0.93f, 0.86f, 0.7f, 1})->raycastTarget = false;
    h.desc = Label(descBox, "desc", "", {0, 0}, {470, 100}, 24, Color::White(), platform::TextAnchor::MiddleLeft);
    return h;
}

// The + and - buttons with their disabled looks (no handler) and the selection text between.
struct Stepper {
    // The disabled looks are plain objects because they carry no Button; the window needs them
    // only to switch them on and off.
    platform::Button* addOn;
    GameObject* addOff;
    platform::Button* minusOn;
    GameObject* minusOff;
    platform::Text* selected;
};
// Neither the image nor the label takes a raycast, so this look can't be pressed.
GameObject* DisabledLook(GameObject* body, const std::string& name, const std::string& label, Vec2 pos) {
    GameObject* go = UiFactory::Node(body, name, pos, {90, 90});
    UiFactory::AddImage(go, "Texture/common/btn_disable")->raycastTarget = false;
    Label(go, "Text", label, {0, 0}, {90, 90}, 44, {0.9f, 0.9f, 0.9f, 1});
    return go;
}
// The caller supplies the names because the two popups name their widgets differently. Both looks
// of each sign are left active here, with the disabled one drawn over the enabled one and letting
// taps through, so the window has to choose the visible one as soon as it has a count.
Stepper NumStepper(GameObject* body, float y, const std::string& add, const std::string& addOff, const std::string& minus,
                   const std::string& minusOff, const std::string& selectedName) {
    Stepper s{};
    s.minusOn = UiFactory::MakeButton(body->GetTransform(), minus, "-", {-190, y}, {90, 90}, "Texture/common/btn_enable", Color::White());
    s.minusOff = DisabledLook(body, minusOff, "-", {-190, y});
    s.addOn = UiFactory::MakeButton(body->GetTransform(), add, "+", {190, y}, {90, 90}, "Texture/common/btn_enable", Color::White());
    s.addOff = DisabledLook(body, addOff, "+", {190, y});
    GameObject* pill = UiFactory::Node(body, "selectedBg", {0, y}, {240, 70});
    UiFactory::AddImage(pill, "", {0.3f, 0.22f, 0.16f, 0.9f})->raycastTarget = false;
    s.selected = Label(pill, selectedName, "0/0", {0, 0}, {240, 70}, 34, Color::White());
    return s;
}

// The root itself is the button, and the layers are added from back to front: background, icon,
// count strip, time tag.
void BuildCell(GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({116, 116});
    auto* cell = root.AddComponent<PackageWindowItem>();
    cell->ItemBgImg = UiFactory::AddImage(UiFactory::FullScreen(&root, "ItemBgImg"), "");
    cell->BtnItemDetail = root.AddComponent<platform::Button>();
    // Almost invisible, but it gives the button's own object a graphic for taps to hit.
    UiFactory::AddImage(&root, "", {1, 1, 1, 0.01f});
    cell->ItemImg = Picture(&root, "ItemImg", "", {0, 4}, {92, 92});
    // Tucked into the lower right corner: it covers -20 to 56 across and -56 to -28 down, while
    // the cell ends at 58, which leaves a margin of 2.
    GameObject* count = UiFactory::Node(&root, "ItemQuantityBg", {18, -42}, {76, 28});
    UiFactory::AddImage(count, "", {0, 0, 0, 0.45f})->raycastTarget = false;
    cell->ItemQuantityText = Label(count, "ItemQuantityText", "0", {0, 0}, {72, 28}, 20, Color::White(), platform::TextAnchor::MiddleRight);
    // Upper left corner, covering -60 to 0 across, so it sticks out 2 past the cell's edge at -58.
    GameObject* tag = UiFactory::Node(&root, "timeMask", {-30, 42}, {60, 28});
    UiFactory::AddImage(tag, "", {0.85f, 0.3f, 0.25f, 0.95f})->raycastTarget = false;
    cell->timeMask = tag;
    cell->timeText = Label(tag, "timeText", "", {0, 0}, {60, 28}, 18, Color::White());
    tag->SetActive(false);
    // Hidden on its own as well as through its parent, so activating the tag alone shows an empty
    // red label.
    cell->timeText->GetGameObject()->SetActive(false);
}
REGISTER_TEMPLATE(kCellPath, true, BuildCell);

void BuildPackageWindow(GameObject& root) {
    auto* w = root.AddComponent<PackageWindow>();
    // One size feeds the frame and the close button; pass the same value to both or the button
    // leaves the corner.
    const Vec2 size{680, 1060};
    GameObject* body = Frame(root, w, size, "背包", nullptr);
    w->CloseBtn = CloseButton(body, "CloseBtn", size);
    // Covers 440 down to -500. The ribbon ends at 458, so the list starts 18 below it.
    GameObject* view = UiFactory::Node(body, "scrollView", {0, -30}, {640, 940});
    // Clips the cells that scroll out of the view; the image added next gives the mask its shape.
    view->AddComponent<platform::Mask>();
    UiFactory::AddImage(view, "", {0.9f, 0.83f, 0.7f, 1});
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    GameObject* content = UiFactory::Node(view, "Content", {0, 0}, {640, 940});
    // Anchor and pivot are both at the top centre, so when the content gets taller it grows
    // downwards and the first row stays at the top of the view.
    content->GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->GetRectTransform()->SetPivot({0.5f, 1});
    auto* grid = content->AddComponent<platform::GridLayoutGroup>();
    // The numbers fill the view's width exactly: 5 cells of 116, 4 gaps of 10 and a padding of 10
    // on both sides make 640. A wider cell or a sixth column needs a wider view.
    grid->cellSize = {116, 116};
    grid->spacing = {10, 12};
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    grid->childAlignment = platform::TextAnchor::UpperCenter;
    grid->padding = {10, 10, 16, 16};
    auto* fitter = content->AddComponent<platform::ContentSizeFitter>();
    // The content's height follows the number of rows, which is what makes it scroll. For 11 cells
    // there are 3 rows: 348 for the cells, 24 for the gaps and 32 for the padding, 404 in all.
    fitter->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content->GetRectTransform();
    scroll->horizontal = false;
    w->Content = content;
    w->Item = platform::Resources::LoadTemplate(kCellPath);
}
REGISTER_TEMPLATE(WindowPathConfig::PACKAGE_WINDOW, true, BuildPackageWindow);

void BuildComposeWindow(GameObject& root) {
    auto* w = root.AddComponent<PackageItemDetailNumWindow>();
    const Vec2 size{600, 820};
    platform::Text* title = nullptr;
    GameObject* body = Frame(root, w, size, "", &title);
    // Frame and ItemHeader give their objects general names. The renames here and below make an
    // object's name equal the member that holds it, so it can be looked up by that name.
    title->GetGameObject()->SetName("TextTopTitle");
    w->TextTopTitle = title;
    w->BtnClose = CloseButton(body, "BtnClose", size);
    Header h = ItemHeader(body, 220);
    h.bg->GetGameObject()->SetName("ImgItemBg");
    h.icon->GetGameObject()->SetName("ImgItem");
    h.num->GetGameObject()->SetName("TextItemNum");
    h.desc->GetGameObject()->SetName("TextItemDetailMsg");
    w->ImgItemBg = h.bg;
    w->ImgItem = h.icon;
    w->TextItemNum = h.num;
    w->TextItemDetailMsg = h.desc;

    // The cost of 10 is written out in this text, while the window keeps its own number in
    // EqPieceComposeNumNeed, so a change of the cost has to touch both.
    Label(body, "progressLabel", "合成消耗 (每10个碎片合成1件装备)", {0, -20}, {520, 40}, 24);
    GameObject* groove = UiFactory::Node(body, "ImgProgressBarBg", {0, -70}, {480, 34});
    UiFactory::AddImage(groove, "", {0.25f, 0.2f, 0.18f, 0.85f})->raycastTarget = false;
    platform::Image* fill = UiFactory::AddImage(UiFactory::Node(groove, "ImgProgressBarRate", {0, 0}, {480, 34}), "", {1, 0.75f, 0.25f, 1});
    // With a horizontal fill from the left, progress is a share of the picture being drawn; the
    // node keeps its full 480 width.
    fill->type = platform::Image::Type::Filled;
    fill->fillMethod = platform::Image::FillMethod::Horizontal;
    fill->fillOrigin = platform::Image::Left;
    fill->raycastTarget = false;
    w->ImgProgressBarRate = fill;
    // Child of the groove and added after the fill, so the numbers stay readable on top of the
    // bar.
    w->TextProgressBar = Label(groove, "TextProgressBar", "0/0", {0, 0}, {480, 34}, 24, Color::White());

    Stepper s = NumStepper(body, -180, "BtnAddEnable", "BtnAddDisable", "BtnMinusEnable", "BtnMinusDisable", "BottomSelectedNumText");
    w->BtnAddEnable = s.addOn;
    w->BtnAddDisable = s.addOff;
    w->BtnMinusEnable = s.minusOn;
    w->BtnMinusDisable = s.minusOff;
    w->BottomSelectedNumText = s.selected;
    w->BtnConfirm = UiFactory::MakeButton(body->GetTransform(), "BtnConfirm", "合成", {0, -310}, {260, 90}, "", kGreen);
    w->congratulationPagr = platform::Resources::LoadTemplate(WindowPathConfig::CONGRATULATION_GET_ITEM_PAGE);
}
REGISTER_TEMPLATE(WindowPathConfig::PACKAGE_ITEM_DETAIL_NUM_WINDOW, true, BuildComposeWindow);

void BuildChestWindow(GameObject& root) {
    auto* w = root.AddComponent<PackageResChestDetailWindow>();
    const Vec2 size{600, 760};
    platform::Text* title = nullptr;
    GameObject* body = Frame(root, w, size, "", &title);
    title->GetGameObject()->SetName("topTitleText");
    w->topTitleText = title;
    w->closeBtn = CloseButton(body, "closeBtn", size);
    // The panel is lower than the compose window's, 760 against 820, and has no progress bar, so
    // the header and stepper sit at other heights.
    Header h = ItemHeader(body, 190);
    h.bg->GetGameObject()->SetName("itemBgImg");
    h.icon->GetGameObject()->SetName("itemImg");
    h.num->GetGameObject()->SetName("itemNumText");
    h.desc->GetGameObject()->SetName("itemMsgText");
    w->itemBgImg = h.bg;
    w->itemImg = h.icon;
    w->itemNumText = h.num;
    w->itemMsgText = h.desc;
    Label(body, "useLabel", "选择打开数量", {0, -50}, {520, 40}, 26);
    Stepper s = NumStepper(body, -130, "addEnableBtn", "addDisableBtn", "minusEnableBtn", "minusDisableBtn", "bottomSelectedNumText");
    w->addEnableBtn = s.addOn;
    w->addDisableBtn = s.addOff;
    w->minusEnableBtn = s.minusOn;
    w->minusDisableBtn = s.minusOff;
    w->bottomSelectedNumText = s.selected;
    w->confirmBtn = UiFactory::MakeButton(body->GetTransform(), "confirmBtn", "打开", {0, -270}, {260, 90}, "", kGreen);
    w->congratulationPagr = platform::Resources::LoadTemplate(WindowPathConfig::CONGRATULATION_GET_ITEM_PAGE);
}
REGISTER_TEMPLATE(WindowPathConfig::PACKAGE_RES_CHEST_DETAIL_WINDOW, true, BuildChestWindow);

void BuildPlainWindow(GameObject& root) {
    auto* w = root.AddComponent<PackageItemDetailWindow>();
    const Vec2 size{600, 560};
    platform::Text* title = nullptr;
    GameObject* body = Frame(root, w, size, "", &title);
    title->GetGameObject()->SetName("TextTopTitle");
    w->TextTopTitle = title;
    w->BtnClose = CloseButton(body, "BtnClose", size);
    // No stepper and no confirm button here. With top at 110 the description box ends at -95, well
    // above the panel's lower edge at -280.
    Header h = ItemHeader(body, 110);
    h.bg->GetGameObject()->SetName("ImgItemBg");
    h.icon->GetGameObject()->SetName("ImgItem");
    h.num->GetGameObject()->SetName("TextItemNum");
    h.desc->GetGameObject()->SetName("TextItemDetailMsg");
    w->ImgItemBg = h.bg;
    w->ImgItem = h.icon;
    w->TextItemNum = h.num;
    w->TextItemDetailMsg = h.desc;
}
REGISTER_TEMPLATE(WindowPathConfig::PACKAGE_ITEM_DETAIL_WINDOW, true, BuildPlainWindow);

}  // namespace
}  // namespace game
