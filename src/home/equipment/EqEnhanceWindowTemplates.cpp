// The templates of the enhance and the break-through window: one layout for the twins, on a
// dimmed screen: the piece (cell, name, sub-type, battle value), three base-property rows
// with the value after the next step, three break-through rows, the cost slots and the
// state's button.
#include "data/config/WindowPathConfig.h"
#include "framework/WindowMgr.h"
#include "home/common/EqUiItem.h"
#include "home/common/TouchStartAndTouchEndBtn.h"
#include "home/equipment/EqBreakThroughWindow.h"
#include "home/equipment/EqEnhanceWindow.h"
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

// Ink is for titles, names and current values, green for the values a step would lead to; the two
// columns of a property row differ by this colour alone.
const Color kInk{0.35f, 0.22f, 0.1f, 1};
const Color kPaper{0.98f, 0.94f, 0.84f, 1};
const Color kGreen{0, 0.55f, 0, 1};
const Color kSoft{0.55f, 0.45f, 0.35f, 1};

// Each text gets a child node of its own, so its position and size are set apart from the parent's
// graphic. The raw pointer returned is only for wiring; the component belongs to the new node.
platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
                      Color color, TextAnchor anchor = TextAnchor::MiddleCenter) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color, anchor);
    // Takes the label out of hit testing, so text laid over a button or beside it neither catches
    // a touch nor widens the area that can be pressed.
    t->raycastTarget = false;
    return t;
}

platform::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size) {
    platform::Image* img = UiFactory::AddImage(UiFactory::Node(parent, name, pos, size), sprite);
    img->raycastTarget = false;
    return img;
}

// The sliced image keeps its 16-unit corners and stretches only the middle, so one sprite serves
// both the 600x50 property rows and the 198x56 cost slots without distorted edges.
GameObject* Row(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* row = UiFactory::Node(parent, name, pos, size);
    platform::Image* img = UiFactory::AddImage(row, "Texture/enhance/row_bg");
    img->type = platform::Image::Type::Sliced;
    img->border = {16, 16, 16, 16};
    img->raycastTarget = false;
    return row;
}

// Builds a standard button, then restyles the parts MakeButton created. It relies on the Image
// sitting on the button's own object, while the caption is looked up among the children and
// skipped if there is none.
platform::Button* GreenButton(GameObject* parent, const std::string& name, const std::string& label, Vec2 pos, Vec2 size) {
    platform::Button* b = UiFactory::MakeButton(parent->GetTransform(), name, label, pos, size, "Texture/common/btn_enable");
    auto* img = b->GetComponent<platform::Image>();
    img->type = platform::Image::Type::Sliced;
    img->border = {24, 24, 24, 24};
    if (auto* t = b->GetGameObject()->GetComponentInChildren<platform::Text>(true)) {
        t->fontSize = 38;
        t->color = Color::White();
        t->GetGameObject()->AddComponent<platform::Outline>()->effectColor = {0.1f, 0.3f, 0.12f, 0.9f};
    }
    return b;
}

// The line is created before the plate, so the plate draws over its middle: of the 600 units, 200
// stay visible on each side. Swapping the two calls would run the line across the title.
void Section(GameObject* body, const std::string& name, const std::string& title, float y) {
    Picture(body, name + "Line", "Texture/enhance/row_bg", {0, y}, {600, 6})->color = {0.8f, 0.65f, 0.4f, 0.8f};
    GameObject* plate = UiFactory::Node(body, name, {0, y}, {200, 44});
    UiFactory::AddPanel(plate, {0.9f, 0.78f, 0.55f, 1})->raycastTarget = false;
    Label(plate, "Text", title, {0, 0}, {200, 44}, 28, kInk);
}

