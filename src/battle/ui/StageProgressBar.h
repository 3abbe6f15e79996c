#pragma once
// The stage's progress bar on the HUD: hidden on boss stages, filled by the win rules.
#include "platform/scene/Component.h"

namespace game {

struct LevelConfig;

class StageProgressBar : public platform::Component {
public:
    StageProgressBar() { SetWantsUpdate(false); }
    float rate = 0;

    void UpdateData(const LevelConfig& levelConfig);
    void SetProgressBar(float rate1) { rate = rate1; }
};

}  // namespace game
