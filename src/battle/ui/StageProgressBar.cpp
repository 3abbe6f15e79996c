#include "battle/ui/StageProgressBar.h"

#include "data/config/LevelConfig.h"
#include "platform/scene/GameObject.h"

namespace game {

void StageProgressBar::UpdateData(const LevelConfig& levelConfig) {
    GetGameObject()->SetActive(levelConfig.levelType != LevelType::Boss);
}

}  // namespace game