// W is needed because AddComponent must create the concrete twin; the wiring below uses only
// fields both twins share, so a change here alters both windows. Creation order is also drawing
// order: the backdrop comes first, then the panel, then what lies on it.
template <class W>
void BuildEnhanceWindow(GameObject& root, const std::string& title) {
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.62f});
    auto* w = root.AddComponent<W>();
    // Positions below are offsets from the middle of this 660x1040 body, whose top edge is at 520.
    // The ribbon, centred at 505 and 76 high, reaches 543 and so stands 23 above the panel.
    GameObject* body = UiFactory::Node(&root, "body", {0, 10}, {660, 1040});
    w->body = body->GetTransform();
    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, 0}, {660, 1040}), kPaper)->raycastTarget = false;
    GameObject* ribbon = UiFactory::Node(body, "title", {0, 505}, {360, 76});
    UiFactory::AddImage(ribbon, "Texture/enhance/title_ribbon")->raycastTarget = false;
    Label(ribbon, "Text", title, {0, 4}, {300, 60}, 40, {1, 0.88f, 0.5f, 1});
    w->closeBtn = UiFactory::MakeButton(body->GetTransform(), "closeBtn", "X", {292, 482}, {68, 68}, "", {0.9f, 0.35f, 0.25f, 1});

    // The piece.
    GameObject* cellGo = platform::Templates::Instantiate(EqUiItem::kPrefabPath, body->GetTransform());
    // The cell comes from its own template, so it is placed and scaled here instead of being built
    // at another size; the scale enlarges everything inside it by the same 1.3.
    cellGo->GetRectTransform()->SetAnchoredPosition({-200, 340});
    cellGo->GetTransform()->SetLocalScale({1.3f, 1.3f, 1});
    w->eqUiItem = cellGo->GetComponent<EqUiItem>();
    // Name and sub-type are left-aligned with equal centre and width, so both start at 80 - 340 /
    // 2 = -90. Changing one width alone would break that shared edge.
    w->nameText = Label(body, "nameText", "", {80, 385}, {340, 50}, 36, kInk, TextAnchor::MiddleLeft);
    w->subTypeText = Label(body, "subTypeText", "", {80, 338}, {340, 40}, 26, kSoft, TextAnchor::MiddleLeft);
    GameObject* power = UiFactory::Node(body, "battleValue", {40, 285}, {260, 50});
    UiFactory::AddImage(power, "Texture/home/value_plate")->raycastTarget = false;
    Picture(power, "icon", "Texture/home/power_icon", {-100, 0}, {40, 40});
    Label(power, "title", "战力", {-50, 0}, {60, 44}, 24, {1, 0.85f, 0.45f, 1});
    w->battleValueText = Label(power, "battleValueText", "0", {50, 0}, {140, 46}, 30, Color::White());

    Section(body, "baseTitle", "基础属性", 212);
    // The rows sit at 160, 104 and 48; with a height of 50 and a step of 56, 6 units stay free
    // between them. List index 0 is the top row.
    for (int i = 0; i < 3; ++i) {
        GameObject* row = Row(body, "enhanceBasePropertyItemList_" + std::to_string(i), {0, 160 - 56.0f * i}, {600, 50});
        auto* item = row->AddComponent<EqEnhanceBasePropertyItem>();
        item->titleText = Label(row, "titleText", "", {-190, 0}, {200, 44}, 30, kInk, TextAnchor::MiddleLeft);
        item->curValueText = Label(row, "curValueText", "", {0, 0}, {140, 44}, 30, kInk);
        item->arrowImg = Picture(row, "arrowImg", "Texture/enhance/arrow", {100, 0}, {44, 30});
        item->valueAfterEnhanceText = Label(row, "valueAfterEnhanceText", "", {205, 0}, {150, 44}, 30, kGreen);
        w->enhanceBasePropertyItemList.emplace_back(item);
    }

    Section(body, "breakThroughTitle", "突破属性", -16);
    for (int i = 0; i < 3; ++i) {
        GameObject* row = Row(body, "enhanceBreakThroughPropertyItemList_" + std::to_string(i), {0, -68 - 56.0f * i}, {600, 50});
        auto* item = row->AddComponent<EqEnhanceBreakThroughPropertyItem>();
        item->nameText = Label(row, "nameText", "", {-160, 0}, {260, 44}, 28, kInk, TextAnchor::MiddleLeft);
        item->oldText = Label(row, "oldText", "", {30, 0}, {120, 44}, 28, kInk);
        item->arrowImg = Picture(row, "arrowImg", "Texture/enhance/arrow", {115, 0}, {44, 30});
        item->newText = Label(row, "newText", "", {200, 0}, {120, 44}, 28, kGreen);
        // The lock and the up arrow share one spot at the row's right end, so showing both at once
        // would draw one over the other.
        item->lockImg = Picture(row, "lockImg", "Texture/enhance/lock", {272, 0}, {30, 36})->GetGameObject();
        item->upImg = Picture(row, "upImg", "Texture/enhance/up", {272, 0}, {26, 30})->GetGameObject();
        GameObject* tag = Picture(row, "newTag", "Texture/enhance/new_tag", {-255, 22}, {60, 30})->GetGameObject();
        // The caption is a child of the tag, so switching newTag on or off takes the text with it.
        Label(tag, "Text", "新", {0, 0}, {60, 30}, 20, Color::White());
        item->newTag = tag;
        // Despite the field's name, this is the row's own rect transform, not a fitter component.
        item->contentSizeFitter = row->GetRectTransform();
        // These rows start hidden, unlike the base-property rows, because a piece may fill fewer
        // than three.
        row->SetActive(false);
        w->enhanceBreakThroughPropertyItemList.emplace_back(item);
    }

    // The cost, need first, then what the player holds.
    GameObject* needRes = UiFactory::Node(body, "needRes", {0, -290}, {620, 70});
    // Slot centres are -205, 0 and 205, which leaves 7 units between slots 198 wide and a total of
    // 608 within the 620 of needRes.
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = Row(needRes, "needResItemGameObjList_" + std::to_string(i), {-205 + 205.0f * i, 0}, {198, 56});
        // Keeps an icon that isn't square undistorted inside its 44x44 box.
        Picture(slot, "icon", "", {-72, 0}, {44, 44})->preserveAspect = true;
        platform::Text* num = Label(slot, "numText", "", {22, 0}, {140, 48}, 24, kInk);
        // A long cost runs past the 140 units on one line instead of wrapping out of the slot.
        num->horizontalOverflow = platform::Text::Overflow::Overflow;
        // The slot is handed over as a bare object with no fields for its icon and number, so
        // whoever fills it has to find those children; renaming or reordering them can break that.
        w->needResItemGameObjList.emplace_back(slot);
    }
    w->needRes = needRes;

    platform::Button* enhance = GreenButton(body, "enhanceBtn", "强 化", {0, -400}, {300, 96});
    // Holding to repeat needs the press and the release separately, which a plain click can't
    // give, so this button alone carries the touch component and is stored through it.
    auto* touch = enhance->GetGameObject()->AddComponent<TouchStartAndTouchEndBtn>();
    touch->btn = enhance;
    w->enhanceBtn = touch;
    // A child of the button, so it disappears with it. Its top edge is at -66 + 17 = -49, just
    // below the button's lower edge at -48.
    Label(enhance->GetGameObject(), "holdHint", "长按连续强化", {0, -66}, {300, 34}, 22, kSoft);
    w->breakThroughBtn = GreenButton(body, "breakThroughBtn", "突 破", {0, -400}, {300, 96});
    w->maxBtn = GreenButton(body, "maxBtn", "前往升阶", {0, -400}, {300, 96});
    w->maxText = Label(body, "maxText", "已达当前品质的最高等级", {0, -300}, {600, 50}, 30, {0.62f, 0.3f, 0.12f, 1})->GetGameObject();
    // The mark covers -275 to -385 and overlaps both maxText and the cost slots, so the states
    // must not show them together.
    GameObject* mark = Picture(body, "maxImg", "Texture/enhance/max_mark", {0, -330}, {220, 110})->GetGameObject();
    Label(mark, "Text", "已满级", {0, -5}, {160, 50}, 30, {0.36f, 0.2f, 0.04f, 1});
    w->maxImg = mark;
    // Leaves the enhance state as the starting look: its button and the cost stay active. The
    // three buttons share one position, so exactly one may be visible. Get() turns the Ref into a
    // plain pointer, since the braced list needs a single element type.
    for (GameObject* go : {w->breakThroughBtn->GetGameObject(), w->maxBtn->GetGameObject(), w->maxText.Get(), mark}) go->SetActive(false);
}

// The path is the key that joins a window class to its template, so each class must be registered
// under the same constant as its builder below.
REGISTER_WINDOW_TYPE(EqEnhanceWindow, WindowPathConfig::EQ_ENHANCE);
REGISTER_WINDOW_TYPE(EqBreakThroughWindow, WindowPathConfig::EQ_BREAK_THROUGH_WINDOW);
REGISTER_TEMPLATE(WindowPathConfig::EQ_ENHANCE, true, [](GameObject& root) { BuildEnhanceWindow<EqEnhanceWindow>(root, "强化"); });
REGISTER_TEMPLATE(WindowPathConfig::EQ_BREAK_THROUGH_WINDOW, true,
                  [](GameObject& root) { BuildEnhanceWindow<EqBreakThroughWindow>(root, "突破"); });

}  // namespace
}  // namespace game
