/*
 * Collects a rating, a set of wishes and a free comment, and pays out a gift when the button is
 * pressed. Each star and wish exists as two buttons on the same spot, a lit and an unlit one, and
 * a choice swaps which of them is active. The click handlers keep starNum, btnState and
 * expectedContentSelectedList in step with what is shown, and ConfirmBtnClick sends them to
 * analytics before it grants the items and opens the page that shows them. The builder at the end
 * creates both looks in matching order, because the handlers address them by index.
 */
#include "home/main/PresentWindow.h"

#include <algorithm>
#include <string>

#include "data/config/GameConfig.h"
#include "data/config/WindowPathConfig.h"
#include "data/svr/UserSvr.h"
#include "framework/AnalysisMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/ShopPageOpenGoldChestCongratulationPage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Button;
using platform::Ref;

namespace {
// An empty Ref is skipped, so a layout without some button still works.
void SetShown(const Ref<Button>& b, bool shown) {
    if (Button* btn = b.Get()) btn->GetGameObject()->SetActive(shown);
}
template <class F>
void Bind(const std::vector<Ref<Button>>& list, size_t i, PresentWindow* owner, F handler) {
    // The caller counts up to the longer of two lists, so an index past the end of the shorter one
    // is ignored here. The owner tag lets RemoveEvent drop the listener later.
    if (i < list.size())
        if (Button* b = list[i].Get()) b->onClick.AddListener(handler, owner);
}
}  // namespace

// Init clears the wishes but leaves the stars alone; the template already creates the lit stars
// hidden.
void PresentWindow::Start() {
    BindEvent();
    Init();
}

void PresentWindow::BindEvent() {
    if (Button* b = confirmBtn.Get()) b->onClick.AddListener([this] { ConfirmBtnClick(); }, this);
    for (size_t i = 0; i < std::max(selectedStarList.size(), unSelectedStarList.size()); ++i) {
        // Copied into a constant of this pass, so each listener keeps its own index after the loop
        // has ended.
        const int star = static_cast<int>(i);
        // Both looks call the same handler. A tap on a lit star is what lowers the rating, and a
        // tap on a ticked wish is what unticks it.
        Bind(selectedStarList, i, this, [this, star] { StarBtnListClick(star); });
        Bind(unSelectedStarList, i, this, [this, star] { StarBtnListClick(star); });
    }
    for (size_t i = 0; i < std::max(selectedExpectedContentBtnList.size(), unSelectedExpectedContentBtnList.size());
         ++i) {
        const int option = static_cast<int>(i);
        Bind(selectedExpectedContentBtnList, i, this, [this, option] { ExpectedContentBtnClick(option); });
        Bind(unSelectedExpectedContentBtnList, i, this, [this, option] { ExpectedContentBtnClick(option); });
    }
}

// Removes by owner, so listeners that others put on these buttons stay. The base class comes last.
void PresentWindow::RemoveEvent() {
    auto unbind = [this](const std::vector<Ref<Button>>& list) {
        for (const Ref<Button>& r : list)
            if (Button* b = r.Get()) b->onClick.RemoveListenersOf(this);
    };
    if (Button* b = confirmBtn.Get()) b->onClick.RemoveListenersOf(this);
    unbind(selectedStarList);
    unbind(unSelectedStarList);
    unbind(selectedExpectedContentBtnList);
    unbind(unSelectedExpectedContentBtnList);
    WindowBase::RemoveEvent();
}

void PresentWindow::Init() {
    // The shorter length counts, because a wish needs both looks; the same number becomes the size
    // of btnState and so the limit for clicks.
    const size_t options = std::min(selectedExpectedContentBtnList.size(), unSelectedExpectedContentBtnList.size());
    // Sets the length and clears old ticks in one step, so Init can run again.
    btnState.assign(options, false);
    for (size_t i = 0; i < options; ++i) {
        SetShown(selectedExpectedContentBtnList[i], false);
        SetShown(unSelectedExpectedContentBtnList[i], true);
    }
    expectedContentSelectedList.clear();
}

// Lights the tapped star and those before it. Index 2 lights 0, 1 and 2, leaves 3 and 4 dark and
// gives starNum 3. An index outside both lists changes nothing.
void PresentWindow::StarBtnListClick(int clickStar) {
    const int stars = static_cast<int>(std::min(selectedStarList.size(), unSelectedStarList.size()));
    if (clickStar < 0 || clickStar >= stars) return;
    // All stars go dark first, otherwise going from 5 stars down to 2 would leave the last three
    // lit.
    for (int i = 0; i < stars; ++i) {
        SetShown(selectedStarList[i], false);
        SetShown(unSelectedStarList[i], true);
    }
    for (int i = 0; i <= clickStar; ++i) {
        SetShown(selectedStarList[i], true);
        SetShown(unSelectedStarList[i], false);
    }
    // Indexes start at 0 and ratings at 1, so a tap can't bring the rating back to 0.
    starNum = clickStar + 1;
}

