// The home page's canvas, built in code for the portrait screen: the top bar, the main tab (the
// chapter's name, the map, the left-side buttons and the start button over the idle battle's
// road), the other tabs' pages and the bottom bar.
#include <array>

#include "data/config/WindowPathConfig.h"
#include "home/common/CoinStrip.h"
#include "home/common/DiamondStrip.h"
#include "home/common/LongScreenTopUiFixer.h"
#include "home/common/RedPoint.h"
#include "home/common/ResourceStripTemplate.h"
#include "home/equipment/BattlePreparePageMain.h"
#include "home/equipment/EqPage.h"
#include "home/equipment/RoleDetailPage.h"
#include "home/main/ActivityPage.h"
#include "home/main/Home.h"
#include "home/main/MainPage.h"
#include "home/main/MainPageMapContainer.h"
#include "home/main/MainPageTopBar.h"
#include "home/main/ShopPageContainer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFactory.h"

namespace game {

namespace {

using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::UiFactory;

// A std::string and not a plain literal pointer, so that kHome + "name" joins the two into a path.
const std::string kHome = "Texture/home/";
const Color kInk{0.35f, 0.22f, 0.1f, 1};
const Color kCream{1, 0.96f, 0.86f, 1};

// For decoration: it takes no raycasts, so an icon placed on a button leaves the taps to the
// button.
platform::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, platform::Vec2 pos,
                         platform::Vec2 size) {
    platform::Image* img = UiFactory::AddImage(UiFactory::Node(parent, name, pos, size), sprite, Color::White());
    img->raycastTarget = false;
    return img;
}

platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, platform::Vec2 pos, platform::Vec2 size,
                      int fontSize, Color color, TextAnchor anchor = TextAnchor::MiddleCenter) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color, anchor);
    t->raycastTarget = false;
    return t;
}

// A counter of the top bar: the shared resource strip, its component redrawing it.
template <class Strip>
platform::Text* Counter(GameObject* bar, const std::string& name, const std::string& icon, platform::Vec2 pos) {
    // Strip has to be a component with a numText field, which is set to the number
    // BuildResourceStrip returns. The caller gets the same text, as the top bar needs its
    // transform.
    GameObject* node = UiFactory::Node(bar, name, pos, {220, 56});
    platform::Text* num = BuildResourceStrip(*node, icon);
    node->AddComponent<Strip>()->numText = num;
    return num;
}

void BuildTopBar(GameObject* root, MainPage* page) {
    GameObject* bar = UiFactory::Node(root, "MainPageTopBar", {0, 585}, {750, 170});
    UiFactory::AddImage(bar, kHome + "top_bar", Color::White())->raycastTarget = false;
    auto* top = bar->AddComponent<MainPageTopBar>();
    top->settingBtn = UiFactory::MakeButton(bar->GetTransform(), "settingBtn", "", {-300, 5}, {110, 110}, kHome + "head_btn", Color::White());
    GameObject* lv = UiFactory::Node(bar, "level", {-300, -58}, {90, 34});
    UiFactory::AddImage(lv, kHome + "value_plate", Color::White())->raycastTarget = false;
    top->levelText = Label(lv, "levelText", "Lv.1", {0, 0}, {90, 34}, 24, {1, 0.9f, 0.5f, 1});
    GameObject* power = UiFactory::Node(bar, "battleValue", {-115, 25}, {200, 48});
    UiFactory::AddImage(power, kHome + "value_plate", Color::White())->raycastTarget = false;
    Picture(power, "icon", kHome + "power_icon", {-78, 0}, {40, 40});
    Label(power, "title", "战力", {-35, 0}, {60, 40}, 22, {1, 0.85f, 0.45f, 1});
    top->battleValueText = Label(power, "battleValueText", "0", {38, 0}, {110, 44}, 30, Color::White());
    // For coins the bar keeps the transform of the number, while for diamonds it keeps that of the
    // icon.
    top->coinTextTransform = Counter<CoinStrip>(bar, "CoinStrip", "Texture/item_icon/coin", {125, 25})->GetTransform();
    Counter<DiamondStrip>(bar, "DiamondStrip", "Texture/item_icon/diamond", {125, -37});
    // Found by path, so it depends on the name "DiamondStrip" given in the line above and on the
    // strip's child "icon". The counter has to be built first, and renaming either node breaks the
    // lookup.
    top->diamondTransform = bar->GetTransform()->Find("DiamondStrip/icon");
    bar->AddComponent<LongScreenTopUiFixer>();
    page->topBarGameObj = bar;
}

