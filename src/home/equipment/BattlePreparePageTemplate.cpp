// The battle-prepare page's template (BattlePreparePageMain::kTemplatePath), built in code for
// the portrait screen. The page's canvas part (on the home canvas):
//   blocker             a clear full-screen image at the back: nothing below the page takes a press
//   clickToCloseBtn     a clear button over the display: a tap there closes the restraint panels
//   header              the title levelText, the goal (goalTimeImg / goalMonsterImg, goalText),
//                       backBtn on the left and infoBtn on the right
//   suppressLeftBtn / suppressLeftBottomBtn, suppressRightBtn / suppressRightBottomBtn
//                       the two sides' restraint badges (lit / plain), leftDetail and rightDetail
//                       below them with their two rows each
//   heroDisplayInPreparePage  the hero's value plate under the model
//   startBtn, eqDisplayBoard (the shared board, scaled to the lower part)
// Its display scene is a world object of its own, "BattlePrepareGameScene": the stage's chapter
// scenery behind the hero model (left) and three monster slots (right), on the "Game" layer
// under the page, which leaves that part of the screen clear.
#include <memory>
#include <string>

#include "battle/hero/HeroAniName.h"
#include "battle/hero/HeroAnimationCtrl.h"
#include "data/config/PrefabPathConfig.h"
#include "data/svr/LevelSvr.h"
#include "home/equipment/BattlePreparePageMain.h"
#include "home/equipment/EqDisplayBoard.h"
#include "home/equipment/HeroDisplayInPreparePage.h"
#include "home/equipment/PrepareBattleMonsterDisplay.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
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

const std::string kArt = "Texture/prepare/";
const Color kCream{1, 0.96f, 0.86f, 1};
const Color kGold{1, 0.86f, 0.4f, 1};
constexpr const char* kLayer = "Game";

// The home camera looks at y 2.6, 100 design pixels a world unit.
constexpr float kCameraY = 2.6f;
constexpr float WorldY(float screenY) { return kCameraY + screenY / 100; }
constexpr float kGroundScreenY = 235;  // the models' feet
constexpr float kHeroX = -2.3f;
constexpr float kSlotX[] = {0.3f, 1.6f, 2.9f};

platform::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size) {
    platform::Image* img = UiFactory::AddImage(UiFactory::Node(parent, name, pos, size), sprite, Color::White());
    img->raycastTarget = false;
    return img;
}

platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
                      Color color) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color);
    t->raycastTarget = false;
    return t;
}

platform::Button* PictureButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size,
                                const std::string& caption = "") {
    platform::Button* b = UiFactory::MakeButton(parent->GetTransform(), name, "", pos, size, sprite, Color::White());
    if (!caption.empty()) Label(b->GetGameObject(), "label", caption, {size.y * 0.35f, 0}, {size.x - size.y * 0.7f, size.y}, 26, Color::White());
    return b;
}

// ---- the display scene ----------------------------------------------------------------------

// A layer of the chapter's scenery, its picture's box in the battle (as the idle battle uses it).
struct Layer {
    const char* name;
    float width, bottom, top;
    int order;
};
const Layer kLayers[] = {
    {"sky", 9, 1.5f, 11.1f, -1000}, {"far", 12, 1.0f, 6.4f, -900}, {"mid", 10, 0.5f, 5.2f, -800},
    {"near", 9, 0.2f, 4.4f, -700},  {"road", 8, -4.2f, 0.4f, -500},
};
constexpr float kRoleYInBattle = -0.3f;

void AddScenery(GameObject& scene) {
    auto stage = LevelSvr::instance().GetCurLevelConfig();
    const int chapter = stage && stage->bgId > 0 ? stage->bgId : 1;
    const std::string folder = "Texture/bg/chapter" + std::to_string(chapter) + "/";
    // The battle's heights moved up so that its roles stand on this page's ground.
    const float lift = WorldY(kGroundScreenY) - kRoleYInBattle;
    for (const Layer& l : kLayers) {
        auto picture = platform::Resources::LoadSprite(folder + l.name);
        if (!picture) {
            platform::Log::Warning("battle-prepare page: picture " + folder + l.name + " is missing");
            continue;
        }
        auto sized = std::make_shared<platform::Sprite>(*picture);
        sized->size = {l.width, l.top - l.bottom};
        GameObject* go = GameObject::Create(l.name, scene.GetTransform());
        go->GetTransform()->SetLocalPosition({0, lift + (l.bottom + l.top) / 2, 0});
        auto* r = go->AddComponent<platform::SpriteRenderer>();
        r->sprite = std::move(sized);
        r->sortingLayerName = kLayer;
        r->sortingOrder = l.order;
    }
}

