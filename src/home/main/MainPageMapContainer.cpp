/*
 * Hosts the current chapter's map on the home page, together with the flag, the stage label and
 * the chest preview that lie over it. Init loads the chapter's template, lets the map create its
 * points, and then places the flag on them, in that order because the flag reads the points'
 * positions. After a win the flag hops from the previous stage to the current one, and the home
 * page is then asked to open battle preparation. Chest presses arrive from the map's points and
 * open the preview with a full-screen button behind it, which closes both. BuildInto creates all
 * these nodes.
 */
#include "home/main/MainPageMapContainer.h"

#include <algorithm>
#include <string>

#include "data/config/LevelConfigMgr.h"
#include "data/config/PrefabPathConfig.h"
#include "data/svr/LevelSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "framework/MainMgr.h"
#include "framework/ResourceUtil.h"
#include "framework/TimeMgr.h"
#include "home/main/MainPage.h"
#include "home/main/MainPageMap.h"
#include "home/main/MainPageMapReward.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiFactory.h"

namespace game {

void MainPageMapContainer::Awake() {
    instance = this;
    if (platform::Button* b = fullScreenBtn.Get()) b->onClick.AddListener([this] { OnFullScreenBtnClick(); }, this);
    // Over the page's other buttons, so that a press anywhere on the page closes an open preview
    // (the map's area overlaps none of them).
    GetTransform()->SetAsLastSibling();
}

void MainPageMapContainer::OnDestroy() {
    // A newer container may have taken over the instance already, and it must not be cleared when
    // the older one goes.
    if (instance == this) instance = nullptr;
}

MainPageMapContainer::TemplatePtr MainPageMapContainer::LoadChapterMap(int chapterId) {
    // Chapters 1 and 2 get their own number and chapter 5 gets 3. Only the upper end is limited.
    const int number = std::min(chapterId, MainPageMap::kTemplateCount);
    return ResourceUtil::Load<platform::TemplateAsset>(
        Format("{0}ChapterMap{1}", {PrefabPathConfig::CHAPTER_MAP, std::to_string(number)}));
}

void MainPageMapContainer::Init() {
    const int chapter = LevelSvr::instance().GetCurChpaterId();
    TemplatePtr chapterMapPrefab = LoadChapterMap(chapter);
    // Checked before the old map is destroyed, so a failed load leaves the previous map on screen.
    if (!chapterMapPrefab) {
        DebugLogUtil::LogWarning(Format("chapterMapPrefab is null, chapter id: {0}", {std::to_string(chapter)}));
        return;
    }
    // A second entry into the same scene builds afresh.
    if (MainPageMap* old = mainPageMap.Get()) platform::Destroy(old->GetGameObject());
    platform::GameObject* go = chapterMapPrefab->Instantiate(container.Get());
    MainPageMap* map = go ? go->GetComponent<MainPageMap>() : nullptr;
    if (!map) {
        DebugLogUtil::LogWarning(Format("chapter map template without its map, chapter id: {0}", {std::to_string(chapter)}));
        return;
    }
    // Stored before InitFlagPos runs, because the point lookups go through this reference.
    mainPageMap = map;
    map->UpdateData(LevelConfigMgr::instance().GetChapterConfigById(chapter), this);
    InitFlagPos();
}

int MainPageMapContainer::PointCount() const {
    const MainPageMap* map = mainPageMap.Get();
    // No map and a map without points both count as zero, which PointAt treats alike.
    return map ? static_cast<int>(map->GetPointList().size()) : 0;
}

platform::GameObject* MainPageMapContainer::PointAt(int index) const {
    // The zero check also covers a missing map, so the reference can be used directly below, and
    // it keeps the clamp's upper bound from falling under 0.
    const int n = PointCount();
    if (n == 0) return nullptr;
    // The stage before the first, or a stage past the template's markers, stands at the end.
    return mainPageMap->GetPointList()[std::clamp(index, 0, n - 1)].Get();
}

// The result tells JumpFlag whether the flag stands on a point. Without points the flag is hidden,
// and the label goes with it as its child.
bool MainPageMapContainer::PutFlagOn(int index) {
    platform::GameObject* flag = flagImg.Get();
    if (!flag) return false;
    platform::GameObject* point = PointAt(index);
    if (!point) {
        flag->SetActive(false);
        return false;
    }
    flag->SetActive(true);
    flag->GetTransform()->SetPosition(point->GetTransform()->Position());
    return true;
}

// Where there is no time manager the wait runs on this component instead.
void MainPageMapContainer::Delay(float seconds, std::function<void()> action) {
    if (TimeMgr::instance) TimeMgr::instance->DelayDo(seconds, std::move(action));
    else StartWait(platform::Wait::ForSeconds(seconds), std::move(action));
}

void MainPageMapContainer::InitFlagPos() {
    const int stage = LevelSvr::instance().GetCurLevelId();
    MainMgr* app = MainMgr::instance;
    // Stage 1 has no point before it to jump from, so the flag is then placed at once even after a
    // win.
    if (app && app->lastGameResult == LastGameResult::Win && stage > 1) {
        // The container may be destroyed during the wait, so the callback checks its reference
        // before jumping.
        platform::Ref<MainPageMapContainer> self(this);
        Delay(kJumpWait, [self, stage] {
            if (MainPageMapContainer* c = self.Get()) c->JumpFlag(stage);
        });
    } else {
        PutFlagOn(stage - 1);
        // On the winning path this is left to the end of the jump, so the label doesn't name the
        // new stage while the flag is still on the old one.
        SetLevelTextUnderFlag(LevelSvr::instance().GetCurChpaterId(), stage);
    }
    if (app) app->isLaseGameWin = false;
}

void MainPageMapContainer::JumpFlag(int stage) {
    auto openPrepare = [] {
        if (MainPage::instance) MainPage::instance->TryOpenPrepareBattlePage();
    };
    // For stage 5 the target is index 4 and the flag starts from index 3. If the stage lies beyond
    // the last marker, both clamp to the last point and the flag jumps on the spot.
    platform::GameObject* target = PointAt(stage - 1);
    if (!target || !PutFlagOn(stage - 2)) {
        // No point to stand on: no flag, but the player's continue is still answered when the
        // jump would have ended.
        Delay(kJumpDelay + kJumpDuration + kPrepareWait, openPrepare);
        return;
    }
    platform::Ref<MainPageMapContainer> self(this);
    // The flag is known to exist here, since PutFlagOn returns true only after finding it.
    platform::Tweens::Jump(flagImg->GetTransform(), target->GetTransform()->Position(), kJumpPower, 1, kJumpDuration)
        .SetDelay(kJumpDelay)
        .OnComplete([self, stage, openPrepare] {
            MainPageMapContainer* c = self.Get();
            // If the container is gone by the landing, neither the label nor battle preparation
            // follows.
            if (!c) return;
            c->SetLevelTextUnderFlag(LevelSvr::instance().GetCurChpaterId(), stage);
            c->Delay(kPrepareWait, openPrepare);
        });
}

void MainPageMapContainer::SetLevelTextUnderFlag(int chapterId, int stageId) {
    platform::Text* t = levelTextUnderFlag.Get();
    if (!t) return;
    // BuildInto leaves the label hidden, so it first appears when a stage is written to it. Stage
    // 4 of chapter 2 reads "2-4".
    t->GetGameObject()->SetActive(true);
    t->text = Format("{0}-{1}", {std::to_string(chapterId), std::to_string(stageId)});
}

void MainPageMapContainer::OnChestClick(int chestId, platform::Vec3 pos) {
    if (MainPageMapReward* reward = rewardContainer.Get()) reward->UpdateData(chestId, pos);
    // The button is on only while a preview is open. Left on, it would take the presses meant for
    // the page below.
    if (platform::Button* b = fullScreenBtn.Get()) b->GetGameObject()->SetActive(true);
}

// Undoes OnChestClick: the button goes off so the page can be pressed again, and the preview
// closes.
void MainPageMapContainer::OnFullScreenBtnClick() {
    if (platform::Button* b = fullScreenBtn.Get()) b->GetGameObject()->SetActive(false);
    if (MainPageMapReward* reward = rewardContainer.Get()) reward->Close();
}

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

constexpr platform::Vec2 kFlagSize{48, 70};
// The pole's foot in the flag's picture.
constexpr platform::Vec2 kFlagFoot{0.3f, 0.06f};
constexpr float kLabelBelowFoot = 34;

platform::Image* Picture(GameObject* node, const std::string& sprite) {
    platform::Image* img = UiFactory::AddImage(node, sprite, Color::White());
    // The picture takes no presses, so a chest point under the flag can still be reached.
    img->raycastTarget = false;
    return img;
}

}  // namespace