void PresentWindow::ExpectedContentBtnClick(int clickBtn) {
    // btnState is as long as the shorter button list, so this one check also covers the indexing
    // of both lists below.
    if (clickBtn < 0 || clickBtn >= static_cast<int>(btnState.size())) return;
    const bool ticked = !btnState[clickBtn];
    btnState[clickBtn] = ticked;
    SetShown(selectedExpectedContentBtnList[clickBtn], ticked);
    SetShown(unSelectedExpectedContentBtnList[clickBtn], !ticked);
    // Reported numbers start at 1. The list keeps the order of the taps: the third wish and then
    // the first give 3, 1, and another tap on the third leaves just 1.
    const int number = clickBtn + 1;
    auto at = std::find(expectedContentSelectedList.begin(), expectedContentSelectedList.end(), number);
    if (at != expectedContentSelectedList.end())
        expectedContentSelectedList.erase(at);
    else
        expectedContentSelectedList.push_back(number);
}

void PresentWindow::ConfirmBtnClick() {
    // Once: the gift must not be granted again while the window scales out.
    if (IsClosing()) return;
    // The fields are still read below. That works because closing is animated and the window
    // outlives this call.
    Close();
    // Without an input field the report carries an empty text.
    const std::string text = inputField ? inputField->GetText() : std::string();
    // Nothing is compulsory: no check asks for a star, a wish or a comment before the gift is
    // given.
    if (AnalysisMgr::instance) AnalysisMgr::instance->FinalReport(starNum, text, expectedContentSelectedList);
    // Granted before the check for a window manager, so the player gets the items even when no
    // page can be opened to show them.
    const std::vector<ItemData> items = UserSvr::instance().ReceiveGiftFromWarrior();
    if (!WindowMgr::instance) return;
    if (auto* page = WindowMgr::instance->Show<ShopPageOpenGoldChestCongratulationPage>(false))
        page->UpdateData(items, nullptr);
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kInk{0.35f, 0.22f, 0.1f, 1};
const Color kSoftInk{0.5f, 0.4f, 0.3f, 1};
const Color kUntinted = Color::White();
// The position in this array is the wish's index, and analytics receives that index plus 1.
// Reordering the texts changes what a reported number means, so add new ones at the end.
const char* const kOptions[] = {"新的章节", "更多装备", "新的技能", "挑战玩法"};
constexpr int kStars = 5;

platform::Text* Label(GameObject* parent, const char* name, platform::Vec2 pos, platform::Vec2 size,
                      const std::string& text, int fontSize, Color color = kInk) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color);
    t->raycastTarget = false;
    return t;
}

// One look of an option: its pill, the tick box and the label.
Ref<Button> Option(GameObject* list, int index, platform::Vec2 pos, bool ticked) {
    // The ticked and unticked looks get the same name and place but different parents, which keeps
    // them apart.
    GameObject* go = UiFactory::Node(list, std::to_string(index), pos, {270, 70});
    platform::Image* bg =
        UiFactory::AddImage(go, ticked ? "Texture/smallwin/option_on" : "Texture/smallwin/option_off");
    bg->type = platform::Image::Type::Sliced;
    // The ends keep their shape when the pill is stretched: 36 + 36 of its 270 width and 20 + 20
    // of its 70 height are left unscaled.
    bg->border = {36, 20, 36, 20};
    auto* btn = go->AddComponent<Button>();
    UiFactory::AddImage(UiFactory::Node(go, "tick", {-95, 0}, {46, 46}),
                        ticked ? "Texture/smallwin/tick_on" : "Texture/smallwin/tick_off")
        ->raycastTarget = false;
    // The tick box ends at -72 and the label starts at -65, so a longer text has 180 to fit in
    // before it meets the box.
    Label(go, "label", {25, 0}, {180, 60}, kOptions[index], 30, ticked ? Color{1, 0.97f, 0.9f, 1} : kInk);
    return Ref<Button>(btn);
}

REGISTER_WINDOW_TYPE(PresentWindow, WindowPathConfig::PRESENT_WINDOW);

