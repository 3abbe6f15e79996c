#pragma once
// The stage's progress bar on the HUD: a line filled to the progress with a marker at its end;
// hidden on boss stages, moved by the win rules.
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace game {

class LevelConfig;

class StageProgressBar : public platform::Component {
public:
    StageProgressBar() { SetWantsUpdate(false); }

    platform::Ref<platform::GameObject> point;
    platform::Ref<platform::Image> lineImg;
    float lineLength = 0, startX = 0, y = 0;
    float rate = 0;  // the progress set last

    void UpdateData(const LevelConfig& levelConfig);
    void SetProgressBar(float rate1);

protected:
    // Measures the line and places the marker once the template is wired; a progress set
    // before this is kept.
    void Awake() override;
};

}  // namespace game