void MainPageMapContainer::BuildInto(GameObject* area) {
    // The component first: its creation hook binds the button once the fields below are set.
    auto* c = area->AddComponent<MainPageMapContainer>();
    c->normalMapPointNotPassImg = platform::Resources::LoadSprite("Texture/chaptermap/point_normal_not_pass");
    c->normalMapPointPassImg = platform::Resources::LoadSprite("Texture/chaptermap/point_normal_pass");
    c->eliteMapPointNotPassImg = platform::Resources::LoadSprite("Texture/chaptermap/point_elite_not_pass");
    c->eliteMapPointPassImg = platform::Resources::LoadSprite("Texture/chaptermap/point_elite_pass");
    c->chestNotOpenMapPoingImg = platform::Resources::LoadSprite("Texture/chaptermap/point_chest_not_open");
    // MainPageMap uses this one when a boss's model can't be created.
    c->bossMapPointImg = platform::Resources::LoadSprite("Texture/chaptermap/point_boss");
    c->chestOpenMapPointImg = platform::Resources::LoadSprite("Texture/chaptermap/point_chest_open");

    // The order in which the children are made is their order on screen: the map lies lowest, then
    // the flag, then the full-screen button, and the preview on top. A button made after the
    // preview would cover it.
    c->container = UiFactory::FullScreen(area, "container")->GetTransform();

    GameObject* flag = UiFactory::Node(area, "flagImg", {}, kFlagSize);
    flag->GetRectTransform()->SetPivot(kFlagFoot);
    Picture(flag, "Texture/chaptermap/flag");
    // Node positions count from the flag's centre; the label sits under the foot.
    const platform::Vec2 foot{(kFlagFoot.x - 0.5f) * kFlagSize.x, (kFlagFoot.y - 0.5f) * kFlagSize.y};
    // The foot works out at (-9.6, -30.8) from the centre of the 48 by 70 flag, which puts the
    // label at (-9.6, -64.8).
    GameObject* label = UiFactory::Node(flag, "levelTextUnderFlag", {foot.x, foot.y - kLabelBelowFoot}, {120, 34});
    c->levelTextUnderFlag = UiFactory::AddText(label, "", 26, Color::White());
    c->levelTextUnderFlag->raycastTarget = false;
    auto* outline = label->AddComponent<platform::Outline>();
    outline->effectColor = {0.11f, 0.09f, 0.13f, 1};
    outline->effectDistance = {2, -2};
    label->SetActive(false);
    c->flagImg = flag;
    // Hidden until PutFlagOn finds a point, so the flag isn't seen at the area's centre during the
    // wait before a jump.
    flag->SetActive(false);

    // Clear, over the whole screen from wherever the area sits.
    GameObject* full = UiFactory::Node(area, "fullScreenBtn", {}, {4000, 4000});
    // The image has no colour of its own but gives the button an area to catch presses.
    UiFactory::AddImage(full, "", {0, 0, 0, 0});
    c->fullScreenBtn = full->AddComponent<platform::Button>();
    full->SetActive(false);

    GameObject* preview = UiFactory::Node(area, "rewardContainer", {}, {0, 0});
    auto* reward = preview->AddComponent<MainPageMapReward>();
    reward->rewardItemPrefab = platform::Resources::LoadTemplate(MainPageMapRewardItem::kTemplatePath);
    // The reward cells go under what BuildBubble returns, and the reward's body reference is
    // handed over in the same call.
    reward->container = MainPageMapReward::BuildBubble(preview, reward->body);
    c->rewardContainer = reward;
    preview->SetActive(false);
}

}  // namespace game