// A dimmed screen and a parchment panel under the title ribbon: thanks, five stars, four wishes
// in two rows, a line for free words, the gift and the button that takes it.
void BuildPresentWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.6f});
    auto* w = root.AddComponent<PresentWindow>();
    GameObject* body = UiFactory::Node(&root, "body", {0, -10}, {660, 1020});
    w->body = body->GetTransform();
    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, -20}, {660, 980}), {0.98f, 0.95f, 0.88f, 1});
    UiFactory::AddImage(UiFactory::Node(body, "titleRibbon", {0, 455}, {520, 124}), "Texture/widgets/title_ribbon")
        ->raycastTarget = false;
    Label(body, "titleText", {0, 462}, {400, 70}, "勇士的礼物", 44, {1, 0.95f, 0.8f, 1});
    Label(body, "tipText", {0, 345}, {580, 90}, "你击败了亡灵古堡的黑龙，旅途暂告一段落！\n为这段冒险打个分吧：", 28);

    // Two parents on the same spot, one per look, so star i has the same local position in both.
    GameObject* unlit = UiFactory::Node(body, "unSelectedStarList", {0, 250}, {600, 100});
    GameObject* lit = UiFactory::Node(body, "selectedStarList", {0, 250}, {600, 100});
    for (int i = 0; i < kStars; ++i) {
        // Centred on the middle star: the positions run -220, -110, 0, 110, 220, and stars 96 wide
        // leave gaps of 14. Another value of kStars needs a new start.
        const platform::Vec2 pos{-220.0f + 110.0f * i, 0};
        w->unSelectedStarList.push_back(Ref<Button>(UiFactory::MakeButton(
            unlit->GetTransform(), std::to_string(i), "", pos, {96, 96}, "Texture/smallwin/star_off", kUntinted)));
        Button* on = UiFactory::MakeButton(lit->GetTransform(), std::to_string(i), "", pos, {96, 96},
                                           "Texture/smallwin/star_on", kUntinted);
        // Hidden here because Init resets the wishes only; without this the window would open with
        // five stars lit and no rating chosen.
        on->GetGameObject()->SetActive(false);
        w->selectedStarList.push_back(Ref<Button>(on));
    }

    Label(body, "expectedTitle", {0, 150}, {580, 50}, "你更期待哪些新内容？（可多选）", 28);
    GameObject* unticked = UiFactory::Node(body, "unSelectedExpectedContentBtnList", {0, 30}, {600, 180});
    GameObject* ticked = UiFactory::Node(body, "selectedExpectedContentBtnList", {0, 30}, {600, 180});
    for (int i = 0; i < static_cast<int>(std::size(kOptions)); ++i) {
        // Even indexes go left and odd ones right, the first two in the upper row: index 2 lands
        // at -145, -45. A fifth wish would fall on the same spot as the third.
        const platform::Vec2 pos{i % 2 == 0 ? -145.0f : 145.0f, i < 2 ? 45.0f : -45.0f};
        // Both looks are pushed in the same pass to keep their indexes equal. They are both active
        // at this point, and Init hides the ticked one.
        w->unSelectedExpectedContentBtnList.push_back(Option(unticked, i, pos, false));
        w->selectedExpectedContentBtnList.push_back(Option(ticked, i, pos, true));
    }

    Label(body, "inputTitle", {-190, -105}, {200, 46}, "其他建议：", 28);
    GameObject* field = UiFactory::Node(body, "inputField", {0, -185}, {560, 110});
    platform::Image* fieldBg = UiFactory::AddImage(field, "Texture/smallwin/input_bg");
    fieldBg->type = platform::Image::Type::Sliced;
    fieldBg->border = {20, 20, 20, 20};
    auto* input = field->AddComponent<platform::InputField>();
    input->characterLimit = 200;
    input->textComponent = UiFactory::AddText(UiFactory::Node(field, "Text", {0, 0}, {520, 90}), "", 26, kInk,
                                              platform::TextAnchor::UpperLeft);
    // Text and placeholder let taps through, so a tap anywhere in the box reaches the field
    // itself.
    input->textComponent->raycastTarget = false;
    platform::Text* hint =
        UiFactory::AddText(UiFactory::Node(field, "Placeholder", {0, 0}, {520, 90}), "写下你的想法（选填）", 26,
                           {0.6f, 0.55f, 0.5f, 1}, platform::TextAnchor::UpperLeft);
    hint->raycastTarget = false;
    input->placeholder = hint;
    w->inputField = input;

    Label(body, "giftTitle", {-185, -300}, {120, 50}, "礼物：", 30);
    platform::Image* gift =
        UiFactory::AddImage(UiFactory::Node(body, "giftIcon", {-75, -300}, {110, 90}), "Texture/item_icon/gold_ticket");
    gift->raycastTarget = false;
    gift->preserveAspect = true;
    // The amount comes from the config, while the name and the icon are fixed here, so a different
    // kind of gift means changing both by hand.
    Label(body, "giftNumText", {95, -300}, {230, 50}, "黄金宝箱券×" + std::to_string(GameConfig::GitForWarrior.num), 30,
          kSoftInk);

    w->confirmBtn = UiFactory::MakeButton(body->GetTransform(), "confirmBtn", "领取礼物", {0, -420}, {300, 96});
}

REGISTER_TEMPLATE(WindowPathConfig::PRESENT_WINDOW, true, BuildPresentWindow);

}  // namespace
}  // namespace game
