#include "battle/ui/GameHud.h"

#include <string>

#include "battle/ui/BattleBoard.h"
#include "battle/ui/BattleBoardBuffMgr.h"
#include "battle/ui/BattleBoardSkillBtn.h"
#include "battle/ui/BattleMpStrip.h"
#include "battle/ui/GameUi.h"
#include "battle/ui/StageProgressBar.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::UiFactory;

namespace {

const Color kTrack{0.18f, 0.05f, 0.05f, 1};
const Color kHp{0.85f, 0.18f, 0.16f, 1};
const Color kFake{0.98f, 0.86f, 0.55f, 1};
const Color kShield{0.6f, 0.88f, 1, 0.95f};
const Color kShieldOver{0.95f, 0.97f, 1, 0.95f};
const Color kMp{0.25f, 0.55f, 1, 1};

// The HUD's pictures (scripts/art/ui.py draws them at these layouts' sizes).
const std::string kUi = "Texture/ui/";
const std::string kGloss = kUi + "bar_gloss";  // white and lit on top: the bars tint it

Image* Filled(GameObject* go, Color c, Image::FillMethod method = Image::FillMethod::Horizontal, int origin = Image::Left,
              const std::string& sprite = "") {
    Image* img = UiFactory::AddImage(go, sprite, c);
    img->type = Image::Type::Filled;
    img->fillMethod = method;
    img->fillOrigin = origin;
    img->raycastTarget = false;
    return img;
}

platform::Text* Label(GameObject* parent, const char* name, platform::Vec2 pos, platform::Vec2 size, std::string text,
                      int fontSize, Color color = Color::White(), platform::TextAnchor align = platform::TextAnchor::MiddleCenter) {
    GameObject* go = UiFactory::Node(parent, name, pos, size);
    platform::Text* t = UiFactory::AddText(go, std::move(text), fontSize, color, align);
    t->raycastTarget = false;
    go->AddComponent<platform::Outline>()->effectColor = {0, 0, 0, 0.8f};
    return t;
}

// A group at the top: a dark pill with a small caption over its value.
GameObject* TopGroup(GameObject* root, const char* name, platform::Vec2 pos, platform::Vec2 size, const char* caption,
                     const char* picture) {
    GameObject* group = UiFactory::Node(root, name, pos, size);
    UiFactory::AddImage(group, kUi + picture, Color::White())->raycastTarget = false;
    if (caption) Label(group, "caption", {0, size.y / 2 - 14}, {size.x, 24}, caption, 20, {0.8f, 0.8f, 0.85f, 1});
    return group;
}

// One skill button, 132 wide: the icon, the cooldown sweep with its seconds under the glyph, the not-enough-MP
// shade, the MP cost badge, the skill's label under it, and the layer that closes it to presses.
BattleBoardSkillBtn* SkillButton(GameObject* list, int id, float x) {
    GameObject* root = UiFactory::Node(list, "BattleBoardSkillBtn" + std::to_string(id), {x, 0}, {132, 170});
    auto* skill = root->AddComponent<BattleBoardSkillBtn>();
    skill->btnId = id;
    platform::Button* btn = UiFactory::MakeButton(root->GetTransform(), "btn", "", {0, 10}, {124, 124}, kUi + "hud_skill_btn", Color::White());
    skill->btn = btn;
    GameObject* icon = UiFactory::Node(btn->GetGameObject(), "skillIconImg", {0, 0}, {92, 92});
    skill->skillIconImg = UiFactory::AddImage(icon, "", Color::White());
    skill->skillIconImg->raycastTarget = false;
    GameObject* shade = UiFactory::Node(btn->GetGameObject(), "notEnoughMaskImg", {0, 0}, {92, 92});
    skill->notEnoughMaskImg = UiFactory::AddImage(shade, "", {0.05f, 0.05f, 0.15f, 0.6f});
    skill->notEnoughMaskImg->raycastTarget = false;
    GameObject* cd = UiFactory::Node(btn->GetGameObject(), "cdMaskImg", {0, 0}, {92, 92});
    skill->cdMaskImg = Filled(cd, {0, 0, 0, 0.72f}, Image::FillMethod::Radial360, Image::RadialTop);
    // The icon's glyph is a large sign in the middle and a small one low on the right: the
    // seconds go along the icon's lower rim, the cost badge on its upper-right corner.
    skill->cdTimeText = Label(cd, "cdTimeText", {0, -51}, {92, 28}, "", 26);
    cd->SetActive(false);
    GameObject* badge = UiFactory::Node(btn->GetGameObject(), "mpBadge", {44, 44}, {44, 44});
    UiFactory::AddImage(badge, kUi + "hud_mp_badge", Color::White())->raycastTarget = false;
    skill->needMpText = Label(badge, "needMpText", {0, 0}, {44, 44}, "", 26);
    skill->skillLabelNameText = Label(root, "skillLabelNameText", {0, -70}, {200, 30}, "", 24);
    GameObject* block = UiFactory::Node(root, "blockInputLayer", {0, 10}, {124, 124});
    UiFactory::AddImage(block, "", {0, 0, 0, 0});
    block->SetActive(false);
    skill->blockInputLayer = block;
    return skill;
}

// The bottom board, 290 high from the screen's bottom edge: buff icons and the stage label on
// its top row, the HP bar, the MP strip, then the three skill buttons.
void BuildBattleBoard(GameObject* root) {
    GameObject* boardGo = UiFactory::Node(root, "BattleBoard", {0, -667 + 145}, {750, 290});
    UiFactory::AddImage(boardGo, kUi + "hud_board", Color::White())->raycastTarget = false;
    auto* board = boardGo->AddComponent<BattleBoard>();
    board->boardTopPoint = UiFactory::Node(boardGo, "boardTopPoint", {0, 145}, {0, 0});

    GameObject* buffs = UiFactory::Node(boardGo, "BattleBoardBuffMgr", {-120, 114}, {460, 60});
    auto* layout = buffs->AddComponent<platform::HorizontalLayoutGroup>();
    layout->spacing = 8;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->childAlignment = platform::TextAnchor::MiddleLeft;
    auto* buffMgr = buffs->AddComponent<BattleBoardBuffMgr>();
    buffMgr->container = buffs->GetTransform();
    board->chapterLevelText = Label(boardGo, "chapterLevelText", {265, 118}, {200, 40}, "", 28, {1, 0.92f, 0.7f, 1});

    // The HP bar: track, delayed bar, HP fill, then the two shield parts from the fill's end.
    const float w = 680, h = 40, x = -w / 2, y = 72;
    GameObject* hp = UiFactory::Node(boardGo, "hp", {0, y}, {w + 8, h + 8});
    UiFactory::AddImage(hp, kUi + "hud_hp_frame", Color::White())->raycastTarget = false;
    auto bar = [&](const char* name) {
        GameObject* go = UiFactory::Node(hp, name, {x, 0}, {w, h});
        go->GetRectTransform()->SetPivot({0, 0.5f});
        go->GetRectTransform()->SetAnchoredPosition({x, 0});
        return go;
    };
    Filled(bar("hpTrack"), kTrack)->fillAmount = 1;
    board->hpFakeProgressBar = Filled(bar("hpFakeProgressBar"), kFake, Image::FillMethod::Horizontal, Image::Left, kGloss);
    GameObject* hpGo = bar("hpProgressBar");
    board->hpProgressBarRt = hpGo->GetRectTransform();
    board->hpProgressBar = Filled(hpGo, kHp, Image::FillMethod::Horizontal, Image::Left, kGloss);
    GameObject* inside = bar("hpShieldNotOverFlowProgress");
    board->hpShieldNotOverFlowProgressRt = inside->GetRectTransform();
    board->hpShieldNotOverFlowProgress = Filled(inside, kShield, Image::FillMethod::Horizontal, Image::Left, kGloss);
    board->hpShieldNotOverFlowProgress->fillAmount = 0;
    GameObject* over = bar("hpShieldOverFlowProgress");
    board->hpShieldOverFlowProgressRt = over->GetRectTransform();
    board->hpShieldOverFlowProgress = Filled(over, kShieldOver, Image::FillMethod::Horizontal, Image::Left, kGloss);
    board->hpShieldOverFlowProgress->fillAmount = 0;
    board->hpText = Label(hp, "hpText", {0, 0}, {w, h}, "", 30);

    // The MP strip with the whole MP number on its left.
    GameObject* mp = UiFactory::Node(boardGo, "mpStrip", {30, 28}, {620, 22});
    UiFactory::AddImage(mp, "", {0.05f, 0.08f, 0.2f, 1})->raycastTarget = false;
    auto* strip = mp->AddComponent<BattleMpStrip>();
    strip->progressBarImg = Filled(UiFactory::Node(mp, "progressBarImg", {0, 0}, {620, 22}), kMp, Image::FillMethod::Horizontal,
                                   Image::Left, kGloss);
    strip->progressBarImg->fillAmount = 0;
    GameObject* mpNum = UiFactory::Node(boardGo, "mpNum", {-315, 28}, {50, 36});
    UiFactory::AddImage(mpNum, kUi + "hud_mp_num", Color::White())->raycastTarget = false;
    strip->mpNumText = Label(mpNum, "mpNumText", {0, 0}, {50, 36}, "0", 26);
    board->mpStrip = strip;

    GameObject* list = UiFactory::Node(boardGo, "btnList", {0, -55}, {750, 170});
    board->btnList = {SkillButton(list, 1, -230), SkillButton(list, 2, 0), SkillButton(list, 3, 230)};
}

}  // namespace

