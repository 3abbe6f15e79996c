/*
 * Draws a chapter map whose points sit at fixed spots, marks the player's current stage on it, and
 * opens a preview of a chest's rewards. Start runs Init, which hands each point its chapter and
 * stage number and then settles the flag. A press on a passed chest point travels from the point
 * to the map and on to the preview, which builds its cells anew and clears them when the screen
 * behind is pressed. After a won battle the flag's jump ends by asking the home page to open
 * battle preparation. The builders at the end assemble the two templates and wire the references
 * the methods read.
 */
#include "home/main/MainPageChapterMap.h"

#include <algorithm>
#include <string>

#include "data/config/LevelConfigMgr.h"
#include "data/svr/LevelSvr.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "framework/MainMgr.h"
#include "framework/TexMgr.h"
#include "framework/TimeMgr.h"
#include "home/common/CommonUiItem.h"
#include "home/main/MainPage.h"
#include "home/main/MainPageMap.h"
#include "home/main/MainPageMapReward.h"
#include "platform/core/Log.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiFactory.h"

namespace game {

namespace {

// Runs an action after a wait, through the time manager when there is one and otherwise as a wait
// started on the host component. The host is used only in that second case.
void Delay(platform::Component* host, float seconds, std::function<void()> action) {
    if (TimeMgr::instance) TimeMgr::instance->DelayDo(seconds, std::move(action));
    else host->StartWait(platform::Wait::ForSeconds(seconds), std::move(action));
}

// The home page is looked up when the delay ends, not when it is scheduled, so a page that is no
// longer there simply means nothing opens.
void OpenPrepareBattlePage() {
    if (MainPage::instance) MainPage::instance->TryOpenPrepareBattlePage();
}

}  // namespace

// ---- a point ---------------------------------------------------------------------------------------

void MainPageMapPoint::UpdateData(int chapterId, int levelId, MainPageChapterMap* map) {
    thisPointChapterId = chapterId;
    thisPointLevelId = levelId;
    levelConfig = LevelConfigMgr::instance().GetLevelConfig(chapterId, levelId);
    // Without a config the point keeps the look the template gave it, and its link to the map
    // stays unset.
    if (!levelConfig) return;
    UpdatePointImg();
    mainPageChapterMap = map;
}

// Boss stages leave at once, so their badge from the template stays and they get neither a chest
// nor a label. The other stages take their picture from whether they are passed, and their label
// only when they are the current one.
void MainPageMapPoint::UpdatePointImg() {
    if (!levelConfig || levelConfig->levelType == LevelType::Boss) return;
    const int cur = LevelSvr::instance().GetCurLevelId();
    // With current stage 4, stage 3 counts as passed while stages 4 and 5 do not, so the current
    // stage still has the look of one not passed.
    const bool passed = thisPointLevelId < cur;
    TexMgr* tex = TexMgr::instance;
    platform::Image* img = pointImg.Get();
    // A chest id of -1 means the stage has no chest. A chest on a stage not yet passed falls to
    // the other branch and looks like an ordinary point.
    if (passed && levelConfig->chestId != -1) {
        if (img) {
            img->sprite = tex ? tex->GetMapPointChestImg() : nullptr;
            img->SetNativeSize();
            // The button is added once. A later refresh finds it and skips this, otherwise each
            // refresh would add one more listener and a single press would open the chest several
            // times.
            if (!img->GetGameObject()->GetComponent<platform::Button>()) {
                auto* btn = img->GetGameObject()->AddComponent<platform::Button>();
                btn->onClick.AddListener([this] { OnChestBtnClick(); }, this);
            }
        }
    } else if (img) {
        img->sprite = tex ? tex->GetMapPointImgByLevelType(passed) : nullptr;
    }
    platform::Text* label = levelText.Get();
    // Points other than the current stage end here with their label off, which also clears a label
    // left from an earlier refresh. Passed chest points take this way too.
    if (thisPointLevelId != cur) {
        if (img) img->GetTransform()->SetLocalScale({1, 1, 1});
        if (label) label->GetGameObject()->SetActive(false);
        return;
    }
    if (!label) return;
    // Stage 4 of chapter 1 reads "1-4".
    label->text = Format("{0}-{1}", {std::to_string(thisPointChapterId), std::to_string(thisPointLevelId)});
    label->GetGameObject()->SetActive(true);
}

void MainPageMapPoint::OnChestBtnClick() {
    // The map is fetched at the time of the press, so UpdatePointImg may add the listener before
    // UpdateData has stored the map.
    MainPageChapterMap* map = mainPageChapterMap.Get();
    if (map && levelConfig) map->OnChestClick(this, *levelConfig);
}

// ---- the preview -----------------------------------------------------------------------------------

void MainPageChapterMapItem::UpdateData(const ItemData& itemData) {
    TexMgr* tex = TexMgr::instance;
    // Each picture is set on its own, so a cell lacking one still shows the other. Without a
    // texture manager the sprites are cleared rather than left from the template.
    if (platform::Image* bg = bgImg.Get()) bg->sprite = tex ? tex->GetEqUiItemBottomByQuality(ItemIdEnum::GetItemQuality(itemData.itemId)) : nullptr;
    if (platform::Image* icon = itemImg.Get()) icon->sprite = tex ? tex->GetItemIconById(itemData.itemId) : nullptr;
}

void MainPageChapterMapChestContent::Start() {
    if (platform::Button* b = fullScreenButton.Get()) b->onClick.AddListener([this] { OnFullScreenBtnClick(); }, this);
}

void MainPageChapterMapChestContent::UpdateData(const std::shared_ptr<ChestConfig>& chestConfig, platform::Vec3 pos) {
    // The body moves to the pressed point first, and the same position goes to FitBubble below
    // once the cells exist.
    if (platform::RectTransform* b = body.Get()) b->SetPosition(pos);
    GetGameObject()->SetActive(true);
    // A second opening replaces the cells rather than adding to them.
    DestroyItems();
    // A null config leaves the preview open with no cells, and the bubble is then fitted to a
    // count of zero.
    if (chestConfig)
        for (const ChestConfigReward& reward : chestConfig->GetRewardList()) GenOneItem(reward.itemData);
    // This has to follow the loop, because the bubble is sized from the number of cells actually
    // made. A reward whose cell could not be created is not counted.
    MainPageMapReward::FitBubble(bubble.Get(), itemGameObjIns.size(), pos);
}

void MainPageChapterMapChestContent::GenOneItem(const ItemData& itemData) {
    // Without a template no cell is made and nothing is recorded.
    platform::GameObject* cell = itemPrefab ? itemPrefab->Instantiate(itemContainer.Get()) : nullptr;
    if (!cell) return;
    cell->SetActive(true);
    cell->SetName(CommonUiItem::CellName(itemData.itemId));
    if (auto* item = cell->GetComponent<MainPageChapterMapItem>()) item->UpdateData(itemData);
    // Recording the cell is what lets DestroyItems remove it later and what makes it count towards
    // the bubble's size.
    itemGameObjIns.emplace_back(cell);
}

void MainPageChapterMapChestContent::DestroyItems() {
    // The references are checked because a cell may already have been destroyed elsewhere. The
    // list is cleared afterwards so that the next opening counts from zero.
    for (const auto& cell : itemGameObjIns)
        if (platform::GameObject* go = cell.Get()) platform::Destroy(go);
    itemGameObjIns.clear();
}

void MainPageChapterMapChestContent::OnFullScreenBtnClick() {
    DestroyItems();
    GetGameObject()->SetActive(false);
}

// ---- the map ---------------------------------------------------------------------------------------

void MainPageChapterMap::Start() {
    Init();
    // A missing preview is only reported. The points and the flag still work, and OnChestClick
    // then ignores presses.
    if (!chestContent) platform::Log::Warning("mainPageChapterMapChestContent is null");
}

void MainPageChapterMap::Init() {
    for (size_t i = 0; i < mapPointList.size(); ++i)
        if (MainPageMapPoint* point = mapPointList[i].Get()) point->UpdateData(chapterId, static_cast<int>(i) + 1, this);
    InitFlagPos();
}

MainPageMapPoint* MainPageChapterMap::PointAt(int index) const {
    // The empty list must be ruled out before the clamp, whose upper bound would otherwise be -1
    // and lie below its lower bound. With 10 points, index -1 gives the first and index 10 gives
    // the last.
    if (mapPointList.empty()) return nullptr;
    return mapPointList[std::clamp(index, 0, static_cast<int>(mapPointList.size()) - 1)].Get();
}

// Callers use the result to learn whether the flag has a place to stand, so JumpFlag can choose
// between the jump and the plain wait.
bool MainPageChapterMap::PutFlagOn(int index) {
    platform::Image* flag = flagImg.Get();
    if (!flag) return false;
    MainPageMapPoint* point = PointAt(index);
    if (!point) {
        flag->GetGameObject()->SetActive(false);
        return false;
    }
    flag->GetGameObject()->SetActive(true);
    flag->GetTransform()->SetPosition(point->GetTransform()->Position());
    return true;
}

void MainPageChapterMap::InitFlagPos() {
    const int stage = LevelSvr::instance().GetCurLevelId();
    MainMgr* app = MainMgr::instance;
    // The jump starts from the stage before, so it needs a stage above 1. A win that leaves the
    // player on stage 1 puts the flag straight on the first point.
    if (app && app->lastGameResult == LastGameResult::Win && stage > 1) {
        // The jump runs later, when the map may be gone, so the callback holds a checked reference
        // instead of the bare pointer.
        platform::Ref<MainPageChapterMap> self(this);
        auto jump = [self, stage] {
            if (MainPageChapterMap* m = self.Get()) m->JumpFlag(stage);
        };
        if (TimeMgr::instance) TimeMgr::instance->NextFrameDo(jump);
        else StartWait(platform::Wait::ForSeconds(0.1f), jump);
    } else {
        PutFlagOn(stage - 1);
    }
    if (app) app->isLaseGameWin = false;
}

void MainPageChapterMap::JumpFlag(int stage) {
    // Stage 5 means the flag is put on index 3, the point of stage 4, and jumps to index 4. Past
    // the last point both indexes clamp to the same entry, and the flag jumps in place.
    MainPageMapPoint* target = PointAt(stage - 1);
    // The wait adds up to 1 + 0.8 + 0.2 = 2 seconds, as long as the jump with its delay and
    // closing pause.
    if (!target || !PutFlagOn(stage - 2)) {
        // No point to stand on: no flag, but the continue is answered when the jump would have ended.
        Delay(this, kJumpDelay + kJumpDuration + kPrepareWait, OpenPrepareBattlePage);
        return;
    }
    platform::Ref<MainPageChapterMap> self(this);
    // Using flagImg unchecked is sound here because PutFlagOn has just returned true, which it
    // does only with a flag present.
    platform::Tweens::Jump(flagImg->GetTransform(), target->GetTransform()->Position(), kJumpPower, 1, kJumpDuration)
        .SetDelay(kJumpDelay)
        .OnComplete([self] {
            if (MainPageChapterMap* m = self.Get()) Delay(m, kPrepareWait, OpenPrepareBattlePage);
        });
}

void MainPageChapterMap::OnChestClick(MainPageMapPoint* point, const LevelConfig& levelConfig) {
    std::shared_ptr<ChestConfig> chest = levelConfig.GetChest();
    MainPageChapterMapChestContent* content = chestContent.Get();
    // All three are needed: the chest for its rewards, the preview to show them and the point for
    // the position. If one is missing the press does nothing.
    if (!chest || !content || !point) return;
    content->UpdateData(chest, point->GetTransform()->Position());
}

// ---- templates -------------------------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

// One cell: the shared item cell with its count and type mark put away.
void BuildChapterMapItem(GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({76, 76});
    auto* item = root.AddComponent<MainPageChapterMapItem>();
    GameObject* cell = platform::Templates::Instantiate(CommonUiItem::kTemplatePath, root.GetTransform());
    // Without the shared cell both picture references stay unset, and UpdateData then skips them.
    if (!cell) return;
    // The shared cell is shrunk or enlarged as a whole to fit 76 units. One 152 wide, for example,
    // would get a scale of 0.5.
    const float scale = 76 / cell->GetRectTransform()->SizeDelta().x;
    cell->GetTransform()->SetLocalScale({scale, scale, 1});
    if (auto* shared = cell->GetComponent<CommonUiItem>()) {
        item->bgImg = shared->bgImg;
        item->itemImg = shared->iconImg;
        if (platform::Text* num = shared->numText.Get()) num->GetGameObject()->SetActive(false);
        if (platform::Image* type = shared->eqTypeIcon.Get()) type->GetGameObject()->SetActive(false);
    }
}
REGISTER_TEMPLATE(MainPageChapterMapItem::kTemplatePath, true, BuildChapterMapItem);

// Chapter 1's points placed by hand on its drawn map, the boss's stage with the boss's badge.
void BuildChapterMap(GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({560, 300});
    auto* map = root.AddComponent<MainPageChapterMap>();
    map->chapterId = 1;
    UiFactory::AddImage(UiFactory::FullScreen(&root, "map"), "Texture/chaptermap/map1")->raycastTarget = false;
    const std::vector<platform::Vec2>& spots = MainPageMap::MarkerSpots(1);
    for (size_t i = 0; i < spots.size(); ++i) {
        // The last spot gets the boss's picture by its place in the list, while UpdatePointImg
        // leaves a point alone by its config's type. The two agree as long as the last stage is
        // the boss's.
        const bool boss = i + 1 == spots.size();
        GameObject* node = UiFactory::Node(&root, "MainPageMapPoint" + std::to_string(i + 1), spots[i], {60, 60});
        auto* point = node->AddComponent<MainPageMapPoint>();
        point->pointImg = UiFactory::AddImage(node, boss ? "Texture/chaptermap/point_boss" : "Texture/map_point/point_not_pass");
        point->pointImg->SetNativeSize();
        GameObject* label = UiFactory::Node(node, "levelText", {0, -44}, {120, 34});
        point->levelText = UiFactory::AddText(label, "", 26, Color::White());
        point->levelText->raycastTarget = false;
        auto* outline = label->AddComponent<platform::Outline>();
        outline->effectColor = {0.11f, 0.09f, 0.13f, 1};
        outline->effectDistance = {2, -2};
        label->SetActive(false);
        // Points are added in the order of the spots, which gives entry i its stage number i + 1
        // in Init.
        map->mapPointList.emplace_back(point);
    }
    GameObject* flag = UiFactory::Node(&root, "flagImg", {}, {48, 70});
    // The pivot lies 14.4 units from the left edge and 4.2 from the bottom of the 48 by 70
    // picture. Setting the flag's position therefore puts that spot, not the picture's centre, on
    // the point.
    flag->GetRectTransform()->SetPivot({0.3f, 0.06f});
    map->flagImg = UiFactory::AddImage(flag, "Texture/chaptermap/flag");
    map->flagImg->raycastTarget = false;
    flag->SetActive(false);

    GameObject* preview = UiFactory::FullScreen(&root, "chestContent");
    auto* content = preview->AddComponent<MainPageChapterMapChestContent>();
    GameObject* full = UiFactory::Node(preview, "fullScreenButton", {}, {4000, 4000});
    // The clear image gives the button an area to be pressed. It is created before the body, so
    // the bubble lies above it.
    UiFactory::AddImage(full, "", {0, 0, 0, 0});
    content->fullScreenButton = full->AddComponent<platform::Button>();
    GameObject* body = UiFactory::Node(preview, "body", {}, {0, 0});
    content->body = body->GetRectTransform();
    // The cells are parented to what BuildBubble returns, while FitBubble later works on the
    // bubble reference passed in here.
    content->itemContainer = MainPageMapReward::BuildBubble(body, content->bubble);
    content->itemPrefab = platform::Resources::LoadTemplate(MainPageChapterMapItem::kTemplatePath);
    map->chestContent = content;
    preview->SetActive(false);
}
REGISTER_TEMPLATE(MainPageChapterMap::kTemplatePath, true, BuildChapterMap);

}  // namespace
}  // namespace game
