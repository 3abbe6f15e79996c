// The entrust window's templates: the window "Prefab/Window/EntrustTaskWindow" and its two row
// templates. Every control is named after the field that holds it.
#include "data/config/WindowPathConfig.h"
#include "framework/WindowMgr.h"
#include "home/common/RewardAdCdBtn.h"
#include "home/main/EntrustTaskWindow.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiFactory.h"

namespace game {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::TextAnchor;
using platform::UiFactory;
using platform::Vec2;

const Color kPanel{0.98f, 0.94f, 0.84f, 1};
const Color kInk{0.35f, 0.22f, 0.1f, 1};
const Color kSoftInk{0.52f, 0.38f, 0.24f, 1};
const Color kCream{1, 0.96f, 0.84f, 1};
const Color kOutline{0.11f, 0.09f, 0.13f, 1};
const Color kGreen{0.35f, 0.72f, 0.32f, 1};
const Color kOrange{0.95f, 0.62f, 0.2f, 1};
const Color kBlue{0.32f, 0.6f, 0.9f, 1};

// Shared by the row builder and the list container's size, so changing it here resizes both
// together.
constexpr Vec2 kRowSize{640, 140};
constexpr float kRowSpacing = 10;
// Used just to size the list container; nothing here stops more rows from being added.
constexpr int kMaxRows = 5;

// The effect distance is mirrored on y, so the default d of 2 becomes {2, -2}, and a positive d
// throws the outline right and down.
void Outlined(GameObject* go, Color color = kOutline, float d = 2) {
    auto* o = go->AddComponent<platform::Outline>();
    o->effectColor = color;
    o->effectDistance = {d, -d};
}

// Creates a child node and puts the text on it. The raycast target is switched off so that a label
// lying over a button doesn't take the button's taps.
platform::Text* Label(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text, int fontSize,
                      Color color, TextAnchor anchor = TextAnchor::MiddleCenter) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color, anchor);
    t->raycastTarget = false;
    return t;
}

Image* Picture(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite) {
    Image* img = UiFactory::AddImage(UiFactory::Node(parent, name, pos, size), sprite);
    img->raycastTarget = false;
    return img;
}

void Sliced(Image* img, float border) {
    img->type = Image::Type::Sliced;
    img->border = {border, border, border, border};
}

// A button's label in the game's white with the dark outline.
platform::Button* Button(GameObject* parent, const std::string& name, const std::string& label, Vec2 pos, Vec2 size, Color color,
                         int fontSize = 30) {
    // MakeButton has no font size argument, so the label is styled afterwards through its child
    // node "Text". If that child isn't found, the button is still returned, with the factory's own
    // label style.
    platform::Button* b = UiFactory::MakeButton(parent->GetTransform(), name, label, pos, size, "", color);
    if (platform::Transform* t = b->GetTransform()->Find("Text")) {
        if (auto* text = t->GetGameObject()->GetComponent<platform::Text>()) {
            text->fontSize = fontSize;
            text->color = Color::White();
        }
        Outlined(t->GetGameObject());
    }
    return b;
}

// ---- rows ----------------------------------------------------------------------

