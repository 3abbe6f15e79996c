/*
 * Maps a progress rate onto a filled line and a marker that travels along it, using measurements
 * taken from the wired line at Awake.
 */
#include "battle/ui/StageProgressBar.h"

#include "data/config/LevelConfig.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

namespace game {

void StageProgressBar::Awake() {
    if (platform::Image* line = lineImg.Get()) {
        lineLength = line->GetRectTransform()->SizeDelta().x - 10;
        startX = line->GetTransform()->LocalPosition().x - lineLength / 2;
    }
    if (platform::GameObject* p = point.Get()) y = p->GetTransform()->LocalPosition().y;
    SetProgressBar(rate);
}

void StageProgressBar::UpdateData(const LevelConfig& levelConfig) {
    GetGameObject()->SetActive(levelConfig.levelType != LevelType::Boss);
}

void StageProgressBar::SetProgressBar(float rate1) {
    rate = rate1;
    if (platform::GameObject* p = point.Get()) p->GetTransform()->SetLocalPosition({startX + lineLength * rate1 - 5, y, 0});
    if (platform::Image* line = lineImg.Get()) line->fillAmount = rate1;
}

}  // namespace game