// Where a notification dot sits on a left-side button: its upper right.
constexpr platform::Vec2 kSideDot{36, 36};

// A round left-side button with its caption under it.
platform::Button* SideButton(GameObject* parent, const std::string& name, const std::string& picture, const std::string& caption,
                             float y) {
    // The button spans x -365 to -265, which is 10 inside the left edge of the 750-wide layout at
    // -375. The wider caption plate reaches from -369 to -257.
    platform::Button* b = UiFactory::MakeButton(parent->GetTransform(), name, "", {-315, y}, {100, 100}, kHome + picture, Color::White());
    // Four signs wide and nudged right, so the plate stays inside the screen's left edge.
    GameObject* cap = UiFactory::Node(b->GetGameObject(), "caption", {2, -52}, {112, 36});
    UiFactory::AddImage(cap, kHome + "value_plate", Color::White())->raycastTarget = false;
    Label(cap, "Text", caption, {0, 0}, {112, 36}, 22, Color::White());
    return b;
}

// Builds the main tab's controls under page and stores them in main; both belong to the same
// object, as BuildHomeUi adds the MainPage component to the tab itself.
void BuildMainTab(GameObject* page, MainPage* main) {
    GameObject* ribbon = UiFactory::Node(page, "chapterName", {0, 455}, {380, 64});
    UiFactory::AddPanel(ribbon, {0.55f, 0.35f, 0.2f, 1});
    main->chapterNameText = Label(ribbon, "chapterNameText", "", {0, 0}, {360, 60}, 34, kCream);

    // Centred at 45 and not at 0 to keep clear of the side buttons: its left edge is at 45 - 280 =
    // -235, and their captions end at -257.
    MainPageMapContainer::BuildInto(UiFactory::Node(page, "MainPageMapContainer", {45, 250}, {560, 300}));

    // The buttons are 140 apart. A caption ends 70 below its button's centre and the next button
    // starts 90 below it, so 20 stay free between them.
    main->mainTaskBtn = SideButton(page, "mainTaskBtn", "btn_main_task", "主线任务", 360);
    main->entrustTaskBtn = SideButton(page, "entrustTaskBtn", "btn_entrust", "委托任务", 220);
    main->packageWindowBtn = SideButton(page, "packageWindowBtn", "btn_package", "背包", 80);
    main->quickOfflineEarnBtn = SideButton(page, "quickOfflineEarnBtn", "btn_quick_offline", "快速挂机", -60);
    RedPoint::AddTo(main->mainTaskBtn->GetGameObject(), RedPointPos::MainTask, kSideDot);
    // Uses the same RedPointPos as the entrust button on the activity page, so both entrances
    // stand for one notification.
    RedPoint::AddTo(main->entrustTaskBtn->GetGameObject(), RedPointPos::EntrustEnter, kSideDot);
    RedPoint::AddTo(main->quickOfflineEarnBtn->GetGameObject(), RedPointPos::QuickOfflineEarn, kSideDot);

    platform::Button* start = UiFactory::MakeButton(page->GetTransform(), "startBtn", "", {0, -455}, {340, 120}, kHome + "start_btn", Color::White());
    platform::Text* label = Label(start->GetGameObject(), "label", "开始战斗", {30, 4}, {240, 80}, 44, Color::White());
    label->fontSize = 44;
    main->startBtn = start;
}

