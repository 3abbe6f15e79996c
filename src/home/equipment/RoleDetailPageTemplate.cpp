// The role detail tab's template (RoleDetailPage::kTemplatePath), built in code for the space
// between the home page's two bars (750 x 1000, centred 20 below the screen's middle):
//   heroStage           the hero's window onto the road, with the model (heroDisplay) standing
//                       in it; the model is drawn on the "UI" layer just above the home canvas,
//                       so nothing of this page may lie over it
//   maxHpText … apDefenceText   the five lines; weaponEqUiItem, armorEqUiItem, subWeaponEqUiItem
//                       the worn cells (each the shared cell in a place of its own)
//   propertyDetailBtn   opens detailPropertyBoard (ten lines over the lower half), shown with
//                       fullScreenBtn, a clear full-screen button that closes it
//   eqDisplayBoard      the shared board, scaled to the lower half
#include <string>

#include "battle/hero/HeroAniName.h"
#include "battle/hero/HeroAnimationCtrl.h"
#include "data/config/PrefabPathConfig.h"
#include "home/common/EqUiItem.h"
#include "home/equipment/EqDisplayBoard.h"
#include "home/equipment/RoleDetailPage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {
namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;
using platform::Vec2;

const std::string kArt = "Texture/roledetail/";
const Color kCream{1, 0.96f, 0.86f, 1};
const Color kInk{0.35f, 0.22f, 0.1f, 1};
constexpr float kHeroScale = 1.7f;  // the model a little larger than on the road

platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
                      Color color, platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color, anchor);
    t->raycastTarget = false;
    return t;
}

platform::Text* Line(GameObject* parent, const std::string& name, float y) {
    GameObject* plate = UiFactory::Node(parent, name + "Plate", {170, y}, {340, 56});
    UiFactory::AddImage(plate, kArt + "prop_line", Color::White())->raycastTarget = false;
    return Label(plate, name, "", {10, 0}, {300, 50}, 28, kCream, platform::TextAnchor::MiddleLeft);
}

platform::Ref<EqUiItem> WornCell(GameObject* parent, const std::string& name, float x, float y) {
    GameObject* place = UiFactory::Node(parent, name, {x, y}, {104, 104});
    UiFactory::AddImage(place, kArt + "cell_slot", Color::White())->raycastTarget = false;
    GameObject* cell = platform::Templates::Instantiate(EqUiItem::kPrefabPath, place->GetTransform());
    if (!cell) return {};
    cell->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
    return cell->GetComponent<EqUiItem>();
}

HeroAnimationCtrl* AddHero(GameObject* stage) {
    // Plain transforms under the canvas: one world unit a design pixel until scaled back.
    GameObject* holder = GameObject::Create("heroDisplayHolder", stage->GetTransform());
    const float s = platform::Canvas::kUnitsPerWorldUnit * kHeroScale;
    holder->GetTransform()->SetLocalPosition({0, -115, 0});
    holder->GetTransform()->SetLocalScale({s, s, 1});
    GameObject* skeleton = GameObject::Create("heroDisplay", holder->GetTransform());
    auto* ske = skeleton->AddComponent<platform::SkeletonAnimation>();
    ske->SetSkeletonData(PrefabPathConfig::HERO_SKELETON);
    ske->sortingLayerName = "UI";
    ske->sortingOrder = 1;
    ske->State().SetAnimation(0, HeroAniName::idle1, true);
    auto* ctrl = skeleton->AddComponent<HeroAnimationCtrl>();
    ctrl->skeAnim = ske;
    return ctrl;
}