HeroAnimationCtrl* AddHero(GameObject& scene) {
    GameObject* hero = GameObject::Create("hero", scene.GetTransform());
    hero->GetTransform()->SetLocalPosition({kHeroX, WorldY(kGroundScreenY), 0});
    GameObject* skeleton = GameObject::Create("skeleton", hero->GetTransform());
    auto* ske = skeleton->AddComponent<platform::SkeletonAnimation>();
    ske->SetSkeletonData(PrefabPathConfig::HERO_SKELETON);
    ske->sortingLayerName = kLayer;
    ske->sortingOrder = 10;
    ske->State().SetAnimation(0, HeroAniName::idle1, true);
    auto* ctrl = skeleton->AddComponent<HeroAnimationCtrl>();
    ctrl->skeAnim = ske;
    return ctrl;
}

// A slot: its model is made under it at run time; the head panel rides on a world canvas.
PrepareBattleMonsterDisplay* AddSlot(GameObject& scene, int i) {
    GameObject* go = GameObject::Create("monsterDisplay" + std::to_string(i), scene.GetTransform());
    go->GetTransform()->SetLocalPosition({kSlotX[i], WorldY(kGroundScreenY), 0});
    auto* slot = go->AddComponent<PrepareBattleMonsterDisplay>();

    GameObject* canvasGo = GameObject::CreateUi("propertyCanvas", go->GetTransform());
    canvasGo->GetTransform()->SetLocalScale({0.01f, 0.01f, 1});
    canvasGo->GetRectTransform()->SetSizeDelta({200, 120});
    auto* canvas = canvasGo->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::WorldSpace;
    canvas->sortingLayerName = kLayer;
    canvas->sortingOrder = 50;
    slot->propertyCanvas = canvas;

    GameObject* board = UiFactory::Node(canvasGo, "battleMsgBoard", {0, 150}, {124, 44});
    UiFactory::AddImage(board, kArt + "head_plate", Color::White())->raycastTarget = false;
    slot->weaponTypeIconImg = Picture(board, "weaponTypeIconImg", "", {-43, 0}, {32, 32});
    slot->armorTypeIconImg = Picture(board, "armorTypeIconImg", "", {-13, 0}, {32, 32});
    slot->battleValueText = Label(board, "battleValueText", "0", {30, 0}, {64, 36}, 21, kGold);
    slot->monsterLevelTypeImg = Picture(board, "monsterLevelTypeImg", kArt + "rank_tag", {0, 38}, {84, 32});
    slot->monsterLevelTypeText = Label(board, "monsterLevelTypeText", "", {0, 38}, {84, 32}, 20, Color::White());
    slot->monsterLevelTypeImg->GetGameObject()->SetActive(false);
    slot->monsterLevelTypeText->GetGameObject()->SetActive(false);
    slot->battleMsgBoard = board;
    return slot;
}

GameObject* BuildGameScene(HeroAnimationCtrl*& hero, std::vector<platform::Ref<PrepareBattleMonsterDisplay>>& slots) {
    GameObject* scene = GameObject::Create("BattlePrepareGameScene");
    AddScenery(*scene);
    hero = AddHero(*scene);
    for (int i = 0; i < static_cast<int>(std::size(kSlotX)); ++i) slots.emplace_back(AddSlot(*scene, i));
    return scene;
}

// ---- the page -------------------------------------------------------------------------------

// One row of a detail panel: [left icon] arrow [right icon] and what it means.
void DetailRow(GameObject* panel, const std::string& name, float y, platform::Ref<platform::Image>& leftIcon,
               platform::Ref<platform::Image>& rightIcon, bool good, const std::string& text, platform::Ref<GameObject>& row) {
    GameObject* go = UiFactory::Node(panel, name, {0, y}, {320, 70});
    leftIcon = Picture(go, "leftIcon", "", {-125, 0}, {52, 52});
    Picture(go, "arrow", kArt + (good ? "arrow_good" : "arrow_bad"), {-68, 0}, {50, 26});
    rightIcon = Picture(go, "rightIcon", "", {-10, 0}, {52, 52});
    Label(go, "text", text, {90, 0}, {150, 60}, 22, good ? Color{0.55f, 0.95f, 0.55f, 1} : Color{1, 0.55f, 0.5f, 1});
    row = go;
}

GameObject* DetailPanel(GameObject* root, const std::string& name, float x) {
    GameObject* panel = UiFactory::Node(root, name, {x, 330}, {340, 190});
    platform::Image* bg = UiFactory::AddImage(panel, "Texture/eqboard/board_bg", Color::White());
    bg->type = platform::Image::Type::Sliced;
    bg->border = {56, 56, 56, 56};
    panel->SetActive(false);
    return panel;
}