// A tab page: its title on a panel between the two bars.
GameObject* StandInPage(GameObject* root, const std::string& name, const std::string& title) {
    // The panel spans y -500 to 460. The top bar ends at 585 - 85 = 500 and the bottom bar begins
    // at -592 + 75 = -517, so the panel lies between them.
    GameObject* page = UiFactory::Node(root, name, {0, -20}, {750, 1000});
    UiFactory::AddPanel(UiFactory::Node(page, "panel", {0, 0}, {700, 960}), {0.96f, 0.9f, 0.76f, 1});
    Label(page, "title", title, {0, 400}, {500, 70}, 44, kInk);
    return page;
}

void BuildActivityPage(GameObject* root, MainPage* main) {
    GameObject* page = StandInPage(root, "ActivityPage", "活动");
    auto* activity = page->AddComponent<ActivityPage>();
    activity->entrustTaskBtn = UiFactory::MakeButton(page->GetTransform(), "entrustTaskBtn", "委托任务", {0, 200}, {520, 140});
    // The button's upper right corner is at {260, 70}, so the dot's centre lies 15 inside it both
    // ways.
    RedPoint::AddTo(activity->entrustTaskBtn->GetGameObject(), RedPointPos::EntrustEnter, {245, 55});
    activity->secondActivityBtn = UiFactory::MakeButton(page->GetTransform(), "secondActivityBtn", "限时活动", {0, 20}, {520, 140}, "",
                                                        {0.45f, 0.7f, 0.95f, 1});
    activity->thirdActivityBtn = UiFactory::MakeButton(page->GetTransform(), "thirdActivityBtn", "冒险之旅", {0, -160}, {520, 140}, "",
                                                       {0.6f, 0.85f, 0.5f, 1});
    // Just loaded and handed to the page; no toast is created here.
    activity->gameToast = platform::Resources::LoadTemplate(WindowPathConfig::TOAST);
    main->bottomBtnPageGameObj[MainPageBottomPageIndex::ACTIVITY_PAGE] = page;
    // Starts hidden because the main tab is the page shown first; the object is already in the
    // page list, so it can be activated from there.
    page->SetActive(false);
}

// Holds plain pointers to literals so that the table below can be constexpr, which is why its
// paths are written out in full without kHome.
struct TabLook {
    const char* on;
    const char* off;
    const char* label;
};
// The position in this table is the tab's index, so the order has to follow
// MainPageBottomPageIndex: activity, role, main, equipment, shop. A missing entry would still
// compile and leave null pointers at the end.
constexpr std::array<TabLook, MainPage::kTabCount> kTabs{{
    {"Texture/home/tab_activity_on", "Texture/home/tab_activity_off", "活动"},
    {"Texture/home/tab_role_on", "Texture/home/tab_role_off", "角色"},
    {"Texture/home/tab_main_on", "Texture/home/tab_main_off", "主页"},
    {"Texture/home/tab_eq_on", "Texture/home/tab_eq_off", "装备"},
    {"Texture/home/tab_shop_on", "Texture/home/tab_shop_off", "商店"},
}};