// The common look of both rows: the card, the monster's head in its frame with the difficulty
// tag across its foot, the description and the reward cell with its count.
template <class Row>
Row* BuildRowBase(GameObject& root) {
    // Row is a template argument because the two row classes are filled through fields of the same
    // names; a field missing from one of them fails to compile. The row is returned so that the
    // caller can add the buttons that differ.
    root.GetRectTransform()->SetSizeDelta(kRowSize);
    Sliced(UiFactory::AddImage(&root, "Texture/entrust/row_bg"), 28);
    auto* row = root.AddComponent<Row>();
    // All three tag pictures are loaded onto the row, so the tag can change its look without
    // another load. The tag built below starts as easy in both its picture and its text, and the
    // two have to agree.
    row->easyDifficultyBgSprite = platform::Resources::LoadSprite("Texture/entrust/difficulty_easy");
    row->normalDifficultyBgSprite = platform::Resources::LoadSprite("Texture/entrust/difficulty_normal");
    row->hardDifficultyBgSprite = platform::Resources::LoadSprite("Texture/entrust/difficulty_hard");

    Picture(&root, "headFrame", {-250, 8}, {112, 112}, "Texture/entrust/head_frame");
    row->headImg = Picture(&root, "headImg", {-250, 10}, {88, 88}, "");
    // Fits a head of other proportions inside the 88 by 88 square instead of stretching it.
    row->headImg->preserveAspect = true;
    // The tag spans y -66 to -26 and the frame's foot is at 8 - 56 = -48, so the tag straddles
    // that edge and still ends above the card's own foot at -70.
    GameObject* tag = UiFactory::Node(&root, "difficultyBgImg", {-250, -46}, {104, 40});
    row->difficultyBgImg = UiFactory::AddImage(tag, "Texture/entrust/difficulty_easy");
    row->difficultyBgImg->raycastTarget = false;
    row->difficultyText = Label(tag, "difficultyText", {-6, 1}, {90, 36}, "简单", 24, Color::White());
    Outlined(row->difficultyText->GetGameObject());

    // With a width of 300 around x -30 the text runs from -180 to 120. The head frame ends at -194
    // and the reward cell begins at 119, so a wider text would run into one of them.
    row->descText = Label(&root, "descText", {-30, 0}, {300, 112}, "", 23, kInk, TextAnchor::MiddleLeft);
    row->descText->lineSpacing = 1.1f;

    // The button sits on the cell, and the icon inside it is no raycast target, so a tap on the
    // icon reaches the cell. The count is a child of the row instead, as it hangs over the cell's
    // lower edge.
    GameObject* cell = UiFactory::Node(&root, "rewardIconBtn", {165, 12}, {92, 92});
    UiFactory::AddImage(cell, "Texture/entrust/reward_cell");
    row->rewardIconBtn = cell->AddComponent<platform::Button>();
    row->rewardIconImg = Picture(cell, "rewardIconImg", {0, 0}, {70, 70}, "");
    row->rewardIconImg->preserveAspect = true;
    row->rewardNum = Label(&root, "rewardNum", {165, -48}, {120, 30}, "×0", 24, kInk);
    return row;
}

// Adds the accept button to the common row. Its right edge is at 262 + 48 = 310, inside the card's
// 320.
void BuildNotReceivedTaskItem(GameObject& root) {
    auto* row = BuildRowBase<EntrustWindowNotReceivedTaskItem>(root);
    row->ReceiveBtn = Button(&root, "ReceiveBtn", "接受", {262, 0}, {96, 72}, kGreen, 28);
}

void BuildHasReceivedTaskItem(GameObject& root) {
    auto* row = BuildRowBase<EntrustWindowHasReceivedTaskItem>(root);
    // Set 6 lower than the other row's button to leave room for closeBtn: this one's top is at -6
    // + 36 = 30, exactly where closeBtn's lower edge lies (52 - 22).
    row->goBtn = Button(&root, "goBtn", "前往", {262, -6}, {96, 72}, kOrange, 28);
    row->closeBtn = UiFactory::MakeButton(root.GetTransform(), "closeBtn", "", {300, 52}, {44, 44}, "Texture/entrust/abandon_btn",
                                          Color::White());
    GameObject* newTag = UiFactory::Node(&root, "newTag", {-292, 52}, {64, 40});
    UiFactory::AddImage(newTag, "Texture/entrust/new_tag")->raycastTarget = false;
    Outlined(Label(newTag, "text", {0, 1}, {60, 34}, "新", 22, Color::White())->GetGameObject());
    // Hidden until it is asked for. The row keeps the node and not the image, so one SetActive
    // covers both the plate and its text.
    newTag->SetActive(false);
    row->newTag = newTag;
}

// The path constants are the keys under which BuildEntrustTaskWindow loads the rows, so
// registration and loading have to keep using the same ones.
REGISTER_TEMPLATE(EntrustWindowNotReceivedTaskItem::kTemplatePath, true, BuildNotReceivedTaskItem);
REGISTER_TEMPLATE(EntrustWindowHasReceivedTaskItem::kTemplatePath, true, BuildHasReceivedTaskItem);

// ---- window --------------------------------------------------------------------