void BuildPage(GameObject& root) {
    root.GetRectTransform()->Stretch();
    auto* page = root.AddComponent<BattlePreparePageMain>();

    // Presses beside the page's controls go nowhere: the home page's bars lie below it.
    UiFactory::AddImage(UiFactory::FullScreen(&root, "blocker"), "", {0, 0, 0, 0});
    // The board's part of the screen is the page's own; the display above it shows the world.
    GameObject* lower = UiFactory::Node(&root, "lowerBackdrop", {0, -320}, {750, 700});
    UiFactory::AddImage(lower, "", {0.17f, 0.15f, 0.2f, 1})->raycastTarget = false;
    GameObject* closer = UiFactory::Node(&root, "clickToCloseBtn", {0, 330}, {750, 520});
    UiFactory::AddImage(closer, "", {0, 0, 0, 0});
    page->clickToCloseBtn = closer->AddComponent<platform::Button>();

    GameObject* header = UiFactory::Node(&root, "header", {0, 592}, {750, 150});
    UiFactory::AddImage(header, kArt + "header", Color::White())->raycastTarget = false;
    page->levelText = Label(header, "levelText", "关卡1-1", {0, 30}, {290, 56}, 40, kCream);
    page->goalTimeImg = Picture(header, "goalTimeImg", kArt + "goal_time", {-40, -22}, {40, 40});
    page->goalMonsterImg = Picture(header, "goalMonsterImg", kArt + "goal_monster", {-40, -22}, {40, 40});
    page->goalText = Label(header, "goalText", "X0", {25, -22}, {100, 40}, 30, kGold);
    page->backBtn = PictureButton(header, "backBtn", kArt + "back_btn", {-315, 8}, {88, 88});
    page->infoBtn = PictureButton(header, "infoBtn", kArt + "info_btn", {318, 8}, {72, 72});

    page->suppressLeftBtn = PictureButton(&root, "suppressLeftBtn", kArt + "suppress_left_on", {-250, 470}, {190, 64}, "克制");
    page->suppressLeftBottomBtn = PictureButton(&root, "suppressLeftBottomBtn", kArt + "suppress_off", {-250, 470}, {190, 64}, "无克制");
    page->suppressRightBtn = PictureButton(&root, "suppressRightBtn", kArt + "suppress_right_on", {250, 470}, {190, 64}, "被克制");
    page->suppressRightBottomBtn = PictureButton(&root, "suppressRightBottomBtn", kArt + "suppress_off", {250, 470}, {190, 64}, "无克制");
    page->suppressLeftBtn->GetGameObject()->SetActive(false);
    page->suppressRightBtn->GetGameObject()->SetActive(false);

    GameObject* left = DetailPanel(&root, "leftDetail", -195);
    DetailRow(left, "leftWeaponRestraint", 38, page->leftDetailHeroWeaponSubTypeImg, page->leftDetailMonsterArmorSubTypeImg, true,
              "武器克制", page->leftWeaponRestraint);
    DetailRow(left, "leftArmorRestraint", -42, page->leftDetailHeroArmorSubTypeImg, page->leftDetailMonsterWeaponSubTypeImg, true,
              "护甲克制", page->leftArmorRestraint);
    page->leftDetail = left;
    GameObject* right = DetailPanel(&root, "rightDetail", 195);
    DetailRow(right, "rightArmorRestraint", 38, page->rightDetailHeroWeaponSubTypeImg, page->rightDetailMonsterArmorSubTypeImg, false,
              "武器被克", page->rightArmorRestraint);
    DetailRow(right, "rightWeaponRestraint", -42, page->rightDetailHeroArmorSubTypeImg, page->rightDetailMonsterWeaponSubTypeImg,
              false, "护甲被克", page->rightWeaponRestraint);
    page->rightDetail = right;

    GameObject* plate = UiFactory::Node(&root, "heroDisplayInPreparePage", {-230, 185}, {250, 60});
    UiFactory::AddImage(plate, kArt + "hero_plate", Color::White())->raycastTarget = false;
    auto* heroDisplay = plate->AddComponent<HeroDisplayInPreparePage>();
    heroDisplay->weaponTypeIconImg = Picture(plate, "weaponTypeIconImg", "", {-95, 0}, {42, 42});
    heroDisplay->armorTypeIconImg = Picture(plate, "armorTypeIconImg", "", {-52, 0}, {42, 42});
    Picture(plate, "powerIcon", "Texture/home/power_icon", {-10, 0}, {34, 34});
    heroDisplay->battleValueText = Label(plate, "battleValueText", "0", {60, 0}, {120, 46}, 30, kGold);
    page->heroDisplayInPreparePage = heroDisplay;

    platform::Button* start = PictureButton(&root, "startBtn", "Texture/home/start_btn", {0, 85}, {320, 110});
    Label(start->GetGameObject(), "label", "开始战斗", {28, 4}, {230, 76}, 40, Color::White());
    page->startBtn = start;

    GameObject* board = platform::Templates::Instantiate(EqDisplayBoardForBattlePrepare::kPrefabPath, root.GetTransform());
    if (board) {
        board->SetName("eqDisplayBoard");
        board->GetRectTransform()->SetAnchoredPosition({0, -323});
        board->GetTransform()->SetLocalScale({0.86f, 0.86f, 1});
        page->eqDisplayBoard = board->GetComponent<EqDisplayBoardForBattlePrepare>();
    }

    HeroAnimationCtrl* hero = nullptr;
    page->gameScene = BuildGameScene(hero, page->monsterDisplayList);
    heroDisplay->heroAnimationCtrl = hero;
}

REGISTER_TEMPLATE(BattlePreparePageMain::kTemplatePath, true, BuildPage);

}  // namespace
}  // namespace game