// Fills the page's per-tab lists while it builds the buttons, so that the page can later swap
// sprites and colours by index without searching the tree.
void BuildBottomBar(GameObject* root, MainPage* main) {
    GameObject* bar = UiFactory::Node(root, "bottomBar", {0, -592}, {750, 150});
    UiFactory::AddImage(bar, kHome + "bottom_bar", Color::White())->raycastTarget = false;
    main->bottomBtnBtnSelectBgsprite = platform::Resources::LoadSprite(kHome + "tab_bg_on");
    main->bottomBtnBtnUnSelectBgsprite = platform::Resources::LoadSprite(kHome + "tab_bg_off");
    for (int i = 0; i < MainPage::kTabCount; ++i) {
        // The starting look comes from the page's own current index, so the highlighted button
        // agrees with the state that the page begins with.
        const bool on = i == main->bottomBtnCurIndex;
        main->bottomIconSelectStateSpriteList[i] = platform::Resources::LoadSprite(kTabs[i].on);
        main->bottomIconUnSelectStateSpriteList[i] = platform::Resources::LoadSprite(kTabs[i].off);
        // The centres run -300, -150, 0, 150 and 300, so five buttons of 150 fill the bar's 750
        // exactly; another tab would need narrower ones.
        platform::Button* b = UiFactory::MakeButton(bar->GetTransform(), "bottomBtn" + std::to_string(i), "", {-300.0f + 150 * i, -5},
                                                    {150, 130}, kHome + (on ? "tab_bg_on" : "tab_bg_off"), Color::White());
        platform::Image* img = Picture(b->GetGameObject(), "icon", on ? kTabs[i].on : kTabs[i].off, {0, 14}, {80, 80});
        platform::Text* text = Label(b->GetGameObject(), "label", kTabs[i].label, {0, -42}, {140, 40}, 28,
                                     on ? Color{0.64f, 0.41f, 0.23f, 1} : Color{0.93f, 0.63f, 0.40f, 1});
        // The icon's upper right corner is at {40, 54}, so the dot sits on that corner rather than
        // on the corner of the button.
        if (i == MainPageBottomPageIndex::EQ_PAGE) RedPoint::AddTo(b->GetGameObject(), RedPointPos::EqPage, {42, 48});
        if (i == MainPageBottomPageIndex::SHOP_PAGE) RedPoint::AddTo(b->GetGameObject(), RedPointPos::Shop, {42, 48});
        main->bottomBtnList[i] = b;
        main->bottomIconImgList[i] = img;
        main->bottomIconTextList[i] = text;
    }
}

// Assembles the canvas. The order of the calls matters twice: MainPage has to exist before the
// builders that fill it, and children added later are drawn over earlier ones.
void BuildHomeUi(GameObject& root) {
    root.GetRectTransform()->Stretch();
    auto* canvas = root.AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::ScreenSpaceCamera;
    // The main camera has to exist by now; BuildHomeScene creates it before it instantiates this
    // template.
    canvas->worldCamera = platform::Camera::Main();
    canvas->sortingLayerName = "UI";

    GameObject* mainTab = UiFactory::FullScreen(&root, "MainPage");
    // Components before their fields: the page binds its buttons when its creation hook runs,
    // after the whole template is built.
    auto* main = mainTab->AddComponent<MainPage>();
    BuildMainTab(mainTab, main);
    main->bottomBtnPageGameObj[MainPageBottomPageIndex::MAIN_PAGE] = mainTab;
    BuildActivityPage(&root, main);
    // If the template yields nothing, the role tab's slot stays unset and the rest of the page is
    // still built.
    if (GameObject* role = platform::Templates::Instantiate(RoleDetailPage::kTemplatePath, root.GetTransform())) {
        role->SetName("RoleDetailPage");
        main->bottomBtnPageGameObj[MainPageBottomPageIndex::ROLE_PAGE] = role;
        role->SetActive(false);
    }
    // These two pages build themselves under the root and return their object, which goes into the
    // slot that the tab's index selects.
    main->bottomBtnPageGameObj[MainPageBottomPageIndex::EQ_PAGE] = EqPage::Build(&root);
    main->bottomBtnPageGameObj[MainPageBottomPageIndex::SHOP_PAGE] = ShopPageContainer::Build(&root);

    // Built active, so that it is created with the scene and its instance is there for the
    // home page; it hides itself then.
    if (GameObject* prepare = platform::Templates::Instantiate(BattlePreparePageMain::kTemplatePath, root.GetTransform())) {
        prepare->SetName("BattlePreparePageMain");
        main->battlePreparePage = prepare->GetComponent<BattlePreparePageMain>();
    }

    // The bars come last, so they are drawn over the tab pages and the prepare page.
    BuildTopBar(&root, main);
    BuildBottomBar(&root, main);
}

// The key is the path that BuildHomeScene instantiates, which is how this canvas gets into the
// home scene.
REGISTER_TEMPLATE(Home::kHomeUiPath, true, BuildHomeUi);

}  // namespace
}  // namespace game