// A tab: its selected look (a plain picture) and its unselected look (the button) in one place.
void BuildTab(GameObject* body, EntrustTaskWindow* w, int i, const std::string& label, float x) {
    // At x -160 and 160 the tabs span -310 to -10 and 10 to 310, which leaves a gap of 20 between
    // them.
    const Vec2 pos{x, 452}, size{300, 88};
    GameObject* on = UiFactory::Node(body, "selectingTag" + std::to_string(i), pos, size);
    UiFactory::AddImage(on, "Texture/entrust/tab_on");
    Label(on, "text", {0, 4}, {280, 60}, label, 34, kInk);
    w->selectingTagList[i] = on;
    platform::Button* off = UiFactory::MakeButton(body->GetTransform(), "unSelectTag" + std::to_string(i), "", pos, size,
                                                  "Texture/entrust/tab_off", Color::White());
    Label(off->GetGameObject(), "text", {0, 6}, {280, 60}, label, 32, kCream);
    w->unSelectTagList[i] = off;
    const bool selected = i == 0;  // the template shows tab 0 selected
    // The two looks cover the same spot, so exactly one of them may be active; whoever changes the
    // selection has to switch both.
    on->SetActive(selected);
    off->GetGameObject()->SetActive(!selected);
}

// A tab's content: the sunken list area and the container its rows are laid out in.
GameObject* BuildContent(GameObject* body, int i, GameObject*& container) {
    // Index 0 is the accepted list and 1 the offered one, the same order as the tabs. The content
    // node is returned and the row container comes back through the reference.
    GameObject* content = UiFactory::Node(body, "taskContent" + std::to_string(i), {0, -22}, {664, 772});
    Sliced(UiFactory::AddImage(content, "Texture/entrust/list_bg"), 24);
    // Five rows need 5 * 140 + 4 * 10 = 740, which leaves 16 above and below inside the content's
    // 772.
    container = UiFactory::Node(content, i == 0 ? "hasReceivedTaskItemContainer" : "notReceiveTaskItemContainer", {0, 0},
                                {kRowSize.x, kMaxRows * kRowSize.y + (kMaxRows - 1) * kRowSpacing});
    auto* list = container->AddComponent<platform::VerticalLayoutGroup>();
    list->spacing = kRowSpacing;
    list->childAlignment = TextAnchor::UpperCenter;
    // Without forced expansion a short list keeps its rows together at the top instead of
    // spreading them over the container's height.
    list->childForceExpandWidth = false;
    list->childForceExpandHeight = false;
    return content;
}

// An empty list's note: the bare notice board over a line of text.
GameObject* EmptyNote(GameObject* content, const std::string& name, const std::string& text) {
    // The board and the text are children of one node, so the caller shows or hides the whole note
    // through the returned object.
    GameObject* note = UiFactory::Node(content, name, {0, 60}, {560, 300});
    Picture(note, "board", {0, 50}, {200, 170}, "Texture/entrust/empty_board");
    Label(note, "text", {0, -80}, {560, 50}, text, 30, kSoftInk);
    return note;
}

void BuildEntrustTaskWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    // The dimming hangs on the root and not on body, so moving or scaling body leaves the whole
    // screen covered.
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.62f});
    auto* w = root.AddComponent<EntrustTaskWindow>();
    GameObject* body = UiFactory::Node(&root, "body", {0, -30}, {700, 1180});
    w->body = body->GetTransform();
    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, -20}, {700, 1140}), kPanel);

    GameObject* ribbon = UiFactory::Node(body, "ribbon", {0, 560}, {520, 124});
    UiFactory::AddImage(ribbon, "Texture/widgets/title_ribbon")->raycastTarget = false;
    platform::Text* title = Label(ribbon, "titleText", {0, 12}, {400, 70}, "委托任务", 44, kCream);
    Outlined(title->GetGameObject(), {0.45f, 0.12f, 0.1f, 1});
    w->closeBtn = UiFactory::MakeButton(body->GetTransform(), "closeBtn", "", {306, 520}, {76, 76}, "Texture/entrust/close_btn",
                                        Color::White());

    BuildTab(body, w, 0, "已接受", -160);
    BuildTab(body, w, 1, "可接受", 160);
    // The text is a pattern with two places. The colour tag encloses just {0}, so with 2 and 5
    // filled in the 2 is red and "/5" keeps the label's ink.
    w->entrustMaxNumText = Label(body, "entrustMaxNumText", {0, 388}, {620, 40}, "已接受委托：<color=#c0392b>{0}</color>/{1}", 28, kInk);

    GameObject* accepted = nullptr;
    GameObject* offered = nullptr;
    w->taskContent[0] = BuildContent(body, 0, accepted);
    w->taskContent[1] = BuildContent(body, 1, offered);
    // BuildContent has set both pointers by now; reading them before those calls would store null
    // containers.
    w->hasReceivedTaskItemContainer = accepted;
    w->notReceiveTaskItemContainer = offered;
    // The row templates are just loaded here, so both containers start empty.
    w->hasReceivedTaskItemPrefab = platform::Resources::LoadTemplate(EntrustWindowHasReceivedTaskItem::kTemplatePath);
    w->notReceivedTaskItemPrefab = platform::Resources::LoadTemplate(EntrustWindowNotReceivedTaskItem::kTemplatePath);

    // The note and its button stay active, which matches the empty accepted list the template
    // starts with. They are separate siblings, so hiding the note doesn't hide the button.
    GameObject* prompt = EmptyNote(w->taskContent[0].Get(), "goToReceiveText", "还没有接受任何委托");
    w->goToReceiveText = prompt;
    w->goToReceiveBtn = Button(w->taskContent[0].Get(), "goToReceiveBtn", "去接受", {0, -170}, {260, 88}, kGreen, 32);
    w->allEntrustHasReceiveTips = EmptyNote(w->taskContent[1].Get(), "allEntrustHasReceiveTips", "委托已全部接受，请等待刷新");
    w->allEntrustHasReceiveTips->SetActive(false);
    // Has to agree with BuildTab, which shows tab 0 as selected.
    w->taskContent[1]->SetActive(false);

    // The redraw countdown and the refresh buttons, under both tabs.
    Picture(body, "clock", {-296, -482}, {40, 40}, "Texture/entrust/clock");
    Label(body, "autoRefreshLabel", {-190, -482}, {160, 40}, "自动刷新", 26, kSoftInk, TextAnchor::MiddleLeft);
    w->autoRefreshRemainTimeText = Label(body, "autoRefreshRemainTimeText", {-44, -482}, {150, 40}, "02:00:00", 28, kInk, TextAnchor::MiddleLeft);
    // Shares its position with the ad button below, so the two are meant to be shown in turn; the
    // free one is the visible one at first.
    platform::Button* free = Button(body, "freeRefreshBtn", "免费刷新({0}/{1})", {180, -482}, {260, 90}, kBlue, 28);
    w->freeRefreshBtn = free;
    // Button looks its label up as "Text", so the rename can come only after that call. From here
    // on a search for "Text" under this button finds nothing.
    if (platform::Transform* t = free->GetTransform()->Find("Text")) {
        t->GetGameObject()->SetName("freeRefreshBtnText");
        w->freeRefreshBtnText = t->GetGameObject()->GetComponent<platform::Text>();
    }
    // If the template can't be instantiated, the window is still built and rewardAdCdBtn stays
    // unset, so its users have to check it.
    if (GameObject* ad = platform::Templates::Instantiate(RewardAdCdBtn::kTemplatePath, body->GetTransform())) {
        ad->SetName("rewardAdCdBtn");
        ad->GetRectTransform()->SetAnchoredPosition({180, -482});
        w->rewardAdCdBtn = ad->GetComponent<RewardAdCdBtn>();
        ad->SetActive(false);
    }
}

// The window's type and its builder are registered under one path; changing it in one line alone
// would part them.
REGISTER_WINDOW_TYPE(EntrustTaskWindow, WindowPathConfig::ENTRUST_TASK_WINDOW);
REGISTER_TEMPLATE(WindowPathConfig::ENTRUST_TASK_WINDOW, true, BuildEntrustTaskWindow);

}  // namespace
}  // namespace game