void BuildDetailBoard(GameObject& root, RoleDetailPage* page) {
    GameObject* full = UiFactory::FullScreen(&root, "fullScreenBtn");
    UiFactory::AddImage(full, "", {0, 0, 0, 0.35f});
    page->fullScreenBtn = full->AddComponent<platform::Button>();
    full->SetActive(false);

    GameObject* board = UiFactory::Node(&root, "detailPropertyBoard", {0, -235}, {700, 520});
    platform::Image* bg = UiFactory::AddImage(board, "Texture/eqboard/board_bg", Color::White());
    bg->type = platform::Image::Type::Sliced;
    bg->border = {56, 56, 56, 56};
    bg->raycastTarget = false;
    Label(board, "title", "详细属性", {0, 205}, {300, 56}, 34, {1, 0.86f, 0.4f, 1});
    platform::Ref<platform::Text>* lines[] = {&page->detailHpText,        &page->detailAdAtkText,     &page->detailAdDefenceText,
                                              &page->detailApAtkText,     &page->detailApADefenceText, &page->detailDodgeText,
                                              &page->detailCritRateText,  &page->detailCritEffectext, &page->detailToughnessText,
                                              &page->detailDamageReduceRateText};
    const char* names[] = {"detailHpText",       "detailAdAtkText",     "detailAdDefenceText", "detailApAtkText",
                           "detailApADefenceText", "detailDodgeText",   "detailCritRateText",  "detailCritEffectext",
                           "detailToughnessText", "detailDamageReduceRateText"};
    for (int i = 0; i < 10; ++i) {
        const float x = i < 5 ? -165 : 165, y = 125 - 70.0f * (i % 5);
        GameObject* plate = UiFactory::Node(board, std::string(names[i]) + "Plate", {x, y}, {310, 56});
        UiFactory::AddImage(plate, kArt + "prop_line", Color::White())->raycastTarget = false;
        *lines[i] = Label(plate, names[i], "", {10, 0}, {270, 50}, 26, kCream, platform::TextAnchor::MiddleLeft);
    }
    board->SetActive(false);
    page->detailPropertyBoard = board;
}

void BuildRoleDetailPage(GameObject& root) {
    root.GetRectTransform()->SetAnchoredPosition({0, -20});
    root.GetRectTransform()->SetSizeDelta({750, 1000});
    auto* page = root.AddComponent<RoleDetailPage>();
    UiFactory::AddPanel(UiFactory::Node(&root, "panel", {0, 0}, {730, 1000}), {0.96f, 0.9f, 0.76f, 1});

    GameObject* stage = UiFactory::Node(&root, "heroStage", {-200, 295}, {300, 370});
    UiFactory::AddImage(stage, kArt + "hero_stage", Color::White())->raycastTarget = false;
    page->heroDisplay = AddHero(stage);
    page->propertyDetailBtn = UiFactory::MakeButton(root.GetTransform(), "propertyDetailBtn", "详细属性", {-200, 72}, {220, 64});

    page->maxHpText = Line(&root, "maxHpText", 450);
    page->adAtkText = Line(&root, "adAtkText", 390);
    page->apAtkText = Line(&root, "apAtkText", 330);
    page->adDefenceText = Line(&root, "adDefenceText", 270);
    page->apDefenceText = Line(&root, "apDefenceText", 210);
    Label(&root, "wornTitle", "当前穿戴", {170, 158}, {300, 40}, 26, kInk);
    page->weaponEqUiItem = WornCell(&root, "weaponEqUiItem", 58, 86);
    page->armorEqUiItem = WornCell(&root, "armorEqUiItem", 170, 86);
    page->subWeaponEqUiItem = WornCell(&root, "subWeaponEqUiItem", 282, 86);

    GameObject* board = platform::Templates::Instantiate(EqDisplayBoardForHeroDetailPage::kPrefabPath, root.GetTransform());
    if (board) {
        board->SetName("eqDisplayBoard");
        board->GetRectTransform()->SetAnchoredPosition({0, -225});
        board->GetTransform()->SetLocalScale({0.68f, 0.68f, 1});
        page->eqDisplayBoard = board->GetComponent<EqDisplayBoardForHeroDetailPage>();
    }
    BuildDetailBoard(root, page);
}

REGISTER_TEMPLATE(RoleDetailPage::kTemplatePath, true, BuildRoleDetailPage);

}  // namespace
}  // namespace game