// The HUD: the monster, time and coin groups and the pause button at the top with the stage's
// progress under them, the boss bars below that, and the battle board at the bottom.
GameObject* BuildGameHud(Game* /*game*/, platform::Camera* uiCamera) {
    GameObject* root = GameObject::CreateUi("GameUi");
    auto* canvas = root->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = uiCamera;
    auto* hud = root->AddComponent<GameUi>();

    const float top = 600;
    GameObject* monsters = TopGroup(root, "monsterStrike", {-240, top}, {170, 90}, "剩余怪物", "hud_pill_170");
    Label(monsters, "monsterNumText", {0, -12}, {170, 50}, "0", 36);
    hud->monsterStrike = monsters;
    GameObject* time = TopGroup(root, "timeStrike", {-30, top}, {190, 90}, "剩余时间", "hud_pill_190");
    Label(time, "remainTimeText", {0, -12}, {190, 50}, "0:00", 36);
    hud->timeStrike = time;
    GameObject* coins = TopGroup(root, "coinStrike", {175, top}, {170, 90}, "金币", "hud_pill_170");
    GameObject* coin = UiFactory::Node(coins, "getCoinContainer", {0, -12}, {170, 50});
    UiFactory::AddImage(UiFactory::Node(coin, "icon", {-50, 0}, {40, 40}), "Texture/item_icon/coin", Color::White())->raycastTarget = false;
    Label(coin, "getCoinText", {20, 0}, {110, 50}, "0", 36);
    hud->coinStrike = coins;

    platform::Button* pause =
        UiFactory::MakeButton(root->GetTransform(), "pauseBtn", "II", {320, top}, {80, 80}, kUi + "hud_pause_btn", Color::White());
    hud->pauseBtn = pause;

    // The progress line with its marker; 10 of its width are the marker's margins.
    GameObject* barGo = UiFactory::Node(root, "StageProgressBar", {0, top - 75}, {520, 30});
    auto* progress = barGo->AddComponent<StageProgressBar>();
    GameObject* line = UiFactory::Node(barGo, "lineImg", {0, 0}, {510, 12});
    UiFactory::AddImage(UiFactory::Node(barGo, "lineBg", {0, 0}, {510, 12}), "", {0, 0, 0, 0.55f})->raycastTarget = false;
    line->GetTransform()->SetAsLastSibling();
    progress->lineImg = Filled(line, {0.4f, 0.9f, 0.45f, 1}, Image::FillMethod::Horizontal, Image::Left, kGloss);
    progress->lineImg->fillAmount = 0;
    GameObject* point = UiFactory::Node(barGo, "point", {0, 0}, {26, 26});
    UiFactory::AddImage(point, kUi + "hud_progress_point", Color::White())->raycastTarget = false;
    progress->point = point;

    BuildBattleBoard(root);
    return root;
}

}  // namespace game
