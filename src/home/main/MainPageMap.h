#pragma once
// The map of one chapter, on the root of its template "Prefab/ChapterMap/ChapterMap<n>": a point
// on each stage's marker with the stage's look (passed or not, elite, chest, the boss's model).
#include <memory>
#include <string>
#include <vector>

#include "data/config/LevelConfig.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

class MainPageMapContainer;

class MainPageMap : public platform::Component {
public:
    static constexpr int kMaxPoints = 100;
    // Templates 1 and 2 are their chapters'; 3 serves chapter 3 and every later one.
    static constexpr int kTemplateCount = 3;
    // The boss's model, on the point.
    static constexpr float kBossModelScale = 30;

    // Its direct children, in order, mark stages 1, 2, 3 and so on.
    platform::Ref<platform::Transform> markPointContainer;
    platform::Ref<MainPageMapContainer> parent;
    // Entry i is stage i + 1.
    std::vector<platform::Ref<platform::GameObject>> pointList;

    MainPageMap() { SetWantsUpdate(false); }

    // The chapter is the level service's current one, whatever the record says.
    void UpdateData(std::shared_ptr<ChapterConfig> chapterConfig, MainPageMapContainer* parent1);
    const std::vector<platform::Ref<platform::GameObject>>& GetPointList() const { return pointList; }

    static std::string TemplatePath(int number);
    // The template of map `number` (1 to kTemplateCount); tests register it again after taking it away.
    static void BuildTemplate(platform::GameObject& root, int number);
    // Where map `number` puts its stage markers (canvas units from its centre).
    static const std::vector<platform::Vec2>& MarkerSpots(int number);

private:
    void AddBossModel(platform::GameObject* point, const LevelConfig& level);
};

}  // namespace game
