/*
 * Fills a chapter's map with one point per stage, each placed on a marker that the template
 * already holds. UpdateData walks the markers in order, picks each stage's picture from the
 * container's sprites, and adds a button where there is a chest. A boss stage gets an animated
 * model instead, or a plain mark if the model can't be made. Presses go back to the container,
 * which also reads the finished point list to place its flag, so UpdateData has to run before the
 * flag is set.
 */
#include "home/main/MainPageMap.h"

#include "battle/monster/MonsterBase.h"
#include "data/config/LevelConfigMgr.h"
#include "data/config/PrefabPathConfig.h"
#include "data/model/RoleData.h"
#include "data/svr/LevelSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "home/main/MainPageMapContainer.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

using SpritePtr = std::shared_ptr<const platform::Sprite>;

// Chooses the picture and reports whether it should be drawn smaller. The chest test comes before
// the type, so an elite stage with a chest shows the chest until it is passed and the elite
// picture afterwards. A stage without a config is drawn as a normal one.
SpritePtr PointLook(const MainPageMapContainer& c, const LevelConfig* level, bool passed, bool& smaller) {
    smaller = false;
    if (!level) return passed ? c.normalMapPointPassImg : c.normalMapPointNotPassImg;
    if (!passed && level->chestId != -1) {
        smaller = true;
        return c.chestNotOpenMapPoingImg;
    }
    switch (level->levelType) {
        case LevelType::Normal: return passed ? c.normalMapPointPassImg : c.normalMapPointNotPassImg;
        case LevelType::Elite: return passed ? c.eliteMapPointPassImg : c.eliteMapPointNotPassImg;
        // UpdateData handles boss stages before calling this, so they don't reach the default.
        default: return c.normalMapPointPassImg;
    }
}

platform::Image* AddLook(platform::GameObject* point, SpritePtr sprite) {
    auto* img = point->AddComponent<platform::Image>();
    // The sprite has to be in place before the native size is applied, since that size comes from
    // the sprite.
    img->sprite = std::move(sprite);
    img->SetNativeSize();
    return img;
}

}  // namespace

// The number goes in as given. MainPageMapContainer::LoadChapterMap builds the same path with the
// number capped, so a change to the naming must be made in both.
std::string MainPageMap::TemplatePath(int number) { return Format("{0}ChapterMap{1}", {PrefabPathConfig::CHAPTER_MAP, std::to_string(number)}); }

void MainPageMap::UpdateData(std::shared_ptr<ChapterConfig> /*chapterConfig*/, MainPageMapContainer* parent1) {
    parent = parent1;
    // Clearing comes before the early return, so a map without markers ends with no points and the
    // container hides its flag.
    pointList.clear();
    platform::Transform* markers = markPointContainer.Get();
    if (!markers || !parent1) return;
    const LevelSvr& levels = LevelSvr::instance();
    const int chapter = levels.GetCurChpaterId();
    const int cur = levels.GetCurLevelId();
    LevelConfigMgr& configs = LevelConfigMgr::instance();
    const std::shared_ptr<ChapterConfig> chapterConfig = configs.GetChapterConfigById(chapter);
    // An unknown chapter counts as having no stages, so the loop below makes no points.
    const int levelCount = chapterConfig ? chapterConfig->levelCount : 0;

    const int markerCount = markers->ChildCount();
    for (int i = 0; i < markerCount; ++i) {
        const int n = i + 1;
        // The number of points is the smallest of the markers, the chapter's stages and
        // kMaxPoints. With 12 markers and 10 stages, 10 points are made and the last two markers
        // keep their placeholder pictures.
        if (n > kMaxPoints) {
            platform::Log::Error("while too many");
            break;
        }
        if (n > levelCount) break;
        std::shared_ptr<LevelConfig> level = configs.GetLevelConfig(chapter, n);
        platform::GameObject* marker = markers->GetChild(i)->GetGameObject();
        // Removed before the point is created, because the search goes through the marker's
        // children and could otherwise find the new point's own picture. Inactive children are
        // searched too.
        if (platform::Image* placeholder = marker->GetComponentInChildren<platform::Image>(true)) platform::Destroy(placeholder);

        platform::GameObject* point = platform::GameObject::CreateUi("point", marker->GetTransform());
        point->GetTransform()->SetLocalScale({1, 1, 1});
        point->GetTransform()->SetLocalPosition({0, 0, 0});
        // Added before the boss branch can skip the rest, so that boss stages also keep their
        // place and entry i stays stage i + 1.
        pointList.emplace_back(point);
        point->SetActive(true);

        if (level && level->levelType == LevelType::Boss) {
            AddBossModel(point, *level);
            // Boss stages stop here and get no chest button, whatever their chest id.
            continue;
        }
        const bool passed = n < cur;
        bool smaller = false;
        AddLook(point, PointLook(*parent1, level.get(), passed, smaller));
        if (smaller) point->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
        // The button goes on a stage with a chest whether or not it is passed. Stages without a
        // config or with chest id -1 stay unpressable.
        if (!level || level->chestId == -1) continue;
        auto* btn = point->AddComponent<platform::Button>();
        // The container and the point are held as checked references because the press comes much
        // later. The chest id is copied, so the config needn't be kept, and the position is read
        // at the press, after any move of the map.
        platform::Ref<MainPageMapContainer> owner(parent1);
        platform::Ref<platform::GameObject> self(point);
        const int chestId = level->chestId;
        btn->onClick.AddListener(
            [owner, self, chestId] {
                MainPageMapContainer* c = owner.Get();
                platform::GameObject* p = self.Get();
                if (c && p) c->OnChestClick(chestId, p->GetTransform()->Position());
            },
            this);
    }
}

// Only the first monster of the stage's display list is shown. An empty list, an empty icon or a
// failed load all end in the same fallback.
void MainPageMap::AddBossModel(platform::GameObject* point, const LevelConfig& level) {
    const std::vector<std::shared_ptr<MonsterRoleData>> shown = level.GetDisplayMonsterDataList();
    const std::string icon = !shown.empty() && shown.front() ? shown.front()->monsterIcon : "";
    TemplatePtr model = !icon.empty() && ResourcesPrefabLoadMgr::instance ? ResourcesPrefabLoadMgr::instance->LoadMonsterPrefabById(icon) : nullptr;
    platform::GameObject* go = model ? model->Instantiate(point->GetTransform()) : nullptr;
    if (!go) {
        // Nothing to show as the boss: the stage keeps a boss mark of its own.
        DebugLogUtil::LogWarning(Format("chapter map: no boss model for stage {0}-{1}", {std::to_string(level.chapterId), std::to_string(level.levelId)}));
        // UpdateData stores the parent before its loop, which is why it can be read here.
        if (MainPageMapContainer* c = parent.Get()) AddLook(point, c->bossMapPointImg);
        return;
    }
    go->GetTransform()->SetLocalPosition({0, 0, 0});
    // A model without this component still appears, but its sorting and idle animation are left as
    // the template has them.
    if (MonsterBase* monster = go->GetComponent<MonsterBase>()) {
        monster->SetSortLayer("UI");
        monster->SetSortOrder(1);
        monster->PlayAni(MonsterAniName::idle, true, nullptr);
    }
    go->GetTransform()->SetLocalScale({kBossModelScale, kBossModelScale, 1});
}

}  // namespace game
